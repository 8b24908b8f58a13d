#pragma once

#include "1_foundation/engine/TextLayout.h"
#include "1_foundation/engine/TextSettings.h"

#include <string_view>

namespace Velmora::Engine {

// Lays rich text out in the box of its settings: each glyph from the first face of the font's
// fallback chain that has it (a replacement box when none has), lines broken at blanks and
// between CJK characters but never before a closing mark (、。」）…) nor after an opening one
// (「（), a word longer than the box where it must; then the box's overflow mode and alignment
// applied. The settings' pixel scale multiplies every size and the
// box, so the layout is in screen pixels. Sizes above FontLibrary::maxPixelSize are drawn at that
// size; text below one pixel (<size=0%>) takes no room.
class TextLayoutBuilder {
public:
    // With auto sizing on, laid out at FitSize.
    static TextLayout Build(std::string_view richText, const TextSettings& settings);
    // The size auto sizing picks for the text in the settings' box (see TextSettings::autoSize).
    static float FitSize(std::string_view richText, const TextSettings& settings);
};

}  // namespace Velmora::Engine
