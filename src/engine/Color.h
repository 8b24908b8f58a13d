#pragma once

#include <algorithm>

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
