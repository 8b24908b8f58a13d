/*
 * Accepts whatever member it is given, even null, without looking at it.
 */
#include "4_game/fight/admirals/ai/situations/AnyCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

bool AnyCombatSituation::HasRequiredConditions(IFleetMember*) {
    return true;
}

}  // namespace Velmora::Fight::AI::Situations
