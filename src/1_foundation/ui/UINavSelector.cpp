#include "1_foundation/ui/UINavSelector.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/UINavigationGroup.h"

namespace Velmora::UI {

void UINavSelector::OnSelect(Engine::BaseEventData& eventData) {
    (void)eventData;
    StartHandOver();
}

// Left empty so that losing the selection to a control beneath does not drop the selected look;
// Update decides that.
void UINavSelector::OnDeselect(Engine::BaseEventData& eventData) {
    (void)eventData;
}

void UINavSelector::OnEnable() {
    Selectable::OnEnable();
    if (EventSystemTools::GetCurrentSelectedObject() == &gameObject()) StartHandOver();
}

void UINavSelector::StartHandOver() {
    if (IsActiveAndEnabled()) StartRoutine(HandOver());
}

Engine::Routine UINavSelector::HandOver() {
    co_await Engine::WaitForEndOfFrame{};
    if (UINavigationGroup* group = uiNavigationGroup.Get()) {
        // The links must be refreshed first: TrySelectItem refuses to run before the group's first
        // update.
        group->UpdateNavigation();
        group->TrySelectItem();
    }
}

void UINavSelector::Update() {
    bool mine = false;
    for (Engine::GameObject* at = EventSystemTools::GetCurrentSelectedObject(); at != nullptr;
         at = at->Parent()) {
        if (at == &gameObject()) {
            mine = true;
            break;
        }
    }
    const bool highlighted = (IsPointerInside() || HasSelection()) && !IsPressed();
    Engine::BaseEventData data(Engine::EventSystem::Current());
    if (!highlighted && mine)
        Selectable::OnSelect(data);
    else if (highlighted && !mine)
        Selectable::OnDeselect(data);
}

}  // namespace Velmora::UI
