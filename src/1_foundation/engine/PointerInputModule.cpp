/*
 * Turns raw mouse and touch input into pointer events for scene and UI objects. A record per
 * pointer id lives in `pointers_` across frames; the Get functions refresh its position, delta and
 * the object under it, and the Process functions then send enter, exit, press, click, drag and
 * drop events from that record. The refresh has to come first, because the Process functions read
 * the stored raycast and do not cast again. Presses leave behind the press position, pressed
 * object and drag target that later drag and release steps depend on.
 */
#include "1_foundation/engine/PointerInputModule.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/Time.h"

namespace Velmora::Engine {

namespace {

PointerInputModule::FramePressState StateOf(int button) {
    const bool down = Input::GetMouseButtonDown(button);
    const bool up = Input::GetMouseButtonUp(button);
    // A quick click can go down and up within one frame; testing both first keeps either half from
    // being lost.
    if (down && up) return PointerInputModule::FramePressState::PressedAndReleased;
    if (down) return PointerInputModule::FramePressState::Pressed;
    if (up) return PointerInputModule::FramePressState::Released;
    return PointerInputModule::FramePressState::NotChanged;
}

// Copies what the buttons of one mouse have in common. Press, click and drag state stays separate,
// so each button can hold its own object.
void CopyFromTo(const PointerEventData& from, PointerEventData& to) {
    to.position = from.position;
    to.delta = from.delta;
    to.scrollDelta = from.scrollDelta;
    to.pointerCurrentRaycast = from.pointerCurrentRaycast;
    to.pointerEnter = from.pointerEnter;
}

}  // namespace

PointerEventData* PointerInputModule::FindPointerData(int pointerId) const {
    for (const auto& [id, data] : pointers_) {
        if (id == pointerId) return data.get();
    }
    return nullptr;
}

PointerEventData& PointerInputModule::GetPointerData(int pointerId, bool& created) {
    if (PointerEventData* found = FindPointerData(pointerId)) {
        created = false;
        return *found;
    }
    // Each record is allocated on its own, so references to it stay valid when `pointers_` grows.
    // GetMousePointerEventData relies on this: it holds `left` while `right` and `middle` may be
    // added.
    auto data = std::make_unique<PointerEventData>(GetEventSystem());
    data->pointerId = pointerId;
    pointers_.emplace_back(pointerId, std::move(data));
    created = true;
    return *pointers_.back().second;
}

// Destroys the record, so references obtained earlier from GetPointerData must not be used
// afterwards. An unknown id is ignored.
void PointerInputModule::RemovePointerData(int pointerId) {
    for (auto it = pointers_.begin(); it != pointers_.end(); ++it) {
        if (it->first == pointerId) {
            pointers_.erase(it);
            return;
        }
    }
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = FindPointerData(pointerId);
    return data != nullptr && data->pointerEnter.Get() != nullptr;
}

void PointerInputModule::CastPointer(PointerEventData& pointer) {
    // Without an event system nothing is cast, and the search below runs on the empty cache.
    if (EventSystem* system = GetEventSystem()) system->RaycastAll(pointer, raycastResultCache_);
    pointer.pointerCurrentRaycast = FindFirstRaycast(raycastResultCache_);
    raycastResultCache_.clear();
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
    bool created = false;
    PointerEventData& left = GetPointerData(kMouseLeftId, created);
    left.Reset();
    const Vector2 position = Input::MousePosition();
    // A new record has no previous position, so it starts at the current one and the first delta
    // is zero. Later, moving from x = 100 to x = 130 gives a delta of 30.
    if (created) left.position = position;
    left.delta = position - left.position;
    left.position = position;
    left.scrollDelta = Input::MouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    // One cast serves all three buttons; the other two records take its result from `left`.
    CastPointer(left);

    PointerEventData& right = GetPointerData(kMouseRightId, created);
    right.Reset();
    CopyFromTo(left, right);
    right.button = PointerEventData::InputButton::Right;
    PointerEventData& middle = GetPointerData(kMouseMiddleId, created);
    middle.Reset();
    CopyFromTo(left, middle);
    middle.button = PointerEventData::InputButton::Middle;

    mouseState_.left = {&left, StateOf(0)};
    mouseState_.right = {&right, StateOf(1)};
    mouseState_.middle = {&middle, StateOf(2)};
    return mouseState_;
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
    bool created = false;
    PointerEventData& data = GetPointerData(touch.fingerId, created);
    data.Reset();
    // A finger without a record counts as pressed even if its Began phase was not seen, so its
    // press state gets set up.
    pressed = created || touch.pressedThisFrame || touch.phase == TouchPhase::Began;
    released =
        touch.releasedThisFrame || touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created) data.position = touch.position;
    // On a press the record may still hold where an earlier touch with this id ended; using that
    // would report a jump as movement.
    data.delta = pressed ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    CastPointer(data);
    return data;
}

void PointerInputModule::ProcessMove(PointerEventData& pointer) {
    GameObject* target = pointer.pointerCurrentRaycast.gameObject.Get();
    HandlePointerExitAndEnter(pointer, target);
}

// Compares squared lengths and so needs no square root. With a threshold of 10, a move of (6, 8)
// gives 36 + 64 = 100, which just starts the drag.
bool PointerInputModule::ShouldStartDrag(Vector2 pressPos, Vector2 currentPos, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const Vector2 d = pressPos - currentPos;
    return d.x * d.x + d.y * d.y >= threshold * threshold;
}

