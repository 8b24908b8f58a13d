/*
 * Casts rays against an oriented box by moving the ray into the object's axes and intersecting the
 * three pairs of parallel faces. The public cast first compares the question with the kept one and
 * recomputes only when the ray, the distance, the box or the transform's stamp differs. Misses are
 * kept as well as hits.
 */
#include "1_foundation/engine/BoxCollider.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Transform.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Velmora::Engine {

namespace {

// Lets the cast loop over axes by number and also write through the result.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

}  // namespace

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    const std::uint64_t stamp = transform().ChainStamp();
    // `center` and `size` are public and can change without notice, so they are compared by value;
    // the stamp covers only the transforms. Anything new that Cast depends on must join this test.
    if (kept_.stamp != stamp || !(kept_.ray.origin == ray.origin) ||
        !(kept_.ray.direction == ray.direction) || !(kept_.maxDistance == maxDistance) ||
        !(kept_.center == center) || !(kept_.size == size)) {
        kept_.ray = ray;
        kept_.maxDistance = maxDistance;
        kept_.center = center;
        kept_.size = size;
        kept_.stamp = stamp;
        kept_.hit = Cast(ray, maxDistance, kept_.found);
    }
    if (!kept_.hit) return false;
    hit = kept_.found;
    // Cast fills in distance, point and normal; the collider is added here. On a miss the caller's
    // `hit` stays untouched.
    hit.collider = this;
    return true;
}

bool BoxCollider::Cast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Transform& t = transform();
    Vector3 scale = t.LossyScale();
    // A flattened object has no inverse mapping, and the normal below divides by the scale.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return false;
    // In the object's axes the box is aligned; the mapping is affine, so distances along the
    // ray keep their parameter there.
    Vector3 origin = t.InverseTransformPoint(ray.origin);
    // Left unnormalized so that distances stay those of the world ray. At scale 2, a unit box and
    // a ray from x = -5 give origin -2.5 and direction 0.5: (-0.5 + 2.5) / 0.5 = 4, the world
    // distance to the face at -1.
    Vector3 direction = t.InverseTransformPoint(ray.origin + ray.direction) - origin;
    Vector3 lower = center - size * 0.5f;
    Vector3 upper = center + size * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = Axis(origin, axis);
        const float d = Axis(direction, axis);
        const float lo = Axis(lower, axis);
        const float hi = Axis(upper, axis);
        if (lo > hi) return false;
        // A ray parallel to these faces never crosses them, so it only has to lie between them;
        // dividing by zero is avoided.
        if (d == 0.0f) {
            if (o < lo || o > hi) return false;
            continue;
        }
        float entry = (lo - o) / d;
        float leave = (hi - o) / d;
        float sign = -1.0f;  // entering through the lower face: the normal points down the axis
        if (entry > leave) {
            std::swap(entry, leave);
            sign = 1.0f;
        }
        // The ray is inside the box from the latest entry to the earliest exit. On a tie the
        // earlier axis keeps the normal.
        if (entry > enter) {
            enter = entry;
            enterAxis = axis;
            enterSign = sign;
        }
        if (leave < exit) exit = leave;
        if (enter > exit) return false;
    }
    // A ray that starts inside (or a box it never enters) is no hit.
    if (enterAxis < 0 || !(enter >= 0.0f) || enter > maxDistance) return false;
    Vector3 normal;
    // Dividing by the scale turns the normal round on a mirrored axis: sign -1 at scale -2 gives
    // +0.5. Normalized then removes the size.
    Axis(normal, enterAxis) = enterSign / Axis(scale, enterAxis);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.normal = (t.Rotation() * normal).Normalized();
    return true;
}

void BoxCollider::Read(FieldReader& fields) {
    fields.Read("center", center);
    // The sign is checked only if the field was read; a negative size is reported and then used as
    // its absolute value.
    if (fields.Read("size", size) && (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f)) {
        fields.Report("field \"size\" cannot be negative");
        size = {std::abs(size.x), std::abs(size.y), std::abs(size.z)};
    }
}

}  // namespace Velmora::Engine
