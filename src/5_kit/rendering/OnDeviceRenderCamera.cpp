/*
 * Keeps one render texture for the whole program, sized as a fraction of the screen, and points
 * the camera on its object at it on Start. The texture is made on first request, and a new ratio
 * resizes it in place, so cameras already using it stay attached. The screen's size is read only
 * at those two moments.
 */
#include "5_kit/rendering/OnDeviceRenderCamera.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Screen.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Rendering {

namespace {

struct SharedTarget {
    std::shared_ptr<Engine::RenderTexture> texture;
    float ratio = 1.0f;
};

SharedTarget& Shared() {
    static SharedTarget shared;
    return shared;
}

int ScaledSide(int _side, float _ratio) {
    const int scaled = static_cast<int>(std::floor(static_cast<float>(_side) * _ratio));
    // A side of 101 at ratio 0.5 gives 50, and a ratio of 0 still gives 1.
    return std::clamp(scaled, 1, Engine::RenderTexture::maxSide);
}

}  // namespace

std::shared_ptr<Engine::RenderTexture> OnDeviceRenderCamera::RenderTexture() {
    SharedTarget& shared = Shared();
    if (!shared.texture)
        shared.texture =
            std::make_shared<Engine::RenderTexture>(ScaledSide(Engine::Screen::Width(), shared.ratio),
                                                    ScaledSide(Engine::Screen::Height(), shared.ratio));
    return shared.texture;
}

float OnDeviceRenderCamera::RenderRatio() {
    return Shared().ratio;
}

void OnDeviceRenderCamera::SetRenderRatio(float _ratio) {
    SharedTarget& shared = Shared();
    if (_ratio == shared.ratio) return;
    shared.ratio = _ratio;
    if (shared.texture)
        shared.texture->Resize(ScaledSide(Engine::Screen::Width(), _ratio),
                               ScaledSide(Engine::Screen::Height(), _ratio));
}

void OnDeviceRenderCamera::Reset() {
    // Also returns the ratio to 1. Cameras set up earlier are not moved to the texture that the
    // next request makes.
    Shared() = {};
}

void OnDeviceRenderCamera::Start() {
    if (Engine::Camera* camera = gameObject().GetComponent<Engine::Camera>())
        camera->targetTexture = RenderTexture();
}

}  // namespace Velmora::Rendering
