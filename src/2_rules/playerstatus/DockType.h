#pragma once

#include <string_view>

namespace Velmora::Fight {

// The kinds of dock of a battleship: launch docks for squadrons and weapons, and the support docks
// where officers serve in the three rooms.
enum class DockType {
    squadron = 0,
    weapon = 1,
    officer = 2,
    supportSquadron = 3,
    supportWeapon = 4,
    supportHull = 5
};

// The kind's own name ("supportHull").
constexpr std::string_view ToString(DockType _type) {
    switch (_type) {
        case DockType::squadron:
            return "squadron";
        case DockType::weapon:
            return "weapon";
        case DockType::officer:
            return "officer";
        case DockType::supportSquadron:
            return "supportSquadron";
        case DockType::supportWeapon:
            return "supportWeapon";
        case DockType::supportHull:
            return "supportHull";
    }
    return "";
}

}  // namespace Velmora::Fight
