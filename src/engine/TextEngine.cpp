#include "engine/TextEngine.h"

namespace Velmora::Engine {

Vector2 TextEngine::Measure(std::string_view richText, const TextSettings& settings) {
    (void)richText;
    (void)settings;
    return {};
}

Image TextEngine::Render(std::string_view richText, const TextSettings& settings) {
    (void)richText;
    (void)settings;
    return {};
}

}  // namespace Velmora::Engine
