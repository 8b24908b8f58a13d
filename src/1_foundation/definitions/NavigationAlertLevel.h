#pragma once

#include <string_view>

namespace Velmora::Navigation {

// How alarmed a star system of the sector map is; a higher value is more alarmed.
enum class NavigationAlertLevel : int { Allied = -1, Neutral = 0, Suspicious = 1, Hostile = 2 };

// The enumerator's name ("Hostile"); empty for a value outside the enumeration.
constexpr std::string_view StateNameOf(NavigationAlertLevel _level) {
    switch (_level) {
        case NavigationAlertLevel::Allied:
            return "Allied";
        case NavigationAlertLevel::Neutral:
            return "Neutral";
        case NavigationAlertLevel::Suspicious:
            return "Suspicious";
        case NavigationAlertLevel::Hostile:
            return "Hostile";
    }
    return {};
}

// The text of a level in state-machine events and messages.
constexpr std::string_view ToString(NavigationAlertLevel _level) {
    return StateNameOf(_level);
}

}  // namespace Velmora::Navigation
