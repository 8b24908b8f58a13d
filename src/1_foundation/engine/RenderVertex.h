#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Vector2.h"

namespace Velmora::Engine {

// One corner of a triangle the backends draw: a screen position in pixels from the bottom-left
// corner, a texture coordinate (0..1, v from the top row of the image) and a colour that tints the
// texture (or is the colour, with no texture).
struct RenderVertex {
    Vector2 position;
    Vector2 uv;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Velmora::Engine
