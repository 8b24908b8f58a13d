#pragma once

#include "engine/Event.h"
#include "ui/AbstractSwipeHandler.h"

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
};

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
