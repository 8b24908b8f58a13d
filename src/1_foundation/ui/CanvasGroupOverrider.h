/*
 * Writes the property's current value into the group's blocksRaycasts flag, and leaves the flag
 * alone while control is switched off.
 */
#pragma once

#include "1_foundation/ui/AbstractOverrider.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/tools/OverridableProperties.h"

namespace Velmora::UI {

// Per-platform raycast blocking of a canvas group.
class CanvasGroupOverrider
    : public Engine::ComponentOf<CanvasGroupOverrider, AbstractOverrider<Engine::CanvasGroup>> {
public:
    // Off by default, so a newly added overrider changes nothing until this is set.
    bool controlBlocksRaycast = false;
    Tools::OverridableBoolProperty blocksRaycasts{true};

protected:
    void ApplySpecifics() override {
        Engine::CanvasGroup* group = OverridedComponent();
        if (group != nullptr && controlBlocksRaycast) group->blocksRaycasts = blocksRaycasts.Value();
    }
};

}  // namespace Velmora::UI
