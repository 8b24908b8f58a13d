#pragma once

#include "1_foundation/engine/Vector2.h"

namespace Velmora::Engine {

// An axis-aligned rectangle in single precision, given by its corner (x, y) and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Velmora::Engine
