#pragma once

#include <cstdint>

namespace Velmora::Engine {

// Where a text or a screen element is pinned in its box: three rows of three, top row first.
enum class TextAnchor : std::int32_t {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8
};

}  // namespace Velmora::Engine
