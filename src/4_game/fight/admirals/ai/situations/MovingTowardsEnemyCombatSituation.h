#pragma once

#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

// The member follows a path whose next cell is strictly nearer than its cell to an enemy battleship part or
// squadron.
class MovingTowardsEnemyCombatSituation : public AbstractCombatSituation {
public:
    using AbstractCombatSituation::AbstractCombatSituation;
    std::string_view ClassName() const override { return "MovingTowardsEnemyCombatSituation"; }
    bool HasRequiredConditions(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Situations
