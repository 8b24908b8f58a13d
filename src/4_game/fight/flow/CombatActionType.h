#pragma once

namespace Velmora::Fight {

// The kinds of order an admiral gives on a fight.
enum class CombatActionType { MoveSquadron = 0, ChaseSquadron = 1, FireWeapon = 2, Deploy = 3, UnDeploy = 4 };

}  // namespace Velmora::Fight
