/*
 * Builds the bridge's row of officer figures with their speech bubbles and reflections, and joins
 * it to the run's battleship and to the dialogs. Start builds it once; Update then follows the
 * battleship, the narrator's pose and the reflections. The row's hover or selection events drive
 * the officer card, and each roster update decides anew whether they may. Dialogs come in through
 * the figure host set in Awake, to pick an officer's bubble or to play the leaving and returning
 * effects. The view, the hub and the figures may each be absent, so the steps check for them
 * first.
 */
#include "7_shell/commandcenter/BridgeCrew.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/AnimatorCharacterBehaviour.h"
#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/DialogChoiceCondition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasScaler.h"
#include "1_foundation/engine/ComponentRegistry.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GraphicRaycaster.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/ConfinedMode.h"
#include "2_rules/events/DialogChoiceController.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"
#include "5_kit/rendering/lineworks/LineWorksAnimationController.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/events/view/DialogViewConnector.h"
#include "6_screens/events/view/IllustratedDialogView.h"
#include "6_screens/events/view/UIShape.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/exploration/view/SystemViewFsmListener.h"
#include "6_screens/infopanels/InfoSubject.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"
#include "6_screens/navigation/view/NavigationControllerBehaviour.h"
#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterGlassWindow.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"

namespace Velmora::CommandCenter {

namespace {

// Where a figure's reflection stands on the glass from the figure's feet, and how large it is: up
// beside the figure, a little smaller, as the pane would show the crew standing before it.
constexpr Engine::Vector2 REFLECTION_OFFSET{-34.0f, 150.0f};
// The 120 by 180 shape covers 98.4 by 147.6 units of its holder at this scale.
constexpr float REFLECTION_SCALE = 0.82f;

// A figure's reflection: the head and shoulders of an officer in one flat shape, white, which the
// reflection's dyer tints.
Engine::GameObject& BuildCrewReflection(Engine::GameObject& _holder, std::size_t _index) {
    // The names count from one: index 0 gives CrewReflection1.
    Engine::GameObject& reflection = Widgets::WidgetKit::Placed(
        _holder, "CrewReflection" + std::to_string(_index + 1), {0.0f, 0.0f}, {0.5f, 0.0f}, {120.0f, 180.0f});
    reflection.transform().SetLocalScale({REFLECTION_SCALE, REFLECTION_SCALE, 1.0f});
    auto& shape = reflection.AddComponent<Dialogs::UIShape>();
    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // The parts share the middle line x = 60 and overlap so that no gap shows: the shoulders end
    // at 130, the neck runs from 128 to 140, and the head, 24 around 154, from 130 to 178, just
    // inside the height of 180.
    shape.AddPolygon({{14, 0}, {106, 0}, {104, 112}, {86, 130}, {34, 130}, {16, 112}}, white);
    shape.AddRect({50, 128}, {20, 12}, white);
    shape.AddDisc({60, 154}, 24, white, 32);
    // The reflection is only a picture and must not take the pointer from what lies behind it.
    shape.raycastTarget = false;
    // Clear until the dyer gives it a colour, so the white of the shape does not show first.
    shape.color = {0.0f, 0.0f, 0.0f, 0.0f};
    reflection.AddComponent<CommandCenterCharacterReflectionDyer>();
    // Starts hidden; RefreshReflections switches it on when its figure stands.
    reflection.SetActive(false);
    return reflection;
}

// Holds the current crew. It is returned by reference so that the callers can both read and
// replace it.
BridgeCrew*& Slot() {
    static BridgeCrew* slot = nullptr;
    return slot;
}

// On these platforms the officer card follows the selected figure instead of the hovered one.
bool TouchOrPad() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

// The screens whose events stop the figures' gimmicks, while the system view plays one.
bool EventStopsGimmicks() {
    const SceneName scene = GameState::MainScene();
    if (scene != SceneName::Exploration && scene != SceneName::Expedition && scene != SceneName::Navigation)
        return false;
    Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance();
    Exploration::SystemViewFsmListener* flow = systemView != nullptr ? systemView->Flow() : nullptr;
    // The state is matched by its name, so renaming it in the system view's flow would silently
    // end this check.
    return flow != nullptr && flow->CurrentStateStr() == "EventInProgress";
}

}  // namespace

// Clears the slot only when it still names this crew, so an old crew going away does not unseat a
// newer one.
BridgeCrew::~BridgeCrew() {
    if (Slot() == this) Slot() = nullptr;
}

// Serves callers that come before Awake has filled the slot. When no active crew is found the slot
// stays null and the next call searches again.
BridgeCrew* BridgeCrew::Instance() {
    if (Slot() == nullptr) Slot() = Engine::SceneManager::FindFirstActive<BridgeCrew>();
    return Slot();
}

AllCharactersController* BridgeCrew::Characters() const {
    return characters.Get();
}

CharacterBehaviour* BridgeCrew::Dididod() const {
    return dididod.Get();
}

// Covers the figure, character and line works components along with the crew itself, so one call
// readies them all for creation by name.
void BridgeCrew::Register() {
    Engine::ComponentRegistry::Register<BridgeCrew>("BridgeCrew");
    Engine::ComponentRegistry::Register<CommandCenterOfficerVizPrefab>("CommandCenterOfficerVizPrefab");
    RegisterCharacterComponents();
    Rendering::LineWorks::RegisterLineWorksComponents();
}

void BridgeCrew::Awake() {
    Slot() = this;
    // Set in Awake, ahead of the building in Start; until the row exists, the host's methods find
    // no figure and answer null.
    Dialogs::OfficerFigureHost::Set(this);
    // Neither function captures this crew; OnDestroy takes the gate away again.
    CharacterBehaviour::SetGimmickGate(
        {&EventStopsGimmicks, [] { return Exploration::SystemViewController::Instance() != nullptr; }});
}

// The built flag is set only once the bridge object is found, so a call that comes too early
// leaves nothing half made and a later one can still build.
void BridgeCrew::Build() {
    if (built) return;
    CommandCenterView* view = CommandCenterView::Instance();
    Engine::GameObject* bridge = view != nullptr ? view->BridgeObject() : nullptr;
    if (bridge == nullptr) return;
    built = true;

    // The crew stands on the consoles, in front of the glass; a unit of its line is UNIT_SCALE
    // reference pixels.
    Engine::GameObject& line = bridge->CreateChild("AllCharacters");
    auto& lineRect = line.UseTransform<Engine::RectTransform>();
    lineRect.SetAnchorMin({0.0f, 0.0f});
    lineRect.SetAnchorMax({0.0f, 0.0f});
    lineRect.SetPivot({0.0f, 0.0f});
    lineRect.SetSizeDelta({0.0f, 0.0f});
    // The row starts 250 to the right of and 40 above the bridge's lower left corner. Without the
    // pirate shift, the figure at index i stands at x = 250 + 0.35 * i * UNIT_SCALE.
    lineRect.SetAnchoredPosition({250.0f, 40.0f});
    line.transform().SetLocalScale({UNIT_SCALE, UNIT_SCALE, 1.0f});
    auto& roster = line.AddComponent<AllCharactersController>();
    characters = Engine::ObjectHandle<AllCharactersController>(roster);

    // The speech bubbles, over the HUD and under the fade.
    Engine::GameObject& holder = gameObject().CreateChild("OfficerBubbles");
    holder.UseTransform<Engine::RectTransform>();
    auto& canvas = holder.AddComponent<Engine::Canvas>();
    canvas.sortingOrder = 30;
    auto& scaler = holder.AddComponent<Engine::CanvasScaler>();
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // Bubbles are laid out for 1280 by 720; on a 1920 by 1080 screen each unit covers 1.5 pixels.
    scaler.referenceResolution = {1280, 720};
    // Lets the widgets inside the bubbles receive the pointer.
    holder.AddComponent<Engine::GraphicRaycaster>();
    bubbleHolder = Engine::ObjectHandle<Engine::GameObject>(holder);
    roster.dialogBubbleHolder = Engine::ObjectHandle<Engine::GameObject>(holder);
    // The officers' bubbles share one connector, on their canvas; a bubble that goes hides it.
    Engine::GameObject& connectorObject = holder.CreateChild("OfficerBubbleConnector");
    auto& connectorRect = connectorObject.UseTransform<Engine::RectTransform>();
    connectorRect.SetAnchorMin({0.0f, 0.0f});
    connectorRect.SetAnchorMax({0.0f, 0.0f});
    connectorRect.SetSizeDelta({0.0f, 0.0f});
    roster.officerDialogViewConnector = Engine::ObjectHandle<Dialogs::DialogViewConnector>(
        connectorObject.AddComponent<Dialogs::DialogViewConnector>());

    // Both the definition and its prefab may be missing. The assert below then reports it, and the
    // rest of the bridge is still built, with a row that can make no figures.
    if (const auto* figure =
            GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, OFFICER_VIZ_PREFAB_KEY)) {
        if (auto* figureTemplate = figure->GetPrefabSync<CommandCenterOfficerVizPrefab>())
            roster.officerVizPrefab = Engine::ObjectHandle<CommandCenterOfficerVizPrefab>(*figureTemplate);
    }
    if (!roster.officerVizPrefab)
        Engine::PlatformLog::Assert("No officer figure template \"" + std::string(OFFICER_VIZ_PREFAB_KEY) +
                                    "\" for the bridge");
    // The roster calls this at the end of each update, after it has switched selection off, so the
    // card's subscription and the figures' settings are made again for the new row.
    roster.refreshOfficerHoverActivation = [this] { RefreshOfficerHoverActivation(); };
    roster.playPointerSound = [](bool _selected) {
        // The row stands in other scenes too, but these sounds are for the exploration scene
        // alone.
        if (GameState::MainScene() != SceneName::Exploration) return;
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            _selected ? Tools::Audio::WwiseEventLinkNames::ExpeditionSelectOfficer
                      : Tools::Audio::WwiseEventLinkNames::ExpeditionHoverOfficer);
    };

    // Dididod stands at the right of the consoles, out of sight until shown.
    if (const auto* figure =
            GameConfig::GetDefinition<PrefabDefinition>(DatabaseType::Prefabs, DIDIDOD_PREFAB_KEY)) {
        if (Engine::GameObject* copy = figure->InstantiateInSync(bridge, false)) {
            copy->SetName("Dididod");
            // The cast is not checked, so the root of this prefab must carry a RectTransform.
            auto& rect = static_cast<Engine::RectTransform&>(copy->transform());
            rect.SetAnchorMin({1.0f, 0.0f});
            rect.SetAnchorMax({1.0f, 0.0f});
            // Anchored to the lower right corner: 160 in from the edge, and 40 up like the
            // officers' row.
            rect.SetAnchoredPosition({-160.0f, 40.0f});
            if (auto* character = copy->GetComponent<CharacterBehaviour>())
                dididod = Engine::ObjectHandle<CharacterBehaviour>(*character);
            // Dididod comes on the bridge when the story or a room panel calls for it.
            copy->SetActive(false);
        }
    }

    // Figures come and go when the view raises this event, not at the moment a mission or a return
    // is ordered.
    awayChanged = view->OnOfficersAwayChangedAtBlack.Subscribe([this] { RefreshFiguresPresence(); });
}

