#pragma once

#include "1_foundation/engine/Image.h"
#include "1_foundation/engine/TextLayout.h"
#include "1_foundation/engine/TextSettings.h"
#include "1_foundation/engine/Vector2.h"

#include <string_view>

namespace Velmora::Engine {

// Lays out and rasterises rich text for the renderers, with the fonts of content/fonts/Fonts.json
// and their fallbacks (see RichText for the markup, TextLayoutBuilder for the layout rules).
class TextEngine {
public:
    // The size the text takes once laid out in its settings' box.
    static Vector2 Measure(std::string_view richText, const TextSettings& settings);
    // The box the text needs in its settings' style, at scale 1 and in whole pixels: one line as long
    // as it runs, or wrapped at `maxWidth` (and that wide) when the line would be longer.
    static Vector2 MeasureFitted(std::string_view richText, TextSettings settings, float maxWidth);
    // How wide the text runs on one line, never wrapped, in its settings' style at scale 1 and in
    // whole pixels: what a label needs to show whole.
    static float LineWidth(std::string_view richText, TextSettings settings);
    // The text drawn into an image of its measured size (straight RGBA, transparent background),
    // its inline icons included (see TextIcons).
    static Image Render(std::string_view richText, const TextSettings& settings);
    // The laid-out lines, glyph runs and sprite placeholders that Render draws.
    static TextLayout Layout(std::string_view richText, const TextSettings& settings);

    // Closes the fonts and forgets the font table, so the next call reads it again.
    static void Reset();
};

}  // namespace Velmora::Engine
