#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RenderTexture.h"

#include <memory>

namespace Velmora::Engine {
class Camera;
}

namespace Velmora::Rendering {

// Keeps its camera drawing into a render texture of the screen's size: it makes one when the
// camera has none (or adopts the camera's), and resizes it whenever the screen changes size.
class DynamicRenderTexture : public Engine::ComponentOf<DynamicRenderTexture> {
public:
    std::shared_ptr<Engine::RenderTexture> renderTexture;

    DynamicRenderTexture() = default;
    // A copy makes its own texture.
    DynamicRenderTexture(const DynamicRenderTexture& _other) : ComponentOf(_other) {}

    Engine::Camera* HoldingCamera();
    // One step: resizes the texture to the screen when they differ.
    void FollowScreen();

protected:
    void Start() override;
    void Update() override { FollowScreen(); }

private:
    Engine::ObjectHandle<Engine::Camera> holdingCamera;
};

}  // namespace Velmora::Rendering
