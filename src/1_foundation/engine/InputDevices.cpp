/*
 * Turns a stream of input events into device state that can be queried frame by frame. BeginFrame
 * comes first, then Apply for each event, then the queries. BeginFrame wipes edges, movement and
 * typed text, while held buttons, pad axis values and the pointer position carry over. Keys, mouse
 * buttons, pad buttons and scripted actions all get their edges from Press. Button and touch
 * queries for something out of range or unknown answer with a shared idle value.
 */
#include "1_foundation/engine/InputDevices.h"

#include <algorithm>

namespace Velmora::Engine {

namespace {

// Queries hand these out by reference, so they must outlive the call; a local value could not be
// returned that way.
const InputDevices::ButtonEdges kReleased{};
const Touch kNoTouch{};

}  // namespace

InputDevices::InputDevices() {
    touches_.reserve(10);
    pads_.reserve(4);
}

// Only a change of state sets an edge, so repeated presses of a held button do not raise down
// again. Edges add up within a frame: a held button released and pressed again ends with held, up
// and down all true.
void InputDevices::Press(ButtonEdges& edges, bool pressed) {
    if (pressed && !edges.held) {
        edges.held = true;
        edges.down = true;
    } else if (!pressed && edges.held) {
        edges.held = false;
        edges.up = true;
    }
}

void InputDevices::BeginFrame() {
    const auto clearEdges = [](ButtonEdges& e) { e.down = e.up = false; };
    std::for_each(keys_.begin(), keys_.end(), clearEdges);
    std::for_each(mouse_.begin(), mouse_.end(), clearEdges);
    for (Gamepad& pad : pads_) std::for_each(pad.buttons.begin(), pad.buttons.end(), clearEdges);
    for (ScriptedButton& button : scripted_) clearEdges(button.edges);
    // Ended and canceled touches stay listed until the next frame starts, so queries can still see
    // how they finished. They must go before the loop below, which would turn them back into
    // Stationary ones.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
        touch.pressedThisFrame = false;
        touch.releasedThisFrame = false;
    }
    mouseDelta_ = {};
    scrollDelta_ = {};
    text_.clear();
}

// Buttons that were held raise no up edge here; they simply read as released.
void InputDevices::Clear() {
    keys_ = {};
    mouse_ = {};
    mousePosition_ = {};
    mouseDelta_ = {};
    scrollDelta_ = {};
    mousePresent_ = true;
    touchSupported_ = false;
    touches_.clear();
    pads_.clear();
    scripted_.clear();
    text_.clear();
}

// The result points into pads_, so adding or removing a pad can invalidate it. Use it at once and
// do not store it.
InputDevices::Gamepad* InputDevices::Pad(int device, bool create) {
    for (Gamepad& pad : pads_) {
        if (pad.device == device) return &pad;
    }
    if (!create) return nullptr;
    pads_.push_back(Gamepad{});
    pads_.back().device = device;
    return &pads_.back();
}

