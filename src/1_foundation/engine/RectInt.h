#pragma once

namespace Velmora::Engine {

// An axis-aligned rectangle in whole units, given by its corner (x, y) and its size. In screen
// use y grows downward, so YMin is the top edge.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int XMin() const { return x; }
    constexpr int YMin() const { return y; }
    constexpr int XMax() const { return x + width; }
    constexpr int YMax() const { return y + height; }

    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace Velmora::Engine
