#pragma once

#include "1_foundation/engine/Collider.h"
#include "1_foundation/engine/Ray.h"
#include "1_foundation/engine/RaycastHit.h"
#include "1_foundation/engine/Vector3.h"

#include <cstdint>

namespace Velmora::Engine {

// A box of `size` about `center`, in the object's axes: it turns and stretches with the object.
// The last cast is kept: the pointer casts the same ray through every box each frame, and a box
// that did not move (nothing from it up to the root, see Transform::ChainStamp) answers the same.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
public:
    Vector3 center;
    Vector3 size = Vector3::One();

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) override;
    void Read(FieldReader& fields) override;

private:
    bool Cast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    // The last cast's question and answer (the hit without its collider).
    struct KeptCast {
        Ray ray;
        float maxDistance = 0.0f;
        Vector3 center;
        Vector3 size;
        std::uint64_t stamp = 0;
        bool hit = false;
        RaycastHit found;
    };
    KeptCast kept_;
};

}  // namespace Velmora::Engine
