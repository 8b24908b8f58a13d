/*
 * Reduces each frame's raw input events to the one device they last point to, and raises a change
 * when that differs from the stored device. The state is one function-local static shared by all
 * callers, so the text key lookup and the listeners agree on the device. Events flow from
 * Install's subscription through Observe to Set, which is the step that raises the change.
 */
#include "1_foundation/ui/ActiveInputDevice.h"

#include "1_foundation/engine/Input.h"
#include "1_foundation/tools/i18n.h"

#include <cmath>
#include <optional>

namespace Velmora::UI {

namespace {

struct State {
    InputDeviceKind current = InputDeviceKind::Mouse;
    std::optional<Engine::Vector2> pointer;
};

State& TheState() {
    static State state;
    return state;
}

// The device one event says the player is using, if it says one (a release, a small move or push,
// a pad plugged in, typed text and a scripted action say none).
std::optional<InputDeviceKind> DeviceOf(const Engine::InputEvent& _event, State& _state) {
    using Kind = Engine::InputEvent::Kind;
    switch (_event.kind) {
        case Kind::Key:
            if (_event.pressed) return InputDeviceKind::Keyboard;
            return std::nullopt;
        case Kind::MouseButton:
            if (_event.pressed) return InputDeviceKind::Mouse;
            return std::nullopt;
        case Kind::Scroll:
            return InputDeviceKind::Mouse;
        // The anchor moves when the threshold is reached, so slow moves add up: from x 100, a move
        // to 102 is ignored and the anchor stays at 100, then 105 is 5 pixels away and counts as
        // the mouse. The first position seen only sets the anchor.
        case Kind::MouseMove: {
            const std::optional<Engine::Vector2> last = _state.pointer;
            _state.pointer = _event.position;
            if (!last.has_value()) return std::nullopt;
            const float dx = _event.position.x - last->x;
            const float dy = _event.position.y - last->y;
            if (std::sqrt(dx * dx + dy * dy) < ActiveInputDevice::MOUSE_MOVE_THRESHOLD) {
                _state.pointer = last;
                return std::nullopt;
            }
            return InputDeviceKind::Mouse;
        }
        case Kind::GamepadButton:
            if (_event.pressed) return InputDeviceKind::Pad;
            return std::nullopt;
        case Kind::GamepadAxis:
            if (std::fabs(_event.value) > ActiveInputDevice::PAD_AXIS_THRESHOLD) return InputDeviceKind::Pad;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

InputDeviceKind ActiveInputDevice::Current() {
    return TheState().current;
}

Engine::Event<InputDeviceKind>& ActiveInputDevice::OnChanged() {
    static Engine::Event<InputDeviceKind> changed;
    return changed;
}

Engine::Subscription ActiveInputDevice::Install() {
    return Engine::Input::OnFrameEvents().Subscribe(
        [](const std::vector<Engine::InputEvent>& _events) { Observe(_events); });
}

void ActiveInputDevice::Observe(std::span<const Engine::InputEvent> _events) {
    State& state = TheState();
    // Set is called once, after the loop, so a key followed by a click in one frame raises nothing
    // if the mouse was already current.
    std::optional<InputDeviceKind> last;
    for (const Engine::InputEvent& event : _events)
        if (const std::optional<InputDeviceKind> device = DeviceOf(event, state)) last = device;
    if (last.has_value()) Set(*last);
}

void ActiveInputDevice::Set(InputDeviceKind _kind) {
    State& state = TheState();
    if (state.current == _kind) return;
    // Stored before raising, so a listener that calls Current() sees the new device.
    state.current = _kind;
    OnChanged().Raise(_kind);
}

std::string ActiveInputDevice::TextKey(std::string_view _key) {
    using Tools::Internationalization::i18n;
    std::string key(_key);
    // Gives the suffixed key when the language has it, and nothing otherwise, which lets the
    // switch below try a second suffix.
    const auto variant = [&key](std::string_view _suffix) {
        std::string candidate = key;
        candidate += _suffix;
        return i18n::HasT(candidate) ? std::optional<std::string>(std::move(candidate)) : std::nullopt;
    };
    std::optional<std::string> found;
    switch (Current()) {
        case InputDeviceKind::Pad:
            found = variant(".pad");
            break;
        case InputDeviceKind::Keyboard:
            found = variant(".keys");
            break;
        case InputDeviceKind::Mouse:
            found = variant(".mouse");
            // With the mouse in use, "jump" tries "jump.mouse", then "jump.keys", then stays
            // "jump". The keyboard and the pad have no second suffix to try.
            if (!found) found = variant(".keys");
            break;
    }
    return found ? *found : key;
}

std::string_view ActiveInputDevice::Name(InputDeviceKind _kind) {
    switch (_kind) {
        case InputDeviceKind::Mouse:
            return "mouse";
        case InputDeviceKind::Keyboard:
            return "keys";
        case InputDeviceKind::Pad:
            return "pad";
    }
    return "mouse";
}

// Changes the state without raising OnChanged, and leaves its subscribers in place.
void ActiveInputDevice::Reset() {
    State& state = TheState();
    state.current = InputDeviceKind::Mouse;
    state.pointer.reset();
}

}  // namespace Velmora::UI
