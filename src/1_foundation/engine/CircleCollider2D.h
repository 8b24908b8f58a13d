#pragma once

#include "1_foundation/engine/Collider2D.h"

namespace Velmora::Engine {

// A disc of `radius` about the collider's offset; the larger of the object's X and Y scales
// stretches the radius, so the disc stays round.
class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;

    // The radius in world units.
    float WorldRadius() const;
    bool OverlapPoint(Vector2 worldPoint) const override;
    void Read(FieldReader& fields) override;
};

}  // namespace Velmora::Engine
