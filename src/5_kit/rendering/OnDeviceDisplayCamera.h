#pragma once

#include "1_foundation/engine/CameraPostPass.h"
#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {
class Camera;
}

namespace Velmora::Rendering {

// Shows the picture OnDeviceRenderCamera's cameras drew into the shared render texture on its own
// camera's part of the screen, scaled to it: with the two, a scene drawn at a fraction of the
// screen's resolution fills the screen. What its own camera drew is replaced.
class OnDeviceDisplayCamera : public Engine::ComponentOf<OnDeviceDisplayCamera>,
                              public Engine::ICameraPostPass {
public:
    OnDeviceDisplayCamera() = default;
    OnDeviceDisplayCamera(const OnDeviceDisplayCamera& _other) : ComponentOf<OnDeviceDisplayCamera>(_other) {}
    ~OnDeviceDisplayCamera() override;

    static void Register();

    void Process(Engine::Image& _target, const Engine::RectInt& _area) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Camera* hostCamera = nullptr;
};

}  // namespace Velmora::Rendering
