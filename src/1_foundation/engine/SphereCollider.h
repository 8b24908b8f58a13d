#pragma once

#include "1_foundation/engine/Collider.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

// A ball of `radius` about `center` (in the object's axes); the largest of the object's scales
// stretches the radius, so the ball stays round.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
public:
    Vector3 center;
    float radius = 0.5f;

    // The centre and radius in the world.
    Vector3 WorldCenter() const;
    float WorldRadius() const;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    void Read(FieldReader& fields) override;
};

}  // namespace Velmora::Engine
