#pragma once

#include "1_foundation/engine/Collider.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

// A box of `size` about `center`, in the object's axes: it turns and stretches with the object.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    void Read(FieldReader& fields) override;
};

}  // namespace Velmora::Engine