void BridgeCrew::Start() {
    Build();
    // Tried at once so that a battleship already there has its figures in the first frame; when
    // there is none yet, Update goes on trying.
    TryLinkBattleship();
    // A bridge already broken (a continued run) has no crew standing on it: the figures stand,
    // then leave with the glass as they do when it breaks.
    const CommandCenterView* view = CommandCenterView::Instance();
    AllCharactersController* roster = characters.Get();
    if (view != nullptr && roster != nullptr && view->State() == GlassState::broken)
        roster->gameObject().SetActive(false);
}

void BridgeCrew::Update() {
    // The run's battleship may come after the scene, or be replaced by a new run's.
    TryLinkBattleship();
    RefreshNarratorAnchor();
    RefreshReflections();
}

// Reflection i belongs to the figure at index i. The list only grows: after an officer leaves, the
// surplus reflection is hidden and kept for a later one.
void BridgeCrew::RefreshReflections() {
    const CommandCenterView* view = CommandCenterView::Instance();
    Engine::GameObject* holder = view != nullptr ? view->CrewReflectionsObject() : nullptr;
    const AllCharactersController* roster = characters.Get();
    if (holder == nullptr || roster == nullptr) return;
    // The whole row may be switched off, as it is when the glass is broken, and then no reflection
    // shows.
    const bool crewStands = roster->gameObject().ActiveInHierarchy();
    const auto& line = static_cast<const Engine::RectTransform&>(roster->gameObject().transform());
    const Engine::Vector2 lineOrigin = line.AnchoredPosition();
    while (reflections.size() < roster->CharacterCount())
        reflections.emplace_back(BuildCrewReflection(*holder, reflections.size()));
    for (std::size_t i = 0; i < reflections.size(); ++i) {
        Engine::GameObject* reflection = reflections[i].Get();
        if (reflection == nullptr) continue;
        const CommandCenterOfficerVizPrefab* figure =
            i < roster->CharacterCount() ? roster->GetOfficerVizAt(i) : nullptr;
        const bool shown = crewStands && figure != nullptr && figure->gameObject().ActiveInHierarchy() &&
                           figure->OfficerVisualShown();
        // This runs every frame, so the object is switched only when its state really changes.
        if (reflection->ActiveSelf() != shown) reflection->SetActive(shown);
        if (!shown) continue;
        // Reflections do not hang under the scaled row, so the row's origin and scale are applied
        // by hand. With the row at (250, 40), a figure at local x 0 is reflected at (250 - 34, 40
        // + 150) = (216, 190).
        const float x = lineOrigin.x + figure->transform().LocalPosition().x * UNIT_SCALE;
        static_cast<Engine::RectTransform&>(reflection->transform())
            .SetAnchoredPosition({x + REFLECTION_OFFSET.x, lineOrigin.y + REFLECTION_OFFSET.y});
    }
}

