// The room manager's dock buttons, its two hangars and the deploy and undeploy requests made
// from them.
#include "6_screens/fight/hud/RoomManagerUI.h"

#include "5_kit/widgets/Palette.h"
#include "5_kit/widgets/WidgetKit.h"
#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/HudOrders.h"
#include "6_screens/fight/hud/RoomControlUI.h"

#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/FightDeployable.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/GridLayoutGroup.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "1_foundation/ui/UINavigationGroup.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockTypeExtension.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight {

using Widgets::Palette;
using Widgets::WidgetKit;

using PlayerStatus::BattleshipRoom;
using Tools::PlatformOverride;

namespace {

// Gives null both for a null argument and for a unit that is not a FightDeployable, so the helpers
// below need just one test after the cast.
FightDeployable* FightOf(AbstractDeployable* _deployable) {
    return dynamic_cast<FightDeployable*>(_deployable);
}
// Returns an owning handle, so the dock stays alive while a caller undeploys it. Null means there
// is no unit, the unit is not a fight unit, or it has no dock, and callers treat the three alike.
std::shared_ptr<Dock> LinkedDockOf(AbstractDeployable* _deployable) {
    FightDeployable* fight = FightOf(_deployable);
    return fight != nullptr ? fight->LinkedDockHandle() : nullptr;
}
bool IsOfficer(const AbstractDeployable* _deployable) {
    return dynamic_cast<const DeployableOfficer*>(_deployable) != nullptr;
}
bool IsOfficerDock(const Dock& _dock) {
    return _dock.GetDeployableType() == DeployableType::officer;
}
std::string DebugNameOf(const std::shared_ptr<AbstractDeployable>& _unit) {
    FightDeployable* fight = FightOf(_unit.get());
    return fight != nullptr ? fight->DebugName() : std::string();
}
// Used as a sort key for squadron names. A name of three characters or fewer is returned whole,
// which keeps substr from being given a position that wrapped below zero.
std::string LastThree(const std::string& _text) {
    return _text.size() <= 3 ? _text : _text.substr(_text.size() - 3);
}
// Rounds a division up without floating point: 9 units by 4 gives (9 + 3) / 4 = 3, and 8 by 4
// gives 11 / 4 = 2. A divisor of zero or less gives 0 instead of dividing.
int Ceil(int _count, int _by) {
    return _by <= 0 ? 0 : (_count + _by - 1) / _by;
}
// Out of the layout at once, freed at the end of the frame.
void DestroyObject(Engine::GameObject* _object) {
    if (_object == nullptr) return;
    _object->SetActive(false);
    Engine::EngineObject::Destroy(*_object);
}

}  // namespace

// --- Dock buttons -----------------------------------------------------------------------------

DockUI& RoomManagerUI::AddDockButton(Engine::GameObject& _parent, const std::shared_ptr<Dock>& _dock,
                                     int _index, std::vector<Engine::Subscription>& _subscriptions) {
    // Builds one button and ties it to its dock. The caller chooses the subscription list, and
    // that list must be cleared before the button is destroyed, because the handlers below hold
    // references to it. The returned reference is to a component owned by the new game object, not
    // by the caller.
    DockUI& dockUI = DockUI::Create(_parent, "DockUI");
    dockUI.gameObject().SetSiblingIndex(static_cast<std::size_t>(_index));
    auto& button = dockUI.gameObject().AddComponent<Engine::Button>();
    _subscriptions.push_back(button.onClick.Subscribe([&dockUI] { dockUI.ClickLeft(); }));
    dockUI.noShortcuts = true;
    // The running index starts at 1 while Init receives a position counted from 0: the first dock
    // sits at sibling index 1 and is initialised with 0.
    dockUI.Init(nullptr, _dock, _index - 1);
    dockUI.forceVisibility = true;
    // The third argument arrives here as the secondary flag and is read as a long press in
    // OnDockTouchedCb.
    _subscriptions.push_back(
        dockUI.OnDockTouched.Subscribe([this](Dock& _touched, DockUI& _button, bool _secondary) {
            OnDockTouchedCb(_touched, _button, _secondary);
        }));
    _subscriptions.push_back(dockUI.OnHoveredChanged().Subscribe(
        [this, &dockUI](UI::IHoverable&) { OnDockHoveredChangedCb(dockUI); }));
    // The handler captures a raw pointer because it is registered on the dock's own event. A
    // shared handle in there could make the dock keep itself alive.
    Dock* dock = _dock.get();
    _subscriptions.push_back(dock->OnStateChanged().Subscribe(
        [this, dock](Core::ModelState<DockState>&, DockState, DockState) { OnDockStateChangedCb(*dock); }));
    return dockUI;
}

// Clearing the vectors only forgets the pointers and destroys no game object. Buttons from an
// earlier fill have to go through ClearDockUIs first, or they would stay in the container beside
// the new ones.
void RoomManagerUI::PopulateDockUI() {
    dockUIs.clear();
    dockUIPlaceholders.clear();
    dockSubscriptions.clear();
    if (!battleshipState) return;
    int index = 1;
    // Only these two rooms have main docks here. In other rooms the list stays empty and the loop
    // further down fills the whole row with empty slots.
    if (room == BattleshipRoom::Squadrons || room == BattleshipRoom::Weapons) {
        const auto& docks = room == BattleshipRoom::Squadrons ? battleshipState->SquadronDocks()
                                                              : battleshipState->WeaponDocks();
        for (const auto& generic : docks) {
            auto dock = std::dynamic_pointer_cast<Dock>(generic);
            // An entry that is not a fight Dock is passed over without using up an index, so the
            // buttons stay contiguous.
            if (!dock) continue;
            dockUIs.push_back(&AddDockButton(*dockContainer, dock, index++, dockSubscriptions));
        }
    }
    // Pads the row to its fixed length. With 4 docks and a maximum of 6, two empty slots are added
    // at sibling indices 5 and 6. With as many docks as the maximum, or more, none are added and
    // no dock is dropped.
    while (static_cast<int>(dockUIs.size() + dockUIPlaceholders.size()) < DockUIMaxNumber()) {
        Engine::GameObject& slot = WidgetKit::Rect(*dockContainer, "EmptySlot", {0, 1}, {0, 1}, {58, 38});
        slot.SetSiblingIndex(static_cast<std::size_t>(index++));
        WidgetKit::Image(slot, Palette::WithAlpha(Palette::BORDER, 0.45f));
        dockUIPlaceholders.push_back(&slot);
    }
}

