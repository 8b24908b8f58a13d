#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/RenderTexture.h"

#include <memory>

namespace Velmora::Rendering {

// Makes its camera draw into one render texture shared by the whole process, sized to the
// screen's resolution times a ratio: a scene drawn at a fraction of the screen's resolution.
class OnDeviceRenderCamera : public Engine::ComponentOf<OnDeviceRenderCamera> {
public:
    OnDeviceRenderCamera() = default;
    OnDeviceRenderCamera(const OnDeviceRenderCamera& _other) : ComponentOf(_other) {}

    // The shared texture, made on first use at the screen's size times the ratio.
    static std::shared_ptr<Engine::RenderTexture> RenderTexture();
    static float RenderRatio();
    // A new ratio resizes the shared texture when it exists.
    static void SetRenderRatio(float _ratio);
    // Forgets the texture and the ratio (tests).
    static void Reset();

protected:
    void Start() override;
};

}  // namespace Velmora::Rendering
