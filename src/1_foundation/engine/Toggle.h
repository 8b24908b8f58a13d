#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Selectable.h"

#include <string>

namespace Velmora::Engine {

class Graphic;

// A selectable that flips between on and off when clicked or submitted, showing `graphic` (the
// check mark) only while on and raising `onValueChanged` with the new value. In a layout,
// "graphic" names the check mark by its child path below the toggle.
class Toggle : public ComponentOf<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& other)
        : ComponentOf(other), graphic(other.graphic), isOn_(other.isOn_), graphicPath_(other.graphicPath_) {}

    ObjectHandle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    // Sets the value; `notify` raises onValueChanged when it changes.
    void SetIsOn(bool value, bool notify = true);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Read(FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { ShowGraphic(); }

private:
    void ShowGraphic();
    void Flip();

    bool isOn_ = false;
    std::string graphicPath_;
};

}  // namespace Velmora::Engine