// Works like PopulateDockUI on the support row, with its own lists and subscriptions so that
// either row can be rebuilt without touching the other. ClearSupportDockUIs has to remove earlier
// buttons first.
void RoomManagerUI::PopulateSupportUI() {
    supportDockUIs.clear();
    supportDockUIPlaceholders.clear();
    supportDockSubscriptions.clear();
    if (!battleshipState) return;
    int index = 1;
    // The lookup may yield null for a room; the row is then made up of empty slots alone.
    if (const auto* docks = battleshipState->GetSupportDocksOfRoom(room)) {
        for (const auto& generic : *docks) {
            auto dock = std::dynamic_pointer_cast<Dock>(generic);
            if (!dock) continue;
            DockUI& dockUI = AddDockButton(*supportDockContainer, dock, index++, supportDockSubscriptions);
            supportDockUIs.push_back(&dockUI);
        }
    }
    while (static_cast<int>(supportDockUIs.size() + supportDockUIPlaceholders.size()) <
           SupportDockUIMaxNumber()) {
        Engine::GameObject& slot =
            WidgetKit::Rect(*supportDockContainer, "EmptySlot", {0, 1}, {0, 1}, {68, 42});
        slot.SetSiblingIndex(static_cast<std::size_t>(index++));
        WidgetKit::Image(slot, Palette::WithAlpha(Palette::BORDER, 0.45f));
        supportDockUIPlaceholders.push_back(&slot);
    }
}

void RoomManagerUI::ClearDockUIs() {
    // The selection may belong to either row, so it is dropped only when it points into this one.
    // It is set to null directly, not through ResetSelectedDockUI, which could send a click to a
    // button that is about to be destroyed.
    if (currentSelectedDockUI != nullptr &&
        std::find(dockUIs.begin(), dockUIs.end(), currentSelectedDockUI) != dockUIs.end())
        currentSelectedDockUI = nullptr;
    // The handlers hold references to the buttons, so they are disconnected before the objects go.
    dockSubscriptions.clear();
    for (Engine::GameObject* slot : dockUIPlaceholders) DestroyObject(slot);
    for (DockUI* dockUI : dockUIs) DestroyObject(&dockUI->gameObject());
    dockUIPlaceholders.clear();
    dockUIs.clear();
}

void RoomManagerUI::ClearSupportDockUIs() {
    // Same rule as in ClearDockUIs: a selection in the main row survives the clearing of the
    // support row.
    if (currentSelectedDockUI != nullptr && std::find(supportDockUIs.begin(), supportDockUIs.end(),
                                                      currentSelectedDockUI) != supportDockUIs.end())
        currentSelectedDockUI = nullptr;
    supportDockSubscriptions.clear();
    for (Engine::GameObject* slot : supportDockUIPlaceholders) DestroyObject(slot);
    for (DockUI* dockUI : supportDockUIs) DestroyObject(&dockUI->gameObject());
    supportDockUIPlaceholders.clear();
    supportDockUIs.clear();
}

void RoomManagerUI::OnDockStateChangedCb(Dock& _dock) {
    // Hides the popup once a dock has become empty, so it does not go on describing a unit that
    // has left. Changes that leave a unit in the dock keep the popup as it is.
    if (RoomShown() && _dock.CurrentDeployable() == nullptr) SetInfoForObjectDisplayState(nullptr, false);
}

void RoomManagerUI::OnDockHoveredChangedCb(DockUI& _dockUI) {
    if (roomControlUi != nullptr) roomControlUi->OnDockUIHoveredCb(_dockUI);
    // Acts when the hover begins. When it ends the popup is left alone, and hovering an empty dock
    // hides it.
    if (_dockUI.Hovered())
        SetInfoForObjectDisplayState(_dockUI.Deployable(), _dockUI.Deployable() != nullptr);
}

// Decides what a touch means from the state the button was in when the touch arrived. A long press
// orders or takes back an undeployment. A short touch starts a choice, cancels it, fires the
// dock's action or toggles the popup. States not named in a branch are ignored.
void RoomManagerUI::OnDockTouchedCb(Dock& _dock, DockUI& _dockUI, bool _longPressed) {
    if (_dock.IsNotInteractable()) return;
    const std::string_view fsmState = _dockUI.CurrentStateStr();
    // On a ship that is not the player's, a touch can do no more than toggle the unit's popup, and
    // on console not even that. No order is reached from here.
    if (!IsPlayer()) {
        if (!PlatformOverride::IsConsole() && _dock.CurrentDeployable() != nullptr)
            ToggleInfoForObject(_dock.CurrentDeployable());
        return;
    }
    // The orders take a shared handle. shared_from_this requires the dock to be owned by a
    // shared_ptr already, which holds for docks taken from the battleship's lists.
    const std::shared_ptr<Dock> dock = _dock.shared_from_this();
    if (_longPressed) {
        if (dock->IsBreached()) return;
        // A long press on a leaving unit sends the same unit back to the same dock, which takes
        // the undeployment back.
        if (fsmState == "UnDeploying") {
            HudOrders::DeployOnDock(dock, dock->CurrentDeployableHandle());
            if (!IsOfficer(currentSelectedDeployable.get()) && GameState::IsInFight())
                MinifyControlLater(true);
        } else if (fsmState == "CannotAct" || fsmState == "Deployed" || fsmState == "Deploying") {
            HudOrders::UndeployFromDock(dock);
            if (roomControlUi != nullptr) roomControlUi->OnDockUIHoveredCb(_dockUI);
        }
        return;
    }
    if (fsmState == "UnDeployed") {
        HudOrders::DeselectSelectable();
        // A dock that cannot take a unit starts no choice: selecting it would click it again.
        if (!dock->CanDeploy()) return;
        // Candidates are shown before the dock is selected. SetSelectedDockUI clicks a dock that
        // is not yet looking at candidates, and that click could come back here as another touch.
        _dockUI.ShowCandidates(false);
        if (IsOfficerDock(*dock)) {
            // The other hangar closes before the dock is selected, because CloseHangar resets the
            // current selection and would otherwise wipe the one made on the next line.
            CloseHangar(false);
            SetSelectedDockUI(&_dockUI);
            OpenOfficerHangar();
        } else {
            CloseOfficerHangar(false);
            SetSelectedDockUI(&_dockUI);
            OpenHangar();
        }
        return;
    }
    if (fsmState == "LookingAtCandidates") {
        const bool officer = IsOfficerDock(*dock);
        // An officer dock can offer candidates while it still holds an officer, so cancelling has
        // to lead back to the deployed state in that case. Any other dock returns to its empty
        // state.
        _dockUI.SendEvent(officer && dock->CurrentDeployable() != nullptr ? "cancelCandidatesChoiceToDeployed"
                                                                          : "cancelCandidatesChoice");
        // The hangar closes only if this dock was the one it was opened for. During
        // ResetSelectedDockUI the selection is already null, so a click that comes back as a touch
        // fails this test and does not close the hangar a second time.
        if (&_dockUI == currentSelectedDockUI) {
            ResetSelectedDockUI();
            if (officer)
                CloseOfficerHangar(false);
            else
                CloseHangar(false);
        }
        return;
    }
    if (fsmState == "UnDeploying" || fsmState == "Deploying" || fsmState == "Deployed") {
        // In a fight, a squadron or weapon that can act goes straight to its action and the popup
        // is hidden. Officers, units that cannot act and touches outside a fight fall through to
        // the popup below.
        if (GameState::IsInFight() && dock->CanAct() && !IsOfficerDock(*dock)) {
            Tools::Audio::WwiseEventLinks::TriggerNamedLink(
                dock->GetDockType() == DockType::squadron
                    ? Tools::Audio::WwiseEventLinkNames::FightSelectSquadronPlayerAction
                    : Tools::Audio::WwiseEventLinkNames::FightSelectWeaponPlayerAction);
            SetInfoForObjectDisplayState(nullptr, false);
            // The control keeps its pause while the player aims.
            if (roomControlUi != nullptr) roomControlUi->Minify(false);
            HudOrders::ActivateDockAction(_dockUI, true);
            return;
        }
        if (!GameState::IsInFight() && PlatformOverride::IsConsole()) return;
        // This also clears currentSelectedDeployable, so a unit picked earlier in a hangar is not
        // deployed by a later step.
        UnHighlightAllCandidate(nullptr);
        // The toggle means that a second touch on the same dock hides the popup again.
        if (dock->CurrentDeployable() != nullptr)
            ToggleInfoForObject(dock->CurrentDeployable());
        else
            SetInfoForObjectDisplayState(nullptr, false);
    }
}

