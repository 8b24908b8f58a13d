#pragma once

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Selectable.h"

namespace Velmora::UI {

class UINavigationGroup;

// A control that stands for a whole navigation group: selecting it hands the selection on to the
// group's item at the end of the frame, and it keeps its selected look while the selection is
// anywhere beneath it.
class UINavSelector : public Engine::ComponentOf<UINavSelector, Engine::Selectable> {
public:
    UINavSelector() = default;
    UINavSelector(const UINavSelector& other)
        : ComponentOf(other), uiNavigationGroup(other.uiNavigationGroup) {}

    Engine::ObjectHandle<UINavigationGroup> uiNavigationGroup;

    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Routine HandOver();
    void StartHandOver();
};

}  // namespace Velmora::UI
