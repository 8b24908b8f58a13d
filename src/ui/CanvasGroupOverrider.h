#pragma once

#include "ui/AbstractOverrider.h"

#include "engine/CanvasGroup.h"
#include "tools/OverridableProperties.h"

namespace Velmora::UI {

// Per-platform raycast blocking of a canvas group.
class CanvasGroupOverrider : public Engine::ComponentOf<CanvasGroupOverrider, AbstractOverrider<Engine::CanvasGroup>> {
public:
    bool controlBlocksRaycast = false;
    // 1 blocks, 0 lets pointers through (a number: a list of bools has no addressable entries).
    Tools::OverridableIntProperty blocksRaycasts{1};

protected:
    void ApplySpecifics() override {
        Engine::CanvasGroup* group = OverridedComponent();
        if (group != nullptr && controlBlocksRaycast) group->blocksRaycasts = blocksRaycasts.Value() != 0;
    }
};

}  // namespace Velmora::UI
