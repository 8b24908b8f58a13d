#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Selectable.h"

namespace Velmora::Engine {

// A selectable that raises `onClick` when clicked with the left button or submitted while
// selected, if it is active and interactable.
class Button : public ComponentOf<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
public:
    Button() = default;
    Button(const Button& other) : ComponentOf(other) {}

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    void Press();
};

}  // namespace Velmora::Engine
