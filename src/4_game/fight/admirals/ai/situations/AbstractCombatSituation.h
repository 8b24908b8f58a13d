#pragma once

#include "4_game/fight/admirals/ai/situations/OccurrenceResult.h"
#include "4_game/fight/admirals/ai/situations/ReactionResult.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight {
class IFleetMember;
}
namespace Velmora::Fight::AI {
class AIController;
}
namespace Velmora::Fight::AI::Actions {
class AbstractCombatAction;
}

namespace Velmora::Fight::AI::Situations {

class AICombatBehaviour;

// A condition that can hold for one fleet member (of either side), made from a behaviour for one
// controller rebuild: the behaviour's filters decide which members it concerns, each kind supplies
// its condition, and its own copies of the behaviour's actions are its reactions.
class AbstractCombatSituation {
public:
    AbstractCombatSituation(AIController& _controller, std::shared_ptr<const AICombatBehaviour> _behaviour);
    virtual ~AbstractCombatSituation();
    AbstractCombatSituation(const AbstractCombatSituation&) = delete;
    AbstractCombatSituation& operator=(const AbstractCombatSituation&) = delete;

    // "{class}-{behaviour name}".
    virtual std::string ToString() const;
    virtual std::string_view ClassName() const = 0;
    virtual bool HasRequiredConditions(IFleetMember* _member) = 0;
    // The situation's priority against the admiral's character (same for every member).
    virtual float GetPrority() const;

    OccurrenceResult IsOccurring(IFleetMember* _member);
    bool IsApplicableToBattleObject(IFleetMember* _member) const;
    bool HasApplicableAction(IFleetMember* _member);
    // One reaction per action, ranked highest priority first, into `_out` (emptied first).
    void ComputeActionsPriority(IFleetMember* _member, std::vector<ReactionResult>& _out);

    const AICombatBehaviour& Parameters() const { return *behaviour; }
    AIController& Controller() const { return *controller; }
    const std::vector<std::unique_ptr<Actions::AbstractCombatAction>>& Actions() const { return actions; }

    // The shared priority formula over the controller's character and four weights.
    static float WeightedPriority(const AIController& _controller, float _offensive, float _defensive,
                                  float _cautious, float _reckless);

private:
    AIController* controller;
    std::shared_ptr<const AICombatBehaviour> behaviour;
    std::vector<std::unique_ptr<Actions::AbstractCombatAction>> actions;
};

}  // namespace Velmora::Fight::AI::Situations
