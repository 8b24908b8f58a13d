#pragma once

#include "1_foundation/engine/Vector3Int.h"

namespace Velmora::Engine {

// An axis-aligned box in whole units, given by its lowest corner and its size.
struct BoundsInt {
    Vector3Int position;
    Vector3Int size;

    constexpr Vector3Int Min() const { return position; }
    constexpr Vector3Int Max() const {
        return {position.x + size.x, position.y + size.y, position.z + size.z};
    }
    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace Velmora::Engine
