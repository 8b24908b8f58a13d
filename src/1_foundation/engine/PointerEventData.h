#pragma once

#include "1_foundation/engine/BaseEventData.h"
#include "1_foundation/engine/RaycastResult.h"
#include "1_foundation/engine/Vector2.h"

#include <vector>

namespace Velmora::Engine {

// One pointer's state for the UI (a mouse button, −1 left, −2 right, −3 middle, or a finger by
// its id): where it is and was pressed, what it hovers, presses and drags, and click counting.
// Kept by the input module from frame to frame; the objects are handles, so one destroyed meanwhile
// reads as none.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = -1;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    ObjectHandle<GameObject> pointerEnter;
    ObjectHandle<GameObject> lastPress;
    ObjectHandle<GameObject> rawPointerPress;
    ObjectHandle<GameObject> pointerDrag;
    std::vector<ObjectHandle<GameObject>> hovered;  // pointerEnter and its parents that took enter
    float clickTime = 0.0f;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    InputButton button = InputButton::Left;

    GameObject* PointerPress() const { return pointerPress_.Get(); }
    // The pressed object; the previous one becomes `lastPress` when it changes.
    void SetPointerPress(GameObject* object) {
        if (pointerPress_.Get() == object) return;
        lastPress = pointerPress_;
        pointerPress_ = object;
    }
    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0.0f; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0.0f; }

private:
    ObjectHandle<GameObject> pointerPress_;
};

}  // namespace Velmora::Engine
