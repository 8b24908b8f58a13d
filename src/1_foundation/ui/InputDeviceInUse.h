#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/Subscription.h"

#include <span>

namespace Velmora::UI {

// Which device the player plays with now: the keys and the mouse, or a pad. The last device that
// did something decides: a key or mouse button pressed, the pointer moved or the wheel turned for
// the keys and mouse; a pad button pressed or a stick pushed past half way for the pad. Screens read
// it to name the actions of that device (lessons, command hints) and switch when the player does.
// The game starts on the keys and mouse.
class InputDeviceInUse {
public:
    enum class Device { KeysAndMouse, Pad };

    // Follows the frame's input events while the subscription lives.
    [[nodiscard]] static Engine::Subscription Install();
    static Device Current();
    static bool IsPad() { return Current() == Device::Pad; }
    // Raised with the new device when it changes.
    static Engine::Event<Device>& OnChanged();
    // Takes the events of one frame, in order (what Install feeds).
    static void Take(std::span<const Engine::InputEvent> _events);
    // Back to the keys and mouse (tests).
    static void Reset();

    // How far a stick must be pushed to count as the pad's.
    static constexpr float STICK_THRESHOLD = 0.5f;
};

}  // namespace Velmora::UI
