/*
 * Measures a disc in the world plane, tests points against it and reads its radius from a layout.
 */
#include "1_foundation/engine/CircleCollider2D.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

float CircleCollider2D::WorldRadius() const {
    const Vector3 scale = transform().LossyScale();
    return radius * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const PlanePlacement p = Placement();
    // The larger scale alone would miss a flat shape: scales 0 and 3 with radius 0.5 would still
    // give 1.5.
    if (p.scale.x == 0.0f || p.scale.y == 0.0f) return false;
    const float r = radius * std::max(std::abs(p.scale.x), std::abs(p.scale.y));
    const Vector2 d = worldPoint - p.center;
    return d.x * d.x + d.y * d.y <= r * r;
}

void CircleCollider2D::Read(FieldReader& fields) {
    Collider2D::Read(fields);
    // A negative radius is reported and its sign dropped, so -2 loads as 2.
    if (fields.Read("radius", radius) && radius < 0.0f) {
        fields.Report("field \"radius\" cannot be negative");
        radius = -radius;
    }
}

}  // namespace Velmora::Engine
