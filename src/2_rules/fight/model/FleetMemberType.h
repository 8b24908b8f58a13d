#pragma once

namespace Velmora::Fight {

// What stands behind a weapon's shots: a battleship or one of the squadrons on the grid.
enum class FleetMemberType { Battleship = 0, Squadron = 1 };

}  // namespace Velmora::Fight