// Tells the narrator's view each frame whether the first officer of the row stands, since that
// figure may be hidden or shown at any time.
void BridgeCrew::RefreshNarratorAnchor() {
    // The view is searched for until found and then kept; if the handle goes empty, the search
    // starts again.
    if (!narratorView) {
        CommandCenterController* hub = CommandCenterController::Instance();
        Dialogs::DialogChoiceController* dialog = hub != nullptr ? hub->DialogController() : nullptr;
        if (dialog == nullptr) return;
        for (const auto& handle : dialog->Views()) {
            Dialogs::DialogView* view = handle.Get();
            if (view != nullptr && view->Key() == NARRATOR_KEY) {
                if (auto* illustrated = dynamic_cast<Dialogs::IllustratedDialogView*>(view))
                    narratorView = Engine::ObjectHandle<Dialogs::IllustratedDialogView>(*illustrated);
                // The search ends at the first view with the narrator's key, even when that view
                // is not an illustrated one.
                break;
            }
        }
    }
    Dialogs::IllustratedDialogView* narrator = narratorView.Get();
    if (narrator == nullptr) return;
    const AllCharactersController* roster = characters.Get();
    const CommandCenterOfficerVizPrefab* first =
        roster != nullptr && roster->CharacterCount() > 0 ? roster->GetOfficerVizAt(0) : nullptr;
    narrator->SetSpeakerStands(first != nullptr && first->gameObject().ActiveInHierarchy() &&
                               first->OfficerVisualShown());
}