Touch* InputDevices::FindTouch(int fingerId) {
    for (Touch& touch : touches_) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

void InputDevices::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::Key:
            // Code 0 is KeyCode::None and is refused, whereas 0 is a real button in the mouse and
            // pad ranges below.
            if (event.code > 0 && event.code < static_cast<int>(KeyCode::Count)) {
                Press(keys_[static_cast<std::size_t>(event.code)], event.pressed);
            }
            break;
        case Kind::MouseButton:
            if (event.code >= 0 && event.code < static_cast<int>(MouseButton::Count)) {
                Press(mouse_[static_cast<std::size_t>(event.code)], event.pressed);
            }
            break;
        case Kind::MouseMove:
            // Several moves in one frame add up: from (10, 10) to (14, 10) and then to (20, 13)
            // gives a delta of (10, 3).
            mouseDelta_ = mouseDelta_ + (event.position - mousePosition_);
            mousePosition_ = event.position;
            break;
        case Kind::Scroll:
            scrollDelta_ = scrollDelta_ + event.position;
            break;
        case Kind::TouchBegan: {
            touchSupported_ = true;
            Touch* touch = FindTouch(event.code);
            // A finger number already listed has its entry restarted, which keeps at most one
            // touch per finger number.
            if (touch == nullptr) {
                touches_.push_back(Touch{});
                touch = &touches_.back();
            }
            *touch = Touch{};
            touch->fingerId = event.code;
            touch->position = event.position;
            touch->pressPosition = event.position;
            touch->phase = TouchPhase::Began;
            touch->pressedThisFrame = true;
            break;
        }
        case Kind::TouchMoved:
        case Kind::TouchEnded:
        case Kind::TouchCanceled: {
            Touch* touch = FindTouch(event.code);
            if (touch == nullptr || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
                break;
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
            if (event.kind == Kind::TouchMoved) {
                // Began outlasts a move in the same frame, so the start of a touch is not hidden.
                // A finger down at (100, 100) and moved to (103, 100) within one frame reads Began
                // with a delta of (3, 0).
                if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            } else {
                touch->phase = event.kind == Kind::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
                touch->releasedThisFrame = true;
            }
            break;
        }
        case Kind::GamepadAdded:
            Pad(event.device, true);
            break;
        case Kind::GamepadRemoved:
            std::erase_if(pads_, [&](const Gamepad& pad) { return pad.device == event.device; });
            break;
        case Kind::GamepadButton:
            // Checking the code first means a bad one creates no pad. A valid one creates the pad
            // even without an earlier GamepadAdded, so the pointer from Pad is not null here.
            if (event.code >= 0 && event.code < static_cast<int>(GamepadButton::Count)) {
                Press(Pad(event.device, true)->buttons[static_cast<std::size_t>(event.code)], event.pressed);
            }
            break;
        case Kind::GamepadAxis:
            if (event.code >= 0 && event.code < static_cast<int>(GamepadAxis::Count)) {
                Pad(event.device, true)->axes[static_cast<std::size_t>(event.code)] =
                    std::clamp(event.value, -1.0f, 1.0f);
            }
            break;
        case Kind::Action: {
            auto it = std::find_if(scripted_.begin(), scripted_.end(),
                                   [&](const ScriptedButton& b) { return b.name == event.name; });
            if (it == scripted_.end()) {
                scripted_.push_back({event.name, {}});
                // Growing the vector can move its storage, so the iterator is taken afresh.
                it = scripted_.end() - 1;
            }
            Press(it->edges, event.pressed);
            break;
        }
        case Kind::Text:
            text_ += event.name;
            break;
    }
}

const InputDevices::ButtonEdges& InputDevices::Key(KeyCode key) const {
    const auto i = static_cast<std::size_t>(key);
    // A negative key becomes a huge index in the cast and fails the size test.
    return i > 0 && i < keys_.size() ? keys_[i] : kReleased;
}

const InputDevices::ButtonEdges& InputDevices::Mouse(int button) const {
    return button >= 0 && button < static_cast<int>(mouse_.size()) ? mouse_[static_cast<std::size_t>(button)]
                                                                   : kReleased;
}

float InputDevices::MouseAxis(Engine::MouseAxis axis) const {
    switch (axis) {
        case Engine::MouseAxis::X:
            return mouseDelta_.x;
        case Engine::MouseAxis::Y:
            return mouseDelta_.y;
        case Engine::MouseAxis::Wheel:
            return scrollDelta_.y;
        case Engine::MouseAxis::WheelHorizontal:
            return scrollDelta_.x;
        case Engine::MouseAxis::Count:
            break;
    }
    return 0.0f;
}

// A touch's index can change between frames: once finger 1's ended touch at index 0 is erased,
// finger 2 moves from index 1 to 0. Follow a finger by its fingerId.
const Touch& InputDevices::GetTouch(int index) const {
    return index >= 0 && index < TouchCount() ? touches_[static_cast<std::size_t>(index)] : kNoTouch;
}

const InputDevices::ButtonEdges& InputDevices::ScriptedAction(std::string_view action) const {
    for (const ScriptedButton& button : scripted_) {
        if (button.name == action) return button.edges;
    }
    return kReleased;
}

}  // namespace Velmora::Engine
