#pragma once

#include "1_foundation/engine/InputElements.h"

#include <string>
#include <vector>

namespace Velmora::Engine {

// Which part of an axis element feeds a binding: all of it, or one half read as 0 to 1.
enum class AxisRange { Full, Positive, Negative };
// Whether a binding pushes its action's value up or down.
enum class AxisPole { Positive, Negative };

// One element of a controller bound to an action. `element` is the KeyCode, MouseButton,
// MouseAxis, GamepadButton or GamepadAxis value (by `controller` and `isAxis`); for the scripted
// controller it is the action's index.
struct ControllerBinding {
    ControllerType controller = ControllerType::Keyboard;
    int element = 0;
    bool isAxis = false;
    AxisRange range = AxisRange::Full;
    AxisPole pole = AxisPole::Positive;
    bool invert = false;
    int action = 0;  // index into the configuration's actions
};

// The bindings of one controller kind, switched on and off as a whole by the map enabler's rules.
struct ControllerMap {
    std::string name;
    std::string category = "Default";
    ControllerType controller = ControllerType::Keyboard;
    bool enabled = true;
    std::vector<ControllerBinding> bindings;
};

}  // namespace Velmora::Engine
