#pragma once

#include "4_game/fight/flow/ActionDescriptor.h"
#include "4_game/fight/flow/ApplicabilityResult.h"
#include "4_game/fight/flow/PlayerControllerState.h"

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/engine/Event.h"

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::PlayerStatus {
class BattleshipState;
class IBattleshipStateForFight;
}  // namespace Velmora::PlayerStatus

namespace Velmora::Fight {

class AbstractDeployable;
class DeployableWeapon;
class Dock;
class HexCell;
class HexCellObject;
class IMovable;

// What both admirals of a fight (the player's command input and the enemy AI) give orders
// through: move a squadron to a cell or along a path, make it chase a unit, fire a battleship
// weapon at a cell, deploy on a dock, undeploy a dock. An order is described, tested for validity
// and applicability, applied at once when both hold (also while paused: it takes effect as time
// runs) and kept in a short history. It also mirrors the admiral's state machine into a state
// value and finds the battleship the admiral commands.
class AbstractAdmiralController : public PlayerStatus::ITeamed {
public:
    static constexpr float MINIMAL_TIME_BEFORE_SHOT = 2.0f;
    static constexpr std::size_t ACTION_HISTORY_MAX_SIZE = 15;
    using Path = std::vector<HexCell*>;

    Engine::Event<AbstractAdmiralController&> OnActionPlannedChanged;
    Engine::Event<PlayerControllerState> OnPlayerStateChanged;

    AbstractAdmiralController();
    AbstractAdmiralController(const AbstractAdmiralController&) = delete;
    AbstractAdmiralController& operator=(const AbstractAdmiralController&) = delete;
    ~AbstractAdmiralController() override = default;

    virtual void Init() {}
    // Each admiral's per-frame step: withdraws invalid planned orders, applies the next when it can.
    virtual void Update() { TryToApplyNextPlannedAction(); }

    bool TryMoveSquadron(const std::shared_ptr<IMovable>& _movingSquadron, const Path& _path);
    bool TryMoveSquadron(const std::shared_ptr<IMovable>& _movingSquadron, HexCell* _targetCell);
    bool TryMoveSquadron(const std::shared_ptr<IMovable>& _movingSquadron, const Path& _path,
                         ActionDescriptor& _actionDescriptor);
    bool TryMoveSquadron(const std::shared_ptr<IMovable>& _movingSquadron, HexCell* _targetCell,
                         ActionDescriptor& _actionDescriptor);
    bool TryChaseHco(const std::shared_ptr<IMovable>& _chasingSquadron,
                     const std::shared_ptr<HexCellObject>& _hcoToChase);
    bool TryChaseHco(const std::shared_ptr<IMovable>& _chasingSquadron,
                     const std::shared_ptr<HexCellObject>& _hcoToChase, ActionDescriptor& _actionDescriptor);
    bool TryFireWeaponAt(const std::shared_ptr<DeployableWeapon>& _weapon, HexCell* _targetCell);
    bool TryDeployFromDock(const std::shared_ptr<AbstractDeployable>& _deployable,
                           const std::shared_ptr<Dock>& _dock, bool _fromUser = true);
    bool TryUndeploy(const std::shared_ptr<Dock>& _dock);

    ApplicabilityResult CanFireWeapon(const DeployableWeapon& _weapon) const;
    bool HasWaitEnoughTimeToFire(const DeployableWeapon& _weapon) const;
    ApplicabilityResult CanFireWeaponAt(const DeployableWeapon& _weapon, const HexCell* _targetCell) const;
    static ApplicabilityResult CanDeploy(const Dock& _dock);
    static ApplicabilityResult CanUnDeploy(const Dock& _dock);

    void CleanAllPlannedAction();
    void RemovePlannedAction(int _plannedActionIndex, bool _sendEvent = true);
    std::span<const ActionDescriptor> PlannedActions() const { return plannedActions; }
    const std::deque<ActionDescriptor>& ActionHistory() const { return actionHistory; }

    // State mirroring: the admiral's state machine entered a state of that name.
    void OnEnteredAllStates(std::string_view _activeStateName, std::string_view _previousStateName = {});
    PlayerControllerState State() const { return state; }
    bool IsInState(PlayerControllerState _state) const;

protected:
    // The battleship the admiral commands: the player's for the player's side, else the
    // battlefield's enemy; kept once found.
    std::shared_ptr<PlayerStatus::BattleshipState> BattleshipState();
    // The battleship in the fight, none outside fights.
    PlayerStatus::IBattleshipStateForFight* BattleshipStateForFight();
    bool TryToApplyNextPlannedAction();

private:
    bool PlanifyAction(ActionDescriptor _action);
    void CleanInvalidPlannedActions();
    void AddActionDescriptorLogs(const ActionDescriptor& _action);

    std::deque<ActionDescriptor> actionHistory;
    std::vector<ActionDescriptor> plannedActions;
    PlayerControllerState state = PlayerControllerState::Idle;
    std::string activeStateName;
    std::shared_ptr<PlayerStatus::BattleshipState> battleshipState;
    std::weak_ptr<PlayerStatus::IBattleshipStateForFight> battleshipStateForFight;
};

}  // namespace Velmora::Fight
