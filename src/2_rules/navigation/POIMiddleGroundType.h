#pragma once

namespace Velmora::Navigation {

// What the middle-ground object of a point of interest shows, for the screens' labels.
enum class POIMiddleGroundType : int {
    undiscovered = 0,
    unknown = 1,
    none = 2,
    satellite = 3,
    beacon = 4,
    containers = 5,
    escapePod = 6,
    station = 7,
    omniforge = 8,
};

}  // namespace Velmora::Navigation
