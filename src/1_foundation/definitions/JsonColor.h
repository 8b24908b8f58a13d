#pragma once

#include "1_foundation/engine/Color.h"

namespace Velmora {

// A colour as tuning records store it: {"r": 1, "g": 0.5, "b": 0, "a": 1}, channels from 0 to 1.
struct JsonColor {
    Engine::Color value;

    template <class V>
    void Visit(V& _v) {
        _v("r", value.r);
        _v("g", value.g);
        _v("b", value.b);
        _v("a", value.a);
    }
};

}  // namespace Velmora
