#pragma once

namespace Velmora {

// A rectangle in world units: its corner x, y and its size.
struct FloatRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const FloatRect&) const = default;

    template <class V>
    void Visit(V& _v) {
        _v("x", x);
        _v("y", y);
        _v("width", width);
        _v("height", height);
    }
};

}  // namespace Velmora
