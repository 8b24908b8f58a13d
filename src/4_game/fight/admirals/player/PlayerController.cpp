/*
 * Turns the player's clicks, dock shortcuts and pause changes during a fight into selections, dock
 * orders and events for a state machine. Nearly everything meets in one selection handle: changing
 * it deselects the old target, works out whether the new one can move, and sends the matching
 * event. The states answer in turn, listening to the raycaster while idle or while a squadron is
 * selected, and dropping a selection that stops being selectable. Weapon orders given in a pause
 * are kept in a list so that they can still be cancelled until the fight resumes. The set-up must
 * run before a fight's events flow, and the reset undoes it when the fight is left.
 */
#include "4_game/fight/admirals/player/PlayerController.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/admirals/player/IBattleshipStateInputUI.h"
#include "4_game/fight/admirals/player/IDeployableCandidatesPanelUI.h"
#include "4_game/fight/admirals/player/IDockUI.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGabaritUI.h"
#include "4_game/fight/admirals/player/IHexGridInputUI.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

#include <algorithm>

namespace Velmora::Fight {

using PlayerStatus::Team;
using Tools::Audio::WwiseEventLinkNames;

namespace {

// Holds the one registered controller. It returns a reference to the static slot, so Awake,
// Instance, OnDestroy and the destructor read and overwrite the same pointer. The slot doesn't own
// the controller.
PlayerController*& RegisteredController() {
    static PlayerController* instance = nullptr;
    return instance;
}

void Play(WwiseEventLinkNames _link) {
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(_link);
}

}  // namespace

PlayerController::PlayerController() {
    pathControlPoints.reserve(16);
    waypointScratch.reserve(16);
    weaponsFiredDuringPause.reserve(8);
}

// Clears the slot only if it still names this object: another controller may have registered
// itself in the meantime, and must not be unregistered by the old one's end.
PlayerController::~PlayerController() {
    if (RegisteredController() == this) RegisteredController() = nullptr;
}

// Falls back on a scene search when no controller is registered, and keeps what it finds. A failed
// search leaves the slot null, so the next call searches again, and callers must be ready for
// null.
PlayerController* PlayerController::Instance() {
    if (RegisteredController() == nullptr)
        RegisteredController() = Engine::SceneManager::FindFirstActive<PlayerController>();
    return RegisteredController();
}

void PlayerController::ResetStatics() {
    RegisteredController() = nullptr;
}

bool PlayerController::IsStandalone() {
    return Tools::PlatformOverride::IsStandalone();
}

// A missing battlefield counts as no fight in progress, so callers need no null check of their
// own.
bool PlayerController::FightInProgress() const {
    const Battlefield* battlefield = Battlefield::Instance();
    return battlefield != nullptr && battlefield->CurrentFightState() == Battlefield::FightState::InProgress;
}

// Raises the event to outside listeners first and hands it to the state machine second, so a
// listener is told before this event has been processed. Events sent from this file go through
// here; calling SendEvent directly would leave those listeners out.
void PlayerController::SendFsmEvent(std::string_view _event) {
    OnEventSent.Raise(_event);
    SendEvent(_event);
}

// Binds the callbacks to states by name and phase. The state names are plain strings, so renaming
// a state without changing its entries here still compiles, but the callback is no longer tied to
// it.
void PlayerController::DeclareFsmListenerMethods(MethodList& _methods) {
    FsmListenerBehaviour::DeclareFsmListenerMethods(_methods);
    using C = PlayerController;
    constexpr Phase entered = Phase::OnEntered;
    constexpr Phase update = Phase::OnUpdate;
    constexpr Phase exited = Phase::OnExited;
    // Registered by a regular expression instead of one state's name, which is why the callback
    // passes the entered state's name on as an argument.
    _methods.Add("OnEnteredAllStates", &C::OnEnteredAllStatesCb,
                 {Core::FsmListenerMethodAttribute(".", entered).UsesRegex().Priority(100)});
    _methods.Add("OnIdleEntered", &C::OnIdleEntered, {{"Idle", entered}});
    _methods.Add("OnIdleExited", &C::OnIdleExited, {{"Idle", exited}});
    _methods.Add("OnSquadronSelectedEntered", &C::OnSquadronSelectedEntered, {{"SquadronSelected", entered}});
    _methods.Add("OnSquadronSelectedUpdated", &C::OnSquadronSelectedUpdated, {{"SquadronSelected", update}});
    _methods.Add("OnSquadronSelectedExited", &C::OnSquadronSelectedExited, {{"SquadronSelected", exited}});
    _methods.Add("SquadronDestinationSelecting", &C::SquadronDestinationSelecting,
                 {{"SquadronDestinationSelecting", entered}});
    _methods.Add("OnSquadronDestinationSelectingUpdate", &C::OnSquadronDestinationSelectingUpdate,
                 {{"SquadronDestinationSelecting", update}});
    _methods.Add("OnSquadronDestinationSelectingExit", &C::OnSquadronDestinationSelectingExit,
                 {{"SquadronDestinationSelecting", exited}});
    _methods.Add("OnSquadronDestinationAcknowledged", &C::OnSquadronDestinationAcknowledged,
                 {{"SquadronDestinationAcknowledged", entered}});
    _methods.Add("WeaponTargetSelectingEntered", &C::WeaponTargetSelectingEntered,
                 {{"WeaponTargetSelecting", entered}});
    _methods.Add("WeaponTargetSelectingExited", &C::WeaponTargetSelectingExited,
                 {{"WeaponTargetSelecting", exited}});
    _methods.Add("WeaponTargetAcknowledged", &C::WeaponTargetAcknowledged,
                 {{"WeaponTargetAcknowledged", entered}});
    _methods.Add("WeaponTargetAcknowledgedUpdated", &C::WeaponTargetAcknowledgedUpdated,
                 {{"WeaponTargetAcknowledged", update}});
}

void PlayerController::Awake() {
    // Registered before the base class wakes, so code that asks for Instance() during that step
    // already gets this controller without a scene search.
    RegisteredController() = this;
    FsmListenerBehaviour::Awake();
    selectedSelectable = SelectableRef();
    selectedMovable.reset();
    // The callback captures this, so the subscription must not outlive the controller; OnDestroy
    // resets it.
    mainSceneSubscription = GameState::OnMainSceneChanged().Subscribe(
        [this](SceneName _previous, SceneName _current) { OnMainSceneChangedCb(_previous, _current); });
}

void PlayerController::OnDestroy() {
    FsmListenerBehaviour::OnDestroy();
    mainSceneSubscription.Reset();
    candidateSubscriptions.clear();
    if (RegisteredController() == this) RegisteredController() = nullptr;
}

// May be called again with other panels: the old subscriptions are dropped before the new list is
// walked, so a choice made on a panel is not handled twice.
void PlayerController::SetDeployableCandidatesPanels(std::vector<IDeployableCandidatesPanelUI*> _panels) {
    deployableCandidatesPanels = std::move(_panels);
    // Set for an empty list too. That lets the fight's set-up tell a scene that has no panels from
    // one that never handed its list over.
    hasCandidatePanels = true;
    candidateSubscriptions.clear();
    for (IDeployableCandidatesPanelUI* panel : deployableCandidatesPanels) {
        // A null entry stays in the list but gets no subscription.
        if (panel == nullptr) continue;
        candidateSubscriptions.push_back(panel->OnCandidateSelected().Subscribe(
            [this](const std::shared_ptr<AbstractDeployable>& _deployable, IDockUI& _dockUI) {
                OnDeployableCandidateSelection(_deployable, _dockUI);
            }));
    }
}

void PlayerController::Init() {
    AbstractAdmiralController::Init();
    if (const std::shared_ptr<PlayerStatus::BattleshipState> ownState = BattleshipState())
        ownState->InitialDeployments(true);
}

// --- Fight set-up and reset

void PlayerController::InitPlayerControllerForFight(IHexGabaritUI* _weaponGabarit,
                                                    IHexGabaritUI* _weaponDestinationGabarit,
                                                    IHexPathUI* _hexPathUI,
                                                    IHexGabaritUI* _deployTeleportGabarit) {
    // These are handles on objects the scene provides; the controller does not own them.
    battleshipWeaponGabarit = _weaponGabarit;
    battleshipDesinationWeaponGabarit = _weaponDestinationGabarit;
    hexPathUI = _hexPathUI;
    deployTeleportGabaritUI = _deployTeleportGabarit;
    // The scene hands the hangar panels over once it has made the controller (an empty list when
    // the HUD's orders carry the hangars' choices): by the fight's start they must have come.
    if (!hasCandidatePanels)
        Engine::PlatformLog::Write(Engine::LogType::Warning,
                                   "The player's fight controller was never given its hangar panels");
    // Without a view there is no pause event to follow, and the set-up carries on without it.
    if (IBattlefieldInputUI* view = IBattlefieldInputUI::Instance()) {
        pauseStatusSubscription =
            view->OnPauseStatusChanged().Subscribe([this](bool _paused) { OnPauseStatusChangedCb(_paused); });
    }
    if (Raycaster* picker = Picker()) {
        doubleClickSubscription = picker->OnDoubleClicked.Subscribe(
            [this](IHexCellUI* _cell, const Raycaster::SquadronVizList& _visuals) {
                OnDoubleClickedCb(_cell, _visuals);
            });
    }
    // Sent last, so that whatever the state machine does on this event finds the handles and
    // subscriptions above already in place.
    SendFsmEvent(PlayerControllerEvent::fightStarted);
}

// Takes the controller out of the fight: stops the docked weapons, lets go of the scene's objects
// and listeners, then tells the state machine. The docks are visited only while a battlefield
// exists; the steps after that block run in either case.
void PlayerController::FightRelatedReset() {
    if (Battlefield::HasInstance()) {
        if (PlayerStatus::IBattleshipStateForFight* battleship = BattleshipStateForFight()) {
            for (const auto& dock : battleship->BattleshipState().WeaponDocks()) {
                auto* weapon =
                    dock != nullptr ? dynamic_cast<DeployableWeapon*>(dock->CurrentDeployable()) : nullptr;
                if (weapon == nullptr) continue;
                // The weapon's hover subscriptions go before its firing is cancelled, so the
                // cancelling finds none of them in place.
                std::erase_if(weaponHoverSubscriptions,
                              [weapon](const auto& _entry) { return _entry.first == weapon; });
                weapon->CancelFiring();
            }
        }
        pauseStatusSubscription.Reset();
    }
    weaponHoverSubscriptions.clear();
    doubleClickSubscription.Reset();
    battleshipWeaponGabarit.Reset();
    battleshipDesinationWeaponGabarit.Reset();
    hexPathUI.Reset();
    // This only lowers the pending flags and empties the list. Stopping the shots is the work of
    // CancelFiring in the loop above.
    ClearMemorizedActions();
    SendFsmEvent(PlayerControllerEvent::outOfFight);
}

// --- Selection

void PlayerController::RefreshSelectedMovable() {
    // Derives the movable from the current selection, so it must run after the handle has changed.
    // A visual leads to its unit and a unit is wrapped directly, while a deployable squadron is
    // its own movable. A weapon matches no case and leaves the movable null, which is how
    // SelectSelectable tells the two kinds apart.
    selectedMovable.reset();
    ISelectable* selection = selectedSelectable.Get();
    if (selection == nullptr) return;
    if (auto* viz = dynamic_cast<IHcoSquadronViz*>(selection)) {
        if (std::shared_ptr<HcoSquadron> unit = viz->Squadron()) selectedMovable = UnitMovable::Of(unit);
    } else if (auto* squadron = dynamic_cast<DeployableSquadron*>(selection)) {
        // shared_from_this gives the movable a share in the squadron's ownership. It needs the
        // squadron to be held by a shared pointer already.
        selectedMovable = std::dynamic_pointer_cast<DeployableSquadron>(squadron->shared_from_this());
    } else if (auto* unit = dynamic_cast<HexCellObject*>(selection)) {
        // Every battlefield unit is a movable; most cannot move.
        selectedMovable = UnitMovable::Of(unit->shared_from_this());
    }
}

// The single way to change the selection; null deselects. The old target is told and its event
// sent before the handle moves on, then the new one is marked and announced. Outside a running
// fight the handle still changes, but the new target is neither marked as selected nor announced
// to the state machine.
void PlayerController::SelectSelectable(ISelectable* _selectable, bool _cancelPreviousAction) {
    // A weapon takes a target only once its dock has deployed it: one still deploying (or going
    // back) is not taken, and whatever was selected stays so, as its dock button refuses the click.
    if (auto* weapon = dynamic_cast<DeployableWeapon*>(_selectable);
        weapon != nullptr && !weapon->IsSelectable() && FightInProgress()) {
        return;
    }
    ISelectable* previous = selectedSelectable.Get();
    // Selecting the same target again skips the whole change, so no events are repeated; only the
    // check for the "cannot move" text below still runs.
    if (_selectable != previous) {
        targetCellUI.Reset();
        if (previous != nullptr) {
            previous->SetSelected(false);
            // DeselectWeapon checks that the handle still holds a weapon, so it has to be called
            // before the handle is replaced.
            if (dynamic_cast<DeployableWeapon*>(previous) != nullptr) {
                DeselectWeapon();
            } else {
                SendFsmEvent(PlayerControllerEvent::squadronUnselected);
            }
        }
        // The handle comes first because RefreshSelectedMovable reads it.
        selectedSelectable = SelectableRef(_selectable);
        RefreshSelectedMovable();
        if (_selectable != nullptr && FightInProgress()) {
            _selectable->SetSelected(true);
            if (selectedMovable != nullptr) {
                SelectMovable();
            } else if (auto* weapon = dynamic_cast<DeployableWeapon*>(_selectable)) {
                // On standalone a weapon's pending order is cancelled only when the caller asks
                // for it; elsewhere selecting the weapon cancels it regardless. For instance, with
                // false passed in, the order survives on standalone (false || false) but not on a
                // console (false || true).
                SelectWeapon(*weapon, _cancelPreviousAction || !IsStandalone());
            }
        }
    }
    ShowCannotMoveIfNeeded();
}

void PlayerController::ShowCannotMoveIfNeeded() {
    const std::shared_ptr<HcoSquadron> unit = GetSelectedHcoSquadron();
    // The text is for the player's own squadrons that cannot move. It is held back for one that
    // can be captured, for the enemy's, and when the selection leads to no unit.
    if (unit == nullptr || unit->CanMove(true) || unit->Team() != Team::player || unit->IsCapturable())
        return;
    if (Battlefield* battlefield = Battlefield::Instance()) {
        battlefield->RequireDisapearingText(unit->Position(), CANNOT_MOVE_KEY, FeedbackColorType::Negative);
    }
}

// Sends two events in a fixed order: first that a squadron is selected, then whether it can move.
// The second adds to the first, so they must not be swapped or merged.
void PlayerController::SelectMovable() {
    SendFsmEvent(PlayerControllerEvent::squadronSelected);
    const bool canMove = selectedMovable != nullptr && selectedMovable->CanMove();
    SendFsmEvent(canMove ? PlayerControllerEvent::userCanMoveSquadron
                         : PlayerControllerEvent::userCannotMoveSquadron);
    // On consoles the hover is moved to the selected squadron's cell. A deployable squadron whose
    // dock is in any state other than deployed counts as docked and is skipped, so one still
    // deploying leaves the hover where it was.
    if (Tools::PlatformOverride::IsConsole() && selectedMovable != nullptr) {
        auto* deployable = dynamic_cast<DeployableSquadron*>(selectedSelectable.Get());
        const bool docked = deployable != nullptr && deployable->GetDockState() != DockState::deployed;
        Battlefield* battlefield = Battlefield::Instance();
        if (!docked && battlefield != nullptr) {
            const Engine::Vector3 position = selectedMovable->MovablePosition();
            HexCell* cell = battlefield->Grid().GetCellAt(Engine::Vector2{position.x, position.y});
            if (IHexCellUI* cellUI = CellUIOf(cell); cellUI != nullptr && Picker() != nullptr)
                Picker()->SimulateHoverOn(cellUI);
        }
    }
    SquadronPathRefresh(nullptr);
}

void PlayerController::SelectWeapon(DeployableWeapon& _weapon, bool _cancel) {
    // Takes back the order given earlier in this pause before the weapon starts to choose a target
    // again.
    if (_cancel) CancelPendingWeaponActionIfPossible(&_weapon);
    SendFsmEvent(PlayerControllerEvent::weaponSelected);
    if (const std::shared_ptr<Dock> dock = _weapon.LinkedDockHandle()) {
        // Any state change of the weapon's dock ends the selection. The callback goes through
        // SelectSelectable to DeselectWeapon, which resets this same subscription, so it lasts
        // exactly as long as the weapon stays selected.
        selectedDockSubscription =
            dock->OnStateChanged().Subscribe([this](auto&&...) { SelectSelectable(nullptr, true); });
    }
}

void PlayerController::DeselectWeapon() {
    // Precondition: the handle still holds the weapon being deselected.
    if (dynamic_cast<DeployableWeapon*>(selectedSelectable.Get()) == nullptr) {
        Engine::PlatformLog::Assert("There must be a selected DeployableWeapon when deselecting the weapon");
    }
    selectedDockSubscription.Reset();
    SendFsmEvent(PlayerControllerEvent::weaponTargetSelectionCanceled);
}

// Finds the squadron behind a selection, whichever of three forms it takes: a deployable, a visual
// or the unit itself. Passing null means the current selection, not "none". The result is null for
// weapons and for a deployable squadron that has no unit in the fight.
std::shared_ptr<HcoSquadron> PlayerController::GetSelectedHcoSquadron(ISelectable* _selectable) const {
    ISelectable* selection = _selectable != nullptr ? _selectable : selectedSelectable.Get();
    if (selection == nullptr) return nullptr;
    if (auto* deployable = dynamic_cast<DeployableSquadron*>(selection)) {
        return deployable->HasSquadronDeployed() ? deployable->Unit() : nullptr;
    }
    if (auto* viz = dynamic_cast<IHcoSquadronViz*>(selection)) return viz->Squadron();
    if (auto* unit = dynamic_cast<HcoSquadron*>(selection)) {
        // The shared pointer is cast in two steps, through HexCellObject and then to HcoSquadron.
        // The unchecked casts hold because the dynamic_cast above has already proved the type.
        return std::static_pointer_cast<HcoSquadron>(
            std::static_pointer_cast<HexCellObject>(unit->shared_from_this()));
    }
    return nullptr;
}

IHcoSquadronViz* PlayerController::GetSelectedHcoSquadronViz(ISelectable* _selectable) const {
    ISelectable* selection = _selectable != nullptr ? _selectable : selectedSelectable.Get();
    if (auto* viz = dynamic_cast<IHcoSquadronViz*>(selection)) return viz;
    IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
    if (view == nullptr) return nullptr;
    // A deployable and a plain unit are not visuals themselves, so their unit is found first and
    // the fight view is asked for its visual. Without a view there is no answer for either.
    if (dynamic_cast<DeployableSquadron*>(selection) != nullptr ||
        dynamic_cast<HcoSquadron*>(selection) != nullptr) {
        const std::shared_ptr<HcoSquadron> unit = GetSelectedHcoSquadron(selection);
        return unit != nullptr ? view->GetSquadronVizFromSquadron(unit.get()) : nullptr;
    }
    return nullptr;
}

std::shared_ptr<HexCellObject> PlayerController::GetSelectedHco(ISelectable* _selectable) const {
    ISelectable* selection = _selectable != nullptr ? _selectable : selectedSelectable.Get();
    if (const std::shared_ptr<HcoSquadron> unit = GetSelectedHcoSquadron(selection)) return unit;
    // A deployable squadron or a visual without a unit ends here with null. The cast below is left
    // for the other battlefield units.
    if (dynamic_cast<DeployableSquadron*>(selection) != nullptr ||
        dynamic_cast<IHcoSquadronViz*>(selection) != nullptr) {
        return nullptr;
    }
    if (auto* unit = dynamic_cast<HexCellObject*>(selection)) return unit->shared_from_this();
    return nullptr;
}

IDockUI* PlayerController::GetSelectedDockUI() const {
    if (playerBattleshipStateUi == nullptr) return nullptr;
    for (IDockUI* dockUI : playerBattleshipStateUi->SquadronDockUIs()) {
        const std::shared_ptr<AbstractDeployable> deployable =
            dockUI != nullptr ? dockUI->Deployable() : nullptr;
        // Goes by the deployable's own selected flag rather than the controller's handle, and
        // looks through squadron docks only. The first match wins; a selected weapon is not found
        // here.
        if (auto* selectable = dynamic_cast<ISelectable*>(deployable.get());
            selectable != nullptr && selectable->Selected()) {
            return dockUI;
        }
    }
    return nullptr;
}

// --- Docks

void PlayerController::ActivateDockAction(IDockUI& _dockUI, bool _cancelPreviousAction) {
    const std::shared_ptr<AbstractDeployable> deployable = _dockUI.Deployable();
    // An officer is not selected like a squadron or weapon: the click opens the dock's candidates,
    // and the current selection stays.
    if (dynamic_cast<DeployableOfficer*>(deployable.get()) != nullptr) {
        _dockUI.ShowCandidates(true);
        return;
    }
    auto* target = dynamic_cast<ISelectable*>(deployable.get());
    if (target == nullptr) return;
    if (auto* squadron = dynamic_cast<DeployableSquadron*>(deployable.get());
        squadron != nullptr && squadron->HasSquadronDeployed()) {
        // When the deployed unit is attached to another squadron as its parasite, that host's
        // visual is selected instead. If the host is no squadron, or there is no view or visual
        // for it, the deployable itself remains the target.
        if (auto* taken = squadron->Unit() != nullptr
                              ? dynamic_cast<HcoSquadron*>(squadron->Unit()->ParasitedHco())
                              : nullptr) {
            IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
            if (IHcoSquadronViz* viz = view != nullptr ? view->GetSquadronVizFromSquadron(taken) : nullptr)
                target = viz;
        }
    }
    SelectSelectable(target, _cancelPreviousAction);
}

// Cancels the weapon's pending order and clears the selection even if the dock then turns out to
// be unable to undeploy. Those two steps come before the check on purpose of order: a caller can't
// rely on a refused undeploy leaving the selection alone.
void PlayerController::UndeployFromDock(const std::shared_ptr<Dock>& _dock) {
    if (_dock == nullptr) return;
    if (auto* weapon = dynamic_cast<DeployableWeapon*>(_dock->CurrentDeployable()))
        CancelPendingWeaponActionIfPossible(weapon);
    SelectSelectable(nullptr, true);
    if (!_dock->CanUnDeploy()) return;
    // State and timer are read before TryUndeploy, because the decision below is about the
    // deployment as it stood when the order came, and undeploying may change both.
    const bool wasDeploying = _dock->GetState() == DockState::deploying;
    const float timer = _dock->TimerPercent();
    // Through the admiral, as the docks' own undeploy goes: the order joins its history.
    TryUndeploy(_dock);
    const Battlefield* battlefield = Battlefield::Instance();
    const bool firstPause = battlefield != nullptr && battlefield->IsDuringFirstPause();
    // Example: in a paused fight, a dock still deploying with a timer of 0.05 is emptied at once,
    // while one at 0.1 goes through the normal undeploying, since the comparison is strict. The
    // first pause and officers skip the wait whatever the timer says.
    const bool earlyInPause =
        GameState::IsInFight() && Battlefield::IsPaused() && wasDeploying && timer < 0.1f;
    if (firstPause || earlyInPause || _dock->GetDeployableType() == DeployableType::officer)
        _dock->FinalizeUndeploying();
}

// Covers a squadron that is still flying back as well as one at rest. If the dock can take it,
// deployment starts and a returning unit is also given a new course; if the dock can't, a
// returning unit shows the "cannot move" text and any other request ends without one.
void PlayerController::DeployOnDock(const std::shared_ptr<Dock>& _dock,
                                    const std::shared_ptr<AbstractDeployable>& _deployable) {
    if (_dock == nullptr || _deployable == nullptr) return;
    auto* squadron = dynamic_cast<DeployableSquadron*>(_deployable.get());
    const std::shared_ptr<HcoSquadron> unit =
        squadron != nullptr && squadron->HasSquadronDeployed() ? squadron->Unit() : nullptr;
    // Read before StartDeploying, so that the branches below judge the unit by what it was doing
    // when the order came.
    const bool flyingBack = unit != nullptr && unit->IsUnDeploying();
    if (_dock->CanDeploy()) {
        _dock->StartDeploying(_deployable, false, true);
        if (!flyingBack) return;
        HexCell* cell = unit->MainCell();
        // A cell with a battleship part of any of the three team values counts as on a ship, and a
        // unit without a cell counts as off it. Off the ship the unit's movement is stopped; on
        // it, the unit is sent to its team's deployment cell.
        const bool onShip =
            cell != nullptr && (cell->HasBattleshipPart(Team::player) ||
                                cell->HasBattleshipPart(Team::enemy) || cell->HasBattleshipPart(Team::all));
        if (!onShip) {
            unit->StopMovement(true, true, true);
        } else if (Battlefield* battlefield = Battlefield::Instance()) {
            unit->MoveTo(battlefield->GetDeployDestCell(unit->Team()), false);
        }
    } else if (flyingBack) {
        if (Battlefield* battlefield = Battlefield::Instance()) {
            battlefield->RequireDisapearingText(unit->Position(), CANNOT_MOVE_KEY,
                                                FeedbackColorType::Negative);
        }
    }
}

void PlayerController::OnDeployableCandidateSelection(const std::shared_ptr<AbstractDeployable>& _deployable,
                                                      IDockUI& _dockUI) {
    const std::shared_ptr<Dock> dock = _dockUI.Dock();
    if (dock == nullptr || _deployable == nullptr || !_deployable->CanDeploy()) return;
    if (dock->CanDeploy()) {
        TryDeployFromDock(_deployable, dock, true);
    } else if (dynamic_cast<DeployableOfficer*>(_deployable.get()) != nullptr) {
        // Replaces the officer in an occupied dock within one call: the undeployment is started
        // and finalized at once, so the dock is vacated before the new officer is deployed. For
        // squadrons and weapons a dock that can't deploy leaves the choice without effect.
        dock->StartUndeploying();
        dock->FinalizeUndeploying();
        TryDeployFromDock(_deployable, dock, true);
    }
}

// --- Orders given while paused

void PlayerController::RememberWeaponActionIfNeeded(DeployableWeapon* _weapon) {
    // Only orders given during a pause are remembered; a shot ordered while the fight runs takes
    // effect without ever entering the list.
    if (!Battlefield::IsPaused()) return;
    DeployableWeapon* weapon =
        _weapon != nullptr ? _weapon : dynamic_cast<DeployableWeapon*>(selectedSelectable.Get());
    if (weapon == nullptr) {
        Engine::PlatformLog::Assert("Selected deployable weapon is null");
        return;
    }
    // The list shares ownership, so a listed weapon stays alive until its entry is erased or the
    // list is cleared.
    weaponsFiredDuringPause.push_back(
        std::dynamic_pointer_cast<DeployableWeapon>(weapon->shared_from_this()));
    weapon->SetHasPendingAction(true);
}

void PlayerController::CancelPendingWeaponActionIfPossible(DeployableWeapon* _weapon) {
    DeployableWeapon* weapon =
        _weapon != nullptr ? _weapon : dynamic_cast<DeployableWeapon*>(selectedSelectable.Get());
    if (weapon == nullptr) return;
    const auto found = std::find_if(weaponsFiredDuringPause.begin(), weaponsFiredDuringPause.end(),
                                    [weapon](const auto& _listed) { return _listed.get() == weapon; });
    // A weapon that isn't listed was not ordered during this pause, and its firing is left alone.
    if (found == weaponsFiredDuringPause.end()) return;
    weapon->CancelFiring();
    weapon->SetHasPendingAction(false);
    // Erased last: the entry may hold the last share in the weapon, so the raw pointer must not be
    // used after this.
    weaponsFiredDuringPause.erase(found);
}

// Forgets the orders without cancelling them. Resuming the fight therefore leaves the weapons'
// firing as it is and only ends the chance to take it back through the list.
void PlayerController::ClearMemorizedActions() {
    for (const auto& weapon : weaponsFiredDuringPause) weapon->SetHasPendingAction(false);
    weaponsFiredDuringPause.clear();
}

// Ignores the event's argument and asks the battlefield itself, so the list is kept for as long as
// the battlefield reports a pause.
void PlayerController::OnPauseStatusChangedCb(bool) {
    if (!Battlefield::IsPaused()) ClearMemorizedActions();
}

// A fight left before it ends (the game menu's main menu or restart) takes no more orders: the
// selection goes and the workflow leaves its fight states now, not when the scene is unloaded.
void PlayerController::OnMainSceneChangedCb(SceneName _previous, SceneName _current) {
    if (_previous != SceneName::Fight || _current == SceneName::Fight) return;
    // When the workflow has already left the fight there is nothing to undo, and outOfFight is not
    // sent a second time.
    if (State() == PlayerControllerState::OutOfFight) return;
    // The selection goes first, so its own deselection event reaches the state machine before
    // outOfFight does.
    SelectSelectable(nullptr, true);
    FightRelatedReset();
}

// --- Per-frame step

void PlayerController::Update() {
    AbstractAdmiralController::Update();
    DockShortcuts();
}

// Dock keys act through the dock buttons' clicks, so a shortcut follows the same path as the
// mouse. A key pressed this frame gives a left click; the undeploy key gives a right click on the
// dock whose key is given with it, or else on the selected squadron's dock.
void PlayerController::DockShortcuts() {
    if (playerBattleshipStateUi == nullptr) return;
    const std::span<IDockUI* const> squadrons = playerBattleshipStateUi->SquadronDockUIs();
    const std::span<IDockUI* const> weapons = playerBattleshipStateUi->WeaponDockUIs();
    if (IDockUI* pressed = UI::InputManager::GetDockUIByInputForThisFrame(squadrons, weapons)) {
        const std::shared_ptr<AbstractDeployable> deployable = pressed->Deployable();
        const std::shared_ptr<Dock> dock = pressed->Dock();
        // An empty dock needs its own test. With nothing selected, its missing deployable and the
        // empty selection would both be null, compare equal, and the click would be swallowed.
        const bool empty = dock == nullptr || dock->CurrentDeployable() == nullptr;
        // Pressing the key of a dock whose deployable is already selected does nothing.
        if (empty || dynamic_cast<ISelectable*>(deployable.get()) != selectedSelectable.Get())
            pressed->ClickLeft();
    }
    if (UI::InputManager::IsUndeployKeyDown()) {
        IDockUI* held = UI::InputManager::GetDockUIByInputFor(squadrons, weapons);
        if (held == nullptr) held = GetSelectedDockUI();
        if (held != nullptr) held->ClickRight();
    }
}

// --- States

void PlayerController::OnEnteredAllStatesCb(Phase, std::string_view _state, std::string_view _fromState) {
    OnEnteredAllStates(_state, _fromState);
}

void PlayerController::OnIdleEntered(Phase, std::string_view, std::string_view) {
    // Entering Idle clears whatever is still selected, so the state starts without a target.
    SelectSelectable(nullptr, true);
    ListenToSquadronSelection();
}

void PlayerController::OnIdleExited(Phase, std::string_view, std::string_view) {
    UnlistenToSquadronSelection();
}

void PlayerController::OnSquadronSelectedEntered(Phase, std::string_view, std::string_view) {
    ListenToSquadronSelection();
}

void PlayerController::OnSquadronSelectedExited(Phase, std::string_view, std::string_view) {
    if (UI::MouseFeedback* feedback = UI::MouseFeedback::Instance()) {
        feedback->ResetTextAndCursor();
    } else {
        Engine::PlatformLog::Assert(
            "OnSquadronSelectedExited is trying to use MouseFeedback.Instance but it's null");
    }
    // Returned to the default on exit, so a locked cursor shown for this squadron doesn't carry
    // over into the next state.
    previewCursor = PreviewCursor::Default;
    UnlistenToSquadronSelection();
}

void PlayerController::OnSquadronSelectedUpdated(Phase, std::string_view, std::string_view) {
    // A target can stop being selectable while it is selected. It is dropped here, and the lookup
    // below then finds no unit and resets the cursor.
    if (ISelectable* selection = selectedSelectable.Get();
        selection != nullptr && !selection->IsSelectable()) {
        SelectSelectable(nullptr, true);
    }
    const std::shared_ptr<HcoSquadron> unit = GetSelectedHcoSquadron();
    if (unit == nullptr || unit->Team() != Team::player) {
        ResetCursorFeedback();
        return;
    }
    const std::shared_ptr<PlayerStatus::BattleshipState> ownState = BattleshipState();
    // While the squadrons room recovers from a critical hit, the cursor shows the lock and the
    // method returns before the event below, so the player's squadron is not announced as movable.
    if (ownState != nullptr &&
        ownState->IsRoomRecoveringFromCritical(PlayerStatus::BattleshipRoom::Squadrons)) {
        previewCursor = PreviewCursor::CriticalLocked;
        return;
    }
    ResetCursorFeedback();
    // Sent on every update for as long as the unit can move, not just on selection. A squadron
    // that was selected while unable to move is thus picked up as soon as it can.
    if (unit->CanMove(true)) SendFsmEvent(PlayerControllerEvent::userCanMoveSquadron);
}

void PlayerController::ResetCursorFeedback() {
    previewCursor = PreviewCursor::Default;
    if (UI::MouseFeedback* feedback = UI::MouseFeedback::Instance()) feedback->ResetTextAndCursor();
}

void PlayerController::ListenToSquadronSelection() {
    // Both Idle and SquadronSelected listen on entry. The flag keeps a second call from
    // subscribing again, and outside a fight nothing is subscribed at all.
    if (isListeningToRaycaster || !GameState::IsInFight()) return;
    Raycaster* picker = Picker();
    if (picker == nullptr) {
        Engine::PlatformLog::Assert("Unable to find the raycaster when needed");
        return;
    }
    selectionSubscription = picker->OnSelection.Subscribe(
        [this](Raycaster::Button _button, IHexCellUI* _cell, const Raycaster::SquadronVizList& _visuals) {
            OnSelectUnitOnBattlefieldCb(_button, _cell, _visuals);
        });
    isListeningToRaycaster = true;
}

void PlayerController::UnlistenToSquadronSelection() {
    selectionSubscription.Reset();
    // Must be lowered together with the subscription; left true, it would make the next
    // ListenToSquadronSelection return without listening.
    isListeningToRaycaster = false;
}

void PlayerController::OnSelectUnitOnBattlefieldCb(Raycaster::Button _button, IHexCellUI* _cellUI,
                                                   const Raycaster::SquadronVizList& _visuals) {
    // A right click deselects, with its sound played only if there was something to deselect.
    if (_button == Raycaster::Button::Right) {
        if (selectedSelectable.Get() != nullptr) {
            Play(WwiseEventLinkNames::FightUnselectPlayerAction);
            SelectSelectable(nullptr, true);
        }
        return;
    }
    if (_button != Raycaster::Button::Left) return;
    // A visual under the pointer takes precedence over the cell's occupants, and the first of
    // several is chosen.
    if (!_visuals.empty()) {
        Play(WwiseEventLinkNames::FightSelectSquadronPlayerAction);
        SelectSelectable(_visuals.front(), true);
        return;
    }
    // On standalone a click that hits no visual is passed on as an event only; the selection
    // handle is not changed here. On other platforms the search goes on among the cell's
    // occupants.
    if (IsStandalone() || _cellUI == nullptr) {
        SendFsmEvent(PlayerControllerEvent::squadronUnselected);
        return;
    }
    Play(WwiseEventLinkNames::FightSelectSquadronPlayerAction);
    ISelectable* occupant = nullptr;
    if (HexCell* cell = _cellUI->Cell()) {
        for (const HexCell::Occupant& candidate : cell->Occupants()) {
            auto* unit = dynamic_cast<HexCellObject*>(candidate.get());
            // Takes the first visible unit. Battleship parts are skipped although they are units
            // too, so a squadron standing over a ship can still be chosen.
            if (unit != nullptr && unit->IsVisible() && dynamic_cast<HcoBattleshipPart*>(unit) == nullptr) {
                occupant = unit;
                break;
            }
        }
    }
    if (auto* squadron = dynamic_cast<HcoSquadron*>(occupant)) {
        IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
        // Exchanges the squadron for its visual, the same object a direct click on it selects.
        // SelectSelectable compares pointers, so without this the same squadron would count as a
        // new target.
        if (IHcoSquadronViz* viz = view != nullptr ? view->GetSquadronVizFromSquadron(squadron) : nullptr)
            occupant = viz;
    }
    // A cell without a suitable occupant leaves null here, which clears the selection.
    SelectSelectable(occupant, true);
}

void PlayerController::OnDoubleClickedCb(IHexCellUI* _cellUI, const Raycaster::SquadronVizList& _visuals) {
    if (IsStandalone()) return;
    HexCell* cell = _cellUI != nullptr ? _cellUI->Cell() : nullptr;
    // Off standalone, a double click on empty space ends the pause. A missing cell counts as empty
    // even if visuals came with it.
    if (cell == nullptr || (cell->IsEmpty() && _visuals.empty())) {
        Battlefield::Pause(false);
        return;
    }
    IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
    if (view == nullptr) return;
    if (!_visuals.empty()) {
        view->RequestInfo(_visuals.front()->Squadron().get());
        return;
    }
    HexCellObject* firstSquadron = nullptr;
    HexCellObject* lastOther = nullptr;
    // Picks the first visible squadron, or failing that the last visible unit that is no
    // battleship part. With units A, squadron B and C in that order, B is shown; without B it is
    // C. A cell holding only battleship parts requests nothing.
    for (const HexCell::Occupant& candidate : cell->Occupants()) {
        auto* unit = dynamic_cast<HexCellObject*>(candidate.get());
        if (unit == nullptr || !unit->IsVisible()) continue;
        if (firstSquadron == nullptr && dynamic_cast<HcoSquadron*>(unit) != nullptr) firstSquadron = unit;
        if (dynamic_cast<HcoBattleshipPart*>(unit) == nullptr) lastOther = unit;
    }
    if (HexCellObject* unit = firstSquadron != nullptr ? firstSquadron : lastOther) view->RequestInfo(unit);
}

// Takes a null cell and a missing grid and answers null for both, so SelectMovable can pass on a
// cell lookup's result unchecked and test only the outcome.
IHexCellUI* PlayerController::CellUIOf(const HexCell* _cell) const {
    IHexGridInputUI* grid = IHexGridInputUI::Instance();
    return grid != nullptr && _cell != nullptr ? grid->GetCellUIFromCell(_cell) : nullptr;
}

}  // namespace Velmora::Fight
