// The system view's pad and keyboard inputs: cycling the officers of the bridge, stepping through
// the heads-up parts (the mutator badge, the inhibited-fight indicator, the auxiliary systems
// slots), opening a room of the battleship and clearing the selection.

#include "6_screens/exploration/view/SystemViewController.h"

#include "6_screens/exploration/view/ISystemViewBridge.h"

#include "1_foundation/core/SceneName.h"
#include "1_foundation/definitions/BattleshipRoom.h"
#include "1_foundation/definitions/Team.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/ui/CommandConsoleHints.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "4_game/gamestate/GameState.h"
#include "6_screens/fight/hud/InhibitedFightUI.h"
#include "6_screens/fight/hud/RoomControlUI.h"
#include "6_screens/infopanels/AuxiliarySystemUI.h"
#include "6_screens/infopanels/AuxiliarySystemsListUI.h"
#include "6_screens/infopanels/UnitInfoPopupUI.h"

#include <algorithm>
#include <optional>

namespace Velmora::Exploration {

namespace {

// The index of the officer whose figure carries the UI selection (the figure or a part of it).
std::optional<std::size_t> SelectedOfficerIndex(const ISystemViewBridge& _bridge) {
    // Starts from the selected object and climbs its parents once per officer, so a selection on a
    // child of a figure still maps to that officer. The index of the first match is returned, and
    // an empty result means that nothing is selected or that the selection lies outside the
    // figures.
    const Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    if (selected == nullptr) return std::nullopt;
    for (std::size_t i = 0; i < _bridge.OfficerCount(); ++i) {
        const Engine::GameObject* figure = _bridge.OfficerObject(i);
        // A missing figure is passed over without shifting the others: the index stays the
        // bridge's own, so it can go straight back into SelectOfficer.
        if (figure == nullptr) continue;
        for (const Engine::GameObject* object = selected; object != nullptr; object = object->Parent())
            if (object == figure) return i;
    }
    return std::nullopt;
}

// Null counts as inactive, so a part fetched from the bridge can be tested without a separate null
// check.
bool ActiveObject(const Engine::GameObject* _object) {
    return _object != nullptr && _object->ActiveInHierarchy();
}

// The selection is dropped before the room is shown, and it is dropped even when the player's team
// has no room control and nothing opens.
void OpenRoom(PlayerStatus::BattleshipRoom _room) {
    UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
    if (Fight::RoomControlUI* control = Fight::RoomControlUI::ForTeam(PlayerStatus::Team::player))
        control->Show(_room, false);
}

}  // namespace

// The flags for the shop and the upgrade screen are flipped by ToggleShopStatus and
// ToggleUpgradeStatus, and the drop panel's group drives SetSelectingDropable. A screen that opens
// without going through them would leave these inputs live behind it.
bool SystemViewController::AcceptsSystemInputs() const {
    if (GameState::MainScene() != SceneName::Exploration) return false;
    if (UIHidden() || !userCanAct || EventInProgress) return false;
    return !shopIsShown && !upgradeIsShown && !selectingDropable && !navigationPoiButtonsDisplayed;
}

// --- Officers

namespace {

// Shared by the next and previous inputs. It follows the UI selection so that officer mode ends
// once the selection leaves the figures, then moves to the neighbouring officer, wrapping at both
// ends.
void CycleOfficers(SystemViewController& _view, Engine::Subscription& _followed, bool _forward) {
    ISystemViewBridge* bridge = SystemViewBridge::Get();
    if (bridge == nullptr) return;
    // The callback holds a handle instead of a reference because it can run after the view is
    // gone; it then does nothing.
    Engine::ObjectHandle<SystemViewController> self(_view);
    _followed = UI::EventSystemTools::OnUISelectionChanged().Subscribe([self] {
        if (SystemViewController* view = self.Get()) view->OnUISelectionChangedForOfficerSelectionCb();
    });
    const std::size_t count = bridge->OfficerCount();
    // With no officer there is nothing to select, and the steps below need a count above zero: the
    // modulo would divide by zero and count - 1 would wrap to a huge unsigned value.
    if (count == 0) return;
    bridge->EnableOfficerSelection(true, false);
    const std::optional<std::size_t> current = SelectedOfficerIndex(*bridge);
    std::size_t next = 0;
    // With three officers, forward from index 2 gives (2 + 1) % 3 = 0, and backward from index 0
    // gives 2. With no officer selected, forward starts at 0 and backward at 2.
    if (_forward)
        next = current ? (*current + 1) % count : 0;
    else
        next = current && *current > 0 ? *current - 1 : count - 1;
    bridge->SelectOfficer(next);
}

}  // namespace

void SystemViewController::OnNextOfficerInfoInput() {
    CycleOfficers(*this, officerSelectionFollowed, true);
}

void SystemViewController::OnPrevOfficerInfoInput() {
    CycleOfficers(*this, officerSelectionFollowed, false);
}

// Takes up officer mode again on the officer that is already selected, without moving to another.
// When the selection is on no officer, it runs the same clean-up as a selection that has just left
// them.
void SystemViewController::RefreshOfficerInfoInput() {
    ISystemViewBridge* bridge = SystemViewBridge::Get();
    const std::optional<std::size_t> current =
        bridge != nullptr ? SelectedOfficerIndex(*bridge) : std::nullopt;
    if (!current) {
        OnUISelectionChangedForOfficerSelectionCb();
        return;
    }
    bridge->EnableOfficerSelection(true, false);
    bridge->SelectOfficer(*current);
    Engine::ObjectHandle<SystemViewController> self(*this);
    officerSelectionFollowed = UI::EventSystemTools::OnUISelectionChanged().Subscribe([self] {
        if (SystemViewController* view = self.Get()) view->OnUISelectionChangedForOfficerSelectionCb();
    });
}

// A move from one officer to another changes nothing here. Once the selection is elsewhere, the
// subscription is dropped, so later changes no longer call this until an officer input follows
// them again.
void SystemViewController::OnUISelectionChangedForOfficerSelectionCb() {
    if (SelectedItemIsOfficer()) return;
    officerSelectionFollowed.Reset();
    if (ISystemViewBridge* bridge = SystemViewBridge::Get()) bridge->DisableOfficerSelection();
}

bool SystemViewController::SelectedItemIsOfficer() const {
    const ISystemViewBridge* bridge = SystemViewBridge::Get();
    return bridge != nullptr && SelectedOfficerIndex(*bridge).has_value();
}

void SystemViewController::OnClearSelectionFromInput() {
    ISystemViewBridge* bridge = SystemViewBridge::Get();
    InfoPanels::UnitInfoPopupUI* popup = bridge != nullptr ? bridge->InfoPopup() : nullptr;
    // The popup gets the first say: while its GoBack returns false the selection stays as it is.
    // Without a bridge or a popup the selection is cleared at once.
    if (popup != nullptr && !popup->GoBack()) return;
    // The view has no control of its own to fall back on: the selection goes.
    UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
}

// --- Heads-up parts

void SystemViewController::RefreshUiHudNavigationList() {
    // The console names the officers' cycle, and the heads-up parts' once an officer or a part
    // (as the list last stood) holds the selection; the fight's cycle of its HUD is not the
    // bridge's.
    using UI::CommandConsoleHints;
    CommandConsoleHints::SetShown(CommandConsoleHints::Hint::CycleOfficer, true);
    CommandConsoleHints::SetShown(CommandConsoleHints::Hint::CycleAuxHud, false);
    // This has to run before the list is cleared below: SelectedItemIsInUINavigationList reads
    // that list, and on an emptied one it would answer false whatever is selected.
    CommandConsoleHints::SetShown(CommandConsoleHints::Hint::CycleAux,
                                  SelectedItemIsOfficer() || SelectedItemIsInUINavigationList());
    uiHudNavigationList.clear();
    const ISystemViewBridge* bridge = SystemViewBridge::Get();
    if (bridge == nullptr) return;
    // The order of insertion is the order of stepping: the mutator badge, then the inhibited-fight
    // indicator, then the filled system slots. A part that is inactive now is left out until the
    // next refresh.
    if (Engine::GameObject* mutator = bridge->MutatorPanel(); ActiveObject(mutator))
        uiHudNavigationList.emplace_back(*mutator);
    if (Fight::InhibitedFightUI* inhibited = bridge->InhibitedFight();
        inhibited != nullptr && ActiveObject(&inhibited->gameObject()) && inhibited->ShouldBeDisplayed())
        uiHudNavigationList.emplace_back(inhibited->gameObject());
    if (InfoPanels::AuxiliarySystemsListUI* systems = bridge->AuxiliarySystems();
        systems != nullptr && ActiveObject(&systems->gameObject())) {
        for (InfoPanels::AuxiliarySystemUI* slot : systems->auxiliarySystemUIs)
            if (slot != nullptr && slot->HasAuxiliarySystem())
                uiHudNavigationList.emplace_back(slot->gameObject());
    }
}

bool SystemViewController::SelectedItemIsInUINavigationList() const {
    const Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    if (selected == nullptr) return false;
    // The selection is known to be non-null here, so an entry whose object no longer exists cannot
    // match it.
    return std::any_of(
        uiHudNavigationList.begin(), uiHudNavigationList.end(),
        [selected](const Engine::ObjectHandle<Engine::GameObject>& _e) { return _e.Get() == selected; });
}

namespace {

// Moves the selection one place along the list and wraps at both ends. It works on the list as
// last built, so RefreshUiHudNavigationList has to run after a part appears or goes.
void StepHud(const std::vector<Engine::ObjectHandle<Engine::GameObject>>& _list, bool _forward) {
    if (_list.empty()) return;
    const Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
    const auto at = std::find_if(_list.begin(), _list.end(),
                                 [selected](const Engine::ObjectHandle<Engine::GameObject>& _e) {
                                     // Without the null test, an empty selection would match an
                                     // entry whose handle yields null, and the step would start
                                     // from there instead of from an end of the list.
                                     return selected != nullptr && _e.Get() == selected;
                                 });
    const std::size_t count = _list.size();
    std::size_t next = 0;
    if (at == _list.end())
        next = _forward ? 0 : count - 1;
    else {
        const auto index = static_cast<std::size_t>(at - _list.begin());
        // With four parts, forward from index 3 gives 0 and backward from index 0 gives 3.
        next = _forward ? (index + 1) % count : (index > 0 ? index - 1 : count - 1);
    }
    UI::EventSystemTools::SetCurrentSelectedObject(_list[next].Get());
}

}  // namespace

void SystemViewController::OnSelectNextUINavigationElementFromInput() {
    StepHud(uiHudNavigationList, true);
}

void SystemViewController::OnSelectPreviousUINavigationElementFromInput() {
    StepHud(uiHudNavigationList, false);
}

void SystemViewController::SetAllowSystemViewActions(bool _allow) {
    if (Engine::CanvasGroup* group = systemActionsCanvasGroup.Get()) group->interactable = _allow;
}

// --- Rooms

void SystemViewController::OpenHullRoomFromInput() {
    OpenRoom(PlayerStatus::BattleshipRoom::Hull);
}

void SystemViewController::OpenSquadronRoomFromInput() {
    OpenRoom(PlayerStatus::BattleshipRoom::Squadrons);
}

void SystemViewController::OpenWeaponRoomFromInput() {
    OpenRoom(PlayerStatus::BattleshipRoom::Weapons);
}

}  // namespace Velmora::Exploration
