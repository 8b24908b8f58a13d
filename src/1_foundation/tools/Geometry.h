#pragma once

#include "1_foundation/engine/Vector2.h"

namespace Velmora::Tools {

// Plane tests used when sector graphs and expedition paths are laid out without crossings.
class Geometry {
public:
    // Whether segment p1–p2 meets segment p3–p4 (Franklin Antonio's test). Segments that touch at
    // an end meet; parallel segments never do, even overlapping ones.
    static bool FasterLineSegmentIntersection(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3,
                                              Engine::Vector2 p4);
    // The number of points (0, 1 or 2) where the infinite line through the two points meets the
    // circle; unused outputs are (NaN, NaN). Coinciding points give 0.
    static int FindLineCircleIntersections(Engine::Vector2 center, float radius, Engine::Vector2 point1,
                                           Engine::Vector2 point2, Engine::Vector2& intersection1,
                                           Engine::Vector2& intersection2);
    // Whether the point lies on the segment p1–p2, up to float rounding.
    static bool IsPointBetween(Engine::Vector2 point, Engine::Vector2 p1, Engine::Vector2 p2);
};

}  // namespace Velmora::Tools
