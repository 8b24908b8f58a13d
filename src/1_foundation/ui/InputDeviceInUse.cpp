/*
 * Works out from each frame's input events which device the player uses. Install feeds the events
 * to Take, which keeps the last one that points to a device, stores that device and raises
 * OnChanged only if it differs from the current one.
 */
#include "1_foundation/ui/InputDeviceInUse.h"

#include "1_foundation/engine/Input.h"

#include <cmath>
#include <optional>

namespace Velmora::UI {

namespace {

InputDeviceInUse::Device& CurrentSlot() {
    static InputDeviceInUse::Device device = InputDeviceInUse::Device::KeysAndMouse;
    return device;
}

// The device an event shows in use, or none for an event that says nothing of it (a release, a
// stick coming back, a pad plugged in, a scripted action, typed text).
std::optional<InputDeviceInUse::Device> DeviceOf(const Engine::InputEvent& _event) {
    using Kind = Engine::InputEvent::Kind;
    using Device = InputDeviceInUse::Device;
    switch (_event.kind) {
        case Kind::Key:
        case Kind::MouseButton:
            if (_event.pressed) return Device::KeysAndMouse;
            return std::nullopt;
        case Kind::MouseMove:
        case Kind::Scroll:
            return Device::KeysAndMouse;
        case Kind::GamepadButton:
            if (_event.pressed) return Device::Pad;
            return std::nullopt;
        case Kind::GamepadAxis:
            // The sign is dropped so both directions count, and the threshold itself is not
            // enough: -0.6 means the pad, 0.5 says nothing.
            if (std::fabs(_event.value) > InputDeviceInUse::STICK_THRESHOLD) return Device::Pad;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

Engine::Subscription InputDeviceInUse::Install() {
    return Engine::Input::OnFrameEvents().Subscribe(
        [](const std::vector<Engine::InputEvent>& _events) { Take(_events); });
}

InputDeviceInUse::Device InputDeviceInUse::Current() {
    return CurrentSlot();
}

Engine::Event<InputDeviceInUse::Device>& InputDeviceInUse::OnChanged() {
    static Engine::Event<Device> changed;
    return changed;
}

void InputDeviceInUse::Take(std::span<const Engine::InputEvent> _events) {
    std::optional<Device> last;
    for (const Engine::InputEvent& event : _events) {
        // Events that say nothing leave the earlier result standing: a key press, a stick at 0.7
        // and a key release in one frame give the pad.
        if (const std::optional<Device> device = DeviceOf(event)) last = device;
    }
    if (!last || *last == CurrentSlot()) return;
    // Stored before the event is raised, so listeners that read Current get the new device.
    CurrentSlot() = *last;
    OnChanged().Raise(*last);
}

void InputDeviceInUse::Reset() {
    // Raises no event, and subscribers stay.
    CurrentSlot() = Device::KeysAndMouse;
}

}  // namespace Velmora::UI
