#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora {

// A 3D vector as content stores it: {"x": 0, "y": 1, "z": 0}.
struct JsonVector3 {
    Engine::Vector3 value;

    template <class V>
    void Visit(V& _v) {
        _v("x", value.x);
        _v("y", value.y);
        _v("z", value.z);
    }
};

}  // namespace Velmora
