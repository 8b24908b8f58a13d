#pragma once

namespace Velmora::Fight {

// How a unit's move ends: not moving, in a skirmish, next to an enemy, within range of one, or
// without consequence.
enum class MovementEndType {
    NotMoving = 0,
    EndsInSkirmish = 1,
    EndsNearEnemy = 2,
    EndsCanRangeShotAtEnemy = 3,
    WithoutConsequence = 4,
};

}  // namespace Velmora::Fight
