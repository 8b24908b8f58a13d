#pragma once

#include "1_foundation/engine/RaycastResult.h"

#include <vector>

namespace Velmora::Engine {

class Camera;
class PointerEventData;

// Something the event system casts pointers through: a canvas's graphics, or the scene's
// colliders seen from a camera. Registered with the event system while it works
// (EventSystem::AddRaycaster).
class IEventRaycaster {
public:
    virtual ~IEventRaycaster() = default;

    // Appends what lies under the pointer to `results`.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera the pointer is cast from, or nothing for screen overlays.
    virtual const Camera* EventCamera() const = 0;
    // Raycasters with a higher sort priority come first (screen overlays above all).
    virtual int SortOrderPriority() const { return 0; }
    virtual int RenderOrderPriority() const { return 0; }
};

}  // namespace Velmora::Engine
