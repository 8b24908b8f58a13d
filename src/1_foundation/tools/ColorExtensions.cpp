/*
 * Derives new colours channel by channel and leaves the colour passed in unchanged.
 */
#include "1_foundation/tools/ColorExtensions.h"

namespace Velmora::Tools {

Engine::Color ColorExtensions::EWithAlpha(const Engine::Color& color, float newAlpha) {
    return {color.r, color.g, color.b, newAlpha};
}

Engine::Color ColorExtensions::EWithAlphaInt(const Engine::Color& color, int newAlpha) {
    return {color.r, color.g, color.b, static_cast<float>(newAlpha) / 255.0f};
}

Engine::Color ColorExtensions::EDarken(const Engine::Color& color, float amount, float alpha) {
    // An amount of 0.25 keeps 0.75 of each channel, so 0.8 becomes 0.6.
    const float keep = 1.0f - amount;
    return {color.r * keep, color.g * keep, color.b * keep, alpha == -1.0f ? color.a : alpha};
}

Engine::Color ColorExtensions::ELighten(const Engine::Color& color, float amount, float alpha) {
    // Adds a share of the distance left to 1: with amount 0.5, a channel of 0.2 becomes 0.6, and
    // amount 1 gives white.
    return {color.r + (1.0f - color.r) * amount, color.g + (1.0f - color.g) * amount,
            color.b + (1.0f - color.b) * amount, alpha == -1.0f ? color.a : alpha};
}

Engine::Color ColorExtensions::EGrayscale(const Engine::Color& color) {
    // The weights add up to 1, so a grey keeps its brightness apart from rounding.
    const float luminance = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {luminance, luminance, luminance, color.a};
}

}  // namespace Velmora::Tools
