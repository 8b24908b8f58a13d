#pragma once

#include <string_view>

namespace Velmora::Fight::AI::Situations {

// The outcome of testing a combat situation for one fleet member; flag values, one per result.
enum class OccurrenceResult {
    IsOccurring = 1,
    NotApplicableToFleetMember = 2,
    ConditionsAreNotMet = 4,
    HasNoApplicableAction = 8
};

constexpr std::string_view ToString(OccurrenceResult _result) {
    switch (_result) {
        case OccurrenceResult::IsOccurring:
            return "IsOccurring";
        case OccurrenceResult::NotApplicableToFleetMember:
            return "NotApplicableToFleetMember";
        case OccurrenceResult::ConditionsAreNotMet:
            return "ConditionsAreNotMet";
        case OccurrenceResult::HasNoApplicableAction:
            return "HasNoApplicableAction";
    }
    return "";
}

}  // namespace Velmora::Fight::AI::Situations
