/*
 * Adds a docked squadron count to the inherited battlefield test, which must run first because it
 * rejects a null member before the dereference.
 */
#include "4_game/fight/admirals/ai/situations/NoMoreSquadronsCombatSituation.h"

#include "4_game/fight/admirals/ai/AIController.h"

namespace Velmora::Fight::AI::Situations {

bool NoMoreSquadronsCombatSituation::HasRequiredConditions(IFleetMember* _member) {
    return NoSquadronsOutCombatSituation::HasRequiredConditions(_member) &&
           Controller().GetFleet(*_member).DockedSquadronsCount() == 0;
}

}  // namespace Velmora::Fight::AI::Situations
