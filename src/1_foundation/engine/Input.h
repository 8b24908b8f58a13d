#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/IInputSource.h"
#include "1_foundation/engine/InputDevices.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/Subscription.h"

#include <vector>

namespace Velmora::Engine {

// The raw input of the frame, process-wide: what the keys, mouse buttons, pointer, wheel, touches
// and controllers did. Events wait in a queue until Tick, early in the next frame, which first
// lets every source add its events, then applies them all to the device state. Queries read the
// state of the current frame, so every reader in a frame sees the same thing.
class Input {
public:
    // Queues an event for the next tick.
    static void Push(const InputEvent& event);
    // The source pumps at every tick until the subscription ends.
    [[nodiscard]] static Subscription AddSource(IInputSource& source);
    // Starts the frame's input: sources pump, the queue is applied, OnFrameEvents is raised.
    static void Tick();
    // Raised in each tick with the events applied in it, in order (for recording).
    static Event<const std::vector<InputEvent>&>& OnFrameEvents();

    static const InputDevices& Devices();
    // For set-up (mouse present, touch supported) and tests.
    static InputDevices& MutableDevices();

    static bool GetKey(KeyCode key) { return Devices().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return Devices().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return Devices().GetKeyUp(key); }
    static bool GetMouseButton(int button) { return Devices().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return Devices().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return Devices().GetMouseButtonUp(button); }
    static Vector2 MousePosition() { return Devices().MousePosition(); }
    static Vector2 MouseScrollDelta() { return Devices().MouseScrollDelta(); }
    static bool MousePresent() { return Devices().MousePresent(); }
    static bool TouchSupported() { return Devices().TouchSupported(); }
    static int TouchCount() { return Devices().TouchCount(); }
    static const Touch& GetTouch(int index) { return Devices().GetTouch(index); }
    static std::string_view InputString() { return Devices().InputString(); }

    // Empties the queue and the device state; sources and listeners stay.
    static void Reset();
};

}  // namespace Velmora::Engine
