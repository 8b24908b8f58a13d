#pragma once

namespace Velmora::Engine {

// Insets of a rectangle on its four sides, in the rectangle's units (a layout group's padding).
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

}  // namespace Velmora::Engine
