/*
 * Passes a click on the overlay through to what lies under it. It first asks the panels' host, if
 * there is one, to minify the room control, then casts again at the pointer and hands the same
 * event to the other objects hit.
 */
#include "infopanels/RoomOverlay.h"

#include "infopanels/IInfoPanelsHost.h"

#include "engine/EventSystem.h"
#include "engine/ExecuteEvents.h"
#include "engine/GameObject.h"
#include "engine/PointerEventData.h"
#include "engine/RaycastResult.h"
#include "tools/PoolList.h"

#include <vector>

namespace Velmora::InfoPanels {

void RoomOverlay::OnPointerClick(Engine::PointerEventData& _eventData) {
    if (IInfoPanelsHost* host = InfoPanelsHost::Get()) host->MinifyRoomControlUI();
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (system == nullptr) return;
    const auto hits = Tools::PoolList<Engine::RaycastResult>::Reserve();
    // A reserved list may still hold entries from an earlier use.
    hits->clear();
    system->RaycastAll(_eventData, *hits);
    Engine::GameObject* own = &gameObject();
    // Every object under the pointer gets the click, in the order the cast found them.
    for (const Engine::RaycastResult& hit : *hits) {
        Engine::GameObject* object = hit.gameObject.Get();
        // The overlay is under the pointer too; clicking it again would call this method without
        // end.
        if (object == nullptr || object == own) continue;
        Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
            object, _eventData, [](Engine::IPointerClickHandler& _h, Engine::PointerEventData& _d) { _h.OnPointerClick(_d); });
    }
    hits->clear();
    Tools::PoolList<Engine::RaycastResult>::Free(hits);
}

}  // namespace Velmora::InfoPanels
