#pragma once

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace Velmora::Engine {

class Graphic;

// A selectable that flips between on and off when clicked or submitted, showing `graphic` (the
// check mark) only while on and raising `onValueChanged` with the new value.
class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other) : ComponentOf(other), graphic(other.graphic), isOn_(other.isOn_) {}

    ObjectHandle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Sets the value; `notify` raises onValueChanged when it changes.
    void SetIsOn(bool value, bool notify = true);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Read(FieldReader& fields) override;

protected:
    void OnEnable() override;
    void Start() override { ShowGraphic(); }

private:
    void ShowGraphic();
    void Flip();

    bool isOn_ = false;
};

}  // namespace Velmora::Engine
