#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

class Collider2D;

// Where a ray crossed a 2D collider's plane inside its shape: the collider, the world point and
// the distance along the ray from its origin.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
};

}  // namespace Velmora::Engine
