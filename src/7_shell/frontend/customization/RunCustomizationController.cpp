/*
 * Runs the screen on which a run is set up: it fills the battleship list, writes the chosen ship
 * and officers into the run state and shows what the ship starts with. Awake builds the interface
 * and wires the hover events; entering the "CustomisationInit" state then either starts the
 * customization or, for a run that already has a battleship, goes straight on to the game.
 * SelectBattleship is the centre of it: first setup, clicks and difficulty changes go through it,
 * and it rebuilds the detail lines from the new battleship state. Launch and ReturnToMainMenu are
 * the ways out, guarded by the launched and returningToMenu flags.
 */
#include "7_shell/frontend/customization/RunCustomizationController.h"

#include "7_shell/frontend/customization/AuxliliarySystemHoverProxy.h"

#include "7_shell/frontend/customization/AbilityLegend.h"
#include "7_shell/frontend/customization/BattleshipButtonUI.h"
#include "7_shell/frontend/customization/DifficultyController.h"
#include "7_shell/frontend/customization/OfficerLockableUI.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/Tag.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "2_rules/playerstatus/UpgradeModel.h"
#include "2_rules/profile/SaveState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/root/RootScene.h"
#include "6_screens/infopanels/AuxiliarySystemUI.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/InitialUpgradeItemUI.h"
#include "6_screens/infopanels/MutatorUI.h"
#include "6_screens/infopanels/StartingUnitLines.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/infopanels/UpgradeListUI.h"

namespace Velmora::Customization {

namespace {

// Counts as unlocked whatever the profile says, so a new player has a ship to start with.
constexpr std::string_view FIRST_BATTLESHIP = "player-empire";
constexpr float LINE_HEIGHT = 26.0f;

void PlaceLine(Engine::Component& _line, int _index) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&_line.transform()))
        rect->SetAnchoredPosition({0.0f, -LINE_HEIGHT * static_cast<float>(_index)});
}

}  // namespace

// Takes over just the plain settings. The members not named here, such as widget handles,
// subscriptions, sequences and the launch flags, start from their defaults, so a copy does not
// share the source's running state. A new setting has to be added to this list to be copied.
RunCustomizationController::RunCustomizationController(const RunCustomizationController& _other)
    : ComponentOf(_other),
      numberOfOfficersNeeded(_other.numberOfOfficersNeeded),
      normalizedScrollPosition(_other.normalizedScrollPosition),
      battleshipIds(_other.battleshipIds),
      dnaEntryCount(_other.dnaEntryCount),
      showBattleshipBadges(_other.showBattleshipBadges) {}

RunCustomizationController::~RunCustomizationController() = default;

void RunCustomizationController::Register() {
    Engine::ComponentRegistry::Register<RunCustomizationController>("RunCustomizationController");
}

// Ties the handler to entering the "CustomisationInit" state. The base class's methods are
// declared first so that its own listeners stay in the table.
void RunCustomizationController::DeclareFsmListenerMethods(MethodList& _methods) {
    FsmListenerBehaviour::DeclareFsmListenerMethods(_methods);
    _methods.Add("OnRunCustomizationInitEnter", &RunCustomizationController::OnRunCustomizationInitEnter,
                 {{"CustomisationInit", Core::FsmListenerPhase::OnEntered}});
}

// --- Waking -------------------------------------------------------------------------------------------

