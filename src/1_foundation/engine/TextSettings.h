#pragma once

#include "1_foundation/engine/Color.h"

#include <string>

namespace Velmora::Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class TextOverflow { Overflow, Truncate, Ellipsis };

// How a run of text is laid out and drawn: the font asset (a name from the font table, with its
// fallbacks), the size in pixels, the colour, and the box it is laid out in (0 = unbounded).
struct TextSettings {
    std::string font = "Default";
    float size = 24.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    TextAlignment alignment = TextAlignment::TopLeft;
    float width = 0.0f;
    float height = 0.0f;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;
    // Auto sizing: the largest size from autoSizeMin to autoSizeMax (whole pixels between them) at
    // which the text fits its box without being cut; autoSizeMin when none fits. `size` is then not
    // used. Without a box the text takes autoSizeMax.
    bool autoSize = false;
    float autoSizeMin = 18.0f;
    float autoSizeMax = 72.0f;
    bool bold = false;
    bool italic = false;
    bool upperCase = false;
    // Where inline icons (`<sprite name=…>`) are looked up: a resource folder of PNGs.
    std::string iconFolder = "sprites/icons";
    // Screen pixels to one of the text's pixels where it is drawn: the text is laid out and
    // rasterised at that many times its sizes (glyphs and box), so it is drawn sharp on screen
    // instead of a picture scaled up or down. 1 measures the text at its authored size.
    float pixelScale = 1.0f;
};

}  // namespace Velmora::Engine
