#pragma once

#include "4_game/fight/flow/CombatActionType.h"
#include "4_game/fight/flow/IMovable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Velmora::Fight {

class AbstractDeployable;
class DeployableWeapon;
class Dock;
class HcoSquadron;
class HexCell;
class HexCellObject;

// One admiral order as a value: its kind and what it names (the squadron that moves or chases,
// the cell, the path, the unit to chase, the deployable, the dock), and when it was applied.
// Made only by the Build operations. It holds the units it names weakly; cells are valid while
// their battlefield's grid lives.
class ActionDescriptor {
public:
    using Path = std::vector<HexCell*>;

    ActionDescriptor() = default;

    static ActionDescriptor BuildMoveType(std::shared_ptr<IMovable> _movingSquadron,
                                          HexCell* _targetMoveCell);
    static ActionDescriptor BuildMoveType(std::shared_ptr<IMovable> _movingSquadron, const Path& _path,
                                          bool _isUndeployMove = false);
    static ActionDescriptor BuildChaseType(std::shared_ptr<IMovable> _movingSquadron,
                                           const std::shared_ptr<HexCellObject>& _hcoToChase);
    static ActionDescriptor BuildFireWeaponType(std::shared_ptr<DeployableWeapon> _weapon,
                                                HexCell* _targetCell);
    static ActionDescriptor BuildDeployType(std::shared_ptr<AbstractDeployable> _deployable,
                                            std::shared_ptr<Dock> _dock, bool _fromUser);
    static ActionDescriptor BuildUnDeployType(std::shared_ptr<Dock> _dock);
    // What a squadron unit is doing now: its chase, its path, or staying on its cell.
    static std::optional<ActionDescriptor> BuildCurrentMoveActionOf(
        const std::shared_ptr<HcoSquadron>& _squadron);
    // Every field empty and ExecutedAt 0 (a refused chase clears its out descriptor to this).
    static ActionDescriptor Cleared();

    bool IsValid() const;
    bool CanApply() const;
    // Executes the order and stamps ExecutedAt with the scaled game clock.
    void Apply();

    // Fire orders are never equal; moves and chases of one squadron are; others compare fields.
    bool operator==(const ActionDescriptor& _other) const;

    CombatActionType ActionType() const { return actionType; }
    float ExecutedAt() const { return executedAt; }
    HexCell* TargetedCell() const { return targetedCell; }
    std::shared_ptr<HexCellObject> TargetedHco() const { return targetedHco.lock(); }
    const std::shared_ptr<IMovable>& SourceMovable() const { return sourceMovable; }
    const std::optional<Path>& GetPath() const { return path; }
    const std::shared_ptr<AbstractDeployable>& SourceDeployable() const { return sourceDeployable; }
    const std::shared_ptr<Dock>& SourceDock() const { return sourceDock; }
    bool FromUser() const { return fromUser; }

private:
    // The unit a non-deployable source stands for, or null.
    std::shared_ptr<HexCellObject> SourceUnit() const;
    bool SourceIsDeployable() const;

    CombatActionType actionType = CombatActionType::MoveSquadron;
    float executedAt = -1.0f;
    HexCell* targetedCell = nullptr;
    std::weak_ptr<HexCellObject> targetedHco;
    std::shared_ptr<IMovable> sourceMovable;
    std::optional<Path> path;
    std::shared_ptr<AbstractDeployable> sourceDeployable;
    std::shared_ptr<Dock> sourceDock;
    bool fromUser = false;
};

}  // namespace Velmora::Fight
