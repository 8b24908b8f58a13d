#pragma once

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

// An RGBA colour with float channels, normally in 0..1. Plain value: sprites, panels and text tints
// carry it, and tweens blend it channel by channel.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Blend from `from` to `to` by t, with t clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, std::clamp(t, 0.0f, 1.0f));
    }
    // Blend without clamping, so an overshooting ease may leave the segment.
    static Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // The relative luminance of the opaque colour (0 black to 1 white), and the contrast ratio of
    // two opaque colours (1 to 21), as the art direction measures text against what lies under it.
    static double RelativeLuminance(const Color& c) {
        const auto linear = [](float channel) {
            const double v = std::clamp(static_cast<double>(channel), 0.0, 1.0);
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    }
    static double ContrastRatio(const Color& x, const Color& y) {
        const double lx = RelativeLuminance(x);
        const double ly = RelativeLuminance(y);
        return (std::max(lx, ly) + 0.05) / (std::min(lx, ly) + 0.05);
    }

    friend Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend Color operator*(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Velmora::Engine
