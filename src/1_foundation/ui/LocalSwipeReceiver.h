#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/ui/SwipeListener.h"

namespace Velmora::UI {

// A swipe listener that reacts only to swipes and clicks on its own object: a flick raises
// `onSwipe`, a tap `onClick`, never both for one press.
class LocalSwipeReceiver : public Engine::ComponentOf<LocalSwipeReceiver, SwipeListener>,
                           public Engine::IPointerClickHandler {
public:
    LocalSwipeReceiver() = default;
    LocalSwipeReceiver(const LocalSwipeReceiver& other) : ComponentOf(other) {}

    Engine::Event<> onClick;

    void OnSwipe(SwipeEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace Velmora::UI
