/*
 * Keeps four side margins, sums them per axis, and passes each by reference with its name to a
 * visitor, which may overwrite it.
 */
#pragma once

namespace Velmora {

// Margins around a zone, as floats.
struct Padding {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }

    template <class V>
    void Visit(V& _v) {
        _v("top", top);
        _v("right", right);
        _v("bottom", bottom);
        _v("left", left);
    }
};

}  // namespace Velmora