// Runs every frame and does its work only when the battleship differs from the one linked. While
// the run has none, the last link is left as it is.
void BridgeCrew::TryLinkBattleship() {
    AllCharactersController* roster = characters.Get();
    if (roster == nullptr) return;
    const std::shared_ptr<PlayerStatus::BattleshipState> battleship = RunState::PlayerBattleship();
    if (battleship == nullptr || battleship == linkedBattleship.lock()) return;
    // The dialog controller has to be set before LinkTo, which hands it to each figure as it binds
    // the officers.
    if (CommandCenterController* hub = CommandCenterController::Instance()) {
        if (Dialogs::DialogChoiceController* dialog = hub->DialogController())
            roster->dialogController = Engine::ObjectHandle<Dialogs::DialogController>(
                static_cast<Dialogs::DialogController&>(*dialog));
    }
    linkedBattleship = battleship;
    roster->LinkTo(battleship);
}

// Lets go of what others hold of this crew: the event subscriptions, the dialogs' host and the
// gimmick gate.
void BridgeCrew::OnDestroy() {
    DeactivateOfficerHoverPanel();
    awayChanged = {};
    effectDone = {};
    // Another crew may have taken the host's place by now; only its own entry is removed.
    if (Dialogs::OfficerFigureHost::Get() == this) Dialogs::OfficerFigureHost::Reset();
    CharacterBehaviour::ResetGimmickGate();
    if (Slot() == this) Slot() = nullptr;
}

