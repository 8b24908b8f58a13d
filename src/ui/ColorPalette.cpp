/*
 * Answers colour lookups by name from one registered palette, held as a plain pointer that is not
 * owned. Setting null returns lookups to the fallback.
 */
#include "ui/ColorPalette.h"

namespace Velmora::UI {

namespace {
const IColorPalette*& Registered() {
    static const IColorPalette* palette = nullptr;
    return palette;
}
}  // namespace

Engine::Color ColorPalette::GetByName(std::string_view name) {
    if (const IColorPalette* palette = Registered()) return palette->GetByName(name);
    // Without a palette every name gives this same opaque colour; 0x3D / 255 is about 0.24.
    return {0x3D / 255.0f, 0xA5 / 255.0f, 1.0f, 1.0f};
}

void ColorPalette::Set(const IColorPalette* palette) {
    Registered() = palette;
}

const IColorPalette* ColorPalette::Get() {
    return Registered();
}

}  // namespace Velmora::UI
