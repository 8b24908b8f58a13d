/*
 * Turns a controller element into its name by table lookup, and that name into a sprite tag for
 * rich text.
 */
#include "1_foundation/ui/ControlTypeExtensions.h"

#include <array>

namespace Velmora::UI {

namespace {

// Entries follow the enum's values: position 0 is None and position 23, the last, is DPad.
constexpr std::array<std::string_view, 24> kNames = {
    "None",
    "Validate",
    "Cancel",
    "Action1",
    "Action2",
    "Select",
    "Start",
    "DPadDown",
    "DPadLeft",
    "DPadRight",
    "DPadUp",
    "LStick",
    "RStick",
    "RStickPress",
    "LStickPress",
    "LStickHorizontal",
    "RStickHorizontal",
    "LStickVertical",
    "RStickVertical",
    "LeftShoulder1",
    "RightShoulder1",
    "LeftShoulder2",
    "RightShoulder2",
    "DPad",
};

}  // namespace

std::string_view ControlTypeExtensions::Name(ControlType type) {
    // Signed, so a negative value fails the range check instead of becoming a huge index.
    const auto i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[static_cast<std::size_t>(i)]
                                                         : std::string_view{};
}

// A value outside the table adds nothing after the Controls_ prefix.
std::string ControlTypeExtensions::ERichTextSprite(ControlType type) {
    return "<sprite name=\"Controls_" + std::string(Name(type)) + "\">";
}

}  // namespace Velmora::UI