void RoomManagerUI::MinifyControlLater(bool _unregisterPause) {
    // A new request replaces the pending one. Of two calls within 0.15 seconds, only the later one
    // minifies the control, and its pause flag is the one that counts.
    delayedMinify.Kill(false);
    delayedMinify = Engine::Tweens::DelayedCall(
        0.15f,
        [this, _unregisterPause] {
            if (roomControlUi != nullptr) roomControlUi->Minify(_unregisterPause);
        },
        true);
}

// --- Selection --------------------------------------------------------------------------------

DockType RoomManagerUI::SupportDockType() const {
    // Rooms other than Hull and Weapons all end in supportSquadron, so a new room needs its own
    // case here if its support docks differ.
    return room == BattleshipRoom::Hull      ? DockType::supportHull
           : room == BattleshipRoom::Weapons ? DockType::supportWeapon
                                             : DockType::supportSquadron;
}

// Searches in button order and returns null when no dock is both empty and able to deploy. Callers
// use that null to tell that the row is full, so it must not fall back to an occupied dock as
// GetFirstAvailableOrFirstDock does.
DockUI* RoomManagerUI::GetFirstAvailableDock() const {
    for (DockUI* dockUI : dockUIs) {
        Dock* dock = dockUI->GetDock();
        if (dock != nullptr && dock->State() == DockState::undeployed && dock->CanDeploy()) return dockUI;
    }
    return nullptr;
}

DockUI* RoomManagerUI::GetFirstAvailableOfficerDock() const {
    for (DockUI* dockUI : supportDockUIs) {
        Dock* dock = dockUI->GetDock();
        if (dock != nullptr && dock->State() == DockState::undeployed && dock->CanDeploy()) return dockUI;
    }
    return nullptr;
}

// Falls back to the first button even if its dock is occupied or blocked, so a non-null result
// does not mean that a unit can go there. Null means that the row has no dock buttons.
DockUI* RoomManagerUI::GetFirstAvailableOrFirstDock() const {
    if (DockUI* available = GetFirstAvailableDock()) return available;
    return dockUIs.empty() ? nullptr : dockUIs.front();
}

DockUI* RoomManagerUI::GetFirstAvailableOrFirstOfficerDock() const {
    if (DockUI* available = GetFirstAvailableOfficerDock()) return available;
    return supportDockUIs.empty() ? nullptr : supportDockUIs.front();
}

// Compares addresses, not contents, over both rows. A dock that belongs to another room has no
// button here and gives null.
DockUI* RoomManagerUI::GetDockUIFromDock(const Dock& _dock) const {
    for (DockUI* dockUI : dockUIs) {
        if (dockUI->GetDock() == &_dock) return dockUI;
    }
    for (DockUI* dockUI : supportDockUIs) {
        if (dockUI->GetDock() == &_dock) return dockUI;
    }
    return nullptr;
}

void RoomManagerUI::SelectDockUIForDeploy() {
    // A dock the player has already chosen wins. Otherwise the kind of the picked unit decides
    // which row is searched, and with no unit picked the main row is used.
    if (currentSelectedDockUI != nullptr) return;
    SetSelectedDockUI(IsOfficer(currentSelectedDeployable.get()) ? GetFirstAvailableOrFirstOfficerDock()
                                                                 : GetFirstAvailableOrFirstDock());
}

// Moves the selection and clicks the new dock so that it starts offering candidates. Null just
// clears the selection. Passing the dock that is already selected skips the reset but can still
// click it, if it is not looking at candidates.
void RoomManagerUI::SetSelectedDockUI(DockUI* _dockUI) {
    if (_dockUI != currentSelectedDockUI) {
        ResetSelectedDockUI();
        currentSelectedDockUI = _dockUI;
    }
    if (currentSelectedDockUI == nullptr || currentSelectedDockUI->IsLookingAtCandidate()) return;
    // A click on a touch or pad build comes back as a short touch. A dock that cannot deploy stays
    // selected without being clicked again, so the touch and the click never chase each other.
    Dock* dock = currentSelectedDockUI->GetDock();
    if (dock != nullptr && dock->State() == DockState::undeployed && !dock->CanDeploy()) return;
    currentSelectedDockUI->ClickLeft();
}

void RoomManagerUI::ResetSelectedDockUI() {
    DockUI* selected = currentSelectedDockUI;
    // The selection is cleared before the click. The click may return through OnDockTouchedCb,
    // which compares the dock with the selection. Were it still set, that path would call this
    // method again and close the hangar.
    currentSelectedDockUI = nullptr;
    if (selected != nullptr && selected->IsLookingAtCandidate()) selected->ClickLeft();
}

