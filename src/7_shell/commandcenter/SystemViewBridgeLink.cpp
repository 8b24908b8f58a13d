#include "7_shell/commandcenter/SystemViewBridgeLink.h"

#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"
#include "7_shell/commandcenter/ToggleStarMap.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "1_foundation/ui/CommandConsoleHints.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "4_game/root/RootScene.h"
#include "5_kit/widgets/ButtonHints.h"
#include "6_screens/exploration/view/RefuellingPanel.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/infopanels/MutatorUI.h"

#include <memory>
#include <utility>
#include <vector>

namespace Velmora::CommandCenter {

namespace {

// The star map's hint while the map is locked: a shade back, still read at the text contrast on
// the bridge's band (its key cap's letter too).
constexpr float LOCKED_ALPHA = 0.9f;

AllCharactersController* Roster() {
    BridgeCrew* crew = BridgeCrew::Instance();
    return crew != nullptr ? crew->Characters() : nullptr;
}

// A heads-up part counts while its group shows.
bool Shown(const UI::UIGroupManager* _group) {
    return _group != nullptr && !_group->IsHiddenOrHidding();
}

std::function<bool()>& HeldQuery() {
    static std::function<bool()> query;
    return query;
}

bool TouchOrPadPlatform() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

// Reads the system view's pad and keyboard inputs while the view waits at a point with nothing
// open over it (the game menu, a popup that holds the buttons): the right stick (or "." and ",") cycles the
// officers, the right stick up and down (or Page Up and Page Down) step through the heads-up parts, the left
// trigger and the shoulders (or Z, Q and E) open the hull, squadron and weapon rooms, and the back clears the
// selection of an officer or a heads-up part. Meanwhile its hint row names those buttons, the heads-up
// parts' once an officer or a part is chosen, with the system map's (while the point lets the fleet move
// on) and the star map's; with the pad in hand the officers' and the heads-up parts' cycles are the
// command console's hints instead (CommandConsoleHintStrip), which the heads-up list's rebuild of each
// frame shows. On a console the point's actions take input only while these inputs listen.
class SystemViewPadInput : public Engine::ComponentOf<SystemViewPadInput> {
public:
    SystemViewPadInput() = default;
    SystemViewPadInput(const SystemViewPadInput& _other) : ComponentOf(_other) {}

    Engine::ObjectHandle<Widgets::ButtonHints> hintRow;

protected:
    void Update() override {
        using UI::InputManager;
        Exploration::SystemViewController* view = Exploration::SystemViewController::Instance();
        // A popup over the bridge takes the buttons, and the row of hints would lie under it.
        const std::function<bool()>& held = HeldQuery();
        const bool listening = InputManager::InputsAreEnabled() && !Root::RootScene::MenuIsOpen() &&
                               !(held && held()) && view != nullptr && view->AcceptsSystemInputs();
        const Exploration::RefuellingPanel* refuel = listening ? view->RefuelPanel.Get() : nullptr;
        const CommandCenterController* hub = listening ? CommandCenterController::Instance() : nullptr;
        // Once an officer or a heads-up part holds the selection, the stick's other axis steps
        // through the heads-up parts.
        const bool cycleSystems =
            listening && (view->SelectedItemIsOfficer() || view->SelectedItemIsInUINavigationList());
        // While a sun's harvest button stands on its panel, the right shoulder is the harvest's.
        const Engine::Button* harvestButton = refuel != nullptr && Shown(refuel->uIGroupManager.Get())
                                                  ? refuel->rechargeFuelButton.Get()
                                                  : nullptr;
        const Harvest harvest = harvestButton == nullptr || !harvestButton->gameObject().ActiveInHierarchy()
                                    ? Harvest::None
                                    : (harvestButton->IsInteractable() ? Harvest::Ready : Harvest::Locked);
        const Exploration::SystemViewController::CardAction card =
            listening ? view->PoiCardAction() : Exploration::SystemViewController::CardAction::None;
        ShowHints(listening, listening && view->CanNavigateBetweenPOI(), card, harvest,
                  hub != nullptr && hub->IsToggleStarMapButtonActive(), cycleSystems);
        if (Tools::PlatformOverride::IsConsole() && view != nullptr)
            view->SetAllowSystemViewActions(listening && Shown(view->poiActionbuttons.Get()));
        if (!listening) {
            if (consoleHinted) {
                consoleHinted = false;
                UI::CommandConsoleHints::SetShown(UI::CommandConsoleHints::Hint::CycleOfficer, false);
                UI::CommandConsoleHints::SetShown(UI::CommandConsoleHints::Hint::CycleAux, false);
            }
            return;
        }
        consoleHinted = true;
        view->RefreshUiHudNavigationList();
        if (InputManager::Pressed("RStickRight")) {
            view->OnNextOfficerInfoInput();
        } else if (InputManager::Pressed("RStickLeft")) {
            view->OnPrevOfficerInfoInput();
        } else if (InputManager::Pressed("RStickDown")) {
            view->OnSelectNextUINavigationElementFromInput();
        } else if (InputManager::Pressed("RStickUp")) {
            view->OnSelectPreviousUINavigationElementFromInput();
        } else if (InputManager::Pressed("LeftShoulder2")) {
            view->OpenHullRoomFromInput();
        } else if (InputManager::Pressed("LeftShoulder1")) {
            view->OpenSquadronRoomFromInput();
        } else if (InputManager::Pressed("RightShoulder1") && harvest == Harvest::None) {
            view->OpenWeaponRoomFromInput();
        } else if (InputManager::Pressed("Back") &&
                   (view->SelectedItemIsOfficer() || view->SelectedItemIsInUINavigationList())) {
            view->OnClearSelectionFromInput();
        }
    }

private:
    enum class Harvest { None, Ready, Locked };
    using CardAction = Exploration::SystemViewController::CardAction;

