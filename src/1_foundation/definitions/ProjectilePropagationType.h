#pragma once

namespace Velmora::Fight {

// How a projectile's hit travels on: not at all, or along a chain of units.
enum class ProjectilePropagationType { None = 0, HcoChain = 1 };

}  // namespace Velmora::Fight
