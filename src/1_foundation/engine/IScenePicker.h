#pragma once

#include "1_foundation/engine/Vector2.h"
#include "1_foundation/engine/Vector3.h"

#include <cstdint>
#include <vector>

namespace Velmora::Engine {

class Camera;
class GameObject;

// One scene object under a screen point, as the scene's colliders report it.
struct ScenePick {
    GameObject* object = nullptr;
    float distance = 0.0f;
    Vector3 point;
};

// What a PhysicsRaycaster casts through: the scene's colliders seen from a camera. The physics
// layer plugs its camera ray cast in here (PhysicsRaycaster::SetPicker).
class IScenePicker {
public:
    virtual ~IScenePicker() = default;
    // Every object on the masked layers under the screen point, nearest first, into `out`.
    virtual void PickAll(const Camera& camera, Vector2 screen, std::uint32_t layerMask,
                         std::vector<ScenePick>& out) = 0;
};

}  // namespace Velmora::Engine
