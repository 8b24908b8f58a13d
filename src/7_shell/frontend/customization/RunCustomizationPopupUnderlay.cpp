/*
 * Deactivates the underlay, raycasts for the first object under the pointer that takes clicks,
 * raises `onClick` unless that object is inspectable, and last hands the object the same click
 * data.
 */
#include "7_shell/frontend/customization/RunCustomizationPopupUnderlay.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PointerEventData.h"

namespace Velmora::Customization {

Engine::GameObject* RunCustomizationPopupUnderlay::GetClickHandlerUnderPointer(
    const Engine::PointerEventData& _eventData) {
    raycastResults.clear();
    Engine::EventSystem* events = Engine::EventSystem::Current();
    if (events == nullptr) return nullptr;
    // The result list is a member reused between clicks, so it was emptied before the early return
    // as well.
    events->RaycastAll(_eventData, raycastResults);
    for (const Engine::RaycastResult& result : raycastResults) {
        if (Engine::GameObject* handler =
                Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(result.gameObject.Get()))
            return handler;
    }
    return nullptr;
}

void RunCustomizationPopupUnderlay::OnPointerClick(Engine::PointerEventData& _eventData) {
    // Out of the way first, so that it is not what the click finds.
    gameObject().SetActive(false);
    Engine::GameObject* target = GetClickHandlerUnderPointer(_eventData);
    // With no target, or with no predicate set, the click counts as outside. The event goes out
    // before the target gets its click.
    if (target == nullptr || !isInspectableElement || !isInspectableElement(*target)) onClick.Raise();
    if (target != nullptr)
        Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
            target, _eventData, [](Engine::IPointerClickHandler& _handler, Engine::PointerEventData& _data) {
                _handler.OnPointerClick(_data);
            });
}

}  // namespace Velmora::Customization
