/*
 * Backs the conversions between input actions and their text with one constant table, indexed by
 * the action's value and searched the other way by name.
 */
#include "1_foundation/ui/InputActionNameExtensions.h"

namespace Velmora::UI {

namespace {

// Entry i must name the action whose value is i, so a new action goes in at the same position here
// and kCount grows with it.
constexpr std::array<std::string_view, InputActionNameExtensions::kCount> kNames = {
    "None",
    "Validate",
    "Back",
    "Action1",
    "Action2",
    "LeftShoulder1",
    "LeftShoulder2",
    "RightShoulder1",
    "RightShoulder2",
    "Menu",
    "CenterLeft",
    "DPadRight",
    "DPadLeft",
    "DPadUp",
    "DPadDown",
    "LStickRight",
    "LStickLeft",
    "LStickUp",
    "LStickDown",
    "FightSpeedup",
    "FightTogglePause",
    "MainAxisH",
    "MainAxisV",
    "LStickButton",
    "RStickButton",
    "RStickRight",
    "RStickLeft",
    "RStickUp",
    "RStickDown",
    "DebugSpeedup",
    "DisplayDebugCommands",
};

}  // namespace

const std::array<std::string_view, InputActionNameExtensions::kCount>&
InputActionNameExtensions::InputActionNames() {
    return kNames;
}

std::string_view InputActionNameExtensions::Name(InputActionName action) {
    const auto i = static_cast<int>(action);
    // Both bounds are checked since a cast can yield any integer: -1 or 31 gives "None".
    return i >= 0 && i < kCount ? kNames[static_cast<std::size_t>(i)] : kNames[0];
}

int InputActionNameExtensions::IndexOf(std::string_view name) {
    // Exact, case-sensitive comparison.
    for (int i = 0; i < kCount; ++i) {
        if (kNames[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string_view InputActionNameExtensions::Name(InputRuleSetTags tag) {
    return tag == InputRuleSetTags::DisableAll ? "DisableAll" : "None";
}

}  // namespace Velmora::UI
