#pragma once

#include "1_foundation/engine/Vector2.h"

#include <array>
#include <cmath>
#include <optional>

namespace Velmora::Engine {

// The quad that strokes the segment from `_a` to `_b` at `_width`, its corners in drawing order.
// It runs half a width past each end, so the segments of a polyline close their joins. Nothing for a
// segment of no length.
inline std::optional<std::array<Vector2, 4>> StrokeSegment(Vector2 _a, Vector2 _b, float _width) {
    const float dx = _b.x - _a.x;
    const float dy = _b.y - _a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0f) return std::nullopt;
    const float ux = dx / length * _width * 0.5f;
    const float uy = dy / length * _width * 0.5f;
    const Vector2 n{-uy, ux};
    return std::array<Vector2, 4>{
        Vector2{_a.x - ux + n.x, _a.y - uy + n.y}, Vector2{_b.x + ux + n.x, _b.y + uy + n.y},
        Vector2{_b.x + ux - n.x, _b.y + uy - n.y}, Vector2{_a.x - ux - n.x, _a.y - uy - n.y}};
}

}  // namespace Velmora::Engine