void RunCustomizationController::Awake() {
    // Runs ahead of the handle checks below, which silently leave out the wiring for any widget
    // that is null at that point.
    Build();
    FsmListenerBehaviour::Awake();
    GameState::SetCurrentScene(SceneName::RunCustomization, true);
    // The difficulty panel and the resources make way for a tooltip. An object without a
    // CanvasGroup is not collected and therefore stays visible.
    if (DifficultyController* difficulty = difficultyController.Get())
        if (auto* group = difficulty->gameObject().GetComponent<Engine::CanvasGroup>())
            objectsToFadeForTooltip.emplace_back(group);
    if (UI::UIGroupManager* resources = resourcesContainer.Get())
        if (auto* group = resources->gameObject().GetComponent<Engine::CanvasGroup>())
            objectsToFadeForTooltip.emplace_back(group);
    // Common entry for the hover events of different widget types. Each one supplies a function
    // that sets its own hovered look, so the controller can later switch off an element without
    // knowing its type.
    const auto hoverOf = [this](Engine::Component& _element, std::function<void(bool)> _setHovered,
                                bool _hovered) {
        OnInspectableElementHoveredCb(_element, std::move(_setHovered), _hovered);
    };
    if (InfoPanels::UpgradeListUI* list = upgradeListUI.Get())
        buildSubscriptions.push_back(
            list->OnHovered.Subscribe([hoverOf](InfoPanels::InitialUpgradeItemUI& _item, bool _hovered) {
                Engine::ObjectHandle<InfoPanels::InitialUpgradeItemUI> item(&_item);
                hoverOf(
                    reinterpret_cast<Engine::Component&>(_item),
                    [item](bool _h) {
                        if (auto* target = item.Get()) target->SetHovered(_h);
                    },
                    _hovered);
            }));
    if (InfoPanels::MutatorUI* mutator = mutatorUi.Get())
        buildSubscriptions.push_back(
            mutator->OnHovered.Subscribe([hoverOf](InfoPanels::MutatorUI& _view, bool _hovered) {
                // The function below is kept in lastInspectedSetHovered after this event has
                // ended, so it captures a handle and not the reference; once the view is gone it
                // does nothing.
                Engine::ObjectHandle<InfoPanels::MutatorUI> view(&_view);
                hoverOf(
                    _view,
                    [view](bool _h) {
                        if (auto* target = view.Get()) target->SetHovered(_h);
                    },
                    _hovered);
            }));
    // Shared by the systems list and the hover proxy: both report an AuxiliarySystemUI, so
    // hovering through the proxy marks the slot itself.
    const auto auxiliaryHover = [hoverOf](InfoPanels::AuxiliarySystemUI& _slot, bool _hovered) {
        Engine::ObjectHandle<InfoPanels::AuxiliarySystemUI> slot(&_slot);
        hoverOf(
            _slot,
            [slot](bool _h) {
                if (auto* target = slot.Get()) target->SetHovered(_h);
            },
            _hovered);
    };
    if (InfoPanels::AuxiliarySystemsListUI* list = auxiliarySystemsListUI.Get())
        buildSubscriptions.push_back(list->OnHovered.Subscribe(auxiliaryHover));
    if (AuxliliarySystemHoverProxy* proxy = auxiliarySystemHoverProxy.Get())
        buildSubscriptions.push_back(proxy->OnHovered.Subscribe(auxiliaryHover));
    if (Engine::GameObject* underlay = hoverUnderlay.Get()) underlay->SetActive(false);
}

// Tells whether an object is one of the kinds that take part in the tooltip hovering. The list
// mirrors the subscriptions in Awake and on the detail lines, so a new hoverable type belongs in
// both places.
bool RunCustomizationController::IsInspectableElement(const Engine::GameObject& _object) {
    return _object.GetComponent<InfoPanels::StartingUnitLineBase>() != nullptr ||
           _object.GetComponent<InfoPanels::InitialUpgradeItemUI>() != nullptr ||
           _object.GetComponent<InfoPanels::MutatorUI>() != nullptr ||
           _object.GetComponent<InfoPanels::AuxiliarySystemUI>() != nullptr ||
           _object.GetComponent<AuxliliarySystemHoverProxy>() != nullptr;
}

void RunCustomizationController::Start() {
    FsmListenerBehaviour::Start();
    // Sets normal speed, whatever time scale the previous scene left behind.
    Engine::Time::SetTimeScale(1.0f);
}

// --- Entering "CustomisationInit" ----------------------------------------------------------------------

void RunCustomizationController::OnRunCustomizationInitEnter(Core::FsmListenerPhase, std::string_view,
                                                             std::string_view) {
    if (Engine::GameObject* canvas = canvasObject.Get()) canvas->SetActive(true);
    RunState* run = GameState::CurrentRunState();
    // A battleship in the player's state means that the run was already set up, so there is
    // nothing left to choose.
    const bool hasBattleship =
        GameState::PlayerState() != nullptr && GameState::PlayerState()->Battleship() != nullptr;
    // Confined mode opens the customization even for a run that has a ship, since Launch refuses
    // to work there.
    if (Root::RootScene::GameInConfinedMode() || !hasBattleship) {
        InitializeCustomization();
    } else {
        // A continued run goes on as soon as the loading screen that brought the screen is down:
        // the next screen's load brings up its own.
        StartRoutine(LaunchWhenLoaded());
    }
    // The subscription comes after RefreshDifficulty, so on the first entry the refresh does not
    // call back into OnDifficultyChangedCb and select the ship a second time.
    if (DifficultyController* difficulty = difficultyController.Get()) {
        difficulty->BindToggles();
        difficulty->RefreshDifficulty();
        difficultySubscription =
            difficulty->OnDifficultyChanged.Subscribe([this] { OnDifficultyChangedCb(); });
    }
    (void)run;
}

