/*
 * Lists the panel's modes with fixed numbers and gives each its name as text. The names match the
 * enumerators letter for letter, and the conversion can run at compile time.
 */
#pragma once

#include <string_view>

namespace Velmora::Fight {

// What the modal battlefield panel commands; none means the panel is closed.
enum class ControlMode {
    none = 0,
    playerUnits = 1,
    enemyUnits = 2,
    weapons = 3,
    battlefield = 4,
    deployment = 5
};

constexpr std::string_view ToString(ControlMode _mode) {
    switch (_mode) {
        case ControlMode::none:
            return "none";
        case ControlMode::playerUnits:
            return "playerUnits";
        case ControlMode::enemyUnits:
            return "enemyUnits";
        case ControlMode::weapons:
            return "weapons";
        case ControlMode::battlefield:
            return "battlefield";
        case ControlMode::deployment:
            return "deployment";
    }
    // A value outside the enumerators gives an empty text.
    return "";
}

}  // namespace Velmora::Fight
