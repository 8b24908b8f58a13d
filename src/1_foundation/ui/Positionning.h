#pragma once

#include <cstdint>

namespace Velmora::UI {

// Where a text or panel is placed around a point: one vertical and one horizontal bit combined;
// `Default` lets the placer choose (towards the screen's centre).
enum class Positionning : std::int32_t {
    Default = 0,
    Top = 1,
    Left = 2,
    Center = 4,
    Middle = 8,
    Right = 16,
    Bottom = 32,
    TopLeft = Top | Left,
    TopCenter = Top | Center,
    TopRight = Top | Right,
    MiddleLeft = Middle | Left,
    MiddleCenter = Middle | Center,
    MiddleRight = Middle | Right,
    BottomLeft = Bottom | Left,
    BottomCenter = Bottom | Center,
    BottomRight = Bottom | Right,
};

constexpr bool HasPositionningBit(Positionning value, Positionning bit) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(bit)) != 0;
}

}  // namespace Velmora::UI
