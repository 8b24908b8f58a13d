/*
 * Forwards selection to the current event system and announces it through one process-wide event.
 */
#include "1_foundation/ui/EventSystemTools.h"

#include "1_foundation/engine/EventSystem.h"

namespace Velmora::UI {

namespace {

Engine::Event<>& SelectionChanged() {
    // Built on first use, so a subscriber can come before any selection.
    static Engine::Event<> event;
    return event;
}

}  // namespace

void EventSystemTools::SetCurrentSelectedObject(Engine::GameObject* object) {
    // Selecting comes before the event, so handlers run after the change.
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->SetSelectedGameObject(object);
    if (SelectionChanged().HandlerCount() > 0) SelectionChanged().Raise();
}

Engine::GameObject* EventSystemTools::GetCurrentSelectedObject() {
    Engine::EventSystem* system = Engine::EventSystem::Current();
    return system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
}

Engine::Event<>& EventSystemTools::OnUISelectionChanged() {
    return SelectionChanged();
}

void EventSystemTools::Reset() {
    // Drops the handlers; the selection itself stays.
    SelectionChanged().Clear();
}

}  // namespace Velmora::UI