// Puts the screen into its starting state: windows hidden, rosters filled, one battleship selected
// and the rest marked locked or new. Without a run it stops before touching anything. The
// interface itself opens later, from DelayedInitialization.
void RunCustomizationController::InitializeCustomization() {
    RunState* run = GameState::CurrentRunState();
    if (run == nullptr) {
        Engine::PlatformLog::Assert("The run customization opened without a run");
        return;
    }
    randomizer = run->CurrentRunRandomizer().CreateChild(1);
    if (UI::UIGroupManager* window = officerSelectionWindow.Get()) window->gameObject().SetActive(false);
    if (UI::UIGroupManager* window = shipSelectionWindow.Get()) window->gameObject().SetActive(false);
    if (UI::UIGroupManager* panel = startPanel.Get()) panel->gameObject().SetActive(false);
    if (Engine::UIText* warning = globalWarningMessage.Get()) warning->gameObject().SetActive(false);
    if (Engine::GameObject* title = shipSelectionTitleContainer.Get()) title->SetActive(false);
    if (InfoPanels::MutatorUI* mutator = mutatorUi.Get()) mutator->SetInfoPopup(unitInfoPopupUI.Get());
    for (UI::UIGroupManager* group : {battleshipPreview.Get(), officersSelectionToggleWindow.Get()}) {
        if (group == nullptr) continue;
        // Hidden first and deactivated second, so that activating the group again does not by
        // itself bring it back into view.
        group->InstantHide(false, false);
        group->gameObject().SetActive(false);
    }
    // Emptied before the check, so that no earlier subscription survives when the start button is
    // missing.
    startHoverSubscription = Engine::Subscription();
    if (UI::GenericButton* start = startGameButton.Get())
        startHoverSubscription =
            start->onPointerHovered.Subscribe([this](bool _hovered) { OnStartGameButtonHovered(_hovered); });

    DealWithRecentlyUnlockedOfficers();
    CreateAndFillRosters();

    SaveState* profile = GameState::CurrentSaveState();
    const Configuration* configuration = GameConfig::Configuration();
    int locked = 0;
    bool anyNew = false;
    // Entering the state again would otherwise leave each button with two click subscriptions.
    battleshipSubscriptions.clear();
    for (std::size_t i = 0; i < battleshipsList.size(); ++i) {
        BattleshipButtonUI* button = battleshipsList[i].Get();
        if (button == nullptr) continue;
        const std::string id = button->StartingBattleshipId();
        bool isNew = false;
        if (profile != nullptr) {
            // This is the profile's own list, not a copy. Erasing the id means the ship is marked
            // as new on this visit only.
            auto& recent = profile->RecentlyUnlockedBattleshipIds();
            const auto found = std::find(recent.begin(), recent.end(), id);
            if (found != recent.end()) {
                isNew = true;
                recent.erase(found);
            }
        }
        anyNew = anyNew || isNew;
        // Three independent ways to be unlocked: the first ship, an entry in the profile under
        // "battleship-" followed by the id, or the configuration switch that opens them all.
        // Without a profile the second is skipped.
        const bool unlocked =
            id == FIRST_BATTLESHIP ||
            (profile != nullptr && profile->UnlocksModel().IsUnlocked("battleship-" + id)) ||
            (configuration != nullptr && configuration->ForceAllBSUnlockedInRunCustomization());
        if (!unlocked) ++locked;
        // Read again on every turn because SelectBattleship changes it. With ships a and b and
        // nothing remembered, a is selected and becomes the last one, so on the next turn b finds
        // "a" there and is set up unselected.
        const std::string& last = GameState::LastSelectedBattleship();
        if (last.empty()) {
            normalizedScrollPosition = 1.0f;
            SelectBattleship(id);
            button->Init(true, false, isNew, unlocked);
            UpdatePreview(*button);
        } else if (id == last) {
            // From the fourth ship on, the list is to open at the opposite end of its scroll
            // range, so that the remembered ship is in view.
            if (i >= 3) normalizedScrollPosition = 0.0f;
            SelectBattleship(id);
            button->Init(true, false, isNew, unlocked);
            UpdatePreview(*button);
        } else {
            button->Init(false, false, isNew, unlocked);
        }
        battleshipSubscriptions.push_back(button->OnBattleshipButtonClicked.Subscribe(
            [this](const std::string& _id) { OnBattleshipButtonClickedCb(_id); }));
    }
    UpdateStartStatus();
    if (Engine::GameObject* container = newBattleshipAvailableContainer.Get()) container->SetActive(anyNew);
    if (Engine::UIText* counter = battleshipCounter.Get()) {
        const int count = static_cast<int>(battleshipsList.size());
        // Shows the unlocked ships out of the total: with 6 in the list and 2 locked it reads
        // "4/6".
        counter->SetText(std::to_string(count - locked) + "/" + std::to_string(count));
    }
    StartRoutine(DelayedInitialization());
}

