/*
 * Numbers the controller elements from 0 to 23 without gaps. ControlTypeExtensions uses each value
 * as an index into its name table, so a change of order or a new member has to be made there too.
 */
#pragma once

#include <cstdint>

namespace Velmora::UI {

// The controller elements that hints and icons show.
enum class ControlType : std::int32_t {
    None = 0,
    Validate = 1,
    Cancel = 2,
    Action1 = 3,
    Action2 = 4,
    Select = 5,
    Start = 6,
    DPadDown = 7,
    DPadLeft = 8,
    DPadRight = 9,
    DPadUp = 10,
    LStick = 11,
    RStick = 12,
    RStickPress = 13,
    LStickPress = 14,
    LStickHorizontal = 15,
    RStickHorizontal = 16,
    LStickVertical = 17,
    RStickVertical = 18,
    LeftShoulder1 = 19,
    RightShoulder1 = 20,
    LeftShoulder2 = 21,
    RightShoulder2 = 22,
    DPad = 23,
};

}  // namespace Velmora::UI