// --- Info popup -------------------------------------------------------------------------------

void RoomManagerUI::SetInfoForObjectDisplayState(const void* _object, bool _display) {
    // The pointer serves only as an identity to compare with later and is never dereferenced here,
    // so any object can stand for a popup. Showing plays a sound even when the same object is
    // shown again; hiding is silent.
    if (_object != nullptr && _display) {
        displayedObject = _object;
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Toggle_Light);
        return;
    }
    displayedObject = nullptr;
}

void RoomManagerUI::ToggleInfoForObject(const void* _object) {
    // Asking for the object already displayed turns into a hide, and a different object replaces
    // it directly. Null hides whatever is shown.
    SetInfoForObjectDisplayState(_object, _object != displayedObject);
}

void RoomManagerUI::ShowRoomInfo() {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::UI_Validate_Gen);
    // The heat widget's address stands for the room's own popup, so a second press compares equal
    // and hides it.
    ToggleInfoForObject(roomHeatUI);
}

bool RoomManagerUI::WarningShown() const {
    return warningMessage != nullptr && !warningMessage->IsEffectivelyHidden();
}

void RoomManagerUI::BlinkWarning() {
    if (warningMessage == nullptr) return;
    // The running sequence is stopped and the message shown in full before it is hidden again, so
    // a second refusal in quick succession is still visible.
    warningSequence.Kill(false);
    warningMessage->InstantShow();
    warningMessage->Hide(1.0f, 0.5f);
}

// --- Candidates -------------------------------------------------------------------------------

std::vector<DeployableCandidateUI*> RoomManagerUI::HangarCards() const {
    // Collected afresh from the slots on each call, so there is no second list to keep in step.
    // Empty slots have no card and are left out, so a position in the result is not a slot number.
    std::vector<DeployableCandidateUI*> cards;
    for (Engine::GameObject* slot : candidateUIHolders) {
        if (auto* card = slot->GetComponentInChildren<DeployableCandidateUI>()) cards.push_back(card);
    }
    return cards;
}

std::vector<DeployableCandidateUI*> RoomManagerUI::OfficerHangarCards() const {
    std::vector<DeployableCandidateUI*> cards;
    for (Engine::GameObject* slot : officerCandidateUIHolders) {
        if (auto* card = slot->GetComponentInChildren<DeployableCandidateUI>()) cards.push_back(card);
    }
    return cards;
}

void RoomManagerUI::UnHighlightAllCandidate(DeployableCandidateUI* _excluded) {
    for (const auto& list : {HangarCards(), OfficerHangarCards()}) {
        for (DeployableCandidateUI* card : list) {
            // Exclusion goes by unit, not by card, so another card for the same unit is spared as
            // well.
            if (_excluded != nullptr && card->DeployCandidate() == _excluded->DeployCandidate()) continue;
            card->SetUnHighlighted();
        }
    }
    // The picked unit is forgotten even when a card was excluded. A caller that wants to keep a
    // pick has to set it after this call, as RefreshSelectedCandidate does.
    currentSelectedDeployable.reset();
}

void RoomManagerUI::DeselectAllCandidate() {
    for (const auto& list : {HangarCards(), OfficerHangarCards()}) {
        for (DeployableCandidateUI* card : list) card->SetSelected(false);
    }
    currentSelectedDeployable.reset();
}

// The main action of a card. It picks a dock if none is selected, checks whether the unit may go
// there and then deploys it, undeploys it or refuses with the warning.
void RoomManagerUI::OnDeployCandidate(DeployableCandidateUI& _card) {
    currentSelectedDeployable = _card.DeployCandidateHandle();
    SelectDockUIForDeploy();
    // Deployment is carried out by the subscribers of this event. Without any, or without a unit
    // or a dock, there is nothing to do but log it.
    if (OnCandidateSelectedForDock.HandlerCount() == 0 || !currentSelectedDeployable ||
        currentSelectedDockUI == nullptr) {
        Engine::PlatformLog::Write(Engine::LogType::Warning, "Selected a candidate without listeners");
        return;
    }
    Dock* dock = currentSelectedDockUI->GetDock();
    const std::shared_ptr<Dock> linked = LinkedDockOf(currentSelectedDeployable.get());
    bool mayDeploy = false;
    if (auto* officer = dynamic_cast<DeployableOfficer*>(currentSelectedDeployable.get())) {
        const BattleshipRoom linkedRoom =
            linked ? DockTypeExtension::GetRoom(linked->GetDockType()) : BattleshipRoom::None;
        // An officer may be taken from a dock in another room, but not moved between docks of this
        // one. From a support dock of the Hull to the Weapons room passes the room test; from one
        // Weapons support dock to another does not. The officer must also allow a direct
        // deployment.
        mayDeploy = dock != linked.get() && linkedRoom != room && officer->CanDirectDeploy();
    } else {
        // Squadrons and weapons need both sides to agree: the dock must accept a unit and the unit
        // must be ready to leave the hangar.
        mayDeploy = dock != nullptr && dock->CanDeploy() && currentSelectedDeployable->CanDeploy();
    }
    if (mayDeploy) {
        TryDeploySelection();
        if (roomControlUi != nullptr) roomControlUi->OnCandidateUISelectedCb(_card);
        return;
    }
    // The unit could not be deployed but sits in a dock it can leave. On mobile the same tap takes
    // it out; elsewhere the tap ends here without a warning.
    if (linked && linked->CanUnDeploy()) {
        if (PlatformOverride::IsMobile()) OnUndeployCandidate(_card);
        return;
    }
    BlinkWarning();
}