Engine::Routine RunCustomizationController::LaunchWhenLoaded() {
    while (Root::RootScene::IsLoading()) co_await Engine::WaitForEndOfFrame{};
    // False because this run is being continued: its position on the map and the special officer's
    // growth must stay as they are.
    Launch(false);
}

// Holds the interface back until the ship models are loaded, checking once per frame. The wait
// comes before the check, so at least one frame passes even when everything is ready. Missing
// buttons do not count as unloaded, so they cannot block the screen.
Engine::Routine RunCustomizationController::DelayedInitialization() {
    while (true) {
        co_await Engine::WaitForEndOfFrame{};
        bool all = true;
        for (const auto& handle : battleshipsList)
            if (const BattleshipButtonUI* button = handle.Get();
                button != nullptr && !button->BattleshipModelLoaded())
                all = false;
        if (all) break;
    }
    if (Root::RootScene::GameInConfinedMode()) {
        InitializeInterface();
        co_return;
    }
    // The black screen may finish fading after this screen is gone. OnDestroy resets aliveToken,
    // the weak pointer then reports expired, and the callback leaves `this` alone.
    std::weak_ptr<int> alive = aliveToken;
    Root::RootScene::HideBlackScreen([this, alive] {
        if (!alive.expired()) InitializeInterface();
    });
}

// --- The battleship ----------------------------------------------------------------------------------------

BattleshipButtonUI* RunCustomizationController::ButtonOf(const std::string& _id) const {
    for (const auto& handle : battleshipsList)
        if (BattleshipButtonUI* button = handle.Get();
            button != nullptr && button->StartingBattleshipId() == _id)
            return button;
    return nullptr;
}

// A bare pointer into state owned by the player. SelectBattleship may replace that state, so fetch
// it again afterwards instead of keeping it.
PlayerStatus::BattleshipState* RunCustomizationController::CurrentBattleshipState() const {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    return player != nullptr ? player->Battleship().get() : nullptr;
}

// Writes the ship and the currently selected officers into the run, then refreshes everything on
// the screen that depends on them. With an empty id or without a run the state is left alone and
// just the display is refreshed. Selecting the same id again is valid, and OnDifficultyChangedCb
// relies on it.
void RunCustomizationController::SelectBattleship(const std::string& _id) {
    // The mutator tutorial is tried only when the chosen ship is not the first in the list.
    if (!battleshipsList.empty() && battleshipsList.front().Get() != nullptr &&
        battleshipsList.front().Get()->StartingBattleshipId() != _id)
        CommandCenter::TutorialController::TryStartTutorial("custo_mutator", 0.5f, false);
    RunState* run = GameState::CurrentRunState();
    if (!_id.empty() && run != nullptr) {
        GameState::SetLastSelectedBattleship(_id);
        std::vector<const Fight::OfficerDefinition*> officers;
        for (const auto& officer : selectedOfficers) officers.push_back(officer.get());
        run->SetBattleShip(_id, officers);
        // SetBattleShip received plain pointers. Procedural definitions are also handed over as
        // shared pointers, so the battleship can keep them when selectedOfficers changes.
        if (PlayerStatus::BattleshipState* battleship = CurrentBattleshipState()) {
            for (const auto& officer : selectedOfficers)
                if (officer->IsProcedural()) battleship->KeepGeneratedDefinition(officer);
        }
    }
    // Fetched after SetBattleShip, so the mutator, the details and the systems list show the new
    // ship and not the one before it.
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship =
        player != nullptr ? player->Battleship() : nullptr;
    if (InfoPanels::MutatorUI* mutator = mutatorUi.Get()) {
        const Fight::BattleshipDefinition* definition =
            battleship != nullptr ? battleship->BattleshipDef() : nullptr;
        // Both are required: a definition that has a mutator and the mutator object in the
        // battleship's state. If either is missing the panel is hidden, which also clears the
        // previous ship's mutator from view.
        if (definition != nullptr && definition->HasMutator() && battleship->Mutator() != nullptr) {
            mutator->Init(battleship->Mutator(), battleship);
            mutator->Show(0.0f);
        } else {
            mutator->Hide();
        }
    }
    const Configuration* configuration = GameConfig::Configuration();
    // Fuel and commandos come from the general configuration, but the starting scrap depends on
    // the difficulty. A missing source is shown as 0.
    const DifficultyConfiguration* difficulty =
        run != nullptr ? run->CurrentDifficultyConfiguration() : nullptr;
    if (Engine::UIText* text = neoNInfo.Get())
        text->SetText(std::to_string(configuration != nullptr ? configuration->FuelStart() : 0));
    if (Engine::UIText* text = commandoInfo.Get())
        text->SetText(std::to_string(configuration != nullptr ? configuration->CommandosStart() : 0));
    if (Engine::UIText* text = scrapInfo.Get())
        text->SetText(std::to_string(difficulty != nullptr ? difficulty->StartingScrap() : 0));
    // Comes before the navigation refreshes, because it destroys the old lines and creates new
    // ones.
    LoadBattleshipDetails();
    RefreshUpgradeAndMutatorNav();
    RefreshUnitNav();
    if (InfoPanels::AuxiliarySystemsListUI* list = auxiliarySystemsListUI.Get();
        list != nullptr && battleship != nullptr)
        list->Init(battleship);
    // The popup may still describe a unit of the previous ship, whose line has just been removed.
    if (InfoPanels::UnitInfoPopupUI* popup = unitInfoPopupUI.Get()) popup->Hide(-1.0f);
}

