/*
 * Gives the camera on the same object a texture of the screen's size in Start, or takes over the
 * one it already has, then compares sizes on each update. The camera and this component share
 * ownership of one texture, and without a camera nothing is created or resized.
 */
#include "5_kit/rendering/DynamicRenderTexture.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Screen.h"

#include <algorithm>

namespace Velmora::Rendering {

namespace {

int ScreenSide(int _side) {
    // A side of 0 becomes 1, so a texture is never asked for with an empty side.
    return std::clamp(_side, 1, Engine::RenderTexture::maxSide);
}

}  // namespace

Engine::Camera* DynamicRenderTexture::HoldingCamera() {
    if (!holdingCamera) {
        if (Engine::Camera* camera = gameObject().GetComponent<Engine::Camera>())
            holdingCamera = Engine::ObjectHandle<Engine::Camera>(*camera);
    }
    return holdingCamera.Get();
}

void DynamicRenderTexture::Start() {
    Engine::Camera* camera = HoldingCamera();
    if (camera == nullptr) return;
    if (!camera->targetTexture) {
        renderTexture = std::make_shared<Engine::RenderTexture>(ScreenSide(Engine::Screen::Width()),
                                                                ScreenSide(Engine::Screen::Height()));
        camera->targetTexture = renderTexture;
    } else {
        renderTexture = camera->targetTexture;
    }
}

void DynamicRenderTexture::FollowScreen() {
    if (!renderTexture) return;
    const int width = ScreenSide(Engine::Screen::Width());
    const int height = ScreenSide(Engine::Screen::Height());
    // Both sides are compared after clamping, so a screen beyond the maximum side does not cause a
    // resize on every update.
    if (renderTexture->Width() == width && renderTexture->Height() == height) return;
    renderTexture->Resize(width, height);
    if (Engine::Camera* camera = HoldingCamera()) camera->targetTexture = renderTexture;
}

}  // namespace Velmora::Rendering
