/*
 * Answers ray and point queries by walking the active 2D colliders, filtering them by layer with
 * the same rule as the 3D queries. Ray queries reduce to one crossing of the collider's constant-z
 * plane followed by a point-in-shape test, both done in Cross. Nearer is the one ordering that the
 * single and the collecting ray query share, so the first entry of the full list is the hit the
 * single query returns. Point queries have no distance and order by Sequence alone.
 */
#include "1_foundation/engine/Physics2D.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Collider2D.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Physics.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

struct Physics2DState {
    bool autoSyncTransforms = true;
};

Physics2DState& State() {
    static Physics2DState state;
    return state;
}

// Where the ray crosses the collider's plane inside its shape, if it does within maxDistance.
bool Cross(Collider2D& collider, const Ray& ray, float maxDistance, RaycastHit2D& hit) {
    // A ray with no z movement would divide by zero below; it counts as a miss even when it lies
    // in the plane itself.
    if (ray.direction.z == 0.0f) return false;
    // Solves origin.z + t * direction.z = depth. From z = -10 with a direction z of 2, a collider
    // at depth 0 gives t = 5.
    const float t = (collider.Depth() - ray.origin.z) / ray.direction.z;
    // A negative t puts the plane behind the origin. The negated test also turns away NaN, while
    // an infinite maxDistance leaves t unbounded.
    if (!(t >= 0.0f) || t > maxDistance) return false;
    const Vector3 point = ray.GetPoint(t);
    if (!collider.OverlapPoint({point.x, point.y})) return false;
    // The hit is filled in only after the last test has passed, so a miss leaves it as it was.
    hit.collider = &collider;
    hit.point = point;
    hit.distance = t;
    return true;
}

// Both hits must have a collider, since ties read its Sequence. The result is a strict ordering,
// as std::sort requires.
bool Nearer(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->Sequence() < b.collider->Sequence();
}

bool Takes(const Collider2D& collider, std::uint32_t layerMask) {
    return Physics::InLayerMask(collider.gameObject().Layer(), layerMask);
}

}  // namespace

bool Physics2D::GetRayIntersection(const Ray& ray, RaycastHit2D& hit, float maxDistance,
                                   std::uint32_t layerMask) {
    if (!(maxDistance >= 0.0f)) return false;
    bool found = false;
    RaycastHit2D best;
    for (Collider2D* collider : Collider2D::ActiveColliders()) {
        RaycastHit2D candidate;
        // The cheap layer test comes first, and `candidate` is compared only once Cross has filled
        // it.
        if (!Takes(*collider, layerMask) || !Cross(*collider, ray, maxDistance, candidate)) continue;
        if (!found || Nearer(candidate, best)) {
            best = candidate;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

std::size_t Physics2D::GetRayIntersectionAll(const Ray& ray, std::vector<RaycastHit2D>& hits,
                                             float maxDistance, std::uint32_t layerMask) {
    hits.clear();
    if (!(maxDistance >= 0.0f)) return 0;
    for (Collider2D* collider : Collider2D::ActiveColliders()) {
        RaycastHit2D hit;
        if (Takes(*collider, layerMask) && Cross(*collider, ray, maxDistance, hit)) hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), Nearer);
    return hits.size();
}

std::size_t Physics2D::RaycastFromCamera(const Camera& camera, Vector2 screenPoint,
                                         std::vector<RaycastHit2D>& hits, std::uint32_t layerMask) {
    hits.clear();
    const CameraProjection p = camera.Projection();
    if (!p.ContainsScreenPoint(screenPoint)) return 0;
    const Ray ray = p.ScreenPointToRay(screenPoint);
    // The far plane bounds the ray, and the camera's culling mask narrows the caller's mask before
    // any collider is looked at.
    return GetRayIntersectionAll(ray, hits, p.DistanceToFarPlane(ray), layerMask & camera.cullingMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    Collider2D* first = nullptr;
    for (Collider2D* collider : Collider2D::ActiveColliders()) {
        if (!Takes(*collider, layerMask) || !collider->OverlapPoint(point)) continue;
        // The walk goes on after a match, because a collider met later may still have a lower
        // Sequence.
        if (first == nullptr || collider->Sequence() < first->Sequence()) first = collider;
    }
    return first;
}

std::size_t Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& found,
                                       std::uint32_t layerMask) {
    found.clear();
    for (Collider2D* collider : Collider2D::ActiveColliders()) {
        if (Takes(*collider, layerMask) && collider->OverlapPoint(point)) found.push_back(collider);
    }
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->Sequence() < b->Sequence(); });
    return found.size();
}

bool Physics2D::AutoSyncTransforms() {
    return State().autoSyncTransforms;
}

void Physics2D::SetAutoSyncTransforms(bool autoSync) {
    State().autoSyncTransforms = autoSync;
}

void Physics2D::Reset() {
    State() = Physics2DState{};
}

}  // namespace Velmora::Engine
