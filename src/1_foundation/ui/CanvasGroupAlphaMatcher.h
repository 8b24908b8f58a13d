#pragma once

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ObjectHandle.h"

namespace Velmora::UI {

// Keeps its object's canvas group as transparent as another one, every frame after the others'.
class CanvasGroupAlphaMatcher : public Engine::ComponentOf<CanvasGroupAlphaMatcher> {
public:
    Engine::ObjectHandle<Engine::CanvasGroup> groupToMatch;
    Engine::ObjectHandle<Engine::CanvasGroup> group;

protected:
    void LateUpdate() override {
        if (group.Get() == nullptr) group = gameObject().GetComponent<Engine::CanvasGroup>();
        Engine::CanvasGroup* own = group.Get();
        const Engine::CanvasGroup* other = groupToMatch.Get();
        if (own != nullptr && other != nullptr) own->alpha = other->alpha;
    }
};

}  // namespace Velmora::UI
