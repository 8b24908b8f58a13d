#pragma once

#include "1_foundation/ui/ClickMapping.h"
#include "1_foundation/ui/ControlType.h"
#include "1_foundation/ui/InputActionName.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Graphic.h"
#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/RoutineHandle.h"
#include "1_foundation/engine/UIText.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora::UI {

class UIGraphicColorBlink;

// The game's standard button: interface sounds, cursors, hover, click and press events for screen
// code, and a distinct answer when it is not interactable (the impossible sound and the
// unclickable cursor instead of silence). Bound to an input action it is pressed by that action
// as a click would press it, shows the action's controller hint on consoles, and can make its
// glowing image blink.
class GenericButton : public Engine::ComponentOf<GenericButton, Engine::Button> {
public:
    GenericButton() = default;
    GenericButton(const GenericButton& other);

    Engine::Event<bool> onPointerHovered;
    Engine::Event<bool> onPointerClicked;
    Engine::Event<bool> onPointerDown;

    // Graphics besides the target (the label, a frame) that take the disabled tint while the
    // button cannot be used, so all of it reads as off.
    std::vector<Engine::ObjectHandle<Engine::Graphic>> dimmedWhenDisabled;
    bool isMeta = false;
    bool handleInactiveState = true;
    InputActionName inputActionName = InputActionName::None;
    ClickMapping clickMapping = ClickMapping::Down;
    ControlType controlType = ControlType::None;
    Engine::ObjectHandle<Engine::UIText> controlTypeLabel;

    std::string Label();
    void SetLabel(std::string_view text);
    // Takes effect the next time the button is enabled.
    void SetControlType(ControlType type) { controlType = type; }
    void SetGlowActive(bool active);

    // A press and release 0.1 s of real time apart; ignored while one is under way.
    void ClickOnlyFromCode();
    void DownFromCode();
    void UpFromCode();
    void ClickFromCode();
    // Applies `clickMapping` to a phase of the bound action.
    void SubmitFromDefinedMapping(InputButtonState state);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;

    bool WasInteractable() const { return wasInteractable; }

    void Read(Engine::FieldReader& fields) override;

protected:
    void OnEnable() override;
    void Update() override;
    void UpdateVisuals() override;

private:
    bool Usable() const;
    Engine::Routine SimulatedClick();
    Engine::UIText* ButtonLabel();

    bool wasInteractable = false;
    Engine::RoutineHandle simulatedClick;
    Engine::ObjectHandle<UIGraphicColorBlink> glowingImage;
    bool glowLookedUp = false;
    Engine::ObjectHandle<Engine::UIText> buttonLabel;
};

}  // namespace Velmora::UI
