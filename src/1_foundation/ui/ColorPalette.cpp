/*
 * Resolves colour names through one registered palette that it does not own, falling back to a
 * fixed colour while none is set.
 */
#include "1_foundation/ui/ColorPalette.h"

namespace Velmora::UI {

namespace {
// Returns a reference to the pointer, so Set can assign through it; passing null there brings the
// fallback back.
const IColorPalette*& Registered() {
    static const IColorPalette* palette = nullptr;
    return palette;
}
}  // namespace

Engine::Color ColorPalette::GetByName(std::string_view name) {
    if (const IColorPalette* palette = Registered()) return palette->GetByName(name);
    return Fallback();
}

void ColorPalette::Set(const IColorPalette* palette) {
    Registered() = palette;
}

const IColorPalette* ColorPalette::Get() {
    return Registered();
}

}  // namespace Velmora::UI
