/*
 * Turns keyboard, axis, touch and mouse state into UI events for the selected object or the one
 * under the pointer. UpdateModule records the mouse position that ShouldActivateModule compares.
 * Process then runs in a fixed order: the selected object's update event, navigation if that event
 * was not used, and lastly touches or the mouse. Move repeats are paced by state kept between
 * calls: the last move, its time and a count of similar moves in a row.
 */
#include "1_foundation/engine/StandaloneInputModule.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/Time.h"

namespace Velmora::Engine {

namespace {

bool SubmitDown() {
    return Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space);
}

bool CancelDown() {
    return Input::GetKeyDown(KeyCode::Escape);
}

}  // namespace

void StandaloneInputModule::UpdateModule() {
    // The old position has to be saved before it is overwritten, since the difference between the
    // two is what counts as mouse movement in ShouldActivateModule.
    lastMousePosition_ = mousePosition_;
    mousePosition_ = Input::MousePosition();
}

bool StandaloneInputModule::ShouldActivateModule() {
    if (!BaseInputModule::ShouldActivateModule()) return false;
    const Vector2 moved = mousePosition_ - lastMousePosition_;
    // A key counts only when it goes down, but an axis held off zero or a touch in progress counts
    // for as long as it lasts.
    return SubmitDown() || CancelDown() || InputMapper::GetAxisRaw(horizontalAxis) != 0.0f ||
           InputMapper::GetAxisRaw(verticalAxis) != 0.0f || moved.x * moved.x + moved.y * moved.y > 0.0f ||
           Input::GetMouseButtonDown(0) || Input::TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    // Setting both positions alike means that movement from before the activation is not taken for
    // new movement.
    mousePosition_ = lastMousePosition_ = Input::MousePosition();
    EventSystem* system = GetEventSystem();
    if (system == nullptr) return;
    // A selection that already exists is kept; the system's first object is only the fallback.
    GameObject* toSelect = system->CurrentSelectedGameObject();
    if (toSelect == nullptr) toSelect = system->FirstSelectedGameObject();
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
    if (EventSystem* system = GetEventSystem()) system->SetSelectedGameObject(nullptr, GetBaseEventData());
}

void StandaloneInputModule::Process() {
    const bool used = SendUpdateEventToSelectedObject();
    EventSystem* system = GetEventSystem();
    // The selected object sees the update event first, and by using it keeps the same key press
    // from also moving the selection or submitting. Submit and cancel are tried only when no move
    // event was used.
    if (system != nullptr && system->sendNavigationEvents && !used) {
        if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
    }
    // While there is a touch the mouse is skipped, so one finger does not act twice on platforms
    // that also report it as a mouse.
    if (!ProcessTouchEvents() && Input::MousePresent()) ProcessMouseEvent();
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = GetEventSystem();
    GameObject* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(
        selected, data, [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); });
    return data.Used();
}

