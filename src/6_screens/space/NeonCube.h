#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::Engine {
class Animator;
}

namespace Velmora::Exploration {

// The fuel container of the neon factory that stands at the sun of a normal system, in front of
// the space camera: shown full while the sun still has its fuel, drained by its "Flush" animation
// when the refuel panel takes it, and shown empty at once when the factory appears at a sun that
// was harvested before. It lives with the space scene's templates; the refuel panel reaches it
// through the space scene's middle-ground object.
class NeonCube : public Engine::ComponentOf<NeonCube> {
public:
    static constexpr const char* FLUSH_STATE = "Flush";
    static constexpr const char* FULL_STATE = "Full";
    static constexpr const char* FLUSH_TRIGGER = "StartFlush";

    static void Register();

    // Jumps to the end of the emptying animation.
    void SetAsEmptyInstantly();
    // Plays the emptying animation.
    void FlushNeoNCube();

protected:
    void OnEnable() override;

private:
    // The animation state machine among the cube's children, found on first use.
    Engine::Animator* FindAnimator();

    Engine::ObjectHandle<Engine::Animator> animator;
};

}  // namespace Velmora::Exploration
