#pragma once

#include "engine/Image.h"
#include "engine/TextSettings.h"
#include "engine/Vector2.h"

#include <string_view>

namespace Velmora::Engine {

// Lays out and rasterises rich text for the renderers. (The font layer fills this in; until then
// it measures nothing and draws nothing.)
class TextEngine {
public:
    // The size the text takes once laid out in its settings' box.
    static Vector2 Measure(std::string_view richText, const TextSettings& settings);
    // The text drawn into an image of its measured size (straight RGBA, transparent background).
    static Image Render(std::string_view richText, const TextSettings& settings);
};

}  // namespace Velmora::Engine
