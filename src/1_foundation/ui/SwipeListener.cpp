/*
 * Passes the direction of a swipe on to the `onSwipe` subscribers, if need be only for presses
 * that began on this object, and loads its settings from the scene's fields.
 */
#include "1_foundation/ui/SwipeListener.h"

#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/GameObject.h"

#include <string>

namespace Velmora::UI {

void SwipeListener::OnSwipe(SwipeEventData& eventData) {
    if (swipeFromSelfOnly && eventData.pointerEvent->PointerPress() != &gameObject()) return;
    onSwipe.Raise(eventData.direction);
}

void SwipeListener::Read(Engine::FieldReader& fields) {
    int strategy = 0;
    // A number outside 0 to 2 is reported and the strategy keeps its current value; it never
    // reaches the cast.
    if (fields.Read("detectionStrategy", strategy)) {
        if (strategy >= 0 && strategy <= 2)
            detectionStrategy = static_cast<SwipeDetection>(strategy);
        else
            fields.Report("detectionStrategy " + std::to_string(strategy) + " is not one of 0 to 2");
    }
    fields.Read("swipeFromSelfOnly", swipeFromSelfOnly);
}

}  // namespace Velmora::UI
