#pragma once

#include <cstdint>

namespace Velmora::UI {

// The named actions of the input mapping. Member names are the action names of the input
// configuration; the value indexes InputActionNameExtensions' name table.
enum class InputActionName : std::int32_t {
    None = 0,
    Validate = 1,
    Back = 2,
    Action1 = 3,
    Action2 = 4,
    LeftShoulder1 = 5,
    LeftShoulder2 = 6,
    RightShoulder1 = 7,
    RightShoulder2 = 8,
    Menu = 9,
    CenterLeft = 10,
    DPadRight = 11,
    DPadLeft = 12,
    DPadUp = 13,
    DPadDown = 14,
    LStickRight = 15,
    LStickLeft = 16,
    LStickUp = 17,
    LStickDown = 18,
    FightSpeedup = 19,
    FightTogglePause = 20,
    MainAxisH = 21,
    MainAxisV = 22,
    LStickButton = 23,
    RStickButton = 24,
    RStickRight = 25,
    RStickLeft = 26,
    RStickUp = 27,
    RStickDown = 28,
    DebugSpeedup = 29,
    DisplayDebugCommands = 30,
};

// Rule-set tags of the input configuration.
enum class InputRuleSetTags : std::int32_t { None = 0, DisableAll = 1 };

}  // namespace Velmora::UI
