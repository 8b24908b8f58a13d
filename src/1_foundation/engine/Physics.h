#pragma once

#include "1_foundation/engine/Ray.h"
#include "1_foundation/engine/RaycastHit.h"
#include "1_foundation/engine/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace Velmora::Engine {

class Camera;

// Ray casts against the 3D colliders (BoxCollider, SphereCollider) for picking. A layer mask has
// one bit per object layer (0 to 31); colliders on other layers, disabled or inactive ones are
// not hit. Hits come nearest first; hits at one distance in the order their colliders were
// enabled. Queries read the colliders' transforms as they are now, so nothing ever needs
// synchronising: SyncTransforms and the automatic-synchronisation switch are kept for callers
// that ask for them and change nothing.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The nearest hit within `maxDistance`; false (and `hit` untouched) when there is none.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = AllLayers);
    // Every hit within `maxDistance`, nearest first, into `hits` (cleared first; its storage is
    // reused, so per-frame picking allocates nothing once it has grown). Returns the count.
    static std::size_t RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = Infinity,
                                  std::uint32_t layerMask = AllLayers);
    // Every hit of the camera's ray through a screen point (pixels from the bottom-left corner),
    // from its near to its far plane, on the layers both the camera and the mask take. A point
    // outside the camera's rectangle hits nothing.
    static std::size_t RaycastFromCamera(const Camera& camera, Vector2 screenPoint,
                                         std::vector<RaycastHit>& hits, std::uint32_t layerMask = AllLayers);

    // Whether an object layer is one of the mask's; layers outside 0 to 31 are in no mask.
    static bool InLayerMask(int layer, std::uint32_t layerMask);

    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool autoSync);
    static void SyncTransforms() {}
    static void Reset();
};

}  // namespace Velmora::Engine
