/*
 * Holds one order as data, tests it and runs it. Each Build function fills just the fields its
 * action type reads; IsValid tells whether the order still makes sense, CanApply whether it can
 * run now, and Apply passes it to the movable, weapon or dock. Apply uses its sources mostly
 * unchecked, so it must follow a CanApply that returned true. Equality serves to find the planned
 * order that a new one replaces, so it is not a plain comparison of fields.
 */
#include "4_game/fight/flow/ActionDescriptor.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "1_foundation/engine/Time.h"

namespace Velmora::Fight {

ActionDescriptor ActionDescriptor::BuildMoveType(std::shared_ptr<IMovable> _movingSquadron,
                                                 HexCell* _targetMoveCell) {
    ActionDescriptor descriptor;
    descriptor.actionType = CombatActionType::MoveSquadron;
    descriptor.sourceMovable = std::move(_movingSquadron);
    descriptor.targetedCell = _targetMoveCell;
    return descriptor;
}

ActionDescriptor ActionDescriptor::BuildMoveType(std::shared_ptr<IMovable> _movingSquadron, const Path& _path,
                                                 bool) {
    ActionDescriptor descriptor;
    descriptor.actionType = CombatActionType::MoveSquadron;
    descriptor.sourceMovable = std::move(_movingSquadron);
    // Apply goes by the path whenever one is set, so targetedCell can stay unset here.
    descriptor.path = _path;
    return descriptor;
}

ActionDescriptor ActionDescriptor::BuildChaseType(std::shared_ptr<IMovable> _movingSquadron,
                                                  const std::shared_ptr<HexCellObject>& _hcoToChase) {
    ActionDescriptor descriptor;
    descriptor.actionType = CombatActionType::ChaseSquadron;
    descriptor.sourceMovable = std::move(_movingSquadron);
    // Held weakly, so an order does not keep its target alive; users must lock it and expect null.
    descriptor.targetedHco = _hcoToChase;
    return descriptor;
}

ActionDescriptor ActionDescriptor::BuildFireWeaponType(std::shared_ptr<DeployableWeapon> _weapon,
                                                       HexCell* _targetCell) {
    ActionDescriptor descriptor;
    descriptor.actionType = CombatActionType::FireWeapon;
    descriptor.sourceDeployable = std::move(_weapon);
    descriptor.targetedCell = _targetCell;
    return descriptor;
}

ActionDescriptor ActionDescriptor::BuildDeployType(std::shared_ptr<AbstractDeployable> _deployable,
                                                   std::shared_ptr<Dock> _dock, bool _fromUser) {
    ActionDescriptor descriptor;
    descriptor.actionType = CombatActionType::Deploy;
    descriptor.sourceDeployable = std::move(_deployable);
    descriptor.sourceDock = std::move(_dock);
    descriptor.fromUser = _fromUser;
    return descriptor;
}

ActionDescriptor ActionDescriptor::BuildUnDeployType(std::shared_ptr<Dock> _dock) {
    ActionDescriptor descriptor;
    descriptor.actionType = CombatActionType::UnDeploy;
    descriptor.sourceDock = std::move(_dock);
    return descriptor;
}

// Expresses what the squadron is doing now as an order. A chase takes precedence over a path, and
// a squadron with neither gets a move to its own main cell.
std::optional<ActionDescriptor> ActionDescriptor::BuildCurrentMoveActionOf(
    const std::shared_ptr<HcoSquadron>& _squadron) {
    if (!_squadron) return std::nullopt;
    const std::shared_ptr<IMovable> source = UnitMovable::Of(_squadron);
    if (_squadron->IsChasing()) {
        const auto target = std::dynamic_pointer_cast<HcoSquadron>(_squadron->TargetToChase());
        return BuildChaseType(source, target);
    }
    if (_squadron->HasAPathToFollow()) return BuildMoveType(source, _squadron->CellsPath());
    return BuildMoveType(source, _squadron->MainCell());
}

ActionDescriptor ActionDescriptor::Cleared() {
    ActionDescriptor descriptor;
    descriptor.executedAt = 0.0f;
    return descriptor;
}

// Looks at the movable source only: a deploy order keeps its deployable in sourceDeployable and
// gives false here.
bool ActionDescriptor::SourceIsDeployable() const {
    return dynamic_cast<const DeployableSquadron*>(sourceMovable.get()) != nullptr;
}

std::shared_ptr<HexCellObject> ActionDescriptor::SourceUnit() const {
    return sourceMovable ? sourceMovable->MovableUnit() : nullptr;
}

bool ActionDescriptor::IsValid() const {
    switch (actionType) {
        case CombatActionType::MoveSquadron: {
            if ((targetedCell == nullptr && !path) || !sourceMovable) return false;
            // A deployable squadron passes before the unit is looked at, so it can take a move
            // without having a unit.
            if (SourceIsDeployable()) return true;
            const std::shared_ptr<HexCellObject> unit = SourceUnit();
            return unit && unit->State() != HcoState::beingRemoved;
        }
        case CombatActionType::ChaseSquadron: {
            if (!sourceMovable) return false;
            if (SourceIsDeployable()) return true;
            const std::shared_ptr<HexCellObject> unit = SourceUnit();
            const std::shared_ptr<HexCellObject> target = targetedHco.lock();
            if (!unit || unit->State() == HcoState::beingRemoved) return false;
            if (!target || target->State() == HcoState::beingRemoved) return false;
            // Chasing the same target again counts as invalid, so a repeated order does not
            // restart a chase under way.
            return !(unit->IsChasing() && unit->TargetToChase() == target);
        }
        case CombatActionType::FireWeapon: {
            // The cast of a null source gives null, so a missing source, one that is no
            // FightDeployable and one without a dock all end in the same refusal.
            const auto* weapon = dynamic_cast<const FightDeployable*>(sourceDeployable.get());
            const Dock* dock = weapon != nullptr ? weapon->LinkedFightDock() : nullptr;
            if (dock == nullptr) return false;
            const DockState state = dock->State();
            // Validity is wider than readiness: with a dock still deploying, or unusable, the
            // order remains valid, and CanApply asks CanAct whether it can run now.
            return state == DockState::deployed || state == DockState::deploying ||
                   state == DockState::unusable;
        }
        case CombatActionType::Deploy:
            return sourceDeployable && sourceDock && sourceDeployable->CanDeploy() && sourceDock->CanDeploy();
        case CombatActionType::UnDeploy:
            // Nothing is tested here; TryUndeploy asks the dock before it builds this descriptor.
            return true;
    }
    return true;
}

bool ActionDescriptor::CanApply() const {
    if (!IsValid()) return false;
    if (actionType != CombatActionType::FireWeapon) return true;
    const auto* weapon = dynamic_cast<const FightDeployable*>(sourceDeployable.get());
    // Neither pointer needs a check: IsValid has already refused a fire order without a
    // FightDeployable or a linked dock.
    return weapon->LinkedFightDock()->CanAct();
}

void ActionDescriptor::Apply() {
    // Stamped before the order runs, so the copy logged afterwards carries the time.
    executedAt = static_cast<float>(Engine::Time::TimeSinceStart());
    switch (actionType) {
        case CombatActionType::MoveSquadron:
            if (path) {
                sourceMovable->MovePath(*path, true);
            } else {
                sourceMovable->MoveTo(targetedCell, true);
            }
            return;
        case CombatActionType::ChaseSquadron:
            sourceMovable->Chase(targetedHco.lock());
            return;
        case CombatActionType::FireWeapon:
            // IsValid looks neither at the cell nor for a DeployableWeapon in particular, so both
            // are tested before firing.
            if (auto* weapon = dynamic_cast<DeployableWeapon*>(sourceDeployable.get());
                weapon && targetedCell) {
                weapon->StartFiringAt(*targetedCell);
            }
            return;
        case CombatActionType::Deploy:
            sourceDock->StartDeploying(sourceDeployable, false, fromUser);
            return;
        case CombatActionType::UnDeploy:
            return;
    }
}

bool ActionDescriptor::operator==(const ActionDescriptor& _other) const {
    // A fire order equals nothing, not even itself, so a new shot never replaces a planned one.
    if (actionType == CombatActionType::FireWeapon || _other.actionType == CombatActionType::FireWeapon)
        return false;
    const auto isMove = [](CombatActionType _type) {
        return _type == CombatActionType::MoveSquadron || _type == CombatActionType::ChaseSquadron;
    };
    // Moves and chases are equal when they command the same movable, whatever the destination: a
    // move of a squadron to one cell equals its chase of some unit, so the newer order replaces
    // the older. MovableIdentity is compared rather than the pointers, so two IMovable objects
    // with one identity count as the same squadron.
    if (isMove(actionType) && isMove(_other.actionType)) {
        const void* mine = sourceMovable ? sourceMovable->MovableIdentity() : nullptr;
        const void* theirs = _other.sourceMovable ? _other.sourceMovable->MovableIdentity() : nullptr;
        return mine == theirs;
    }
    // Other types need every field to match, executedAt included, so an order already applied can
    // differ from a fresh one with the same content.
    return actionType == _other.actionType && executedAt == _other.executedAt &&
           targetedCell == _other.targetedCell && targetedHco.lock() == _other.targetedHco.lock() &&
           sourceMovable == _other.sourceMovable && path == _other.path &&
           sourceDeployable == _other.sourceDeployable && sourceDock == _other.sourceDock &&
           fromUser == _other.fromUser;
}

}  // namespace Velmora::Fight