    // The text key of what the point's card does on its action button.
    static const char* CardActionKey(CardAction _card) {
        switch (_card) {
            case CardAction::Shop:
                return "velx.shop.open";
            case CardAction::Forge:
                return "velx.omniforge.open";
            case CardAction::Expedition:
                return "velx.expedition.start";
            case CardAction::None:
                break;
        }
        return nullptr;
    }

    // The action button goes to the point's card while it shows, to the system map otherwise; a
    // sun's harvest takes the weapon room's button (faded once the sun is locked). The star map's
    // hint stands faded while the map is locked (a drop pending, the first expedition still ahead,
    // the point's event under way).
    void ShowHints(bool _shown, bool _systemMap, CardAction _card, Harvest _harvest, bool _starMap,
                   bool _cycleSystems) {
        Widgets::ButtonHints* row = hintRow.Get();
        if (row == nullptr) return;
        if (row->gameObject().ActiveSelf() != _shown) row->gameObject().SetActive(_shown);
        // The pad's cycles stand on the console.
        const bool console = UI::ActiveInputDevice::IsPad() || Tools::PlatformOverride::IsConsole();
        if (!_shown || (hintsBuilt && _systemMap == systemMapHinted && _card == cardHinted &&
                        _harvest == harvestHinted && _starMap == starMapHinted &&
                        _cycleSystems == cycleSystemsHinted && console == consoleCycles))
            return;
        hintsBuilt = true;
        systemMapHinted = _systemMap;
        cardHinted = _card;
        harvestHinted = _harvest;
        starMapHinted = _starMap;
        cycleSystemsHinted = _cycleSystems;
        consoleCycles = console;
        std::vector<Widgets::ButtonHint> hints;
        if (!console) {
            hints.push_back({"RStickRight", "velx.hints.officers"});
            if (_cycleSystems) hints.push_back({"RStickDown", "velx.hints.systems"});
        }
        hints.push_back({"LeftShoulder1", "velx.hints.squadrons"});
        if (_harvest == Harvest::None)
            hints.push_back({"RightShoulder1", "velx.hints.weapons"});
        else
            hints.push_back({"RightShoulder1", "velx.ui.miniSystem.rechargeFuelButton.label",
                             _harvest == Harvest::Ready ? 1.0f : Widgets::ButtonHint::DIMMED});
        hints.push_back({"LeftShoulder2", "velx.hints.hull"});
        if (const char* card = CardActionKey(_card))
            hints.push_back({"Action1", card});
        else if (_systemMap)
            hints.push_back({"Action1", "velx.hints.systemMap"});
        hints.push_back({std::string(ToggleStarMap::STAR_MAP_ACTION), "velx.hints.starMap",
                         _starMap ? 1.0f : LOCKED_ALPHA});
        row->SetHints(std::move(hints));
    }

