/*
 * Finds where a ray enters a ball by solving a quadratic against the centre and radius that
 * WorldCenter and WorldRadius work out from the transform on each call.
 */
#include "1_foundation/engine/SphereCollider.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Engine {

Vector3 SphereCollider::WorldCenter() const {
    return transform().TransformPoint(center);
}

float SphereCollider::WorldRadius() const {
    // The absolute values keep a mirrored object's radius positive: radius 0.5 under scale (1, -3,
    // 2) gives 1.5.
    const Vector3 s = transform().LossyScale();
    return radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const float r = WorldRadius();
    // Written as a negation so that a NaN radius is refused along with zero, which the normal
    // below divides by.
    if (!(r > 0.0f)) return false;
    const Vector3 c = WorldCenter();
    const Vector3 oc = ray.origin - c;
    const float b = Vector3::Dot(oc, ray.direction);
    const float outside = oc.SqrMagnitude() - r * r;
    if (outside <= 0.0f) return false;  // the ray starts inside
    if (b > 0.0f) return false;         // and points away
    // This form of the quadratic takes a direction of unit length. From 5 units before a ball of
    // radius 1, b is -5 and outside 24, so the discriminant is 1 and t is 4.
    const float discriminant = b * b - outside;
    if (discriminant < 0.0f) return false;
    const float t = -b - std::sqrt(discriminant);
    if (!(t >= 0.0f) || t > maxDistance) return false;
    hit.collider = this;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c) * (1.0f / r);
    return true;
}

void SphereCollider::Read(FieldReader& fields) {
    fields.Read("center", center);
    if (fields.Read("radius", radius) && radius < 0.0f) {
        fields.Report("field \"radius\" cannot be negative");
        radius = -radius;
    }
}

}  // namespace Velmora::Engine
