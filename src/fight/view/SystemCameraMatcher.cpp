/*
 * Copies the current system camera's position and rotation onto this object at each Match call,
 * and leaves it in place without a camera.
 */
#include "fight/view/SystemCameraMatcher.h"

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "tools/StellarSystemCamera.h"

namespace Velmora::Fight {

void SystemCameraMatcher::Match() {
    const Engine::Camera* camera = Tools::StellarSystemCamera::Current();
    if (camera == nullptr) return;
    transform().SetPosition(camera->transform().Position());
    transform().SetRotation(camera->transform().Rotation());
}

}  // namespace Velmora::Fight
