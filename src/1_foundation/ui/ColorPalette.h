#pragma once

#include "1_foundation/ui/IColorPalette.h"

#include <string_view>

namespace Velmora::UI {

// The registered palette the widgets resolve colour names through. Without one (a screen tried
// alone) every name gives ART's accent colour, the game's primary colour.
class ColorPalette {
public:
    static constexpr std::string_view PRIMARY = "PrimaryColor";
    static constexpr std::string_view DEFAULT_NEUTRAL = "DefaultNeutral";
    static constexpr std::string_view DEFAULT_POSITIVE = "DefaultPositive";
    static constexpr std::string_view DEFAULT_DANGER = "DefaultDanger";
    static constexpr std::string_view DEFAULT_WARNING = "DefaultWarning";
    static constexpr std::string_view DEFAULT_TRANSPARENT = "DefaultTransparent";
    static constexpr std::string_view ENEMY_DEFAULT = "EnemyColorDefault";
    static constexpr std::string_view PLAYER_DEFAULT = "PlayerColorDefault";

    static Engine::Color GetByName(std::string_view name);
    // What every name gives without a palette: ART's accent colour.
    static Engine::Color Fallback() { return {0x3D / 255.0f, 0xA5 / 255.0f, 1.0f, 1.0f}; }
    // The palette must outlive its registration.
    static void Set(const IColorPalette* palette);
    static const IColorPalette* Get();
};

}  // namespace Velmora::UI
