#pragma once

#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/Subscription.h"

#include <span>
#include <string>
#include <string_view>

namespace Velmora::UI {

// The kinds of device a player can be using: what hints, icons and lessons speak of.
enum class InputDeviceKind { Mouse, Keyboard, Pad };

// The device the player used last, learnt from the raw events of each frame: a key pressed is the
// keyboard, a mouse button, the wheel or the pointer moved a few pixels is the mouse, a pad button
// pressed or a stick pushed past half way is the pad. Releases, a pad plugged in, typed text and
// scripted actions change nothing; within a frame the last event that names a device decides, and
// a change is told once. Hints, the focus highlight, the fight's pad commands and the lessons read
// it. The game starts on the keyboard and mouse (Mouse). Static; Reset() is for tests.
class ActiveInputDevice {
public:
    // How far the pointer must travel from where it was last seen to count as the mouse in use.
    static constexpr float MOUSE_MOVE_THRESHOLD = 4.0f;
    // How far a stick or trigger must be pushed (strictly past) to count as the pad in use.
    static constexpr float PAD_AXIS_THRESHOLD = 0.5f;

    static InputDeviceKind Current();
    // True while the player steers with the keyboard or the pad (focus is then shown).
    static bool Navigating() { return Current() != InputDeviceKind::Mouse; }
    static bool IsPad() { return Current() == InputDeviceKind::Pad; }
    // Raised with the new device when it changes.
    static Engine::Event<InputDeviceKind>& OnChanged();

    // Listens to the raw input while the subscription lives (the game's services keep it).
    [[nodiscard]] static Engine::Subscription Install();
    // Takes one frame's events in order (what Install listens with).
    static void Observe(std::span<const Engine::InputEvent> _events);
    // Sets the device (tests, and a screen that knows better).
    static void Set(InputDeviceKind _kind);

    // The text key for the device in use: `_key` + ".pad", ".keys" or ".mouse" when the language
    // has it (".keys" also stands for the mouse when there is no ".mouse"), `_key` otherwise.
    static std::string TextKey(std::string_view _key);

    static std::string_view Name(InputDeviceKind _kind);

    // Back to the mouse, no pointer seen (tests).
    static void Reset();
};

}  // namespace Velmora::UI
