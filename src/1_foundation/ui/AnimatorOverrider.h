#pragma once

#include "1_foundation/ui/AbstractOverrider.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/tools/OverridableProperties.h"

namespace Velmora::UI {

// Per-platform graph of an animator (touch and pad layouts animate differently). An empty
// reference leaves the animator without a graph; writing the graph it already plays changes
// nothing, so a per-frame overrider does not restart it.
class AnimatorOverrider : public Engine::ComponentOf<AnimatorOverrider, AbstractOverrider<Engine::Animator>> {
public:
    bool controlAnimatorController = false;
    Tools::OverridableAnimatorControllerProperty animatorController;

protected:
    void ApplySpecifics() override;
};

}  // namespace Velmora::UI
