#pragma once

#include "4_game/fight/flow/ApplicabilityResult.h"

#include <string>

namespace Velmora::Fight {
class IFleetMember;
}

namespace Velmora::Fight::AI::Actions {
class AbstractCombatAction;
}

namespace Velmora::Fight::AI::Situations {

// One reaction of an occurring situation: the action, the member it would act for, its verdict
// and its priority (-1 when not applicable).
struct ReactionResult {
    Actions::AbstractCombatAction* action = nullptr;
    IFleetMember* relatedFleetMember = nullptr;
    Fight::ApplicabilityResult applicabilityResult = Fight::ApplicabilityResult::Applicable;
    float priority = -1.0f;

    // -1 when a's priority is higher, 1 when lower, 0 when equal.
    static int CompareByPriority(const ReactionResult& _a, const ReactionResult& _b) {
        if (_a.priority > _b.priority) return -1;
        if (_a.priority < _b.priority) return 1;
        return 0;
    }
    // "{action class}({verdict})".
    std::string ToString() const;
};

}  // namespace Velmora::Fight::AI::Situations