// Clears the clicked look on the other buttons and updates the preview for the chosen one. The
// selection itself follows the loop, so the state is written once.
void RunCustomizationController::OnBattleshipButtonClickedCb(const std::string& _id) {
    for (const auto& handle : battleshipsList) {
        BattleshipButtonUI* button = handle.Get();
        if (button == nullptr) continue;
        if (button->StartingBattleshipId() != _id) {
            button->SetNotClicked();
            continue;
        }
        // Makes the clicked ship the first thing focused when this input context is used again.
        if (UI::InputContext* context = battleshipSelectionInputContext.Get())
            context->firstSelectable = Engine::ObjectHandle<Engine::GameObject>(&button->gameObject());
        UpdatePreview(*button);
    }
    SelectBattleship(_id);
}

void RunCustomizationController::OnDifficultyChangedCb() {
    PlayerStatus::BattleshipState* battleship = CurrentBattleshipState();
    if (battleship == nullptr) return;
    const Fight::BattleshipDefinition* definition = battleship->BattleshipDef();
    if (definition == nullptr) return;
    // A copy of the id, because SelectBattleship sets up the battleship anew while the id is still
    // needed for the hull bars below.
    const std::string id = definition->Id();
    SelectBattleship(id);
    if (BattleshipButtonUI* button = ButtonOf(id)) button->RefreshHullBars();
    // The preview is a separate button made by UpdatePreview and is not in battleshipsList, so
    // ButtonOf cannot find it and it needs its own refresh.
    if (Engine::GameObject* holder = battleshipPreviewHolder.Get())
        for (std::size_t i = 0; i < holder->ChildCount(); ++i)
            if (auto* preview = holder->GetChild(i)->GetComponent<BattleshipButtonUI>())
                preview->RefreshHullBars();
}

void RunCustomizationController::UpdatePreview(BattleshipButtonUI& _button) {
    Engine::GameObject* holder = battleshipPreviewHolder.Get();
    if (holder == nullptr) return;
    // Clears the old preview at once, from the last child to the first, so the indices still to
    // come stay valid and two previews never share the holder.
    for (std::size_t i = holder->ChildCount(); i > 0; --i)
        Engine::EngineObject::DestroyImmediate(*holder->GetChild(i - 1));
    BattleshipButtonUI& copy =
        BattleshipButtonUI::Create(*holder, _button.StartingBattleshipId(), {0, 0}, -1, false);
    // Muted before Init, so that setting up the copy as selected makes no sound.
    copy.playSound = false;
    // The last two values are fixed as not new and unlocked, so the preview shows the ship plainly
    // even when the button it comes from is locked or marked as new.
    copy.Init(true, true, false, true);
    copy.ShowModelOf(_button);
    copy.interactable = false;
    copy.gameObject().SetActive(true);
}

// --- Details -----------------------------------------------------------------------------------------------

void RunCustomizationController::RemoveLines(
    std::vector<Engine::ObjectHandle<InfoPanels::StartingUnitLineBase>>& _lines) {
    // Destroy takes effect later, so each line is taken out of its holder first; otherwise the old
    // lines would still be among the children while the new ones are created. Lines already being
    // destroyed are passed over, and the list ends up empty in every case.
    for (const auto& handle : _lines) {
        InfoPanels::StartingUnitLineBase* line = handle.Get();
        if (line != nullptr && !line->gameObject().IsBeingDestroyed()) {
            line->gameObject().SetParent(nullptr, false);
            Engine::EngineObject::Destroy(line->gameObject());
        }
    }
    _lines.clear();
}

