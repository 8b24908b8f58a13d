/*
 * Left clicks and submits end in the same press, which raises the click event only if the button
 * is active, enabled and interactable at that moment.
 */
#include "1_foundation/engine/Button.h"

#include "1_foundation/engine/PointerEventData.h"

namespace Velmora::Engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    Press();
}

}  // namespace Velmora::Engine
