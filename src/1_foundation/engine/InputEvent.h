#pragma once

#include "1_foundation/engine/Vector2.h"

#include <string>

namespace Velmora::Engine {

// One change of an input device, as the window reports it or an input script replays it. The
// device state takes them in order at the start of each frame. Positions are screen pixels from
// the bottom-left corner, y upwards.
struct InputEvent {
    enum class Kind {
        Key,             // code: KeyCode; pressed
        MouseButton,     // code: MouseButton; pressed
        MouseMove,       // position
        Scroll,          // position: the wheel's movement (x across, y away from the player)
        TouchBegan,      // code: finger id; position
        TouchMoved,      // code: finger id; position
        TouchEnded,      // code: finger id; position
        TouchCanceled,   // code: finger id; position
        GamepadAdded,    // device
        GamepadRemoved,  // device
        GamepadButton,   // device; code: GamepadButton; pressed
        GamepadAxis,     // device; code: GamepadAxis; value from -1 to 1
        Action,          // name: the action; pressed (the scripted controller)
        Text,            // name: the typed characters, UTF-8 (what the keyboard's layout made of keys)
    };

    Kind kind = Kind::Key;
    int code = 0;
    int device = 0;
    bool pressed = false;
    float value = 0.0f;
    Vector2 position;
    std::string name;

    bool operator==(const InputEvent&) const = default;
};

}  // namespace Velmora::Engine
