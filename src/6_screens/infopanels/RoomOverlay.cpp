/*
 * Folds the room panels through the host, then repeats the click on the other objects under the
 * pointer, which it finds with a fresh raycast into a pooled list.
 */
#include "6_screens/infopanels/RoomOverlay.h"

#include "6_screens/infopanels/IInfoPanelsHost.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RaycastResult.h"
#include "1_foundation/tools/PoolList.h"

#include <vector>

namespace Velmora::InfoPanels {

void RoomOverlay::OnPointerClick(Engine::PointerEventData& _eventData) {
    if (IInfoPanelsHost* host = InfoPanelsHost::Get()) host->MinifyRoomControlUI();
    Engine::EventSystem* system = Engine::EventSystem::Current();
    // The panels are folded by now; without an event system only the passing on is left out.
    if (system == nullptr) return;
    const auto hits = Tools::PoolList<Engine::RaycastResult>::Reserve();
    hits->clear();
    system->RaycastAll(_eventData, *hits);
    Engine::GameObject* own = &gameObject();
    // Every object under the pointer gets the click, in the order the cast found them.
    for (const Engine::RaycastResult& hit : *hits) {
        Engine::GameObject* object = hit.gameObject.Get();
        // The cast can find this overlay too. Clicking it again would call this method from within
        // itself without end.
        if (object == nullptr || object == own) continue;
        Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
            object, _eventData,
            [](Engine::IPointerClickHandler& _h, Engine::PointerEventData& _d) { _h.OnPointerClick(_d); });
    }
    // Emptied before it goes back, so that no hits stay behind in the pooled list.
    hits->clear();
    Tools::PoolList<Engine::RaycastResult>::Free(hits);
}

}  // namespace Velmora::InfoPanels
