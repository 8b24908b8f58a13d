/*
 * Tests whether a world point lies in a rectangle by mapping it into the collider's own axes and
 * comparing it with half the size, edges included.
 */
#include "1_foundation/engine/BoxCollider2D.h"

#include "1_foundation/engine/FieldReader.h"

#include <cmath>

namespace Velmora::Engine {

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    const PlanePlacement p = Placement();
    // A zero scale flattens the rectangle, so no point counts as inside.
    if (p.scale.x == 0.0f || p.scale.y == 0.0f) return false;
    const Vector2 local = p.ToLocal(worldPoint);
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

void BoxCollider2D::Read(FieldReader& fields) {
    Collider2D::Read(fields);
    if (fields.Read("size", size) && (size.x < 0.0f || size.y < 0.0f)) {
        fields.Report("field \"size\" cannot be negative");
        size = {std::abs(size.x), std::abs(size.y)};
    }
}

}  // namespace Velmora::Engine
