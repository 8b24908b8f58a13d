/*
 * Takes a click, raises OnClick, then repeats the raycast and offers the same event to the other
 * objects hit until one handles it. The shared overlay is one static handle for the whole program,
 * and Shared() can give null, so callers must check it.
 */
#include "1_foundation/ui/ClickThroughOverlay.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/PointerEventData.h"

namespace Velmora::UI {

namespace {
Engine::ObjectHandle<ClickThroughOverlay>& SharedOverlay() {
    static Engine::ObjectHandle<ClickThroughOverlay> overlay;
    return overlay;
}
}  // namespace

ClickThroughOverlay* ClickThroughOverlay::Shared() {
    return SharedOverlay().Get();
}

void ClickThroughOverlay::SetShared(ClickThroughOverlay* overlay) {
    SharedOverlay() = overlay;
}

void ClickThroughOverlay::Read(Engine::FieldReader& fields) {
    Component::Read(fields);
    fields.Read("clickThrough", clickThrough);
}

void ClickThroughOverlay::SetActive(bool active) {
    if (gameObject().ActiveSelf() != active) gameObject().SetActive(active);
}

void ClickThroughOverlay::OnPointerClick(Engine::PointerEventData& eventData) {
    // A handler may destroy this overlay, so the handle is made before the raise and tested before
    // any member is read. Since clickThrough is read afterwards, a handler can also switch it off
    // for the current click.
    Engine::ObjectHandle<ClickThroughOverlay> self(this);
    OnClick.Raise();
    if (self.Get() == nullptr || !clickThrough) return;
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (system == nullptr) return;
    hits.clear();
    system->RaycastAll(eventData, hits);
    Engine::GameObject* own = &gameObject();
    for (const Engine::RaycastResult& hit : hits) {
        Engine::GameObject* object = hit.gameObject.Get();
        // Without skipping its own object, the overlay would send the click back to itself and
        // recurse.
        if (object == nullptr || object == own) continue;
        const bool handled = Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
            object, eventData,
            [](Engine::IPointerClickHandler& h, Engine::PointerEventData& d) { h.OnPointerClick(d); });
        // An object without a click handler does not end the search; the first one that handles
        // the click does.
        if (handled) break;
    }
    hits.clear();
}

}  // namespace Velmora::UI
