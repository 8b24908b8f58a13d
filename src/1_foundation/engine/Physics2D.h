#pragma once

#include "1_foundation/engine/Ray.h"
#include "1_foundation/engine/RaycastHit2D.h"
#include "1_foundation/engine/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Velmora::Engine {

class Camera;
class Collider2D;

// Point and ray queries against the 2D colliders (BoxCollider2D, CircleCollider2D) for picking.
// A 3D ray hits a 2D collider where it crosses the collider's plane inside its shape; a ray
// along a plane crosses it nowhere. Layer masks, ordering and transform synchronisation are as
// for Physics: nearest first, ties in enabling order, transforms read at the moment of the query.
class Physics2D {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest collider the ray crosses within `maxDistance`; false when there is none.
    static bool GetRayIntersection(const Ray& ray, RaycastHit2D& hit, float maxDistance = Infinity,
                                   std::uint32_t layerMask = AllLayers);
    // Every collider the ray crosses within `maxDistance`, nearest first, into `hits` (cleared
    // first, storage reused). Returns the count.
    static std::size_t GetRayIntersectionAll(const Ray& ray, std::vector<RaycastHit2D>& hits,
                                             float maxDistance = Infinity,
                                             std::uint32_t layerMask = AllLayers);
    // Every collider the camera's ray through a screen point crosses between its near and far
    // planes, on the layers both the camera and the mask take. A point outside the camera's
    // rectangle hits nothing.
    static std::size_t RaycastFromCamera(const Camera& camera, Vector2 screenPoint,
                                         std::vector<RaycastHit2D>& hits,
                                         std::uint32_t layerMask = AllLayers);

    // The first collider (in enabling order) containing the point in the XY plane, or nothing.
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers);
    // Every collider containing the point, in enabling order, into `found` (cleared first).
    static std::size_t OverlapPointAll(Vector2 point, std::vector<Collider2D*>& found,
                                       std::uint32_t layerMask = AllLayers);

    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool autoSync);
    static void SyncTransforms() {}
    static void Reset();
};

}  // namespace Velmora::Engine
