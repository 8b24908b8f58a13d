#pragma once

namespace Velmora::Fight {

// The kinds of squadron, which beat each other in a circle (see the squadron odds).
enum class SquadronType { unknown = 0, cruiser = 1, fighter = 2, drone = 3, frigate = 4, turret = 5 };

}  // namespace Velmora::Fight