void BridgeCrew::ShowDididod() {
    if (CharacterBehaviour* figure = dididod.Get()) figure->gameObject().SetActive(true);
}

void BridgeCrew::HideDididod() {
    if (CharacterBehaviour* figure = dididod.Get()) figure->gameObject().SetActive(false);
}

// Sets every figure from the view's present answer, not from what changed, so it can be repeated
// at any time and puts right a figure that missed an earlier change.
void BridgeCrew::RefreshFiguresPresence() {
    AllCharactersController* roster = characters.Get();
    CommandCenterView* view = CommandCenterView::Instance();
    if (roster == nullptr || view == nullptr) return;
    for (std::size_t i = 0; i < roster->CharacterCount(); ++i) {
        CommandCenterOfficerVizPrefab* figure = roster->GetOfficerVizAt(i);
        if (figure == nullptr) continue;
        if (view->IsOfficerAway(figure->LinkedOfficerState()))
            figure->HideOfficerVisual();
        else
            figure->ShowOfficerVisual();
    }
}

// --- The officer's card

void BridgeCrew::ActivateOfficerHoverPanel() {
    AllCharactersController* roster = characters.Get();
    if (roster == nullptr) return;
    auto& event = TouchOrPad() ? roster->OnCharacterSelected : roster->OnCharacterHovered;
    // Assigning the new subscription ends the former one, so activating again after each roster
    // update still gives one call per event.
    hoverPanel =
        event.Subscribe([this](CommandCenterOfficerVizPrefab* _figure) { OnOfficerHoveredCb(_figure); });
    // The selector is not shown for the card, and only mobile makes the figures clickable; a
    // console follows selection as well but gets no clicks from here.
    roster->EnableOfficerSelection(false, Tools::PlatformOverride::IsMobile());
}

void BridgeCrew::DeactivateOfficerHoverPanel() {
    if (AllCharactersController* roster = characters.Get()) roster->DisableOfficerSelection();
    hoverPanel = {};
}

