#pragma once

namespace Velmora::Engine {

// A 2D point or size in whole units: pixel positions and integer rectangles' corners.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Velmora::Engine
