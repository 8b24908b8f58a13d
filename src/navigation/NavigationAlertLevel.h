#pragma once

namespace Velmora::Navigation {

// How alarmed a star system of the sector map is; a higher value is more alarmed.
enum class NavigationAlertLevel : int { Allied = -1, Neutral = 0, Suspicious = 1, Hostile = 2 };

}  // namespace Velmora::Navigation
