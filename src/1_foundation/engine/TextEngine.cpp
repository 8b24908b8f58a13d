/*
 * Front door to text layout and drawing: measuring and rendering both go through Layout, so a
 * measured size and the drawn picture follow the same rules. The two helpers that take their
 * settings by value change their own copy to drop the box and the scale before measuring.
 */
#include "1_foundation/engine/TextEngine.h"

#include "1_foundation/engine/FontLibrary.h"
#include "1_foundation/engine/GlyphRasterizer.h"
#include "1_foundation/engine/TextIcons.h"
#include "1_foundation/engine/TextLayoutBuilder.h"

#include <cmath>

namespace Velmora::Engine {

Vector2 TextEngine::Measure(std::string_view richText, const TextSettings& settings) {
    return Layout(richText, settings).size;
}

Vector2 TextEngine::MeasureFitted(std::string_view richText, TextSettings settings, float maxWidth) {
    // A width and height of 0 mean no box, so the first pass gives the unwrapped size.
    settings.width = 0.0f;
    settings.height = 0.0f;
    settings.pixelScale = 1.0f;
    Vector2 size = Measure(richText, settings);
    if (size.x > maxWidth) {
        settings.width = maxWidth;
        settings.wrap = true;
        size = Measure(richText, settings);
        // The wrapped lines may all be narrower, yet the box reports the full limit: text 300 wide
        // with a limit of 200 gives 200.
        size.x = maxWidth;
    }
    return {std::ceil(size.x), std::ceil(size.y)};
}

float TextEngine::LineWidth(std::string_view richText, TextSettings settings) {
    settings.width = 0.0f;
    settings.height = 0.0f;
    settings.pixelScale = 1.0f;
    return std::ceil(Measure(richText, settings).x);
}

Image TextEngine::Render(std::string_view richText, const TextSettings& settings) {
    const TextLayout layout = Layout(richText, settings);
    Image picture = GlyphRasterizer::Rasterize(layout);
    // Icons go on after the glyphs, from the same layout, so they land in the squares reserved
    // between them.
    TextIcons::Draw(picture, layout, settings.iconFolder);
    return picture;
}

TextLayout TextEngine::Layout(std::string_view richText, const TextSettings& settings) {
    return TextLayoutBuilder::Build(richText, settings);
}

void TextEngine::Reset() {
    FontLibrary::Reset();
}

}  // namespace Velmora::Engine