// Returns true once the unit has been handed to the subscribers. False means that no unit or dock
// was selected, or that the unit already sits in the selected dock.
bool RoomManagerUI::TryDeploySelection() {
    if (currentSelectedDockUI == nullptr || !currentSelectedDeployable) return false;
    // Both are copied out first, because the steps below clear currentSelectedDeployable and move
    // currentSelectedDockUI. The handle also keeps the unit alive while the event runs.
    Deployable candidate = currentSelectedDeployable;
    DockUI& selected = *currentSelectedDockUI;
    const std::shared_ptr<Dock> linked = LinkedDockOf(candidate.get());
    if (linked && linked.get() != selected.GetDock()) {
        // The candidate leaves its old dock at once.
        linked->StartUndeploying();
        linked->FinalizeUndeploying();
    }
    // Choosing the unit that is already in this dock cancels the choice and leaves the unit where
    // it is.
    if (linked && linked.get() == selected.GetDock()) {
        selected.SendEvent("cancelCandidatesChoiceToDeployed");
        return false;
    }
    OnCandidateSelectedForDock.Raise(candidate, selected);
    SetInfoForObjectDisplayState(nullptr, false);
    const bool officer = IsOfficer(candidate.get());
    // Outside a fight the choice moves on to the next free dock, so a row can be filled pick after
    // pick. In a fight a weapon closes the hangar, a squadron minifies the control after a short
    // delay, and an officer moves on to the next free support dock.
    if (!GameState::IsInFight()) {
        DockUI* next = officer ? GetFirstAvailableOfficerDock() : GetFirstAvailableDock();
        if (next != nullptr) {
            // Cleared by hand so that SetSelectedDockUI finds no previous selection to reset and
            // sends no cancelling click to the dock that was just given its unit.
            currentSelectedDockUI = nullptr;
            SetSelectedDockUI(next);
        }
    } else if (dynamic_cast<DeployableWeapon*>(candidate.get()) != nullptr) {
        CloseHangar(false);
    } else if (dynamic_cast<DeployableSquadron*>(candidate.get()) != nullptr) {
        MinifyControlLater(true);
    } else if (DockUI* next = GetFirstAvailableOfficerDock()) {
        currentSelectedDockUI = nullptr;
        SetSelectedDockUI(next);
    }
    if (!officer) {
        DeselectAllCandidate();
        UnHighlightAllCandidate(nullptr);
    }
    return true;
}

void RoomManagerUI::OnUndeployCandidate(DeployableCandidateUI& _card) {
    currentSelectedDeployable = _card.DeployCandidateHandle();
    const bool officer = IsOfficer(currentSelectedDeployable.get());
    // Must be read before the order below, since undeploying can itself free a dock and change the
    // answer.
    const bool freeSlot = (officer ? GetFirstAvailableOfficerDock() : GetFirstAvailableDock()) != nullptr;
    std::shared_ptr<Dock> dock = LinkedDockOf(currentSelectedDeployable.get());
    // A unit without a dock of its own falls back to the selected dock, so the order then concerns
    // whatever that dock holds.
    if (!dock && currentSelectedDockUI != nullptr) dock = currentSelectedDockUI->DockHandle();
    if (dock && !dock->IsBreached()) {
        HudOrders::UndeployFromDock(dock);
        // With all docks of the row taken, the one being emptied becomes the selection, so the
        // next pick goes there. If another dock was free beforehand, the selection stays as it
        // was. The pointer is set directly, which selects the dock without clicking it.
        if (!freeSlot) {
            if (DockUI* freed = GetDockUIFromDock(*dock)) {
                ResetSelectedDockUI();
                currentSelectedDockUI = freed;
            }
        }
    }
    SetInfoForObjectDisplayState(nullptr, false);
    if (roomControlUi != nullptr) roomControlUi->OnCandidateUISelectedCb(_card);
}

// Runs when a card gains or loses its highlight and keeps the picked unit, the selected mark and
// the popup in step. Whatever the path, the room control is told last, after the state has
// settled.
void RoomManagerUI::RefreshSelectedCandidate(DeployableCandidateUI& _card) {
    const auto hints = [&] {
        if (roomControlUi != nullptr) roomControlUi->OnCandidateUISelectedCb(_card);
    };
    if (_card.Highlighted() && _card.DeployCandidate() != currentSelectedDeployable.get()) {
        // Both calls clear currentSelectedDeployable, so the new unit is stored after them.
        // Swapping the order would lose the pick at once.
        DeselectAllCandidate();
        if (PlatformOverride::IsMobile()) UnHighlightAllCandidate(&_card);
        currentSelectedDeployable = _card.DeployCandidateHandle();
        if (!currentSelectedDeployable) {
            SetInfoForObjectDisplayState(nullptr, false);
            hints();
            return;
        }
    } else if (!currentSelectedDeployable) {
        SetInfoForObjectDisplayState(nullptr, false);
        hints();
        return;
    }
    if (_card.Highlighted()) {
        SetInfoForObjectDisplayState(_card.DeployCandidate(), true);
        _card.SetSelected(true);
    } else {
        // Losing the highlight hides the popup but keeps the picked unit, so the pick outlasts the
        // highlight.
        SetInfoForObjectDisplayState(nullptr, false);
    }
    hints();
}

// --- Hangars ----------------------------------------------------------------------------------

void RoomManagerUI::AddCard(Engine::GameObject& _slot, const Deployable& _candidate,
                            std::optional<BattleshipRoom> _roomOrigin) {
    // Fills one hangar slot with a card for the unit. A room of origin marks an officer card, and
    // its absence a squadron or weapon card.
    Engine::GameObject& object = WidgetKit::Fill(_slot, "DockCandidate: " + DebugNameOf(_candidate));
    auto& card = object.AddComponent<DeployableCandidateUI>();
    card.Build();
    card.Init(_candidate, nullptr, _roomOrigin);
    auto& button = object.AddComponent<Engine::Button>();
    // The two hangars are rebuilt separately, so each keeps the subscriptions of its own cards.
    // They have to be dropped before the cards are destroyed, because the click handler refers to
    // the card.
    std::vector<Engine::Subscription>& keep =
        _roomOrigin.has_value() ? officerCardSubscriptions : cardSubscriptions;
    keep.push_back(button.onClick.Subscribe([&card] { card.CallMainAction(); }));
    keep.push_back(card.OnHighlightedStateChanged.Subscribe(
        [this](DeployableCandidateUI& _card) { RefreshSelectedCandidate(_card); }));
    keep.push_back(card.OnCandidateMainAction.Subscribe(
        [this](DeployableCandidateUI& _card) { OnDeployCandidate(_card); }));
    keep.push_back(card.OnCandidateSecondaryAction.Subscribe(
        [this](DeployableCandidateUI& _card) { OnUndeployCandidate(_card); }));
}

