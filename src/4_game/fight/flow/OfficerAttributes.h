#pragma once

#include <string_view>

namespace Velmora::Fight {

// What modifiers change on an officer serving in a fight.
enum class OfficerAttributes { ActionSpeed = 0 };

constexpr std::string_view ToString(OfficerAttributes _attribute) {
    switch (_attribute) {
        case OfficerAttributes::ActionSpeed:
            return "ActionSpeed";
    }
    return "";
}

}  // namespace Velmora::Fight
