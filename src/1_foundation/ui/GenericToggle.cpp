/*
 * Surrounds the base toggle's pointer handling with sounds, cursor changes and events for
 * listeners. Enter, press and release choose the cursor from the current interactable state. A
 * press also records that state, and the click chooses its sound from the record.
 */
#include "1_foundation/ui/GenericToggle.h"

#include "1_foundation/ui/CursorFeedback.h"
#include "1_foundation/ui/UISounds.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PointerEventData.h"

namespace Velmora::UI {

void GenericToggle::Read(Engine::FieldReader& fields) {
    Toggle::Read(fields);
    fields.Read("isMeta", isMeta);
}

void GenericToggle::OnPointerEnter(Engine::PointerEventData& eventData) {
    onPointerHovered.Raise(true);
    if (IsInteractable()) {
        UISounds::Hover(isMeta);
        CursorFeedback::SetCursor(CursorKind::Clickable);
    } else {
        CursorFeedback::SetCursor(CursorKind::Unclickable);
    }
    Toggle::OnPointerEnter(eventData);
}

void GenericToggle::OnPointerExit(Engine::PointerEventData& eventData) {
    onPointerHovered.Raise(false);
    CursorFeedback::ResetAll();
    Toggle::OnPointerExit(eventData);
}

void GenericToggle::OnPointerDown(Engine::PointerEventData& eventData) {
    Toggle::OnPointerDown(eventData);
    onPointerDown.Raise(true);
    CursorFeedback::SetCursor(IsInteractable() ? CursorKind::Clicked : CursorKind::Unclickable);
    // Kept for OnPointerClick, so a change of interactability between press and click does not
    // alter which sound is played.
    wasInteractable = IsInteractable();
}

void GenericToggle::OnPointerUp(Engine::PointerEventData& eventData) {
    Toggle::OnPointerUp(eventData);
    onPointerDown.Raise(false);
    CursorFeedback::SetCursor(IsInteractable() ? CursorKind::Clickable : CursorKind::Unclickable);
}

void GenericToggle::OnPointerClick(Engine::PointerEventData& eventData) {
    if (wasInteractable) {
        UISounds::Validate(isMeta);
        CursorFeedback::ResetAll();
    } else {
        UISounds::Impossible(isMeta);
    }
    // The base click runs after the sound is chosen and before the event, so listeners of
    // onPointerClicked are called once the base has handled the click.
    Toggle::OnPointerClick(eventData);
    onPointerClicked.Raise(false);
}

void GenericToggle::OnPointerClick() {
    Engine::PointerEventData data(Engine::EventSystem::Current());
    data.button = Engine::PointerEventData::InputButton::Left;
    OnPointerClick(data);
}

}  // namespace Velmora::UI