void PointerInputModule::ProcessDrag(PointerEventData& pointer) {
    GameObject* drag = pointer.pointerDrag.Get();
    // A pointer at rest sends no drag events, even in the middle of a drag.
    if (!pointer.IsPointerMoving() || drag == nullptr) return;
    const EventSystem* system = GetEventSystem();
    const float threshold = system != nullptr ? static_cast<float>(system->pixelDragThreshold) : 10.0f;
    if (!pointer.dragging &&
        ShouldStartDrag(pointer.pressPosition, pointer.position, threshold, pointer.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, pointer, [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
        // Set after the handler has run, so OnBeginDrag still sees `dragging` as false.
        pointer.dragging = true;
    }
    if (!pointer.dragging) return;
    // Dragging away from the pressed object cancels its press: no click on release.
    if (pointer.PointerPress() != pointer.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            pointer.PointerPress(), pointer,
            [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        // Typical for a button inside a draggable list: the button is the press, the list is the
        // drag. When one object is both, this block is skipped, and releasing over it can still
        // click.
        pointer.eligibleForClick = false;
        pointer.SetPointerPress(nullptr);
        pointer.rawPointerPress.Reset();
    }
    // Read from the handle again and not from `drag`, since the handlers called above may have
    // destroyed the object.
    ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag.Get(), pointer,
                                         [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
    EventSystem* system = GetEventSystem();
    if (system == nullptr) return;
    // Only clears the selection, and only if the pressed spot leads to a different select handler
    // than the selected object. Selecting the new one is left to others.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != system->CurrentSelectedGameObject())
        system->SetSelectedGameObject(nullptr, pointerEvent);
}

// Both flags may be true in one call. The press part runs first, so a tap within a single frame
// still gets its down, up and click in order.
void PointerInputModule::ProcessPress(PointerEventData& pointer, bool pressed, bool released, bool isTouch) {
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        pointer.eligibleForClick = true;
        pointer.delta = {};
        pointer.dragging = false;
        pointer.useDragThreshold = true;
        pointer.pressPosition = pointer.position;
        pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, pointer);
        // A finger does not hover before it lands, so the enter events are sent here, ahead of the
        // pointer-down.
        if (isTouch && pointer.pointerEnter.Get() != over) {
            HandlePointerExitAndEnter(pointer, over);
            pointer.pointerEnter = over;
        }
        GameObject* pressedTarget = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, pointer, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
        // An object that handles clicks but not pointer-down must still be remembered as pressed,
        // or the release would find nothing to click.
        if (pressedTarget == nullptr)
            pressedTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const auto now = static_cast<float>(Time::UnscaledTime());
        if (pressedTarget != nullptr && pressedTarget == pointer.lastPress.Get()) {
            // The time is measured from press to press. Presses on one object at 1.0 s, 1.2 s and
            // 1.6 s count 1, 2 and 1: the gap of 0.2 s is under 0.3 s, that of 0.4 s is not.
            pointer.clickCount = now - pointer.clickTime < 0.3f ? pointer.clickCount + 1 : 1;
        } else {
            pointer.clickCount = 1;
        }
        pointer.clickTime = now;
        // Must follow the comparison with `lastPress` above, because a changed press overwrites
        // `lastPress`.
        pointer.SetPointerPress(pressedTarget);
        pointer.rawPointerPress = over;
        // This only names the candidate; the drag begins in ProcessDrag once the pointer has moved
        // far enough.
        pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = pointer.pointerDrag.Get()) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, pointer, [](IInitializePotentialDragHandler& h, PointerEventData& d) {
                    h.OnInitializePotentialDrag(d);
                });
        }
    }
    if (released) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            pointer.PointerPress(), pointer,
            [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        // Looked up from what is under the pointer now, so pressing one object and releasing over
        // another is no click.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (pointer.PointerPress() != nullptr && pointer.PointerPress() == clickHandler &&
            pointer.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(
                pointer.PointerPress(), pointer,
                [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
        } else if (pointer.pointerDrag.Get() != nullptr && pointer.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(
                over, pointer, [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); });
        }
        pointer.eligibleForClick = false;
        // Moves the released object into `lastPress`, which is how the next press recognises a
        // repeated click.
        pointer.SetPointerPress(nullptr);
        pointer.rawPointerPress.Reset();
        // Runs after the drop, with `dragging` still true, so the drop target hears of the object
        // before its drag ends.
        if (GameObject* drag = pointer.pointerDrag.Get(); drag != nullptr && pointer.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(
                drag, pointer, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
        }
        pointer.dragging = false;
        pointer.pointerDrag.Reset();
        // A lifted finger is nowhere, so its hover ends with it, whereas a mouse keeps hovering.
        if (isTouch) {
            ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(
                pointer.pointerEnter.Get(), pointer,
                [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
            pointer.pointerEnter.Reset();
            pointer.hovered.clear();
        } else if (over != pointer.pointerEnter.Get()) {
            // The object under the pointer is no longer the recorded one, so the hover is taken to
            // nothing first and then to `over`.
            HandlePointerExitAndEnter(pointer, nullptr);
            HandlePointerExitAndEnter(pointer, over);
        }
    }
}

}  // namespace Velmora::Engine
