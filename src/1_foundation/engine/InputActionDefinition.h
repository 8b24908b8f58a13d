#pragma once

#include <string>

namespace Velmora::Engine {

// A button action is pressed or not; an axis action has a value from -1 to 1, and counts as held
// while it is not 0.
enum class InputActionType { Button, Axis };

// A named action of the input configuration, the name game code asks for.
struct InputActionDefinition {
    int id = 0;
    std::string name;
    InputActionType type = InputActionType::Button;
    int behaviourId = 0;
};

}  // namespace Velmora::Engine