// Rebuilds the squadron, weapon and officer lines from the current battleship. Without one it
// returns early, and the lines already shown remain.
void RunCustomizationController::LoadBattleshipDetails() {
    PlayerStatus::PlayerState* player = GameState::PlayerState();
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship =
        player != nullptr ? player->Battleship() : nullptr;
    if (battleship == nullptr) return;
    if (InfoPanels::UpgradeListUI* list = upgradeListUI.Get();
        list != nullptr && battleship->UpgradeModel() != nullptr)
        list->RefreshUsingUpgradeState(*battleship->UpgradeModel());
    RemoveLines(squadronLines);
    RemoveLines(weaponLines);
    // Holds the subscriptions of all three kinds of line. The officers' are dropped here too and
    // made again by RebuildOfficerLines at the end.
    lineSubscriptions.clear();
    const auto subscribe = [this](InfoPanels::StartingUnitLineBase& _line) {
        lineSubscriptions.push_back(
            _line.OnHovered.Subscribe([this](InfoPanels::StartingUnitLineBase& _l, bool _hovered) {
                Engine::ObjectHandle<InfoPanels::StartingUnitLineBase> line(&_l);
                OnInspectableElementHoveredCb(
                    _l,
                    [line](bool _h) {
                        if (auto* target = line.Get()) target->SetHovered(_h);
                    },
                    _hovered);
            }));
    };
    squadronsCount = 0;
    bool anyProcedural = false;
    if (Engine::GameObject* holder = squadronsHolder.Get()) {
        for (const auto& squadron : battleship->Squadrons()) {
            if (squadron == nullptr) continue;
            ++squadronsCount;
            const Fight::SquadronDefinition* definition = squadron->GetDefinition();
            if (definition != nullptr && definition->HasTag(Tools::Tag("procedural"))) anyProcedural = true;
            InfoPanels::StartingUnitLineSquadron* same = nullptr;
            // Squadrons that look alike share one line: the same definition object, the same life
            // and the same wrecked flag. Of three squadrons with one definition, two undamaged and
            // one damaged, the first two share a line and the third gets its own, while the total
            // still reads 3.
            for (const auto& handle : squadronLines) {
                auto* line = dynamic_cast<InfoPanels::StartingUnitLineSquadron*>(handle.Get());
                const auto& shown = line != nullptr ? line->Unit() : nullptr;
                if (shown != nullptr && shown->GetDefinition() == definition &&
                    shown->Life() == squadron->Life() && shown->Wrecked() == squadron->Wrecked()) {
                    same = line;
                    break;
                }
            }
            if (same != nullptr) {
                ++same->count;
                same->Refresh();
                continue;
            }
            auto& line = InfoPanels::StartingUnitLineLayout::Create<InfoPanels::StartingUnitLineSquadron>(
                *holder, "Squadron", 280.0f);
            // The list's size before the new line is added is that line's index, so merged
            // squadrons leave no gaps.
            PlaceLine(line, static_cast<int>(squadronLines.size()));
            line.SetUnitInfoPanel(unitInfoPopupUI.Get());
            line.UpdateFromState(squadron);
            subscribe(line);
            squadronLines.emplace_back(&line);
        }
    }
    if (Engine::UIText* text = squadronsCountText.Get()) text->SetText(std::to_string(squadronsCount));
    weaponsCount = 0;
    if (Engine::GameObject* holder = weaponsHolder.Get()) {
        // Weapons are not merged: each one gets its own line, even when two are the same.
        for (const auto& weapon : battleship->Weapons()) {
            if (weapon == nullptr) continue;
            ++weaponsCount;
            auto& line = InfoPanels::StartingUnitLineLayout::Create<InfoPanels::StartingUnitLineWeapon>(
                *holder, "Weapon", 280.0f);
            PlaceLine(line, static_cast<int>(weaponLines.size()));
            line.SetUnitInfoPanel(unitInfoPopupUI.Get());
            line.UpdateFromState(weapon);
            subscribe(line);
            weaponLines.emplace_back(&line);
        }
    }
    if (Engine::UIText* text = weaponsCountText.Get()) text->SetText(std::to_string(weaponsCount));
    RebuildOfficerLines();
    // RebuildOfficerLines applies the same condition but returns early when there is no officer
    // holder, so the legend is also set here.
    if (Engine::GameObject* legend = prototypeLegend.Get())
        legend->SetActive(anyProcedural && battleship->Officers().size() < 2);
}

