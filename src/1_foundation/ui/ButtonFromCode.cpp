/*
 * Builds event data for the current event system and passes it straight to the button's handlers,
 * with no raycast in between. Press and release are separate calls, and UpFromCode does not call
 * OnPointerClick: a caller that wants the click as well must ask for it.
 */
#include "1_foundation/ui/ButtonFromCode.h"

#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/PointerEventData.h"

namespace Velmora::UI {

namespace {

// Each call gets new data, so nothing is carried over from a down to the later up.
Engine::PointerEventData CodePointer() {
    Engine::PointerEventData data(Engine::EventSystem::Current());
    data.button = Engine::PointerEventData::InputButton::Left;
    return data;
}

}  // namespace

void ButtonFromCode::ClickOnlyFromCode(Engine::Button& button) {
    Engine::BaseEventData data(Engine::EventSystem::Current());
    button.OnSubmit(data);
}

void ButtonFromCode::DownFromCode(Engine::Button& button) {
    Engine::PointerEventData data = CodePointer();
    button.OnPointerEnter(data);
    button.OnPointerDown(data);
}

void ButtonFromCode::UpFromCode(Engine::Button& button) {
    Engine::PointerEventData data = CodePointer();
    button.OnPointerUp(data);
}

void ButtonFromCode::ClickFromCode(Engine::Button& button) {
    Engine::PointerEventData data = CodePointer();
    button.OnPointerClick(data);
}

}  // namespace Velmora::UI
