/*
 * Lets a swipe through to the base listener only when its press belongs to exactly this object,
 * and raises onClick for clicks.
 */
#include "1_foundation/ui/LocalSwipeReceiver.h"

#include "1_foundation/engine/GameObject.h"

namespace Velmora::UI {

void LocalSwipeReceiver::OnSwipe(SwipeEventData& eventData) {
    if (eventData.pointerEvent->PointerPress() != &gameObject()) return;
    SwipeListener::OnSwipe(eventData);
}

void LocalSwipeReceiver::OnPointerClick(Engine::PointerEventData& eventData) {
    (void)eventData;
    onClick.Raise();
}

}  // namespace Velmora::UI
