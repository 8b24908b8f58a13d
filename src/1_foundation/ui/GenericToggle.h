#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Toggle.h"

namespace Velmora::UI {

// The game's standard toggle: the button's sounds, cursors and events, with a toggle that is not
// interactable always answering with the unclickable cursor and the impossible sound.
class GenericToggle : public Engine::ComponentOf<GenericToggle, Engine::Toggle> {
public:
    GenericToggle() = default;
    GenericToggle(const GenericToggle& other) : ComponentOf(other), isMeta(other.isMeta) {}

    Engine::Event<bool> onPointerHovered;
    Engine::Event<bool> onPointerClicked;
    Engine::Event<bool> onPointerDown;
    bool isMeta = false;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // A left-button click sent to itself.
    virtual void OnPointerClick();

    void Read(Engine::FieldReader& fields) override;

private:
    bool wasInteractable = false;
};

}  // namespace Velmora::UI
