#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/ui/AbstractSwipeHandler.h"

namespace Velmora::UI {

// Turns swipes into its `onSwipe` event, set up in the scene; with `swipeFromSelfOnly` only the
// swipes whose press landed on its own object.
class SwipeListener : public Engine::ComponentOf<SwipeListener, AbstractSwipeHandler> {
public:
    SwipeListener() = default;
    SwipeListener(const SwipeListener& other) : ComponentOf(other) {
        detectionStrategy = other.detectionStrategy;
        swipeFromSelfOnly = other.swipeFromSelfOnly;
    }

    bool swipeFromSelfOnly = false;
    Engine::Event<SwipeDirection> onSwipe;

    Engine::Event<SwipeDirection>& OnSwipeEvent() { return onSwipe; }
    void OnSwipe(SwipeEventData& eventData) override;
    // "detectionStrategy" (0 all, 1 vertical, 2 horizontal) and "swipeFromSelfOnly".
    void Read(Engine::FieldReader& fields) override;
};

}  // namespace Velmora::UI