Vector2 StandaloneInputModule::GetRawMoveVector() const {
    Vector2 move{InputMapper::GetAxisRaw(horizontalAxis), InputMapper::GetAxisRaw(verticalAxis)};
    // A fresh press counts as full deflection, so an axis that has only reached 0.3 becomes 1 and
    // passes the dead zone of 0.6 at once. A held axis keeps its raw value.
    if (InputMapper::GetAxisButtonDown(horizontalAxis) && move.x != 0.0f)
        move.x = move.x < 0.0f ? -1.0f : 1.0f;
    if (InputMapper::GetAxisButtonDown(verticalAxis) && move.y != 0.0f) move.y = move.y < 0.0f ? -1.0f : 1.0f;
    return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    // Unscaled time keeps navigation repeating at the same pace when the game is slowed or paused
    // through the time scale.
    const auto now = static_cast<float>(Time::UnscaledTime());
    const Vector2 move = GetRawMoveVector();
    if (move.x == 0.0f && move.y == 0.0f) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    bool allow =
        InputMapper::GetAxisButtonDown(horizontalAxis) || InputMapper::GetAxisButtonDown(verticalAxis);
    // A positive dot product means less than 90 degrees between the moves: from (1, 0), the move
    // (1, 1) is similar, but (0, 1) and (-1, 0) are not.
    const bool similar = move.x * lastMoveVector_.x + move.y * lastMoveVector_.y > 0.0f;
    if (!allow) {
        const float rate = inputActionsPerSecond > 0.0f ? 1.0f / inputActionsPerSecond : 0.0f;
        // The long delay applies only to the first repeat in a similar direction. With the
        // defaults, a press at time 0 repeats just after 0.5 and then about every 0.1 seconds. A
        // change of direction waits only the short interval.
        allow = similar && consecutiveMoveCount_ == 1 ? now > prevActionTime_ + repeatDelay
                                                      : now > prevActionTime_ + rate;
    }
    if (!allow) return false;
    AxisEventData& axis = GetAxisEventData(move.x, move.y, 0.6f);
    // Inside the dead zone no event is sent, and neither prevActionTime_ nor lastMoveVector_
    // changes, so the next real move is not held back by this one.
    if (axis.moveDir == MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return axis.Used();
    }
    EventSystem* system = GetEventSystem();
    ExecuteEvents::Execute<IMoveHandler>(system != nullptr ? system->CurrentSelectedGameObject() : nullptr,
                                         axis, [](IMoveHandler& h, AxisEventData& d) { h.OnMove(d); });
    // A count of 1 marks the first move in a direction, which is what selects repeatDelay above.
    consecutiveMoveCount_ = similar ? consecutiveMoveCount_ + 1 : 1;
    prevActionTime_ = now;
    lastMoveVector_ = move;
    return axis.Used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* system = GetEventSystem();
    GameObject* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    BaseEventData& data = GetBaseEventData();
    if (SubmitDown()) {
        ExecuteEvents::ExecuteHierarchy<ISubmitHandler>(
            selected, data, [](ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); });
    }
    // Not an else branch: submit and cancel pressed in the same frame are both sent, with the same
    // event data.
    if (CancelDown()) {
        ExecuteEvents::ExecuteHierarchy<ICancelHandler>(
            selected, data, [](ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); });
    }
    return data.Used();
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Touch& touch = Input::GetTouch(i);
        // Indirect touches get no pointer events, yet they still count in the result and so hold
        // back the mouse.
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false;
        bool released = false;
        PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
        ProcessPress(pointer, pressed, released, true);
        // The release is delivered by ProcessPress before the pointer's data is removed; the data
        // must not be used after that, so move and drag belong to the other branch.
        if (released) {
            RemovePointerData(touch.fingerId);
        } else {
            ProcessMove(pointer);
            ProcessDrag(pointer);
        }
    }
    return count > 0;
}

void StandaloneInputModule::ProcessMouseEvent() {
    MouseState& mouse = GetMousePointerEventData();
    // The press comes before move and drag, so that these see the button state of this frame. Only
    // the left button's pointer goes through ProcessMove, as the three share one cursor and its
    // movement needs handling once.
    ProcessPress(*mouse.left.data, mouse.left.PressedThisFrame(), mouse.left.ReleasedThisFrame(), false);
    ProcessMove(*mouse.left.data);
    ProcessDrag(*mouse.left.data);
    ProcessPress(*mouse.right.data, mouse.right.PressedThisFrame(), mouse.right.ReleasedThisFrame(), false);
    ProcessDrag(*mouse.right.data);
    ProcessPress(*mouse.middle.data, mouse.middle.PressedThisFrame(), mouse.middle.ReleasedThisFrame(),
                 false);
    ProcessDrag(*mouse.middle.data);
    PointerEventData& left = *mouse.left.data;
    // Scrolling is read from the left button's data and goes to the handler found from the object
    // under the cursor, not to the selected object.
    if (left.IsScrolling()) {
        GameObject* scrollHandler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
            scrollHandler, left, [](IScrollHandler& h, PointerEventData& d) { h.OnScroll(d); });
    }
}

void StandaloneInputModule::Read(FieldReader& fields) {
    fields.Read("horizontalAxis", horizontalAxis);
    fields.Read("verticalAxis", verticalAxis);
    fields.Read("inputActionsPerSecond", inputActionsPerSecond);
    fields.Read("repeatDelay", repeatDelay);
}

}  // namespace Velmora::Engine