// Replaces just the officer lines, leaving squadrons and weapons as they are. When the battleship
// or the holder is missing, the old lines are still removed and nothing takes their place.
void RunCustomizationController::RebuildOfficerLines() {
    RemoveLines(officerLines);
    PlayerStatus::BattleshipState* battleship = CurrentBattleshipState();
    Engine::GameObject* holder = officerHolder.Get();
    if (battleship == nullptr || holder == nullptr) return;
    for (const auto& officer : battleship->Officers()) {
        if (officer == nullptr) continue;
        auto& line = InfoPanels::StartingUnitLineLayout::Create<InfoPanels::StartingUnitLineOfficer>(
            *holder, "Officer", 280.0f);
        PlaceLine(line, static_cast<int>(officerLines.size()));
        // Keeps the order among the holder's children equal to the order of the officers, matching
        // the position set above.
        line.gameObject().SetSiblingIndex(officerLines.size());
        line.SetUnitInfoPanel(unitInfoPopupUI.Get());
        line.UpdateFromState(officer);
        Engine::ObjectHandle<InfoPanels::StartingUnitLineBase> handle(&line);
        lineSubscriptions.push_back(
            line.OnHovered.Subscribe([this, handle](InfoPanels::StartingUnitLineBase& _l, bool _hovered) {
                OnInspectableElementHoveredCb(
                    _l,
                    [handle](bool _h) {
                        if (auto* target = handle.Get()) target->SetHovered(_h);
                    },
                    _hovered);
            }));
        officerLines.push_back(handle);
    }
    if (Engine::UIText* text = officersCountText.Get())
        text->SetText(std::to_string(battleship->Officers().size()));
    if (Engine::GameObject* legend = prototypeLegend.Get()) {
        // Worked out from the squadrons again, so this method gives the right legend without a
        // result passed on from LoadBattleshipDetails. The legend shows while there is a
        // procedural squadron and fewer than two officers.
        bool anyProcedural = false;
        for (const auto& squadron : battleship->Squadrons())
            if (squadron != nullptr && squadron->GetDefinition() != nullptr &&
                squadron->GetDefinition()->HasTag(Tools::Tag("procedural")))
                anyProcedural = true;
        legend->SetActive(anyProcedural && battleship->Officers().size() < 2);
    }
}

// --- Tooltips
// ------------------------------------------------------------------------------------------------

void RunCustomizationController::OnInspectableElementHoveredCb(Engine::Component& _element,
                                                               std::function<void(bool)> _setHovered,
                                                               bool _hovered) {
    // A fade still running is dropped, along with its step that deactivates the groups; the new
    // tweens start from the alpha reached so far.
    tooltipHoverSequence.Kill();
    tooltipHoverSequence = Engine::Tweens::Sequence();
    if (Engine::GameObject* underlay = hoverUnderlay.Get()) underlay->SetActive(_hovered);
    if (_hovered) {
        Engine::Component* last = lastInspectedElement.Get();
        // Moving straight from one element to another can bring the new hover before the old one
        // has ended, so the previous element is switched off here. Hovering the same element again
        // is left alone.
        if (last != nullptr && last != &_element && lastInspectedSetHovered) lastInspectedSetHovered(false);
        lastInspectedElement = Engine::ObjectHandle<Engine::Component>(&_element);
        lastInspectedSetHovered = std::move(_setHovered);
    } else {
        lastInspectedElement.Reset();
        lastInspectedSetHovered = nullptr;
        // The groups were deactivated at the end of the fade-out and must be active again to be
        // seen fading in. While the officers are showing they stay inactive.
        if (!showingOfficers)
            for (const auto& group : objectsToFadeForTooltip)
                if (Engine::CanvasGroup* target = group.Get()) target->gameObject().SetActive(true);
    }
    for (const auto& handle : objectsToFadeForTooltip) {
        Engine::ObjectHandle<Engine::CanvasGroup> group = handle;
        // Fading out starts at once; fading in waits for one FAST_TRANSITION_DURATION. If the
        // pointer reaches the next element within that time, the new hover kills the sequence
        // before the groups begin to reappear, so they do not flicker between lines.
        tooltipHoverSequence.Insert(
            _hovered ? 0.0f : FAST_TRANSITION_DURATION,
            Engine::Tweens::To([group] { return group.Get() != nullptr ? group.Get()->alpha : 0.0f; },
                               [group](float _a) {
                                   if (Engine::CanvasGroup* target = group.Get()) target->alpha = _a;
                               },
                               _hovered ? 0.0f : 1.0f, FAST_TRANSITION_DURATION));
    }
    if (_hovered) {
        // The callback gets its own copy of the handles and so does not depend on the controller
        // still existing.
        std::vector<Engine::ObjectHandle<Engine::CanvasGroup>> groups = objectsToFadeForTooltip;
        tooltipHoverSequence.OnComplete([groups] {
            for (const auto& group : groups)
                if (Engine::CanvasGroup* target = group.Get()) target->gameObject().SetActive(false);
        });
    }
    tooltipHoverSequence.SetUpdate(true);
}

// Ends the hover in code, as if the pointer had left. It works on a copy of the stored function,
// because ending a hover sets lastInspectedSetHovered to null. Nothing happens when no element is
// hovered.
void RunCustomizationController::UnselectInspectableElement() {
    Engine::Component* last = lastInspectedElement.Get();
    if (last == nullptr) return;
    std::function<void(bool)> setHovered = lastInspectedSetHovered;
    if (setHovered) setHovered(false);
    OnInspectableElementHoveredCb(*last, setHovered, false);
}

