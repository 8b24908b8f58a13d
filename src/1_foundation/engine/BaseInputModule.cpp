/*
 * Gives input modules their shared tools: choosing a raycast hit, turning a move vector into a
 * direction, reusing event objects and tracking what the pointer is over. Hover state lives in the
 * pointer's event data, as the deepest object entered plus the list of entered objects. Each
 * pointer move compares the old target with the new one and sends events only for the part of the
 * hierarchy that differs.
 */
#include "1_foundation/engine/BaseInputModule.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PointerEventData.h"

#include <cmath>

namespace Velmora::Engine {

EventSystem* BaseInputModule::GetEventSystem() const {
    return gameObject().GetComponent<EventSystem>();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& r : results) {
        if (r.gameObject.Get() != nullptr) return r;
    }
    return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    // Compares squares, which avoids a root: (0.5, 0.3) against 0.6 is 0.34 < 0.36, so no move.
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) >= std::fabs(y)) return x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    return y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    // Climbs from `a` and tests each step against the whole chain of `b`, so the first match is
    // the deepest shared object. A null on either side gives nothing.
    for (GameObject* x = a; x != nullptr; x = x->Parent()) {
        for (GameObject* y = b; y != nullptr; y = y->Parent()) {
            if (x == y) return x;
        }
    }
    return nullptr;
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float deadZone) {
    // Assigning a fresh event also clears the used flag. The same object is handed out each time,
    // so the next call overwrites what an earlier caller still refers to.
    axisEventData_ = AxisEventData(GetEventSystem());
    axisEventData_.moveVector = {x, y};
    axisEventData_.moveDir = DetermineMoveDirection(x, y, deadZone);
    return axisEventData_;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    EventSystem* system = GetEventSystem();
    if (system != nullptr) return system->GetBaseEventData();
    // Without an event system, one static event serves all modules; the reset keeps an earlier Use
    // from carrying over.
    static BaseEventData orphan;
    orphan.Reset();
    return orphan;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget) {
    auto exit = [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); };
    auto enter = [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); };
    // A new target with no current one also comes through here, so entries left over in `hovered`
    // get their exit before the new chain is entered.
    if (newEnterTarget == nullptr || eventData.pointerEnter.Get() == nullptr) {
        // Leaving everything: exit every object entered, deepest first.
        for (auto& hovered : eventData.hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(hovered.Get(), eventData, exit);
        eventData.hovered.clear();
        if (newEnterTarget == nullptr) {
            eventData.pointerEnter.Reset();
            return;
        }
    }
    GameObject* old = eventData.pointerEnter.Get();
    if (old == newEnterTarget && old != nullptr) return;
    GameObject* common = FindCommonRoot(old, newEnterTarget);
    if (old != nullptr) {
        // Moving from one child of a panel to its sibling exits the first child only: the panel is
        // the common parent and stays in `hovered`.
        for (GameObject* at = old; at != nullptr && at != common; at = at->Parent()) {
            ExecuteEvents::Execute<IPointerExitHandler>(at, eventData, exit);
            for (auto it = eventData.hovered.begin(); it != eventData.hovered.end(); ++it) {
                if (it->Get() == at) {
                    eventData.hovered.erase(it);
                    break;
                }
            }
        }
    }
    // Set between the two loops: exit handlers still see the old target in the event, enter
    // handlers the new one.
    eventData.pointerEnter = newEnterTarget;
    // Enter from the new target up to the common parent, which is entered already.
    for (GameObject* at = newEnterTarget; at != nullptr && at != common; at = at->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(at, eventData, enter);
        eventData.hovered.emplace_back(at);
    }
}

}  // namespace Velmora::Engine
