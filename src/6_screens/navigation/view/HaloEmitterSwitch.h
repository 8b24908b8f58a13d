#pragma once

#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/TweenHandle.h"

namespace Velmora::Engine {
class VectorShapeRenderer;
}

namespace Velmora::Navigation {

// A soft halo that fades in over half a second when its object is enabled and out when disabled.
class HaloEmitterSwitch : public Engine::ComponentOf<HaloEmitterSwitch> {
public:
    static constexpr float ANIMATION_DURATION = 0.5f;

    HaloEmitterSwitch() = default;
    HaloEmitterSwitch(const HaloEmitterSwitch& _other);

    Engine::Color haloColor{1.0f, 1.0f, 1.0f, 0.25f};
    float height = 2.0f;
    float width = 3.0f;

    void KillAnimation();
    Engine::VectorShapeRenderer* HaloEmitter() const { return haloEmitter; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::VectorShapeRenderer* haloEmitter = nullptr;
    Engine::TweenHandle haloAnimation;
};

}  // namespace Velmora::Navigation