void BridgeCrew::RefreshOfficerHoverActivation() {
    // In an expedition the present setting is left alone, neither switched on nor off.
    if (GameState::MainScene() == SceneName::Expedition) return;
    const Exploration::SystemViewController* systemView = Exploration::SystemViewController::Instance();
    const Navigation::NavigationControllerBehaviour* starMap =
        Navigation::NavigationControllerBehaviour::Instance();
    // A screen that is not there has no say, and one that is there can forbid: with the star map
    // absent and the system view refusing, the result is false.
    const bool allowed = (systemView == nullptr || systemView->AllowHoverOnHero()) &&
                         (starMap == nullptr || starMap->AllowHoverOnHero());
    if (allowed)
        ActivateOfficerHoverPanel();
    else
        DeactivateOfficerHoverPanel();
}

// Called with the hovered or selected figure, or with null when there is none. A figure without an
// officer is treated like null and closes the card.
void BridgeCrew::OnOfficerHoveredCb(CommandCenterOfficerVizPrefab* _figure) {
    CommandCenterView* view = CommandCenterView::Instance();
    InfoPanels::UnitInfoPopupUI* popup = view != nullptr ? view->UnitInfoPopupUI() : nullptr;
    if (popup == nullptr) return;
    const std::shared_ptr<PlayerStatus::OfficerState> officer =
        _figure != nullptr ? _figure->LinkedOfficer() : nullptr;
    if (officer != nullptr) {
        const CharacterBehaviour* visual = _figure->CharacterVisual();
        // The card needs the screen rectangle of the character visual; without one no card is
        // placed, though the core system still makes way below.
        const auto* rect =
            visual != nullptr ? dynamic_cast<const Engine::RectTransform*>(&visual->transform()) : nullptr;
        // The card stands over the system view's bottom-right controls, not on them.
        if (rect != nullptr)
            popup->ShowBesideWidget(InfoPanels::InfoSubject::Of(officer), *rect, nullptr,
                                    CommandCenterView::BOTTOM_CONTROLS_Y +
                                        CommandCenterView::BOTTOM_CONTROLS_HEIGHT +
                                        InfoPanels::UnitInfoPopupUI::SCREEN_MARGIN);
        // In the system view the card and the core system take turns: one is hidden while the
        // other is up, and the other branch brings it back.
        if (Exploration::SystemViewController::Instance() != nullptr) view->HideCoreSystem();
    } else {
        popup->Hide();
        if (Exploration::SystemViewController::Instance() != nullptr) view->ShowCoreSystem(0.0f);
    }
}

// --- The dialogs' door to the figures

CommandCenterOfficerVizPrefab* BridgeCrew::SelectOfficerForDialog(
    const std::shared_ptr<PlayerStatus::OfficerState>& _officer) {
    // The player's choice is stored before the figure is looked for, so it holds even when the
    // officer has no figure and null is returned.
    if (PlayerStatus::PlayerState* player = GameState::PlayerState()) player->SelectHeroForDialog(_officer);
    AllCharactersController* roster = characters.Get();
    CommandCenterOfficerVizPrefab* figure =
        roster != nullptr ? roster->GetOfficerVizFromState(_officer.get()) : nullptr;
    if (figure != nullptr) {
        if (CommandCenterController* hub = CommandCenterController::Instance()) {
            // The figure is itself a dialog view, so the dialog can speak through it as its
            // selected bubble.
            if (Dialogs::DialogChoiceController* dialog = hub->DialogController())
                dialog->selectedOfficerBubble = Engine::ObjectHandle<Dialogs::DialogView>(*figure);
        }
    }
    return figure;
}

// Null has two meanings, told apart by _heroIsAway: true when the hero is on a mission, false when
// there is no hero or no figure for him.
Dialogs::DialogView* BridgeCrew::SelectHeroForDialog(bool& _heroIsAway) {
    _heroIsAway = false;
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const std::shared_ptr<PlayerStatus::OfficerState> hero =
        player != nullptr ? player->SelectedHero() : nullptr;
    if (hero == nullptr) return nullptr;
    if (const CommandCenterView* view = CommandCenterView::Instance()) {
        const PlayerStatus::OfficerState* away = view->OfficerAway();
        // Compared by name, so the hero counts as away even when the two states are different
        // objects.
        if (away != nullptr && away->Name() == hero->Name()) {
            _heroIsAway = true;
            return nullptr;
        }
    }
    return SelectOfficerForDialog(hero);
}

