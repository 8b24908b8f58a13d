#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Ray.h"
#include "1_foundation/engine/RaycastHit.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace Velmora::Engine {

// Base of the 3D colliders picking rays can hit. While active and enabled a collider is in the
// process-wide list the physics queries walk; it is placed by its object's transform as it is at
// the moment of the query, and found on its object's layer.
class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    // The first point where the ray enters the shape within `maxDistance`. A ray that starts
    // inside the shape does not hit it. A shape scaled flat on some axis is never hit.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) = 0;

    // The order colliders were enabled in: the stable tie-break of hits at one distance.
    std::uint64_t Sequence() const { return sequence_; }
    // Colliders active and enabled now, in no particular order.
    static std::span<Collider* const> ActiveColliders();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    std::uint64_t sequence_ = 0;
    std::ptrdiff_t slot_ = -1;
};

}  // namespace Velmora::Engine
