#pragma once

#include <cstdint>
#include <vector>

namespace Velmora::Engine {

// The coverage of one rendered glyph: `width` × `height` alpha values (0..255), rows from the
// top, placed at (`left`, `top`) from the pen position on the baseline (top is negative above
// the baseline). Empty for blanks.
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

}  // namespace Velmora::Engine
