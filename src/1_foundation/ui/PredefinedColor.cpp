/*
 * Chooses at each call between the fixed colour and the palette entry, and can force the result to
 * full opacity.
 */
#include "1_foundation/ui/PredefinedColor.h"

#include "1_foundation/ui/ColorPalette.h"

namespace Velmora::UI {

Engine::Color PredefinedColor::Color() const {
    return colorNotFromConfig ? nonConfigColor : ColorPalette::GetByName(colorName);
}

Engine::Color PredefinedColor::ColorWithoutAlpha() const {
    Engine::Color c = Color();
    c.a = 1.0f;
    return c;
}

}  // namespace Velmora::UI
