#pragma once

namespace Velmora::Navigation {

// The kinds of point of interest a star system holds.
enum class POICategory : int { Sun = 0, Planet = 1, Station = 2, Beacon = 3 };

}  // namespace Velmora::Navigation
