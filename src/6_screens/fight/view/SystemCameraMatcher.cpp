/*
 * Copies the current system camera's pose onto this object, looking the camera up on every call,
 * so a replaced camera is followed without rebinding.
 */
#include "6_screens/fight/view/SystemCameraMatcher.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/StellarSystemCamera.h"

namespace Velmora::Fight {

void SystemCameraMatcher::Match() {
    const Engine::Camera* camera = Tools::StellarSystemCamera::Current();
    if (camera == nullptr) return;
    transform().SetPosition(camera->transform().Position());
    transform().SetRotation(camera->transform().Rotation());
}

}  // namespace Velmora::Fight
