#pragma once

#include "4_game/fight/admirals/ai/situations/OccurrenceResult.h"
#include "4_game/fight/admirals/ai/situations/ReactionResult.h"

#include <string>
#include <vector>

namespace Velmora::Fight::AI::Situations {

class AbstractCombatSituation;

// A situation evaluated for one fleet member: the outcome and, when it occurs, the situation's
// priority and its reactions ranked highest priority first.
class CombatSituationResult {
public:
    CombatSituationResult(AbstractCombatSituation& _situation, IFleetMember* _member,
                          OccurrenceResult _occurrence);

    OccurrenceResult Occurrence() const { return occurrence; }
    AbstractCombatSituation& Situation() const { return *situation; }
    IFleetMember* RelatedFleetMember() const { return relatedFleetMember; }
    float Priority() const { return priority; }
    bool HasReactions() const { return hasReactions; }
    const std::vector<ReactionResult>& Reactions() const { return reactions; }
    // "{behaviour}-{occurrence}[reactions]".
    std::string ToString() const;

private:
    AbstractCombatSituation* situation;
    IFleetMember* relatedFleetMember;
    OccurrenceResult occurrence;
    float priority = -1.0f;
    bool hasReactions = false;
    std::vector<ReactionResult> reactions;
};

}  // namespace Velmora::Fight::AI::Situations
