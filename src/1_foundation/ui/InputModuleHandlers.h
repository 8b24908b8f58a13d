#pragma once

#include "1_foundation/engine/BaseEventData.h"
#include "1_foundation/engine/EventSystemHandlers.h"
#include "1_foundation/engine/PointerEventData.h"

#include <cstdint>

namespace Velmora::UI {

// Swipe directions, and which of them a swipe handler accepts.
enum class SwipeDirection : std::int32_t { Up = 0, Down = 1, Right = 2, Left = 3 };
enum class SwipeDetection : std::int32_t { All = 0, Vertical = 1, Horizontal = 2 };

// A long press building up: its pointer and how far it got (0 to below 1).
class PointerLongPressProgressEventData : public Engine::BaseEventData {
public:
    PointerLongPressProgressEventData(Engine::EventSystem* system, Engine::PointerEventData& pointer,
                                      float _progress)
        : BaseEventData(system), pointerEvent(&pointer), progress(_progress) {}
    Engine::PointerEventData* pointerEvent;
    float progress;
};

// A recognised swipe: its pointer and direction.
class SwipeEventData : public Engine::BaseEventData {
public:
    SwipeEventData(Engine::EventSystem* system, Engine::PointerEventData& pointer, SwipeDirection _direction)
        : BaseEventData(system), pointerEvent(&pointer), direction(_direction) {}
    Engine::PointerEventData* pointerEvent;
    SwipeDirection direction;
};

// The contracts the UI input module adds to the event system's own.
class IPointerLongPressStartHandler : public virtual Engine::IEventSystemHandler {
public:
    // Whether a long press may start now.
    virtual bool ValidateLongPressStart(Engine::PointerEventData& eventData) = 0;
    virtual void OnPointerLongPressStart(Engine::PointerEventData& eventData) = 0;
};
class IPointerLongPressProgressHandler : public virtual Engine::IEventSystemHandler {
public:
    virtual void OnPointerLongPressProgress(PointerLongPressProgressEventData& eventData) = 0;
};
class IPointerLongPressEndHandler : public virtual Engine::IEventSystemHandler {
public:
    virtual void OnPointerLongPressEnd(Engine::PointerEventData& eventData) = 0;
};
class IPointerLongPressCancelHandler : public virtual Engine::IEventSystemHandler {
public:
    virtual void OnPointerLongPressCancel(Engine::PointerEventData& eventData) = 0;
};
class IMoreInfoHandler : public virtual Engine::IEventSystemHandler {
public:
    virtual void OnMoreInfo(Engine::BaseEventData& eventData) = 0;
};
class ISwipeHandler {
public:
    virtual ~ISwipeHandler() = default;
    virtual SwipeDetection DetectionStrategy() const = 0;
    // Whether the handler is active and enabled (only such handlers get swipes).
    virtual bool IsSwipeHandlerActive() const = 0;
    virtual void OnSwipe(SwipeEventData& eventData) = 0;
};

}  // namespace Velmora::UI
