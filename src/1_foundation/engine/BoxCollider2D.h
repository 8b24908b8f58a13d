#pragma once

#include "1_foundation/engine/Collider2D.h"

namespace Velmora::Engine {

// A rectangle of `size` about the collider's offset, in the object's axes.
class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    Vector2 size{1.0f, 1.0f};

    bool OverlapPoint(Vector2 worldPoint) const override;
    void Read(FieldReader& fields) override;
};

}  // namespace Velmora::Engine
