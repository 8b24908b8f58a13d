#include "7_shell/commandcenter/SystemViewBridgeLink.h"

#include "7_shell/commandcenter/AllCharactersController.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterInfoPanels.h"
#include "7_shell/commandcenter/CommandCenterOfficerVizPrefab.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/root/RootScene.h"
#include "6_screens/exploration/view/SystemViewController.h"
#include "6_screens/infopanels/MutatorUI.h"

#include <memory>

namespace Velmora::CommandCenter {

namespace {

AllCharactersController* Roster() {
    BridgeCrew* crew = BridgeCrew::Instance();
    return crew != nullptr ? crew->Characters() : nullptr;
}

// A heads-up part counts while its group shows.
bool Shown(const UI::UIGroupManager* _group) {
    return _group != nullptr && !_group->IsHiddenOrHidding();
}

bool TouchOrPadPlatform() {
    return Tools::PlatformOverride::IsMobile() || Tools::PlatformOverride::IsConsole();
}

// Reads the system view's pad and keyboard inputs while the view waits at a point with nothing
// open over it: the right stick (or "." and ",") cycles the officers, the right stick up and down
// (or Page Up and Page Down) step through the heads-up parts, the left trigger and the shoulders
// (or Z, Q and E) open the hull, squadron and weapon rooms, and the back clears the selection of
// an officer or a heads-up part.
class SystemViewPadInput : public Engine::ComponentOf<SystemViewPadInput> {
public:
    SystemViewPadInput() = default;
    SystemViewPadInput(const SystemViewPadInput& _other) : ComponentOf(_other) {}

protected:
    void Update() override {
        using UI::InputManager;
        if (!InputManager::InputsAreEnabled() || Root::RootScene::MenuIsOpen()) return;
        Exploration::SystemViewController* view = Exploration::SystemViewController::Instance();
        if (view == nullptr || !view->AcceptsSystemInputs()) return;
        if (InputManager::Pressed("RStickRight")) {
            view->OnNextOfficerInfoInput();
        } else if (InputManager::Pressed("RStickLeft")) {
            view->OnPrevOfficerInfoInput();
        } else if (InputManager::Pressed("RStickDown")) {
            view->RefreshUiHudNavigationList();
            view->OnSelectNextUINavigationElementFromInput();
        } else if (InputManager::Pressed("RStickUp")) {
            view->RefreshUiHudNavigationList();
            view->OnSelectPreviousUINavigationElementFromInput();
        } else if (InputManager::Pressed("LeftShoulder2")) {
            view->OpenHullRoomFromInput();
        } else if (InputManager::Pressed("LeftShoulder1")) {
            view->OpenSquadronRoomFromInput();
        } else if (InputManager::Pressed("RightShoulder1")) {
            view->OpenWeaponRoomFromInput();
        } else if (InputManager::Pressed("Back") &&
                   (view->SelectedItemIsOfficer() || view->SelectedItemIsInUINavigationList())) {
            view->OnClearSelectionFromInput();
        }
    }
};

}  // namespace

void SystemViewBridgeLink::Install(Engine::GameObject& _systemUI) {
    static SystemViewBridgeLink link;
    Exploration::SystemViewBridge::Set(&link);
    if (_systemUI.GetComponent<SystemViewPadInput>() == nullptr) _systemUI.AddComponent<SystemViewPadInput>();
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
