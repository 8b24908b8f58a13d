#pragma once

namespace Velmora::Navigation {

// How much the player sees of a star system on the sector map.
enum class SystemVisibilityType : int { Hidden = 0, Distant = 1, Known = 2 };

}  // namespace Velmora::Navigation