void RoomManagerUI::RefreshHangar(DeployableType _kind) {
    // Removes the old cards and with them the current pick, so a refresh while the player is
    // choosing starts the choice over.
    ClearCandidateUIs();
    std::vector<Deployable> candidates;
    // The number of slots when there is no battleship or the kind is neither weapon nor squadron.
    int capacity = 8;
    if (battleshipState) {
        if (_kind == DeployableType::weapon) {
            if (const auto* list = battleshipState->DeployableWeapons())
                candidates.assign(list->begin(), list->end());
            capacity = battleshipState->MaxWeaponsHangarCapacity();
            std::stable_sort(
                candidates.begin(), candidates.end(),
                [](const Deployable& _a, const Deployable& _b) { return DebugNameOf(_a) < DebugNameOf(_b); });
        } else if (_kind == DeployableType::squadron) {
            if (const auto* list = battleshipState->DeployableSquadrons())
                candidates.assign(list->begin(), list->end());
            capacity = battleshipState->MaxSquadronsHangarCapacity();
            std::stable_sort(candidates.begin(), candidates.end(),
                             [](const Deployable& _a, const Deployable& _b) {
                                 const auto* a = dynamic_cast<const DeployableSquadron*>(_a.get());
                                 const auto* b = dynamic_cast<const DeployableSquadron*>(_b.get());
                                 // Squadrons are grouped by type, then ordered by the last three
                                 // characters of their names. Within one type, a name ending in
                                 // 003 comes before one ending in 012, whatever precedes those
                                 // digits. This is a text comparison, and equal keys keep the
                                 // order of the source list.
                                 if (a != nullptr && b != nullptr && a->Type() != b->Type())
                                     return a->Type() < b->Type();
                                 return LastThree(DebugNameOf(_a)) < LastThree(DebugNameOf(_b));
                             });
        }
    }
    // The hangar shows its full capacity, and more if the list is longer: 3 units with a capacity
    // of 8 make 8 slots, 5 of them empty, while 10 units make 10 slots, so no unit is left out.
    const int n = std::max(static_cast<int>(candidates.size()), capacity);
    // HangarOpenWidth depends on this count, so the hangar has to be refreshed before it is opened
    // for the frame to fit its contents.
    colCount = Ceil(n, ROW_BY_COL);
    hangarGrid->constraintCount = ROW_BY_COL;
    for (int i = 0; i < n; ++i) {
        Engine::GameObject& slot = WidgetKit::Rect(*hangar, "Slot" + std::to_string(i), {0, 1}, {0, 1},
                                                   {HANGAR_CELL_WIDTH, HANGAR_CELL_HEIGHT}, {}, {0, 1});
        WidgetKit::Image(WidgetKit::Fill(slot, "Place"), Palette::WithAlpha(Palette::BORDER, 0.45f));
        if (i < static_cast<int>(candidates.size()))
            AddCard(slot, candidates[static_cast<std::size_t>(i)], std::nullopt);
        // Empty slots are recorded too, since ClearCandidateUIs destroys what is in this list and
        // nothing else.
        candidateUIHolders.push_back(&slot);
    }
    Engine::LayoutRebuilder::MarkLayoutForRebuild(WidgetKit::RectOf(*hangar));
}

void RoomManagerUI::RefreshOfficerHangar() {
    ClearOfficersCandidateUIs();
    std::vector<Deployable> officers;
    if (battleshipState) {
        if (const auto* list = battleshipState->DeployableOfficers())
            officers.assign(list->begin(), list->end());
    }
    // At least five slots are drawn. RefreshOfficerHangarSize uses the same minimum for its column
    // count, so the two numbers have to change together.
    const int n = std::max(static_cast<int>(officers.size()), 5);
    for (int i = 0; i < n; ++i) {
        Engine::GameObject& slot = WidgetKit::Rect(*hangarOfficer, "Slot" + std::to_string(i), {0, 1}, {0, 1},
                                                   MAGNIFIED_SUPPORT_DOCK_SIZE, {}, {0, 1});
        WidgetKit::Image(WidgetKit::Fill(slot, "Place"), Palette::WithAlpha(Palette::BORDER, 0.45f));
        if (i < static_cast<int>(officers.size())) AddCard(slot, officers[static_cast<std::size_t>(i)], room);
        officerCandidateUIHolders.push_back(&slot);
    }
    Engine::LayoutRebuilder::MarkLayoutForRebuild(WidgetKit::RectOf(*hangarOfficer));
}

void RoomManagerUI::ClearCandidateUIs() {
    DeselectAllCandidate();
    UnHighlightAllCandidate(nullptr);
    for (DeployableCandidateUI* card : HangarCards()) {
        card->DeInit();
        card->SetSelected(false);
    }
    // Subscriptions go before the slots, because the click handlers hold references to the cards
    // inside them.
    cardSubscriptions.clear();
    for (Engine::GameObject* slot : candidateUIHolders) DestroyObject(slot);
    candidateUIHolders.clear();
}

void RoomManagerUI::ClearOfficersCandidateUIs() {
    for (DeployableCandidateUI* card : OfficerHangarCards()) card->SetSelected(false);
    officerCardSubscriptions.clear();
    for (Engine::GameObject* slot : officerCandidateUIHolders) DestroyObject(slot);
    officerCandidateUIHolders.clear();
}

void RoomManagerUI::RefreshOfficerHangarSize() {
    const int officers = battleshipState && battleshipState->DeployableOfficers() != nullptr
                             ? static_cast<int>(battleshipState->DeployableOfficers()->size())
                             : 0;
    const int a = std::max(officers, 5);
    // In the Hull room the officers stand in a single row, so the number of columns equals the
    // number of slots.
    if (room == BattleshipRoom::Hull) {
        hangarOfficerGrid->constraintCount = 1;
        officerColCount = a;
    } else {
        // With no support slot in the room, the officer hangar stays closed: it has no rows.
        const int rows = SupportDockUIMaxNumber();
        hangarOfficerGrid->constraintCount = std::max(rows, 1);
        // Columns are rounded up over the support rows: 7 officers in 2 rows need 4 columns, and
        // the minimum of 5 slots in 2 rows needs 3.
        officerColCount = rows > 0 ? Ceil(a, rows) : 0;
    }
    Engine::RectTransform& frame = WidgetKit::RectOf(*hangarOfficerFrame);
    // Folds the frame to zero width but keeps its height. The open flag is not touched, so this
    // belongs to a moment when the officer hangar is closed.
    frame.SetSizeDelta({0, frame.SizeDelta().y});
}

float RoomManagerUI::HangarWidthFor(const Engine::GridLayoutGroup& _grid, int _columns, float _extra) const {
    // No columns means no width at all, not the padding less one gap. This is what keeps the
    // officer hangar shut in a room without support slots.
    if (_columns <= 0) return 0.0f;
    // There is one gap fewer than there are columns. With cells of 100, gaps of 10, padding of 5
    // on both sides, 4 columns and 10 extra, the width is 400 + 5 + 30 + 5 + 10 = 450.
    return _grid.cellSize.x * static_cast<float>(_columns) + _grid.padding.left +
           _grid.spacing.x * static_cast<float>(_columns - 1) + _grid.padding.right + _extra;
}

