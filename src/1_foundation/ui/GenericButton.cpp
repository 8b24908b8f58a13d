/*
 * Routes real pointer events and a bound input action through the same pointer handlers, so both
 * give the same events, sounds and cursors. Each frame Update polls the action and passes its
 * phases to SubmitFromDefinedMapping, which starts a timed press or mirrors the press and release.
 * OnPointerDown records in wasInteractable whether the button could be used, and OnPointerClick
 * later picks its sound from that, so a press has to come before its click.
 */
#include "1_foundation/ui/GenericButton.h"

#include "1_foundation/ui/ControlTypeExtensions.h"
#include "1_foundation/ui/CursorFeedback.h"
#include "1_foundation/ui/InputActionNameExtensions.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/UIGraphicColorBlink.h"
#include "1_foundation/ui/UISounds.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/InputActionState.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/tools/PlatformOverride.h"

namespace Velmora::UI {

namespace {
// OnPointerClick drops every button but the left one, so a press made by code has to carry it.
Engine::PointerEventData CodePointer() {
    Engine::PointerEventData data(Engine::EventSystem::Current());
    data.button = Engine::PointerEventData::InputButton::Left;
    return data;
}
}  // namespace

// Only the settings are carried over; event listeners, object handles and the press state start
// afresh in the copy.
GenericButton::GenericButton(const GenericButton& other)
    : ComponentOf(other),
      isMeta(other.isMeta),
      handleInactiveState(other.handleInactiveState),
      inputActionName(other.inputActionName),
      clickMapping(other.clickMapping),
      controlType(other.controlType) {}

void GenericButton::Read(Engine::FieldReader& fields) {
    Button::Read(fields);
    fields.Read("isMeta", isMeta);
    fields.Read("handleInactiveState", handleInactiveState);
    std::string action;
    // The action is stored by name; an unknown name is reported and leaves the current action in
    // place.
    if (fields.Read("inputActionName", action)) {
        const int index = InputActionNameExtensions::IndexOf(action);
        if (index >= 0)
            inputActionName = static_cast<InputActionName>(index);
        else
            fields.Report("unknown input action \"" + action + "\"");
    }
    int mapping = static_cast<int>(clickMapping);
    if (fields.Read("clickMapping", mapping)) clickMapping = static_cast<ClickMapping>(mapping);
    int control = static_cast<int>(controlType);
    if (fields.Read("controlType", control)) controlType = static_cast<ControlType>(control);
}

Engine::UIText* GenericButton::ButtonLabel() {
    if (Engine::UIText* label = buttonLabel.Get()) return label;
    Engine::UIText* found = gameObject().GetComponentInChildren<Engine::UIText>(false);
    // The controller hint is refused as the label, so SetLabel cannot overwrite it. The result is
    // then null, which Label answers with an empty string and SetLabel ignores.
    if (found == controlTypeLabel.Get()) found = nullptr;
    buttonLabel = found;
    return found;
}

std::string GenericButton::Label() {
    Engine::UIText* label = ButtonLabel();
    return label != nullptr ? label->Text() : std::string();
}

void GenericButton::SetLabel(std::string_view text) {
    if (Engine::UIText* label = ButtonLabel()) label->SetText(text);
}

void GenericButton::SetGlowActive(bool active) {
    // The search, which includes inactive children, runs once even when it finds nothing, so a
    // blinking image added after the first call is not picked up.
    if (!glowLookedUp) {
        glowingImage = gameObject().GetComponentInChildren<UIGraphicColorBlink>(true);
        glowLookedUp = true;
    }
    UIGraphicColorBlink* glow = glowingImage.Get();
    if (glow == nullptr) return;
    if (active)
        glow->StartBlinking();
    else
        glow->StopBlinking();
}

// Guards the presses made by code only. The pointer handlers also run on a button that is not
// interactable, to give the impossible answer, whereas a bound action on such a button does
// nothing.
bool GenericButton::Usable() const {
    return IsActiveAndEnabled() && IsInteractable();
}

void GenericButton::OnPointerEnter(Engine::PointerEventData& eventData) {
    onPointerHovered.Raise(true);
    if (IsInteractable()) {
        UISounds::Hover(isMeta);
        CursorFeedback::SetCursor(CursorKind::Clickable);
    } else if (handleInactiveState) {
        CursorFeedback::SetCursor(CursorKind::Unclickable);
    }
    Button::OnPointerEnter(eventData);
}

void GenericButton::OnPointerExit(Engine::PointerEventData& eventData) {
    onPointerHovered.Raise(false);
    CursorFeedback::ResetAll();
    Button::OnPointerExit(eventData);
}

void GenericButton::OnPointerDown(Engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    onPointerDown.Raise(true);
    if (IsInteractable())
        CursorFeedback::SetCursor(CursorKind::Clicked);
    else if (handleInactiveState)
        CursorFeedback::SetCursor(CursorKind::Unclickable);
    // Taken after the onPointerDown listeners have run, so a listener that turns the button off
    // makes the coming click count as impossible.
    wasInteractable = IsInteractable();
}

void GenericButton::OnPointerUp(Engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    onPointerDown.Raise(false);
    if (IsInteractable())
        CursorFeedback::SetCursor(CursorKind::Clickable);
    else if (handleInactiveState)
        CursorFeedback::SetCursor(CursorKind::Unclickable);
}

void GenericButton::OnPointerClick(Engine::PointerEventData& eventData) {
    if (eventData.button != Engine::PointerEventData::InputButton::Left) return;
    Button::OnPointerClick(eventData);
    onPointerClicked.Raise(false);
    // The state at press time decides, because a click listener may have just turned the button
    // off; the click that did so still sounds valid.
    if (wasInteractable) {
        UISounds::Validate(isMeta);
        CursorFeedback::ResetAll();
    } else if (handleInactiveState) {
        UISounds::Impossible(isMeta);
    }
}

void GenericButton::OnSelect(Engine::BaseEventData& eventData) {
    Button::OnSelect(eventData);
    if (IsInteractable()) UISounds::Hover(isMeta);
}

void GenericButton::OnSubmit(Engine::BaseEventData& eventData) {
    // The sound is chosen before the base class handles the submit, so whatever the submit changes
    // cannot alter the answer.
    if (IsInteractable() || wasInteractable) {
        UISounds::Validate(isMeta);
        CursorFeedback::ResetAll();
    } else if (handleInactiveState) {
        UISounds::Impossible(isMeta);
    }
    Button::OnSubmit(eventData);
}

void GenericButton::OnEnable() {
    Button::OnEnable();
    Engine::UIText* hint = controlTypeLabel.Get();
    if (hint == nullptr) return;
    // Decided anew at each enable: the hint is hidden off consoles and when there is no control
    // type, even if it was left active.
    const bool show = Tools::PlatformOverride::IsConsole() && controlType != ControlType::None;
    hint->gameObject().SetActive(show);
    if (show) hint->SetText(ControlTypeExtensions::ERichTextSprite(controlType));
}

void GenericButton::Update() {
    if (!InputManager::InputsAreEnabled() || inputActionName == InputActionName::None) return;
    const Engine::InputActionState& action = InputManager::ActionState(inputActionName);
    // Two separate tests rather than an else: if press and release are both reported in one frame,
    // both phases run, the press first, as MirrorClick needs.
    if (action.Down() && ClickMappingExtensions::CanReact(clickMapping, InputButtonState::DownAtThisFrame))
        SubmitFromDefinedMapping(InputButtonState::DownAtThisFrame);
    if (action.Up() && ClickMappingExtensions::CanReact(clickMapping, InputButtonState::UpAtThisFrame))
        SubmitFromDefinedMapping(InputButtonState::UpAtThisFrame);
}

void GenericButton::UpdateVisuals() {
    Engine::Button::UpdateVisuals();
    const bool off = CurrentSelectionState() == SelectionState::Disabled;
    for (const auto& handle : dimmedWhenDisabled) {
        // Every state but Disabled sets white, which takes the disabled tint off again when the
        // button comes back.
        if (Engine::Graphic* graphic = handle.Get())
            graphic->SetStateTint(off ? colors.disabledColor : Engine::Color{1, 1, 1, 1});
    }
}

void GenericButton::SubmitFromDefinedMapping(InputButtonState state) {
    // Down and Up each start a complete timed press at their phase, however long the action is
    // held. MirrorClick follows the action itself: held for half a second, the button stays down
    // for half a second and clicks on release. Hold triggers nothing here.
    switch (clickMapping) {
        case ClickMapping::Down:
            if (state == InputButtonState::DownAtThisFrame) ClickOnlyFromCode();
            break;
        case ClickMapping::Up:
            if (state == InputButtonState::UpAtThisFrame) ClickOnlyFromCode();
            break;
        case ClickMapping::MirrorClick:
            if (state == InputButtonState::DownAtThisFrame) DownFromCode();
            if (state == InputButtonState::UpAtThisFrame) {
                UpFromCode();
                ClickFromCode();
            }
            break;
        case ClickMapping::Hold:
            break;
    }
}

void GenericButton::ClickOnlyFromCode() {
    // A press already held on the button, or a simulated one still waiting for its release, blocks
    // a new one, so two presses never interleave.
    if (!Usable() || IsPressed() || simulatedClick.IsRunning()) return;
    simulatedClick = StartRoutine(SimulatedClick());
}

Engine::Routine GenericButton::SimulatedClick() {
    Engine::PointerEventData data = CodePointer();
    OnPointerEnter(data);
    OnPointerDown(data);
    // The wait is in real time, so it does not depend on the game's time scale. The event data
    // lives in the routine across the wait and serves all five steps.
    co_await Engine::WaitForRealSeconds(0.1f);
    OnPointerUp(data);
    OnPointerClick(data);
    // Leaving comes last: it reports the hover as ended and resets the cursor that the entering
    // step had set.
    OnPointerExit(data);
}

void GenericButton::DownFromCode() {
    if (!Usable()) return;
    Engine::PointerEventData data = CodePointer();
    OnPointerEnter(data);
    OnPointerDown(data);
}

void GenericButton::UpFromCode() {
    if (!Usable()) return;
    Engine::PointerEventData data = CodePointer();
    OnPointerUp(data);
}

// Expects a DownFromCode before it, since the click's sound depends on what that press recorded.
void GenericButton::ClickFromCode() {
    if (!Usable()) return;
    Engine::PointerEventData data = CodePointer();
    OnPointerClick(data);
}

}  // namespace Velmora::UI
