/*
 * Carries the orders of one side of a fight from request to effect. The Try methods describe an
 * order as an ActionDescriptor and hand it to PlanifyAction, which drops an equal planned order,
 * applies the new one if it can and logs it; undeploying alone goes straight to the dock. Once per
 * frame TryToApplyNextPlannedAction withdraws planned orders that have become invalid and tries
 * the front one. The remaining methods tell whether a weapon may fire or a dock may act, mirror
 * the state machine and look up the commanded battleship.
 */
#include "4_game/fight/flow/AbstractAdmiralController.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IMovable.h"

#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/gamestate/GameState.h"

namespace Velmora::Fight {

AbstractAdmiralController::AbstractAdmiralController() {
    plannedActions.reserve(10);
}

// Orders.

bool AbstractAdmiralController::TryMoveSquadron(const std::shared_ptr<IMovable>& _movingSquadron,
                                                const Path& _path) {
    ActionDescriptor descriptor;
    return TryMoveSquadron(_movingSquadron, _path, descriptor);
}

bool AbstractAdmiralController::TryMoveSquadron(const std::shared_ptr<IMovable>& _movingSquadron,
                                                HexCell* _targetCell) {
    ActionDescriptor descriptor;
    return TryMoveSquadron(_movingSquadron, _targetCell, descriptor);
}

bool AbstractAdmiralController::TryMoveSquadron(const std::shared_ptr<IMovable>& _movingSquadron,
                                                const Path& _path, ActionDescriptor& _actionDescriptor) {
    // The caller's descriptor is filled before the attempt, so it describes the order even when
    // the result is false. PlanifyAction works on a copy, so the time that Apply stamps does not
    // show up here.
    _actionDescriptor = ActionDescriptor::BuildMoveType(_movingSquadron, _path);
    return PlanifyAction(_actionDescriptor);
}

bool AbstractAdmiralController::TryMoveSquadron(const std::shared_ptr<IMovable>& _movingSquadron,
                                                HexCell* _targetCell, ActionDescriptor& _actionDescriptor) {
    _actionDescriptor = ActionDescriptor::BuildMoveType(_movingSquadron, _targetCell);
    return PlanifyAction(_actionDescriptor);
}

bool AbstractAdmiralController::TryChaseHco(const std::shared_ptr<IMovable>& _chasingSquadron,
                                            const std::shared_ptr<HexCellObject>& _hcoToChase) {
    ActionDescriptor descriptor;
    return TryChaseHco(_chasingSquadron, _hcoToChase, descriptor);
}

bool AbstractAdmiralController::TryChaseHco(const std::shared_ptr<IMovable>& _chasingSquadron,
                                            const std::shared_ptr<HexCellObject>& _hcoToChase,
                                            ActionDescriptor& _actionDescriptor) {
    std::shared_ptr<HexCellObject> own;
    // A deployable squadron is asked for its Unit and other movables for their MovableUnit, so
    // that either kind can be compared with the target.
    if (const auto* deployable = dynamic_cast<const DeployableSquadron*>(_chasingSquadron.get())) {
        own = deployable->Unit();
    } else if (_chasingSquadron) {
        own = _chasingSquadron->MovableUnit();
    }
    // A squadron cannot chase itself. The order ends before PlanifyAction, so planned orders stay
    // untouched, and the caller gets a cleared descriptor instead of whatever it held before.
    // Without a unit there is nothing to compare and the order goes on.
    if (own && own == _hcoToChase) {
        _actionDescriptor = ActionDescriptor::Cleared();
        return false;
    }
    _actionDescriptor = ActionDescriptor::BuildChaseType(_chasingSquadron, _hcoToChase);
    return PlanifyAction(_actionDescriptor);
}

bool AbstractAdmiralController::TryFireWeaponAt(const std::shared_ptr<DeployableWeapon>& _weapon,
                                                HexCell* _targetCell) {
    return PlanifyAction(ActionDescriptor::BuildFireWeaponType(_weapon, _targetCell));
}

bool AbstractAdmiralController::TryDeployFromDock(const std::shared_ptr<AbstractDeployable>& _deployable,
                                                  const std::shared_ptr<Dock>& _dock, bool _fromUser) {
    ActionDescriptor descriptor = ActionDescriptor::BuildDeployType(_deployable, _dock, _fromUser);
    // Stopping here keeps PlanifyAction from removing an equal planned order on behalf of a
    // deployment that cannot start.
    if (!descriptor.CanApply()) return false;
    return PlanifyAction(std::move(descriptor));
}

bool AbstractAdmiralController::TryUndeploy(const std::shared_ptr<Dock>& _dock) {
    if (!_dock || !_dock->CanUnDeploy()) return false;
    // The dock is started directly because Apply does nothing for an UnDeploy descriptor; the one
    // built next is only a history entry.
    _dock->StartUndeploying();
    AddActionDescriptorLogs(ActionDescriptor::BuildUnDeployType(_dock));
    return true;
}

// Removes the first planned order equal to the new one, then applies the new one if it can be
// applied; the result tells only whether it was applied. The removal does not depend on that: a
// refused move still cancels a planned move or chase of the same squadron.
bool AbstractAdmiralController::PlanifyAction(ActionDescriptor _action) {
    bool removed = false;
    for (auto it = plannedActions.begin(); it != plannedActions.end(); ++it) {
        if (*it == _action) {
            plannedActions.erase(it);
            removed = true;
            // The erase has invalidated the iterator, so the loop must end here.
            break;
        }
    }
    bool applied = false;
    if (_action.CanApply()) {
        _action.Apply();
        AddActionDescriptorLogs(_action);
        applied = true;
    }
    // Raised last, so listeners find the new order already applied or refused.
    if (removed) OnActionPlannedChanged.Raise(*this);
    return applied;
}

// Trims before adding: with a limit of 15 the oldest entries go until 14 are left, and the new one
// makes 15.
void AbstractAdmiralController::AddActionDescriptorLogs(const ActionDescriptor& _action) {
    while (actionHistory.size() > ACTION_HISTORY_MAX_SIZE - 1) actionHistory.pop_front();
    actionHistory.push_back(_action);
}

// Firing checks.

ApplicabilityResult AbstractAdmiralController::CanFireWeapon(const DeployableWeapon& _weapon) const {
    // The order of the checks decides which reason is reported: an undeployed weapon gives
    // WeaponUndeployed even if its dock is damaged as well. A weapon without a linked dock skips
    // both dock checks.
    if (_weapon.GetDockState() != DockState::deployed) return ApplicabilityResult::WeaponUndeployed;
    const Dock* dock = _weapon.LinkedFightDock();
    if (dock != nullptr && dock->Damaged()) return ApplicabilityResult::WeaponDamaged;
    // A dock recovering from a critical effect refuses to act, so its weapon cannot fire yet.
    if (dock != nullptr && dock->IsRecoveringFromCritical()) return ApplicabilityResult::DockDamaged;
    if (_weapon.IsReadyToFire() && HasWaitEnoughTimeToFire(_weapon)) return ApplicabilityResult::Applicable;
    return ApplicabilityResult::ActionNotReadyYet;
}

// The wait counts from ReadyAtTime and is a difficulty-dependent share of the base cooldown plus a
// fixed minimum. With a factor of 0.5 and a cooldown of 10 it is 0.5 * 10 + 2 = 7; without a run
// or a difficulty the factor is 0 and the wait is 2. Waiting exactly that long is enough.
bool AbstractAdmiralController::HasWaitEnoughTimeToFire(const DeployableWeapon& _weapon) const {
    const ICurrentRun* run = CurrentRun::Get();
    const DifficultyConfiguration* difficulty =
        run != nullptr ? run->CurrentDifficultyConfiguration() : nullptr;
    const float factor = difficulty != nullptr ? difficulty->WeaponAdditionalTimeBeforeFiringFactor() : 0.0f;
    const Weapon& weapon = _weapon.GetWeapon();
    const float waited = static_cast<float>(Engine::Time::TimeSinceStart()) - weapon.ReadyAtTime();
    return factor * weapon.BaseCooldownDuration() + MINIMAL_TIME_BEFORE_SHOT <= waited;
}

ApplicabilityResult AbstractAdmiralController::CanFireWeaponAt(const DeployableWeapon& _weapon,
                                                               const HexCell* _targetCell) const {
    const ApplicabilityResult result = CanFireWeapon(_weapon);
    if (result != ApplicabilityResult::Applicable && _targetCell == nullptr)
        return ApplicabilityResult::NoSuitableTarget;
    return result;
}

// The dock answers only yes or no, so any refusal is reported as DockDamaged.
ApplicabilityResult AbstractAdmiralController::CanDeploy(const Dock& _dock) {
    return _dock.CanDeploy() ? ApplicabilityResult::Applicable : ApplicabilityResult::DockDamaged;
}

ApplicabilityResult AbstractAdmiralController::CanUnDeploy(const Dock& _dock) {
    return _dock.CanUnDeploy() ? ApplicabilityResult::Applicable : ApplicabilityResult::DockDamaged;
}

// Planned orders.

void AbstractAdmiralController::CleanAllPlannedAction() {
    plannedActions.clear();
    // Raised even if the list was already empty, unlike the removals below, which stay silent when
    // nothing was removed.
    OnActionPlannedChanged.Raise(*this);
}

// An index outside the list is ignored. The orders behind the removed one move up, so indices held
// by a caller shift: after removing 1, the former 2 is 1.
void AbstractAdmiralController::RemovePlannedAction(int _plannedActionIndex, bool _sendEvent) {
    if (_plannedActionIndex < 0 || _plannedActionIndex >= static_cast<int>(plannedActions.size())) return;
    plannedActions.erase(plannedActions.begin() + _plannedActionIndex);
    if (_sendEvent) OnActionPlannedChanged.Raise(*this);
}

void AbstractAdmiralController::CleanInvalidPlannedActions() {
    bool removed = false;
    // Runs from the back so that an erase shifts only entries already checked.
    for (int i = static_cast<int>(plannedActions.size()) - 1; i >= 0; --i) {
        if (!plannedActions[static_cast<std::size_t>(i)].IsValid()) {
            plannedActions.erase(plannedActions.begin() + i);
            removed = true;
        }
    }
    if (removed) OnActionPlannedChanged.Raise(*this);
}

bool AbstractAdmiralController::TryToApplyNextPlannedAction() {
    // Comes before the pause test, so invalid orders are withdrawn while the fight is paused too.
    CleanInvalidPlannedActions();
    if (Battlefield::IsPaused() || plannedActions.empty()) return false;
    // Only the front order is tried. While it is valid but cannot be applied yet, it holds back
    // those behind it, which keeps the orders in sequence.
    if (!plannedActions.front().CanApply()) return false;
    plannedActions.front().Apply();
    plannedActions.erase(plannedActions.begin());
    OnActionPlannedChanged.Raise(*this);
    return true;
}

// State mirroring.

void AbstractAdmiralController::OnEnteredAllStates(std::string_view _activeStateName,
                                                   std::string_view _previousStateName) {
    activeStateName = std::string(_activeStateName);
    const std::optional<PlayerControllerState> parsed = ParsePlayerControllerState(_activeStateName);
    if (!parsed) {
        Engine::PlatformLog::Assert("ActiveSateName shouldn't be null state: '" + activeStateName +
                                    "' FiniteStateMachineState previous state : '" +
                                    std::string(_previousStateName) + "'");
    }
    // An unknown name becomes Idle here, while activeStateName keeps the name as given. State()
    // then reads Idle, but IsInState parses the name again and returns false even for Idle.
    state = parsed.value_or(PlayerControllerState::Idle);
    OnPlayerStateChanged.Raise(state);
}

bool AbstractAdmiralController::IsInState(PlayerControllerState _state) const {
    const std::optional<PlayerControllerState> active = ParsePlayerControllerState(activeStateName);
    return active && *active == _state;
}

// The commanded battleship.

std::shared_ptr<PlayerStatus::BattleshipState> AbstractAdmiralController::BattleshipState() {
    // Only a battleship that was found is kept; a call made too early returns null and the next
    // one searches again.
    if (battleshipState) return battleshipState;
    if (Team() == PlayerStatus::Team::player) {
        if (const PlayerStatus::PlayerState* player = GameState::PlayerState())
            battleshipState = player->Battleship();
    } else if (const Battlefield* battlefield = Battlefield::Instance()) {
        if (battlefield->EnemyBattleship()) {
            battleshipState = battlefield->EnemyBattleship()->BattleshipState().shared_from_this();
        }
    }
    return battleshipState;
}

PlayerStatus::IBattleshipStateForFight* AbstractAdmiralController::BattleshipStateForFight() {
    const Battlefield* battlefield = Battlefield::Instance();
    if (!GameState::IsInFight() || battlefield == nullptr) {
        // Dropping the reference outside fights makes the next fight look up its own battleship.
        // It is a weak one, so this class does not keep the battleship alive, and the raw pointer
        // returned should not be stored by callers.
        battleshipStateForFight.reset();
        return nullptr;
    }
    if (const auto cached = battleshipStateForFight.lock()) return cached.get();
    const auto& battleship = Team() == PlayerStatus::Team::player ? battlefield->PlayerBattleship()
                                                                  : battlefield->EnemyBattleship();
    battleshipStateForFight = battleship;
    return battleship.get();
}

}  // namespace Velmora::Fight
