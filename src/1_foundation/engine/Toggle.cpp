/*
 * Flips an on/off value on a left click or a submit and shows or hides the check mark to match.
 * Both inputs pass through Flip, which drops them while the toggle is inactive or not
 * interactable; SetIsOn itself has no such check.
 */
#include "1_foundation/engine/Toggle.h"

#include "1_foundation/engine/ChildLookup.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/PointerEventData.h"

namespace Velmora::Engine {

void Toggle::Awake() {
    Selectable::Awake();
    if (graphic.Get() == nullptr && !graphicPath_.empty()) {
        if (GameObject* object = FindByChildPath(gameObject(), graphicPath_))
            graphic = object->GetComponent<Graphic>();
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOn(bool value, bool notify) {
    if (value == isOn_) return;
    isOn_ = value;
    // The graphic is updated before listeners run, so a handler sees it matching the new value.
    ShowGraphic();
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Flip();
}

void Toggle::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    Flip();
}

void Toggle::Read(FieldReader& fields) {
    Selectable::Read(fields);
    // Written straight to the field, so onValueChanged is not raised here.
    fields.Read("isOn", isOn_);
    fields.Read("graphic", graphicPath_);
}

}  // namespace Velmora::Engine
