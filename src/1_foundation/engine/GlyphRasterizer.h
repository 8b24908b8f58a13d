#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/TextLayout.h"

namespace Velmora::Engine {

// Draws a text layout into an image of the layout's size: straight RGBA on a transparent
// background, each run in its colour, glyphs a font lacks as outlined replacement boxes,
// underline and strike-through as bars. Sprite placeholders stay empty (TextIcons fills them). An
// image side is capped at maxImageSide pixels (what lies beyond is cut, with a warning).
class GlyphRasterizer {
public:
    static constexpr int maxImageSide = 8192;

    static Image Rasterize(const TextLayout& layout);
};

}  // namespace Velmora::Engine
