/*
 * Reports a member as attacked when enemies target it from range or in melee; the melee test runs
 * only if the range test fails.
 */
#include "4_game/fight/admirals/ai/situations/AttackedCombatSituation.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/FleetMembers.h"

namespace Velmora::Fight::AI::Situations {

bool AttackedCombatSituation::HasRequiredConditions(IFleetMember* _member) {
    return FleetMembers::IsTargetedByEnemiesFromRange(Controller(), _member) ||
           FleetMembers::IsTargetedByEnemiesFromMelee(Controller(), _member);
}

}  // namespace Velmora::Fight::AI::Situations
