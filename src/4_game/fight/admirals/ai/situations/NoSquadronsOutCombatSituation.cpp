/*
 * Looks up the member's fleet and checks that its list of squadrons on the battlefield is empty; a
 * null member fails.
 */
#include "4_game/fight/admirals/ai/situations/NoSquadronsOutCombatSituation.h"

#include "4_game/fight/admirals/ai/AIController.h"

namespace Velmora::Fight::AI::Situations {

bool NoSquadronsOutCombatSituation::HasRequiredConditions(IFleetMember* _member) {
    return _member != nullptr && Controller().GetFleet(*_member).SquadronsInBattlefield().empty();
}

}  // namespace Velmora::Fight::AI::Situations