float RoomManagerUI::HangarOpenWidth() const {
    return HangarWidthFor(*hangarGrid, colCount, 10.0f);
}

float RoomManagerUI::OfficerHangarOpenWidth() const {
    return HangarWidthFor(*hangarOfficerGrid, officerColCount, 0.0f);
}

float RoomManagerUI::HangarWidth() const {
    // The width of the frame at this moment, which lies between zero and the open width while a
    // slide is running.
    return WidgetKit::RectOf(*hangarFrame).SizeDelta().x;
}

float RoomManagerUI::OfficerHangarWidth() const {
    return WidgetKit::RectOf(*hangarOfficerFrame).SizeDelta().x;
}

void RoomManagerUI::OpenHangar() {
    if (hangarOpen) return;
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Dock_Hangar_Open);
    hangarOpen = true;
    const float width = HangarOpenWidth();
    // Stops a slide still under way so that two tweens do not pull the frame in opposite
    // directions. A closing slide also ends by switching the hangar off, and that step must not
    // run on a hangar being reopened.
    slidingSequence.Kill(false);
    Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
    sequence.SetUpdate(true);
    hangar->SetActive(true);
    // The content gets its final width at once while the frame grows over it, so the cards are
    // uncovered instead of being rearranged during the slide.
    WidgetKit::RectOf(*hangar).SetSizeDelta({width, WidgetKit::RectOf(*hangarFrame).SizeDelta().y});
    hangarInputContext->SetEnabled(true);
    Engine::RectTransform& frame = WidgetKit::RectOf(*hangarFrame);
    sequence.Append(Engine::Tweens::To([&frame] { return frame.SizeDelta().x; },
                                       [&frame](float _w) {
                                           frame.SetSizeDelta({_w, frame.SizeDelta().y});
                                       },
                                       width, 0.15f)
                        .SetEase(Engine::Ease::InOutCubic));
    Engine::Transform& arrow = hangarArrow->transform();
    sequence.Append(Engine::Tweens::To([&arrow] { return arrow.LocalEulerAngles().z; },
                                       [&arrow](float _z) {
                                           arrow.SetLocalEulerAngles({0, 0, _z});
                                       },
                                       180.0f, 0.15f));
    Engine::CanvasGroup* info = hangarButtonInfoCanvasGroup;
    sequence.OnStart([info] { info->alpha = 0.0f; });
    // Inserted at 0.15 seconds, when the frame has finished growing, so the info fades in while
    // the arrow turns. The whole opening takes 0.3 seconds.
    sequence.Insert(0.15f, Engine::Tweens::To([info] { return info->alpha; },
                                              [info](float _a) { info->alpha = _a; }, 1.0f, 0.15f));
    // Navigation is worked out once the slide is over and the cards are in place. During a
    // tutorial no card is selected automatically.
    sequence.AppendCallback([this] {
        hangarUINavigationGroup->UpdateNavigation();
        if (!TutorialInProgressNow()) hangarUINavigationGroup->TrySelectItem();
    });
    slidingSequence = sequence;
    SetInfoForObjectDisplayState(nullptr, false);
}

void RoomManagerUI::SelectOnConsole(DockUI* _noted) {
    // Returns the focus after a hangar closes: to the dock it was opened for, else to the room's
    // first selectable, else to nothing. Other platforms and a hidden room keep their focus as it
    // is.
    if (!PlatformOverride::IsConsole() || !RoomShown()) return;
    Engine::GameObject* target = _noted != nullptr            ? &_noted->gameObject()
                                 : firstSelectable != nullptr ? &firstSelectable->gameObject()
                                                              : nullptr;
    UI::EventSystemTools::SetCurrentSelectedObject(target);
}

void RoomManagerUI::CloseHangar(bool _instant) {
    if (!hangarOpen) return;
    // Remembered before the reset clears it, so that the focus can go back to this dock.
    DockUI* noted = currentSelectedDockUI;
    ResetSelectedDockUI();
    DeselectAllCandidate();
    UnHighlightAllCandidate(nullptr);
    SelectOnConsole(noted);
    hangarInputContext->SetEnabled(false);
    hangarOpen = false;
    slidingSequence.Kill(false);
    Engine::RectTransform& frame = WidgetKit::RectOf(*hangarFrame);
    // The instant path sets by hand the end state that the animated one reaches, and plays no
    // sound.
    if (_instant) {
        frame.SetSizeDelta({0, frame.SizeDelta().y});
        hangarArrow->transform().SetLocalEulerAngles({0, 0, 0});
        hangar->SetActive(false);
        hangarButtonInfoCanvasGroup->alpha = 0.0f;
    } else {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Dock_Hangar_Close);
        Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
        sequence.SetUpdate(true);
        sequence.Append(Engine::Tweens::To([&frame] { return frame.SizeDelta().x; },
                                           [&frame](float _w) {
                                               frame.SetSizeDelta({_w, frame.SizeDelta().y});
                                           },
                                           0.0f, 0.25f)
                            .SetEase(Engine::Ease::InOutCubic));
        Engine::Transform& arrow = hangarArrow->transform();
        sequence.Append(Engine::Tweens::To([&arrow] { return arrow.LocalEulerAngles().z; },
                                           [&arrow](float _z) {
                                               arrow.SetLocalEulerAngles({0, 0, _z});
                                           },
                                           0.0f, 0.15f));
        // The content stays active until the slide is over, so the cards remain visible while the
        // frame shrinks.
        sequence.AppendCallback([this] { hangar->SetActive(false); });
        Engine::CanvasGroup* info = hangarButtonInfoCanvasGroup;
        sequence.OnStart([info] { info->alpha = 0.0f; });
        slidingSequence = sequence;
    }
    SetInfoForObjectDisplayState(nullptr, false);
}

void RoomManagerUI::OpenOfficerHangar() {
    // Stopping the earlier routine means that, of several requests made in one frame, the last one
    // decides. Whether the hangar is already open is checked inside the routine.
    officerRoutine.Stop();
    officerRoutine = StartRoutine(OfficerHangarRoutine(true, false));
}

