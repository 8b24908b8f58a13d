#pragma once

#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

// A half-line in world space: where it starts and the (unit) direction it goes. What a camera
// casts through a screen point and what picking queries walk along.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.Normalized()) {}

    // The point `distance` units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Velmora::Engine
