/*
 * Gives the five standings of a dock towards its deployable, with a compile-time conversion to
 * their text.
 */
#pragma once

#include <string_view>

namespace Velmora::Fight {

// Where a dock stands with its deployable.
enum class DockState { undeployed = 0, undeploying = 1, deployed = 2, deploying = 3, unusable = 4 };

constexpr std::string_view ToString(DockState _state) {
    switch (_state) {
        case DockState::undeployed:
            return "undeployed";
        case DockState::undeploying:
            return "undeploying";
        case DockState::deployed:
            return "deployed";
        case DockState::deploying:
            return "deploying";
        case DockState::unusable:
            return "unusable";
    }
    // Reached by a value outside the enumerators, such as one cast from 9.
    return "";
}

}  // namespace Velmora::Fight
