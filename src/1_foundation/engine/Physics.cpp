/*
 * Finds what a ray hits by testing the active 3D colliders one after another, so a query costs
 * time in proportion to their number. The layer mask is checked before a collider does its own
 * intersection test. Raycast keeps the best hit as it goes, RaycastAll gathers and sorts, and
 * RaycastFromCamera turns a screen point into a ray and hands over to RaycastAll.
 */
#include "1_foundation/engine/Physics.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Collider.h"
#include "1_foundation/engine/GameObject.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

struct PhysicsState {
    bool autoSyncTransforms = true;
};

PhysicsState& State() {
    static PhysicsState state;
    return state;
}

}  // namespace

bool Physics::InLayerMask(int layer, std::uint32_t layerMask) {
    // A shift by a negative amount or by 32 and more is undefined, so the range is checked first.
    // Layer 3 tests bit value 8: mask 0b1010 takes it, 0b0101 does not.
    if (layer < 0 || layer > 31) return false;
    return (layerMask & (1u << static_cast<unsigned>(layer))) != 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    // The negated comparisons let NaN fail too, along with a negative distance or a zero
    // direction.
    if (!(maxDistance >= 0.0f) || !(ray.direction.SqrMagnitude() > 0.0f)) return false;
    bool found = false;
    RaycastHit best;
    for (Collider* collider : Collider::ActiveColliders()) {
        if (!InLayerMask(collider->gameObject().Layer(), layerMask)) continue;
        RaycastHit candidate;
        if (!collider->Raycast(ray, maxDistance, candidate)) continue;
        // At equal distances the lower Sequence wins, so the result does not depend on the order
        // in which the colliders are visited.
        if (!found || candidate.distance < best.distance ||
            (candidate.distance == best.distance && collider->Sequence() < best.collider->Sequence())) {
            best = candidate;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

std::size_t Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance,
                                std::uint32_t layerMask) {
    hits.clear();
    if (!(maxDistance >= 0.0f) || !(ray.direction.SqrMagnitude() > 0.0f)) return 0;
    for (Collider* collider : Collider::ActiveColliders()) {
        if (!InLayerMask(collider->gameObject().Layer(), layerMask)) continue;
        RaycastHit hit;
        if (collider->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // std::sort is not stable, so ties need this second key to come out the same each time.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->Sequence() < b.collider->Sequence();
    });
    return hits.size();
}

std::size_t Physics::RaycastFromCamera(const Camera& camera, Vector2 screenPoint,
                                       std::vector<RaycastHit>& hits, std::uint32_t layerMask) {
    hits.clear();
    const CameraProjection p = camera.Projection();
    if (!p.ContainsScreenPoint(screenPoint)) return 0;
    const Ray ray = p.ScreenPointToRay(screenPoint);
    // A layer must be in both masks: 0b0110 with a culling mask of 0b0011 leaves layer 1 alone.
    return RaycastAll(ray, hits, p.DistanceToFarPlane(ray), layerMask & camera.cullingMask);
}

bool Physics::AutoSyncTransforms() {
    return State().autoSyncTransforms;
}

void Physics::SetAutoSyncTransforms(bool autoSync) {
    State().autoSyncTransforms = autoSync;
}

void Physics::Reset() {
    State() = PhysicsState{};
}

}  // namespace Velmora::Engine