    bool hintsBuilt = false;
    bool systemMapHinted = false;
    CardAction cardHinted = CardAction::None;
    Harvest harvestHinted = Harvest::None;
    bool starMapHinted = false;
    bool cycleSystemsHinted = false;
    bool consoleCycles = false;
    bool consoleHinted = false;
};

}  // namespace

void SystemViewBridgeLink::HoldInputsWhile(std::function<bool()> _query) {
    HeldQuery() = std::move(_query);
}

void SystemViewBridgeLink::Install(Engine::GameObject& _systemUI) {
    static SystemViewBridgeLink link;
    Exploration::SystemViewBridge::Set(&link);
    if (_systemUI.GetComponent<SystemViewPadInput>() != nullptr) return;
    auto& input = _systemUI.AddComponent<SystemViewPadInput>();
    // Along the bottom of the screen, under the crew's feet and the console.
    Widgets::ButtonHints& row =
        Widgets::ButtonHints::Create(_systemUI, "ButtonHints", {0, 0}, {0, 0}, {1240, 24}, {20, 8});
    row.gameObject().SetActive(false);
    input.hintRow = Engine::ObjectHandle<Widgets::ButtonHints>(row);
}

std::size_t SystemViewBridgeLink::OfficerCount() const {
    const AllCharactersController* roster = Roster();
    return roster != nullptr ? roster->CharacterCount() : 0;
}

Engine::GameObject* SystemViewBridgeLink::OfficerObject(std::size_t _index) const {
    const AllCharactersController* roster = Roster();
    CommandCenterOfficerVizPrefab* figure = roster != nullptr ? roster->GetOfficerVizAt(_index) : nullptr;
    return figure != nullptr ? &figure->gameObject() : nullptr;
}

void SystemViewBridgeLink::EnableOfficerSelection(bool _showSelector, bool _isClickable) {
    if (AllCharactersController* roster = Roster())
        roster->EnableOfficerSelection(_showSelector, _isClickable);
}

void SystemViewBridgeLink::DisableOfficerSelection() {
    AllCharactersController* roster = Roster();
    if (roster == nullptr) return;
    if (!TouchOrPadPlatform()) roster->SetHoveredCharacter(nullptr);
    roster->DisableOfficerSelection();
    // The pointer's hover over the figures, where the bridge offers it, comes back.
    if (BridgeCrew* crew = BridgeCrew::Instance()) crew->RefreshOfficerHoverActivation();
}

void SystemViewBridgeLink::SelectOfficer(std::size_t _index) {
    AllCharactersController* roster = Roster();
    CommandCenterOfficerVizPrefab* figure = roster != nullptr ? roster->GetOfficerVizAt(_index) : nullptr;
    if (figure == nullptr) return;
    UI::EventSystemTools::SetCurrentSelectedObject(&figure->gameObject());
    // On the desktop the officer's card follows the hovered figure: the pad's choice hovers it.
    if (!TouchOrPadPlatform()) roster->SetHoveredCharacter(figure);
}

Engine::Subscription SystemViewBridgeLink::WatchOfficerFigures(OfficerFigureCallback _figure) {
    AllCharactersController* roster = Roster();
    if (roster == nullptr || !_figure) return {};
    auto& event = TouchOrPadPlatform() ? roster->OnCharacterSelected : roster->OnCharacterHovered;
    return event.Subscribe([callback = std::move(_figure)](CommandCenterOfficerVizPrefab* _viz) {
        const std::shared_ptr<PlayerStatus::OfficerState> officer =
            _viz != nullptr ? _viz->LinkedOfficer() : nullptr;
        const CharacterBehaviour* visual = officer != nullptr ? _viz->CharacterVisual() : nullptr;
        const auto* rect =
            visual != nullptr ? dynamic_cast<const Engine::RectTransform*>(&visual->transform()) : nullptr;
        callback(officer, rect);
    });
}

Engine::GameObject* SystemViewBridgeLink::MutatorPanel() const {
    const CommandCenterView* view = CommandCenterView::Instance();
    InfoPanels::MutatorUI* mutator = view != nullptr ? view->MutatorUI() : nullptr;
    return mutator != nullptr && Shown(mutator->container) ? &mutator->gameObject() : nullptr;
}

Fight::InhibitedFightUI* SystemViewBridgeLink::InhibitedFight() const {
    const CommandCenterView* view = CommandCenterView::Instance();
    return view != nullptr ? view->InhibitedFightUI() : nullptr;
}

InfoPanels::AuxiliarySystemsListUI* SystemViewBridgeLink::AuxiliarySystems() const {
    const CommandCenterView* view = CommandCenterView::Instance();
    const CommandCenterInfoPanels* panels = view != nullptr ? view->BridgeInfoPanels() : nullptr;
    return panels != nullptr && Shown(panels->AuxSystemsGroup()) ? view->AuxiliarySystemsListUI() : nullptr;
}

InfoPanels::UnitInfoPopupUI* SystemViewBridgeLink::InfoPopup() const {
    const CommandCenterView* view = CommandCenterView::Instance();
    return view != nullptr ? view->UnitInfoPopupUI() : nullptr;
}

}  // namespace Velmora::CommandCenter
