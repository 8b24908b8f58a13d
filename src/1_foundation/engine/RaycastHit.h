#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

class Collider;

// Where a ray met a 3D collider: the collider, the world point, the surface normal there and the
// distance along the ray from its origin.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

}  // namespace Velmora::Engine