// Goes through the hero's figure on the bridge, so a selected hero without a figure gives null.
const Fight::OfficerDefinition* BridgeCrew::HeroDefinition() const {
    const PlayerStatus::PlayerState* player = GameState::PlayerState();
    const std::shared_ptr<PlayerStatus::OfficerState> hero =
        player != nullptr ? player->SelectedHero() : nullptr;
    const AllCharactersController* roster = characters.Get();
    const CommandCenterOfficerVizPrefab* figure =
        roster != nullptr && hero ? roster->GetOfficerVizFromState(hero.get()) : nullptr;
    const PlayerStatus::OfficerState* linked = figure != nullptr ? figure->LinkedOfficerState() : nullptr;
    return linked != nullptr ? linked->GetDefinition() : nullptr;
}

// True means the effect was taken on and _done is called when it ends, perhaps before this
// returns. False, for an unknown name or a view without its fading image, means _done will not be
// called and the caller must go on by itself.
bool BridgeCrew::PlayOfficerEffect(std::string_view _effect, std::function<void()> _done) {
    CommandCenterView* view = CommandCenterView::Instance();
    if (view == nullptr || view->FadingImageEffect() == nullptr) return false;
    // The callback is shared because finish is copied into the event; all copies then empty the
    // same one, and it runs once at most.
    auto once = std::make_shared<std::function<void()>>(std::move(_done));
    auto finish = [this, once](PlayerStatus::OfficerState*) {
        // The subscription ends before done runs, since done may start the next effect and fill
        // effectDone again.
        effectDone = {};
        if (*once) {
            // Taken out and emptied before the call, so if done leads back here it is not run a
            // second time.
            auto done = std::move(*once);
            *once = nullptr;
            done();
        }
    };
    if (_effect == "hero-away") {
        // Subscribed before the officer is sent, so an event raised during that call is not
        // missed.
        effectDone = view->OnOfficerGone.Subscribe(finish);
        const PlayerStatus::PlayerState* player = GameState::PlayerState();
        view->SendOfficerInMission(player != nullptr ? player->SelectedHero() : nullptr);
        return true;
    }
    if (_effect == "hero-back" || _effect == "hero-back-all") {
        // Nobody away: the view warns and nothing will fade, so the dialog goes on at once rather
        // than wait for a return that never comes.
        const bool nobodyAway = view->OfficersAwayCount() == 0;
        // The subscription ends at its first call, so with hero-back-all the first officer to
        // return lets the dialog go on.
        if (!nobodyAway) effectDone = view->OnOfficerReturned.Subscribe(finish);
        if (_effect == "hero-back")
            view->RetrieveOfficerFromMission(false);
        else
            view->RetrieveAllOfficersFromMission(false);
        // Comes after the view has been asked, so its warning is given before the dialog moves on.
        if (nobodyAway) finish(nullptr);
        return true;
    }
    return false;
}

// Passes true where the dialog effects pass false, and waits for no event.
void BridgeCrew::ForceOfficerReturn() {
    if (CommandCenterView* view = CommandCenterView::Instance()) view->RetrieveOfficerFromMission(true);
}

// The condition is answered from the run, so a run with a player state is needed. When no officer
// meets it, the earlier choice stays.
void BridgeCrew::SelectOfficerFromCondition(const Dialogs::DialogChoiceCondition& _condition) {
    const RunState* run = GameState::CurrentRunState();
    if (run == nullptr || !run->HasPlayerState()) return;
    if (std::shared_ptr<PlayerStatus::OfficerState> officer = _condition.GetOfficerFromCondition(run))
        SelectOfficerForDialog(officer);
}

}  // namespace Velmora::CommandCenter
