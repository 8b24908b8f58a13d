#pragma once

#include "1_foundation/engine/Color.h"

namespace Velmora::Tools {

// Tints derived from a colour: another alpha, darker, lighter or grey. Nothing is clamped, so an
// amount outside [0, 1] gives channels outside [0, 1].
class ColorExtensions {
public:
    static Engine::Color EWithAlpha(const Engine::Color& color, float newAlpha);
    // The alpha given on the 0..255 scale.
    static Engine::Color EWithAlphaInt(const Engine::Color& color, int newAlpha);
    // Each of r, g, b times (1 − amount); the alpha is kept when `alpha` is -1, else replaced.
    static Engine::Color EDarken(const Engine::Color& color, float amount, float alpha = -1.0f);
    // Each of r, g, b moved towards 1 by amount; the alpha as for EDarken.
    static Engine::Color ELighten(const Engine::Color& color, float amount, float alpha = -1.0f);
    // Luminance 0.3 r + 0.59 g + 0.11 b in every channel, alpha kept.
    static Engine::Color EGrayscale(const Engine::Color& color);
};

}  // namespace Velmora::Tools