void RoomManagerUI::CloseOfficerHangar(bool _instant) {
    // Comes before the open test on purpose. An opening that still waits for the end of the frame
    // has not set the flag yet, and returning first would let it go through.
    officerRoutine.Stop();
    if (!officerHangarOpen) return;
    // While the object is inactive, an instant close sets the final state here and starts no
    // routine.
    if (_instant && !gameObject().ActiveInHierarchy()) {
        officerHangarOpen = false;
        slidingSequenceOfficer.Kill(false);
        Engine::RectTransform& frame = WidgetKit::RectOf(*hangarOfficerFrame);
        frame.SetSizeDelta({0, frame.SizeDelta().y});
        hangarOfficerArrow->transform().SetLocalEulerAngles({0, 0, 0});
        return;
    }
    officerRoutine = StartRoutine(OfficerHangarRoutine(false, _instant));
}

Engine::Routine RoomManagerUI::OfficerHangarRoutine(bool _open, bool _instant) {
    // Both directions wait for the end of the frame, so the flag, the width and the selection are
    // read after this frame's other changes. A call to open or close therefore returns before
    // anything has moved.
    co_await Engine::WaitForEndOfFrame{};
    Engine::RectTransform& frame = WidgetKit::RectOf(*hangarOfficerFrame);
    Engine::Transform& arrow = hangarOfficerArrow->transform();
    if (_open) {
        // An opening requested while the hangar is open ends here and leaves its slide and focus
        // alone.
        if (officerHangarOpen) co_return;
        hangarOfficerInputContext->SetEnabled(true);
        UI::EventSystemTools::SetCurrentSelectedObject(nullptr);
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Dock_Hangar_Open);
        officerHangarOpen = true;
        const float width = OfficerHangarOpenWidth();
        slidingSequenceOfficer.Kill(false);
        hangarOfficer->SetActive(true);
        WidgetKit::RectOf(*hangarOfficer).SetSizeDelta({width, frame.SizeDelta().y});
        Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
        sequence.SetUpdate(true);
        sequence.Append(Engine::Tweens::To([&frame] { return frame.SizeDelta().x; },
                                           [&frame](float _w) {
                                               frame.SetSizeDelta({_w, frame.SizeDelta().y});
                                           },
                                           width, 0.15f)
                            .SetEase(Engine::Ease::InOutCubic));
        sequence.Append(Engine::Tweens::To([&arrow] { return arrow.LocalEulerAngles().z; },
                                           [&arrow](float _z) {
                                               arrow.SetLocalEulerAngles({0, 0, _z});
                                           },
                                           180.0f, 0.15f));
        sequence.AppendCallback([this] {
            hangarOfficerUINavigationGroup->UpdateNavigation();
            if (!TutorialInProgressNow()) hangarOfficerUINavigationGroup->TrySelectItem();
        });
        slidingSequenceOfficer = sequence;
        SetInfoForObjectDisplayState(nullptr, false);
        co_return;
    }
    // As in CloseHangar, the dock is noted before the reset so that the focus can return to it on
    // console.
    DockUI* noted = currentSelectedDockUI;
    DeselectAllCandidate();
    UnHighlightAllCandidate(nullptr);
    ResetSelectedDockUI();
    hangarOfficerInputContext->SetEnabled(false);
    SelectOnConsole(noted);
    officerHangarOpen = false;
    slidingSequenceOfficer.Kill(false);
    if (_instant) {
        frame.SetSizeDelta({0, frame.SizeDelta().y});
        arrow.SetLocalEulerAngles({0, 0, 0});
    } else {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(Tools::Audio::WwiseEventLinkNames::Dock_Hangar_Close);
        Engine::SequenceHandle sequence = Engine::Tweens::Sequence();
        sequence.SetUpdate(true);
        sequence.Append(Engine::Tweens::To([&frame] { return frame.SizeDelta().x; },
                                           [&frame](float _w) {
                                               frame.SetSizeDelta({_w, frame.SizeDelta().y});
                                           },
                                           0.0f, 0.25f)
                            .SetEase(Engine::Ease::InOutCubic));
        sequence.Append(Engine::Tweens::To([&arrow] { return arrow.LocalEulerAngles().z; },
                                           [&arrow](float _z) {
                                               arrow.SetLocalEulerAngles({0, 0, _z});
                                           },
                                           0.0f, 0.15f));
        slidingSequenceOfficer = sequence;
    }
    SetInfoForObjectDisplayState(nullptr, false);
}

// Tells the caller whether a click was sent. The click goes through the dock's own touch handling,
// which opens the hangar itself, so after true the caller must not open it again.
bool RoomManagerUI::ClickIfFreeToDeploy(DockUI* _first) {
    if (_first == nullptr || _first->GetDock() == nullptr || !_first->GetDock()->CanDeploy() ||
        _first->Deployable() != nullptr)
        return false;
    _first->ClickLeft();
    return true;
}

void RoomManagerUI::OnHangarClickedCb() {
    if (hangarOpen) {
        CloseHangar(false);
        return;
    }
    // The button prefers to start a choice for a free dock. If the dock found is occupied or
    // blocked, the hangar simply opens for browsing with no dock selected by this call.
    if (ClickIfFreeToDeploy(GetFirstAvailableOrFirstDock())) return;
    OpenHangar();
    CloseOfficerHangar(false);
}

void RoomManagerUI::OnOfficerHangarClickedCb() {
    if (officerHangarOpen) {
        CloseOfficerHangar(false);
        return;
    }
    if (ClickIfFreeToDeploy(GetFirstAvailableOrFirstOfficerDock())) return;
    // The opening waits for the end of the frame while CloseHangar does its resets right away, so
    // the main hangar has let go of the selection and the input before the officer hangar takes
    // over.
    OpenOfficerHangar();
    CloseHangar(false);
}

void RoomManagerUI::UpdateHangarInfo() {
    if (hangarInfo == nullptr) return;
    // The count is for looking at another ship's squadron room; on the player's own ship it stays
    // hidden. The text is updated only while shown, so a hidden label can hold an old number.
    const bool shown = battleshipState && !IsPlayer() && room == BattleshipRoom::Squadrons;
    hangarInfo->SetActive(shown);
    if (shown) hangarInfoCount->SetText(std::to_string(battleshipState->GetSquadronsThatCanDeployCount()));
}

bool RoomManagerUI::HangarInfoShown() const {
    return hangarInfo != nullptr && hangarInfo->ActiveSelf();
}

const std::string& RoomManagerUI::HangarInfoText() const {
    // The method returns a reference, so the fallback has to outlive the call; a local string
    // would leave the caller with a dangling one.
    static const std::string none;
    return hangarInfoCount != nullptr ? hangarInfoCount->Text() : none;
}

}  // namespace Velmora::Fight
