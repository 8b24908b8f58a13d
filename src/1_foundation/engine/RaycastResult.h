#pragma once

#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

namespace Velmora::Engine {

class IEventRaycaster;

// One thing under a pointer: the object hit, the raycaster that found it and what orders it
// among the other hits (see EventSystem::RaycastAll).
struct RaycastResult {
    ObjectHandle<GameObject> gameObject;
    const IEventRaycaster* module = nullptr;  // valid for the frame it was cast in
    float distance = 0.0f;                    // from the raycaster's camera (0 for overlays)
    int index = 0;                            // place in its raycaster's own list
    int depth = 0;                            // drawing order inside a canvas, later on top
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return module != nullptr && gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace Velmora::Engine
