/*
 * Turns mouse, touch, virtual cursor and axis input into events on scene objects, and recognises
 * swipes and long presses on top of ordinary presses. UpdateModule refreshes the pointer position;
 * Process then sends navigation to the selected object and runs touches or, failing those, the
 * mouse. Both kinds of pointer meet in ProcessPressStep, which drives press, click, drop, swipe
 * and long press from records kept by pointer id. Swipe handlers, indicators and the focus flag
 * are shared by all modules, and without focus no input is processed.
 */
#include "1_foundation/ui/AdvancedStandaloneInputModule.h"

#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/ExecuteEvents.h"
#include "1_foundation/engine/FieldReader.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/Screen.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/ui/AbstractLongPressProgressIndicator.h"
#include "1_foundation/ui/InputContext.h"
#include "1_foundation/ui/InputManager.h"
#include "1_foundation/ui/VirtualCursor.h"

#include <algorithm>
#include <cmath>

namespace Velmora::UI {

namespace {

using Engine::ExecuteEvents;
using Engine::GameObject;
using Engine::PointerEventData;
using Engine::Vector2;

// One set for all module instances. The pointers do not own anything, so whatever registers must
// unregister before it dies. The scratch lists are reused buffers that hold a copy of a list while
// its members are being called.
struct Shared {
    std::vector<ISwipeHandler*> swipeHandlers;
    std::vector<AbstractLongPressProgressIndicator*> longPressIndicators;
    std::vector<IPointerLongPressStartHandler*> longPressStartHandlers;
    std::vector<AbstractLongPressProgressIndicator*> indicatorScratch;
    std::vector<ISwipeHandler*> swipeScratch;
    bool focused = true;
};

Shared& S() {
    static Shared shared;
    return shared;
}

float Now() {
    return static_cast<float>(Engine::Time::UnscaledTime());
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// A second registration of the same item is ignored, so it is called once per event and a single
// removal is enough. Items keep the order in which they registered.
template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <typename T>
void RemoveItem(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

// A switch given as a plain bool (every platform) or as the per-platform record.
void ReadSwitch(Engine::FieldReader& fields, std::string_view name,
                Tools::OverridableBoolProperty& property) {
    const Engine::Json* raw = fields.Raw(name);
    if (raw == nullptr) return;
    if (raw->is_boolean()) {
        property = Tools::OverridableBoolProperty(raw->get<bool>());
        return;
    }
    // Parsed into a fresh property first, so a record with errors leaves the current value
    // untouched. Each error is then reported with the field's name in front.
    Tools::OverridableBoolProperty read;
    std::vector<std::string> errors;
    if (!raw->is_object())
        errors.push_back("a bool or a per-platform record is expected");
    else
        Engine::JsonRecord::FromJson(*raw, read, &errors);
    if (errors.empty()) {
        property = std::move(read);
        return;
    }
    for (const std::string& error : errors) fields.Report(std::string(name) + ": " + error);
}

}  // namespace

// Copies the settings and nothing of the running state: a copy starts without pointer, swipe or
// long press records taken from the source, whose pointers belong to the source's own gestures.
AdvancedStandaloneInputModule::AdvancedStandaloneInputModule(const AdvancedStandaloneInputModule& other)
    : ComponentOf(other),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis),
      inputActionsPerSecond(other.inputActionsPerSecond),
      repeatDelay(other.repeatDelay),
      useVirtualCursor(other.useVirtualCursor),
      handleSwipe(other.handleSwipe),
      minSwipeScreenDiagonalRatio(other.minSwipeScreenDiagonalRatio),
      minSwipeSpeed(other.minSwipeSpeed),
      handleLongPress(other.handleLongPress),
      longPressDelay(other.longPressDelay),
      longPressDuration(other.longPressDuration) {}

void AdvancedStandaloneInputModule::Read(Engine::FieldReader& fields) {
    fields.Read("horizontalAxis", horizontalAxis);
    fields.Read("verticalAxis", verticalAxis);
    fields.Read("inputActionsPerSecond", inputActionsPerSecond);
    fields.Read("repeatDelay", repeatDelay);
    fields.Read("useVirtualCursor", useVirtualCursor);
    ReadSwitch(fields, "handleSwipe", handleSwipe);
    fields.Read("minSwipeScreenDiagonalRatio", minSwipeScreenDiagonalRatio);
    fields.Read("minSwipeSpeed", minSwipeSpeed);
    ReadSwitch(fields, "handleLongPress", handleLongPress);
    fields.Read("longPressDelay", longPressDelay);
    fields.Read("longPressDuration", longPressDuration);
}

// --- Shared registrations

void AdvancedStandaloneInputModule::RegisterSwipeHandler(ISwipeHandler& handler) {
    AddOnce(S().swipeHandlers, &handler);
}
void AdvancedStandaloneInputModule::UnregisterSwipeHandler(ISwipeHandler& handler) {
    RemoveItem(S().swipeHandlers, &handler);
}
void AdvancedStandaloneInputModule::RegisterLongPressIndicator(
    AbstractLongPressProgressIndicator& indicator) {
    AddOnce(S().longPressIndicators, &indicator);
}
void AdvancedStandaloneInputModule::UnregisterLongPressIndicator(
    AbstractLongPressProgressIndicator& indicator) {
    RemoveItem(S().longPressIndicators, &indicator);
}

// Stores the flag only. A drag in progress is ended by the next UpdateModule, not here.
void AdvancedStandaloneInputModule::SetApplicationFocused(bool focused) {
    S().focused = focused;
}
bool AdvancedStandaloneInputModule::ApplicationFocused() {
    return S().focused;
}
// Drops the registrations without telling their owners, so a component that is still enabled has
// to register again to be called.
void AdvancedStandaloneInputModule::ResetShared() {
    Shared& s = S();
    s.swipeHandlers.clear();
    s.longPressIndicators.clear();
    s.focused = true;
}

bool AdvancedStandaloneInputModule::ShouldIgnoreEventsOnNoFocus() {
    // The game's desktop builds run on Linux, Windows and macOS alike.
    return true;
}

// True as soon as one enabled component on the holder accepts the pointer; the rest are not asked.
// The shared buffer is emptied on each way out so that it keeps no pointers to components that may
// be destroyed later.
bool AdvancedStandaloneInputModule::IsValidLongPressStart(GameObject* holder, PointerEventData& pointer) {
    std::vector<IPointerLongPressStartHandler*>& handlers = S().longPressStartHandlers;
    handlers.clear();
    if (holder == nullptr) return false;
    holder->GetComponents(handlers);
    for (IPointerLongPressStartHandler* handler : handlers) {
        auto* component = dynamic_cast<Engine::Component*>(handler);
        if (component != nullptr && component->IsActiveAndEnabled() &&
            handler->ValidateLongPressStart(pointer)) {
            handlers.clear();
            return true;
        }
    }
    handlers.clear();
    return false;
}

// An x of exactly 0 would come out as Left, so TryHandleSwipeGesture calls this only when x is not
// 0.
SwipeDirection AdvancedStandaloneInputModule::GetHorizontalSwipeDirection(Vector2 offset) {
    return offset.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
}

SwipeDirection AdvancedStandaloneInputModule::GetVerticalSwipeDirection(Vector2 offset) {
    return offset.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

// Completed is true when a press ran its full time. The release that follows calls this again with
// false, as does the release of a press too short to have shown progress, so an indicator must
// accept a hide when nothing is shown.
void AdvancedStandaloneInputModule::HideAllIndicators(PointerEventData& pointer, bool completed) {
    // A copy: an indicator may disable itself (and so unregister) when told.
    std::vector<AbstractLongPressProgressIndicator*>& list = S().indicatorScratch;
    list = S().longPressIndicators;
    for (AbstractLongPressProgressIndicator* indicator : list)
        indicator->HideLongPressProgress(pointer, completed);
}

// --- Module life

Vector2 AdvancedStandaloneInputModule::PointerPosition() const {
    // With the virtual cursor chosen but no instance present, the default position is returned;
    // the real mouse is not used in its place.
    if (useVirtualCursor) {
        if (Tools::VirtualCursor* cursor = Tools::VirtualCursor::Instance()) return cursor->Position();
        return {};
    }
    return Engine::Input::MousePosition();
}

void AdvancedStandaloneInputModule::UpdateModule() {
    if (ShouldIgnoreEventsOnNoFocus() && !ApplicationFocused()) {
        // Losing the focus in mid-drag ends the drag here, because the release may never reach the
        // module. Clearing the pointer afterwards keeps the following unfocused frames from
        // sending the end again.
        if (inputPointerEvent_ != nullptr && inputPointerEvent_->pointerDrag.Get() != nullptr &&
            inputPointerEvent_->dragging) {
            ExecuteEvents::Execute<Engine::IEndDragHandler>(
                inputPointerEvent_->pointerDrag.Get(), *inputPointerEvent_,
                [](Engine::IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
        }
        inputPointerEvent_ = nullptr;
        return;
    }
    // The old position is kept before the new one is read, since ShouldActivateModule compares the
    // two. The virtual cursor is moved first so that the position read below includes this frame's
    // movement.
    lastMousePosition_ = mousePosition_;
    if (useVirtualCursor) {
        if (Tools::VirtualCursor* cursor = Tools::VirtualCursor::Instance())
            cursor->UpdatePositionDelta(InputManager::GetVirtualCursorPositionDelta());
    }
    mousePosition_ = PointerPosition();
}

bool AdvancedStandaloneInputModule::IsModuleSupported() {
    return Engine::Input::MousePresent() || Engine::Input::TouchSupported();
}

bool AdvancedStandaloneInputModule::ShouldActivateModule() {
    if (!BaseInputModule::ShouldActivateModule()) return false;
    if (useVirtualCursor) {
        return InputManager::GetVirtualCursorCancelationButtonDown() ||
               InputManager::GetVirtualCursorValidationButtonDown() ||
               InputManager::GetVirtualCursorButtonDown();
    }
    // Any one of these is enough. Long press being switched on, or swipe being on with a handler
    // registered, activates the module without any input in this frame, so that it is already
    // running when the gesture begins.
    const Vector2 moved = mousePosition_ - lastMousePosition_;
    return InputManager::HasValidationKeyDown() || InputManager::HasCancelKeyDown() ||
           Engine::InputMapper::GetAxisRaw(horizontalAxis) != 0.0f ||
           Engine::InputMapper::GetAxisRaw(verticalAxis) != 0.0f ||
           moved.x * moved.x + moved.y * moved.y > 0.0f || Engine::Input::GetMouseButtonDown(0) ||
           Engine::Input::TouchCount() > 0 || (handleSwipe && !S().swipeHandlers.empty()) || handleLongPress;
}

void AdvancedStandaloneInputModule::ActivateModule() {
    if (ShouldIgnoreEventsOnNoFocus() && !ApplicationFocused()) return;
    // Both positions start equal, so the distance between them is 0 and activation does not itself
    // look like a mouse move.
    mousePosition_ = lastMousePosition_ = PointerPosition();
    Engine::EventSystem* system = GetEventSystem();
    if (system == nullptr) return;
    GameObject* toSelect = system->CurrentSelectedGameObject();
    if (toSelect == nullptr) toSelect = system->FirstSelectedGameObject();
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

// Clears the selection, so the next activation falls back to the first selected object unless
// something else was selected in the meantime.
void AdvancedStandaloneInputModule::DeactivateModule() {
    if (Engine::EventSystem* system = GetEventSystem())
        system->SetSelectedGameObject(nullptr, GetBaseEventData());
}

void AdvancedStandaloneInputModule::LateUpdate() {
    InputContext::TryRefreshStack();
}

// The selected object sees the frame first: if it uses the update event, navigation is skipped. A
// refocus also spends the input, and submit is tried only when the move was not used. Pointers are
// handled in either case, and any touch, even an indirect one, keeps the mouse from being
// processed that frame.
void AdvancedStandaloneInputModule::Process() {
    if (ShouldIgnoreEventsOnNoFocus() && !ApplicationFocused()) return;
    const bool used = SendUpdateEventToSelectedObject();
    Engine::EventSystem* system = GetEventSystem();
    if (system != nullptr && system->sendNavigationEvents && !used && !RefocusListeningContext()) {
        if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
    }
    if (!ProcessTouchEvents() && Engine::Input::MousePresent()) ProcessMouseEvent();
}

// --- Navigation

bool AdvancedStandaloneInputModule::RefocusListeningContext() {
    Engine::EventSystem* system = GetEventSystem();
    if (system == nullptr || useVirtualCursor) return false;
    GameObject* selected = system->CurrentSelectedGameObject();
    if (selected != nullptr && selected->ActiveInHierarchy()) return false;
    InputContext* context = InputContext::ListeningInputContext();
    if (context == nullptr || !InputManager::InputsAreEnabled()) return false;
    if (InputManager::HasCancelKeyDown()) {
        context->CallCancel();
        return true;
    }
    const bool moved = Engine::InputMapper::GetAxisButtonDown(horizontalAxis) ||
                       Engine::InputMapper::GetAxisButtonDown(verticalAxis);
    if (!moved && !InputManager::HasValidationKeyDown()) return false;
    GameObject* first = context->FirstSelectable();
    if (first == nullptr || !first->ActiveInHierarchy()) return false;
    system->SetSelectedGameObject(first, GetBaseEventData());
    // The move that woke the selection is spent: the next one moves from there.
    prevActionTime_ = Now();
    // A count of 1 together with the stored direction makes a stick that is still held wait the
    // full repeatDelay before moving on, as after an ordinary first move.
    consecutiveMoveCount_ = 1;
    lastMoveVector_ = GetRawMoveVector();
    return true;
}

// Without a selection it returns false, which leaves Process free to refocus or navigate.
bool AdvancedStandaloneInputModule::SendUpdateEventToSelectedObject() {
    Engine::EventSystem* system = GetEventSystem();
    GameObject* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    Engine::BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<Engine::IUpdateSelectedHandler>(
        selected, data,
        [](Engine::IUpdateSelectedHandler& h, Engine::BaseEventData& d) { h.OnUpdateSelected(d); });
    return data.Used();
}

Vector2 AdvancedStandaloneInputModule::GetRawMoveVector() const {
    if (useVirtualCursor) return InputManager::GetVirtualCursorPositionDelta();
    Vector2 move{Engine::InputMapper::GetAxisRaw(horizontalAxis),
                 Engine::InputMapper::GetAxisRaw(verticalAxis)};
    // On the frame an axis is pressed its value snaps to a full step, so 0.3 becomes 1 and -0.2
    // becomes -1; later held frames keep the raw value. The test against 0 matters because 0 would
    // otherwise snap to 1.
    if (Engine::InputMapper::GetAxisButtonDown(horizontalAxis) && move.x != 0.0f)
        move.x = move.x < 0.0f ? -1.0f : 1.0f;
    if (Engine::InputMapper::GetAxisButtonDown(verticalAxis) && move.y != 0.0f)
        move.y = move.y < 0.0f ? -1.0f : 1.0f;
    return move;
}

// A fresh press moves at once and a held one repeats on a timer. With 10 actions per second and a
// repeatDelay of 0.5, a direction held from time 0 moves at 0, again just after 0.5, and then
// about every 0.1 seconds.
bool AdvancedStandaloneInputModule::SendMoveEventToSelectedObject() {
    const float now = Now();
    const Vector2 move = GetRawMoveVector();
    if (move.x == 0.0f && move.y == 0.0f) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    bool allow = useVirtualCursor ? InputManager::GetVirtualCursorButtonDown()
                                  : Engine::InputMapper::GetAxisButtonDown(horizontalAxis) ||
                                        Engine::InputMapper::GetAxisButtonDown(verticalAxis);
    // The dot product is positive when the new direction is within 90 degrees of the last one.
    // Turning from right to up gives 0, which counts as a new direction: it waits the short
    // interval instead of repeatDelay, and the count restarts at 1.
    const bool similar = move.x * lastMoveVector_.x + move.y * lastMoveVector_.y > 0.0f;
    if (!allow) {
        // A rate of 0 or less gives an interval of 0, which lets a held direction move again on
        // each later frame.
        const float interval = inputActionsPerSecond > 0.0f ? 1.0f / inputActionsPerSecond : 0.0f;
        allow = similar && consecutiveMoveCount_ == 1 ? now > prevActionTime_ + repeatDelay
                                                      : now > prevActionTime_ + interval;
    }
    if (!allow) return false;
    Engine::AxisEventData& axis = GetAxisEventData(move.x, move.y, 0.6f);
    // The input gave no direction, so nothing is sent and the time of the last move stays as it
    // was.
    if (axis.moveDir == Engine::MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return axis.Used();
    }
    Engine::EventSystem* system = GetEventSystem();
    ExecuteEvents::Execute<Engine::IMoveHandler>(
        system != nullptr ? system->CurrentSelectedGameObject() : nullptr, axis,
        [](Engine::IMoveHandler& h, Engine::AxisEventData& d) { h.OnMove(d); });
    consecutiveMoveCount_ = similar ? consecutiveMoveCount_ + 1 : 1;
    prevActionTime_ = now;
    lastMoveVector_ = move;
    return axis.Used();
}

bool AdvancedStandaloneInputModule::SendSubmitEventToSelectedObject() {
    Engine::EventSystem* system = GetEventSystem();
    GameObject* selected = system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
    if (selected == nullptr) return false;
    Engine::BaseEventData& data = GetBaseEventData();
    auto submit = [](Engine::ISubmitHandler& h, Engine::BaseEventData& d) { h.OnSubmit(d); };
    auto cancel = [](Engine::ICancelHandler& h, Engine::BaseEventData& d) { h.OnCancel(d); };
    // The virtual cursor's buttons reach the selected object alone, while the keys below go up
    // through its parents until a handler is found. All the events of one call share the same
    // data, so the result tells whether any of them was used.
    if (useVirtualCursor) {
        if (InputManager::GetVirtualCursorValidationButtonDown())
            ExecuteEvents::Execute<Engine::ISubmitHandler>(selected, data, submit);
        if (InputManager::GetVirtualCursorCancelationButtonDown())
            ExecuteEvents::Execute<Engine::ICancelHandler>(selected, data, cancel);
        return data.Used();
    }
    if (InputManager::HasValidationKeyDown())
        ExecuteEvents::ExecuteHierarchy<Engine::ISubmitHandler>(selected, data, submit);
    if (InputManager::HasCancelKeyDown())
        ExecuteEvents::ExecuteHierarchy<Engine::ICancelHandler>(selected, data, cancel);
    if (InputManager::HasInfoKeyDown()) {
        ExecuteEvents::ExecuteHierarchy<IMoreInfoHandler>(
            selected, data, [](IMoreInfoHandler& h, Engine::BaseEventData& d) { h.OnMoreInfo(d); });
    }
    return data.Used();
}

// --- Pointers

bool AdvancedStandaloneInputModule::ProcessTouchEvents() {
    const int count = Engine::Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        const Engine::Touch& touch = Engine::Input::GetTouch(i);
        if (touch.type == Engine::TouchType::Indirect) continue;
        bool pressed = false;
        bool released = false;
        PointerEventData& pointer = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(pointer, pressed, released);
        if (released) {
            // The press step has just stored this pointer as the current one. It must be let go
            // before its record is removed, or UpdateModule would later read a record that is
            // gone.
            if (inputPointerEvent_ == &pointer) inputPointerEvent_ = nullptr;
            RemovePointerData(touch.fingerId);
        } else {
            ProcessMove(pointer);
            ProcessDrag(pointer);
        }
    }
    return count > 0;
}

void AdvancedStandaloneInputModule::ProcessTouchPress(PointerEventData& pointer, bool pressed,
                                                      bool released) {
    // A touch that was not pressed this frame is known to be down or just lifted, so each such
    // frame gives a swipe sample. Frames with neither a press nor a release are the hold frames
    // that advance a long press.
    ProcessPressStep(pointer, pressed, released, true, !pressed || released, !pressed && !released);
}

AdvancedStandaloneInputModule::FramePressState AdvancedStandaloneInputModule::AdvancedStateForMouseButton(
    int button) const {
    bool down = false;
    bool up = false;
    if (useVirtualCursor) {
        if (button == 0) {
            down = InputManager::GetVirtualCursorValidationButtonDown();
            up = InputManager::GetVirtualCursorValidationButtonUp();
        } else if (button == 1) {
            down = InputManager::GetVirtualCursorCancelationButtonDown();
            up = InputManager::GetVirtualCursorCancelationButtonUp();
        }
    } else {
        down = Engine::Input::GetMouseButtonDown(button);
        up = Engine::Input::GetMouseButtonUp(button);
    }
    // Both edges can fall in one frame and must be tested first; otherwise the press would be
    // reported alone and its release lost.
    if (down && up) return FramePressState::PressedAndReleased;
    if (down) return FramePressState::Pressed;
    if (up) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// The left record leads: the raycast is done once for it, and the right and middle records copy
// its position, movement and hit. The three buttons therefore agree on what is under the pointer
// within a frame.
Engine::PointerInputModule::MouseState& AdvancedStandaloneInputModule::GetMousePointerEventData() {
    bool created = false;
    PointerEventData& left = GetPointerData(kMouseLeftId, created);
    left.Reset();
    const Vector2 position = PointerPosition();
    // A new record has no earlier position, so it takes the current one and the first delta is 0
    // instead of a jump across the screen.
    if (created) left.position = position;
    left.delta = position - left.position;
    left.position = position;
    left.scrollDelta = useVirtualCursor ? Vector2{} : Engine::Input::MouseScrollDelta();
    left.button = PointerEventData::InputButton::Left;
    CastPointer(left);
    auto copy = [&](int id, PointerEventData::InputButton button) -> PointerEventData& {
        PointerEventData& data = GetPointerData(id, created);
        data.Reset();
        data.position = left.position;
        data.delta = left.delta;
        data.scrollDelta = left.scrollDelta;
        data.pointerCurrentRaycast = left.pointerCurrentRaycast;
        data.button = button;
        return data;
    };
    PointerEventData& right = copy(kMouseRightId, PointerEventData::InputButton::Right);
    PointerEventData& middle = copy(kMouseMiddleId, PointerEventData::InputButton::Middle);
    mouseState_.left = {&left, AdvancedStateForMouseButton(0)};
    mouseState_.right = {&right, AdvancedStateForMouseButton(1)};
    mouseState_.middle = {&middle, AdvancedStateForMouseButton(2)};
    return mouseState_;
}

// Each button is pressed or released before its drag is processed. Move runs for the left record
// alone, as there is one hover for the whole mouse, and scrolling is read from that record too.
void AdvancedStandaloneInputModule::ProcessMouseEvent() {
    MouseState& mouse = GetMousePointerEventData();
    currentFocusedObject_ = mouse.left.data->pointerCurrentRaycast.gameObject;
    ProcessMousePress(mouse.left);
    ProcessMove(*mouse.left.data);
    ProcessDrag(*mouse.left.data);
    ProcessMousePress(mouse.right);
    ProcessDrag(*mouse.right.data);
    ProcessMousePress(mouse.middle);
    ProcessDrag(*mouse.middle.data);
    PointerEventData& left = *mouse.left.data;
    if (left.IsScrolling()) {
        GameObject* scrollHandler = ExecuteEvents::GetEventHandler<Engine::IScrollHandler>(
            left.pointerCurrentRaycast.gameObject.Get());
        ExecuteEvents::ExecuteHierarchy<Engine::IScrollHandler>(
            scrollHandler, left, [](Engine::IScrollHandler& h, PointerEventData& d) { h.OnScroll(d); });
    }
}

void AdvancedStandaloneInputModule::ProcessMousePress(ButtonState& button) {
    const bool notChanged = button.state == FramePressState::NotChanged;
    const int index = static_cast<int>(button.data->button);
    const bool deviceHeld = useVirtualCursor ? false : Engine::Input::GetMouseButton(index);
    // The mouse pointer exists with no button down, unlike a finger, so held frames are sampled
    // only while the button is really down; plain hovering must not feed the swipe record. For the
    // virtual cursor only the release frame gives a sample.
    const bool trackSwipe = button.ReleasedThisFrame() || (notChanged && deviceHeld);
    ProcessPressStep(*button.data, button.PressedThisFrame(), button.ReleasedThisFrame(), false, trackSwipe,
                     notChanged);
}

// Runs one pointer's frame in a fixed order: swipe sample, press, release, then hold. When press
// and release fall in the same frame both blocks run, so a very quick tap still clicks.
void AdvancedStandaloneInputModule::ProcessPressStep(PointerEventData& pointer, bool pressed, bool released,
                                                     bool isTouch, bool trackSwipe, bool holdFrame) {
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.Get();
    bool consumed = false;
    // A press and release within one frame gives no sample: the swipe hook runs before the press
    // step, so the record would still hold the previous press and make a tap look like a flick.
    if (handleSwipe && trackSwipe && !pressed) consumed = TryHandleSwipeGesture(pointer, released);

    if (pressed) {
        // A new press starts a new gesture: a release the module never saw (the window lost the
        // focus) must not leave the old press's swipe record to turn this one into a flick.
        if (handleSwipe) RemoveSwipe(pointer.pointerId);
        pointer.eligibleForClick = true;
        pointer.delta = {};
        pointer.dragging = false;
        pointer.useDragThreshold = true;
        pointer.pressPosition = pointer.position;
        pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over, pointer);
        // A finger does not hover before it lands, so enter is sent with the press, ahead of
        // pointer down.
        if (isTouch && pointer.pointerEnter.Get() != over) {
            HandlePointerExitAndEnter(pointer, over);
            pointer.pointerEnter = over;
        }
        GameObject* pressedTarget = ExecuteEvents::ExecuteHierarchy<Engine::IPointerDownHandler>(
            over, pointer, [](Engine::IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
        // An object that handles clicks but not pointer down still becomes the press target, which
        // the click test on release needs.
        if (pressedTarget == nullptr)
            pressedTarget = ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(over);
        const float now = Now();
        if (pressedTarget != nullptr && pressedTarget == pointer.lastPress.Get()) {
            // Presses on the same target less than 0.3 seconds apart add up: presses at 10.0 and
            // 10.2 count 1 and 2, and one at 10.6 starts again at 1.
            pointer.clickCount = now - pointer.clickTime < 0.3f ? pointer.clickCount + 1 : 1;
            pointer.clickTime = now;
        } else {
            pointer.clickCount = 1;
        }
        pointer.SetPointerPress(pressedTarget);
        pointer.rawPointerPress = over;
        // The press time also serves the gestures: UpdateLongPress measures its elapsed time from
        // here, and a new swipe record takes it as its first sample time.
        pointer.clickTime = now;
        pointer.pointerDrag = ExecuteEvents::GetEventHandler<Engine::IDragHandler>(over);
        if (GameObject* drag = pointer.pointerDrag.Get()) {
            ExecuteEvents::Execute<Engine::IInitializePotentialDragHandler>(
                drag, pointer, [](Engine::IInitializePotentialDragHandler& h, PointerEventData& d) {
                    h.OnInitializePotentialDrag(d);
                });
        }
        inputPointerEvent_ = &pointer;
        if (handleLongPress) {
            GameObject* holder = ExecuteEvents::GetEventHandler<IPointerLongPressStartHandler>(over);
            if (holder != nullptr && IsValidLongPressStart(holder, pointer)) {
                // Keeps one record per pointer id, since FindLongPress returns the first match and
                // an older record would hide the new one. The record holds the object hit, not the
                // holder that accepted the press.
                RemoveLongPress(pointer.pointerId);
                runningLongPresses_.emplace_back(
                    pointer.pointerId,
                    LongPressData{Engine::ObjectHandle<GameObject>(over), LongPressPhase::Pressed});
            }
        }
    }

    if (released) {
        ExecuteEvents::Execute<Engine::IPointerUpHandler>(
            pointer.PointerPress(), pointer,
            [](Engine::IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
        // A recognised swipe suppresses the click and the drop, but pointer up and the end of a
        // drag are still sent.
        if (!consumed) {
            // While a long press record exists, its phase alone decides: Triggered blocks the
            // click, so a completed long press does not click as well, and an earlier phase allows
            // it.
            if (const LongPressData* running = FindLongPress(pointer.pointerId))
                pointer.eligibleForClick = running->phase != LongPressPhase::Triggered;
            GameObject* clickHandler = ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(over);
            // A click needs the object pressed to be the click handler under the pointer now, so
            // pressing one button and releasing over another clicks neither.
            if (pointer.PointerPress() != nullptr && pointer.PointerPress() == clickHandler &&
                pointer.eligibleForClick) {
                ExecuteEvents::Execute<Engine::IPointerClickHandler>(
                    pointer.PointerPress(), pointer,
                    [](Engine::IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
            } else if (pointer.pointerDrag.Get() != nullptr && pointer.dragging) {
                ExecuteEvents::ExecuteHierarchy<Engine::IDropHandler>(
                    over, pointer, [](Engine::IDropHandler& h, PointerEventData& d) { h.OnDrop(d); });
            }
        }
        pointer.eligibleForClick = false;
        pointer.SetPointerPress(nullptr);
        pointer.rawPointerPress.Reset();
        // The end of the drag comes after the drop, so the drop target is told first. The dragging
        // flag and the drag object must last until here, as both events depend on them.
        if (GameObject* drag = pointer.pointerDrag.Get(); drag != nullptr && pointer.dragging) {
            ExecuteEvents::Execute<Engine::IEndDragHandler>(
                drag, pointer, [](Engine::IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
        }
        pointer.dragging = false;
        pointer.pointerDrag.Reset();
        // A lifted finger leaves everything it was over. The mouse stays on screen, so if the
        // object under it has changed, the old hover is ended and the new one entered.
        if (isTouch) {
            ExecuteEvents::ExecuteHierarchy<Engine::IPointerExitHandler>(
                pointer.pointerEnter.Get(), pointer,
                [](Engine::IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
            pointer.pointerEnter.Reset();
            pointer.hovered.clear();
        } else if (over != pointer.pointerEnter.Get()) {
            HandlePointerExitAndEnter(pointer, nullptr);
            HandlePointerExitAndEnter(pointer, over);
        }
        inputPointerEvent_ = &pointer;
        if (handleSwipe) RemoveSwipe(pointer.pointerId);
        if (handleLongPress) {
            if (const LongPressData* running = FindLongPress(pointer.pointerId)) {
                // Only DelayPassed needs a cancel: in Pressed no start was sent from here yet, and
                // in Triggered the end was already sent.
                if (running->phase == LongPressPhase::DelayPassed) {
                    ExecuteEvents::ExecuteHierarchy<IPointerLongPressCancelHandler>(
                        over, pointer, [](IPointerLongPressCancelHandler& h, PointerEventData& d) {
                            h.OnPointerLongPressCancel(d);
                        });
                }
                RemoveLongPress(pointer.pointerId);
                HideAllIndicators(pointer, false);
            }
        }
    }

    if (handleLongPress && holdFrame) UpdateLongPress(pointer);
}

// Advances one held press from Pressed to DelayPassed to Triggered. With a delay of 0.3 and a
// duration of 0.5, the start is sent just after 0.3 seconds, progress is 0.2 at 0.4 seconds, and
// the end comes at 0.8.
void AdvancedStandaloneInputModule::UpdateLongPress(PointerEventData& pointer) {
    LongPressData* entry = FindLongPress(pointer.pointerId);
    if (entry == nullptr) return;
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.Get();
    // A drag abandons the long press. Handlers and indicators are told only if the delay had
    // passed, since nothing was shown before that.
    if (pointer.dragging) {
        if (entry->phase == LongPressPhase::DelayPassed) {
            ExecuteEvents::ExecuteHierarchy<IPointerLongPressCancelHandler>(
                entry->startObject.Get(), pointer,
                [](IPointerLongPressCancelHandler& h, PointerEventData& d) {
                    h.OnPointerLongPressCancel(d);
                });
            RemoveLongPress(pointer.pointerId);
            HideAllIndicators(pointer, false);
        } else {
            RemoveLongPress(pointer.pointerId);
        }
        return;
    }
    const float elapsed = Now() - pointer.clickTime;
    // The holder is looked up and asked again under the pointer's present position. If it refuses,
    // the phase stays Pressed and the question is repeated on the next held frame.
    if (entry->phase == LongPressPhase::Pressed && elapsed > longPressDelay) {
        GameObject* holder = ExecuteEvents::GetEventHandler<IPointerLongPressStartHandler>(over);
        if (holder != nullptr && IsValidLongPressStart(holder, pointer)) {
            ExecuteEvents::Execute<IPointerLongPressStartHandler>(
                holder, pointer,
                [](IPointerLongPressStartHandler& h, PointerEventData& d) { h.OnPointerLongPressStart(d); });
            // The handler just called may have changed the list of running presses, so the old
            // pointer to the entry can no longer be used.
            entry = FindLongPress(pointer.pointerId);
            if (entry == nullptr) return;
            entry->phase = LongPressPhase::DelayPassed;
        }
    }
    if (entry->phase != LongPressPhase::DelayPassed) return;
    // The comparison is with the exact object first hit, so sliding onto one of its children also
    // cancels. The cancel goes to the starting object, where the press began.
    if (over != entry->startObject.Get()) {
        ExecuteEvents::ExecuteHierarchy<IPointerLongPressCancelHandler>(
            entry->startObject.Get(), pointer,
            [](IPointerLongPressCancelHandler& h, PointerEventData& d) { h.OnPointerLongPressCancel(d); });
        RemoveLongPress(pointer.pointerId);
        HideAllIndicators(pointer, false);
        return;
    }
    // Without a duration the press completes on the same frame the delay passes, and the division
    // by 0 is avoided.
    const float progress = longPressDuration > 0.0f ? (elapsed - longPressDelay) / longPressDuration : 1.0f;
    if (progress < 1.0f) {
        PointerLongPressProgressEventData data(GetEventSystem(), pointer, progress);
        ExecuteEvents::ExecuteHierarchy<IPointerLongPressProgressHandler>(
            over, data, [](IPointerLongPressProgressHandler& h, PointerLongPressProgressEventData& d) {
                h.OnPointerLongPressProgress(d);
            });
        std::vector<AbstractLongPressProgressIndicator*>& list = S().indicatorScratch;
        list = S().longPressIndicators;
        for (AbstractLongPressProgressIndicator* indicator : list) indicator->ShowLongPressProgress(data);
        return;
    }
    ExecuteEvents::ExecuteHierarchy<IPointerLongPressEndHandler>(
        over, pointer,
        [](IPointerLongPressEndHandler& h, PointerEventData& d) { h.OnPointerLongPressEnd(d); });
    // The record stays, marked Triggered, until the release: that keeps later held frames from
    // sending the end again and tells the release to skip the click. It is looked up again because
    // the handlers may have changed the list.
    if (LongPressData* again = FindLongPress(pointer.pointerId)) again->phase = LongPressPhase::Triggered;
    HideAllIndicators(pointer, true);
}

// Samples the pointer's speed on each call and, on release, decides whether the movement was a
// swipe. Returns true when it was, which makes ProcessPressStep drop the click. It works on a
// local copy of the record and writes it back at the end, since handlers may change the list in
// between.
bool AdvancedStandaloneInputModule::TryHandleSwipeGesture(PointerEventData& pointer, bool released) {
    SwipeData* stored = FindSwipe(pointer.pointerId);
    // The first sample starts from the press position and time with a speed of 0, so the whole way
    // since the press counts towards the distance.
    SwipeData data = stored != nullptr ? *stored
                                       : SwipeData{pointer.pressPosition, pointer.clickTime,
                                                   pointer.pressPosition, 0.0f, false};
    if (data.triggered) return true;
    const Vector2 offset = pointer.position - data.startPosition;
    const float distance = Length(offset);
    // The squares are taken in 64 bits so that large sizes do not overflow. A 1920 by 1080 screen
    // has a diagonal of about 2203 pixels, so a ratio of 0.1 asks for a swipe of about 220 pixels.
    const auto w = static_cast<long long>(Engine::Screen::Width());
    const auto h = static_cast<long long>(Engine::Screen::Height());
    const float diagonal = std::sqrt(static_cast<float>(w * w + h * h));
    const float now = Now();
    const float elapsed = now - data.previousTime;
    // A sample with no time since the last one (press and release in one frame) tells no speed.
    if (elapsed > 0.0f) {
        const float v = Length(pointer.position - data.previousPosition) / elapsed;
        // Works out as three quarters of the old speed plus one quarter of the new, in pixels per
        // second. Two samples of 800 from rest give 200, then 350, so one sudden jump counts for
        // little and a short flick must be well above minSwipeSpeed.
        data.previousSpeed = (data.previousSpeed + v) * 0.5f + (v - data.previousSpeed) * -0.25f;
        data.previousTime = now;
        data.previousPosition = pointer.position;
    }
    // Both sides in pixels: the dots per inch cancel out (and may be unknown).
    if (distance >= minSwipeScreenDiagonalRatio * diagonal && data.previousSpeed > minSwipeSpeed &&
        released) {
        std::vector<ISwipeHandler*>& handlers = S().swipeScratch;
        handlers = S().swipeHandlers;
        for (ISwipeHandler* handler : handlers) {
            // A handler called earlier in this loop may have unregistered or destroyed this one,
            // so its place in the live list is checked before the pointer is used.
            if (std::find(S().swipeHandlers.begin(), S().swipeHandlers.end(), handler) ==
                S().swipeHandlers.end())
                continue;
            if (!handler->IsSwipeHandlerActive()) continue;
            const float ax = std::fabs(offset.x);
            const float ay = std::fabs(offset.y);
            bool has = false;
            SwipeDirection direction = SwipeDirection::Up;
            // For an offset of (120, -50), Horizontal and All give Right and Vertical gives
            // nothing. An exact diagonal such as (80, 80) satisfies neither single axis, while All
            // takes it as vertical and gives Up.
            switch (handler->DetectionStrategy()) {
                case SwipeDetection::Vertical:
                    if (ay > ax && offset.y != 0.0f) {
                        has = true;
                        direction = GetVerticalSwipeDirection(offset);
                    }
                    break;
                case SwipeDetection::Horizontal:
                    if (ax > ay && offset.x != 0.0f) {
                        has = true;
                        direction = GetHorizontalSwipeDirection(offset);
                    }
                    break;
                case SwipeDetection::All:
                    has = true;
                    direction =
                        ax > ay ? GetHorizontalSwipeDirection(offset) : GetVerticalSwipeDirection(offset);
                    break;
            }
            if (!has) continue;
            SwipeEventData event(GetEventSystem(), pointer, direction);
            handler->OnSwipe(event);
        }
        // Set even if no handler took the direction, so the gesture still counts as a swipe and
        // the release does not click.
        data.triggered = true;
    }
    if (SwipeData* again = FindSwipe(pointer.pointerId)) {
        *again = data;
    } else {
        swipeDataByPointerId_.emplace_back(pointer.pointerId, data);
    }
    return data.triggered;
}

// The pointer returned is good only until the list next changes, so callers look the entry up
// again after calling handlers.
AdvancedStandaloneInputModule::LongPressData* AdvancedStandaloneInputModule::FindLongPress(int pointerId) {
    for (auto& [id, data] : runningLongPresses_) {
        if (id == pointerId) return &data;
    }
    return nullptr;
}

void AdvancedStandaloneInputModule::RemoveLongPress(int pointerId) {
    std::erase_if(runningLongPresses_, [&](const auto& entry) { return entry.first == pointerId; });
}

AdvancedStandaloneInputModule::SwipeData* AdvancedStandaloneInputModule::FindSwipe(int pointerId) {
    for (auto& [id, data] : swipeDataByPointerId_) {
        if (id == pointerId) return &data;
    }
    return nullptr;
}

// Removing an id without a record does nothing, so both press and release can call this without
// checking first.
void AdvancedStandaloneInputModule::RemoveSwipe(int pointerId) {
    std::erase_if(swipeDataByPointerId_, [&](const auto& entry) { return entry.first == pointerId; });
}

}  // namespace Velmora::UI
