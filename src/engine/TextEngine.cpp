#include "engine/TextEngine.h"

#include "engine/FontLibrary.h"
#include "engine/GlyphRasterizer.h"
#include "engine/TextLayoutBuilder.h"

namespace Velmora::Engine {

Vector2 TextEngine::Measure(std::string_view richText, const TextSettings& settings) {
    return Layout(richText, settings).size;
}

Image TextEngine::Render(std::string_view richText, const TextSettings& settings) {
    return GlyphRasterizer::Rasterize(Layout(richText, settings));
}

TextLayout TextEngine::Layout(std::string_view richText, const TextSettings& settings) {
    return TextLayoutBuilder::Build(richText, settings);
}

void TextEngine::Reset() {
    FontLibrary::Reset();
}

}  // namespace Velmora::Engine
