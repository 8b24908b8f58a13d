#include "1_foundation/engine/CanvasGroup.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"

#include <typeinfo>
#include <vector>

namespace Velmora::Engine {

namespace {

// The group among an object's components: canvas groups have no subclasses, so comparing the
// dynamic type is enough, and much cheaper than a cast on the walks every frame makes.
CanvasGroup* AsGroup(Component* component) {
    return component != nullptr && typeid(*component) == typeid(CanvasGroup)
               ? static_cast<CanvasGroup*>(component)
               : nullptr;
}

}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            auto* group = AsGroup(at->GetComponentAt(i));
            if (group == nullptr || !group->IsActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        for (std::size_t i = 0; i < at->ComponentCount(); ++i) {
            auto* group = AsGroup(at->GetComponentAt(i));
            if (group == nullptr || !group->IsActiveAndEnabled()) continue;
            alpha *= group->alpha;
            if (group->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

void CanvasGroup::Read(FieldReader& fields) {
    fields.Read("alpha", alpha);
    fields.Read("interactable", interactable);
    fields.Read("blocksRaycasts", blocksRaycasts);
    fields.Read("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace Velmora::Engine
