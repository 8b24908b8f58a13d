/*
 * Joins the steps of text drawing: build a layout, rasterise its glyphs, then draw icons over
 * them. Measuring and rendering use the same layout, so their sizes agree, but each call lays the
 * text out afresh.
 */
#include "engine/TextEngine.h"

#include "engine/FontLibrary.h"
#include "engine/GlyphRasterizer.h"
#include "engine/TextIcons.h"
#include "engine/TextLayoutBuilder.h"

namespace Velmora::Engine {

Vector2 TextEngine::Measure(std::string_view richText, const TextSettings& settings) {
    return Layout(richText, settings).size;
}

Image TextEngine::Render(std::string_view richText, const TextSettings& settings) {
    const TextLayout layout = Layout(richText, settings);
    Image picture = GlyphRasterizer::Rasterize(layout);
    // Needs the finished glyph picture, as it draws into it.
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