// Just stops the fade: the groups keep the alpha and active state they had at that moment.
void RunCustomizationController::CleanTooltipHoverSequence() {
    tooltipHoverSequence.Kill();
    tooltipHoverSequence = Engine::SequenceHandle();
}

// --- Launch
// ------------------------------------------------------------------------------------------------------

void RunCustomizationController::ButtonClickLaunchRun() {
    // One press is enough: nothing happens once the run is launched, the way back to the menu has
    // begun, or the start button is not available.
    if (launched || returningToMenu || !StartButtonInteractable()) return;
    if (SaveState* profile = GameState::CurrentSaveState()) profile->hasWonLastRun = false;
    // While the ship's details have the input, a unit popup or upgrade description may be open and
    // is closed before the loading screen appears.
    if (UI::InputContext* detail = battleshipDetailInputContext.Get();
        detail != nullptr && detail->Enabled()) {
        if (InfoPanels::UnitInfoPopupUI* popup = unitInfoPopupUI.Get()) popup->Hide(0.0f);
        if (UI::UIGroupManager* group = upgradeDescriptionGroup.Get()) group->InstantHide(false, false);
    }
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Run_Start);
    ShowLoadingScreen();
}

// Leaves for the game. True is for a freshly set up run, which begins at its starting position;
// false is for a continued one, whose progress is kept.
void RunCustomizationController::Launch(bool _resetPosition) {
    if (Root::RootScene::GameInConfinedMode()) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "You can't launch game from confined mode :)");
        return;
    }
    RunState* run = GameState::CurrentRunState();
    SaveState* profile = GameState::CurrentSaveState();
    if (_resetPosition) {
        if (run != nullptr) run->ResetPlayerPosition();
        if (profile != nullptr) {
            PlayerStatus::BattleshipState* battleship = CurrentBattleshipState();
            // Only a ship that began with a special officer has an id here; an empty one means
            // there is no growth to reset.
            if (battleship != nullptr && !battleship->initialSpecialOfficerId.empty())
                profile->ResetSpecialOfficerGrowth(battleship->initialSpecialOfficerId);
        }
    } else {
        // A continued run skipped InitializeCustomization, which normally hides these parts, so
        // they are put away here before the game takes over.
        if (UI::UIGroupManager* panel = startPanel.Get()) panel->InstantHide(false, false);
        if (Engine::UIText* warning = globalWarningMessage.Get()) warning->gameObject().SetActive(false);
        for (UI::UIGroupManager* group :
             {battleshipPreview.Get(), officersSelectionToggleWindow.Get(), officerSelectionWindow.Get()})
            if (group != nullptr) group->gameObject().SetActive(false);
        if (Engine::GameObject* title = shipSelectionTitleContainer.Get()) title->SetActive(false);
    }
    if (profile != nullptr && run != nullptr) profile->forceExpeditionBeforeMap = run->IsInStoryPremises();
    // Set before the event, so whatever reacts to "gameStart" already finds the run launched, and
    // a press of Back in ReturnToMainMenu is ignored from here on.
    launched = true;
    Root::RootScene::TriggerEvent("gameStart");
}

// --- Destruction
// -----------------------------------------------------------------------------------------------

void RunCustomizationController::OnDestroy() {
    FsmListenerBehaviour::OnDestroy();
    // Expires the weak pointer held by the black screen's callback, which then no longer calls
    // into this object.
    aliveToken.reset();
    // The lines go with the screen's objects.
    squadronLines.clear();
    weaponLines.clear();
    officerLines.clear();
    // The subscriptions' callbacks capture `this`, so they are dropped before the controller goes;
    // the ones for difficulty and the start button follow below.
    lineSubscriptions.clear();
    officerButtonSubscriptions.clear();
    lockableSubscriptions.clear();
    battleshipSubscriptions.clear();
    windowChangeSequence.Kill(false);
    officerHoverSequence.Kill(false);
    tooltipHoverSequence.Kill(false);
    difficultySubscription = Engine::Subscription();
    startHoverSubscription = Engine::Subscription();
}

void RunCustomizationController::ReturnToMainMenu() {
    // Asked once, the way back runs alone: another press of Back under its black screen or the
    // loading screen would ask for the black screen again and go back twice.
    if (launched || returningToMenu) return;
    // Set before the call. ButtonClickLaunchRun checks it as well, so a run cannot be started once
    // the way back has begun.
    returningToMenu = true;
    Root::RootScene::ReturnToMainMenu();
}

}  // namespace Velmora::Customization
