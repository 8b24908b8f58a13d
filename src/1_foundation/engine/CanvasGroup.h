#pragma once

#include "1_foundation/engine/Component.h"

namespace Velmora::Engine {

class GameObject;

// Settings for a whole branch of a canvas: `alpha` multiplies the alpha of every graphic and world
// renderer below, `interactable` off makes every selectable below refuse input, `blocksRaycasts` off
// lets pointers pass through every graphic below. `ignoreParentGroups` starts afresh from this group.
class CanvasGroup : public ComponentOf<CanvasGroup> {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups on the object and its parents let its selectables take input.
    static bool AllowsInteraction(const GameObject& object);
    // The product of the groups' alpha on the object and its parents.
    static float CombinedAlpha(const GameObject& object);

    void Read(FieldReader& fields) override;
};

}  // namespace Velmora::Engine
