#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Vector2.h"

#include <string>
#include <vector>

namespace Velmora::Engine {

// One placed glyph. `x` is the pen position on the run's baseline, from the layout's left edge.
struct TextGlyph {
    char32_t codePoint = 0;
    float x = 0.0f;
    float advance = 0.0f;
};

// Consecutive glyphs of one line drawn with one face in one style and script, shaped as one.
// `font` names the font asset
// that supplied the glyphs (a fallback when the label's font lacks them); a run of glyphs that
// no font has is `missing`, drawn as replacement boxes, with an empty font name.
struct TextGlyphRun {
    std::string font;
    int face = -1;  // the font library's face id, for rasterising
    float size = 0.0f;
    Color color;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool missing = false;
    int line = 0;
    float x = 0.0f;
    float baseline = 0.0f;  // from the layout's top edge
    float width = 0.0f;
    std::vector<TextGlyph> glyphs;
};

// An inline icon: an em-square reserved in the line; the renderer draws the named sprite there.
struct TextSpritePlaceholder {
    std::string name;
    float x = 0.0f;
    float y = 0.0f;  // top edge
    float size = 0.0f;
    Color color;
    int line = 0;
};

// One line: its top edge, height, baseline (both from the layout's top edge), left edge after
// alignment, and width (trailing blanks not counted).
struct TextLine {
    float y = 0.0f;
    float height = 0.0f;
    float baseline = 0.0f;
    float x = 0.0f;
    float width = 0.0f;
};

// Text laid out in its box: what Measure reports and Render draws. `size` is the box where the
// settings give one, else the extent of the text; overflowing text (overflow mode) widens it.
// `truncated` tells that the box cut text off (truncate and ellipsis modes).
struct TextLayout {
    std::vector<TextLine> lines;
    std::vector<TextGlyphRun> runs;
    std::vector<TextSpritePlaceholder> sprites;
    Vector2 size;
    bool truncated = false;
};

}  // namespace Velmora::Engine
