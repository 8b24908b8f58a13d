/*
 * Holds for a member that is a battleship, or a squadron reporting itself idle; a null member or
 * another kind that is no squadron fails.
 */
#include "fight/admirals/ai/situations/IdleCombatSituation.h"

#include "fight/admirals/ai/FleetMembers.h"
#include "fight/model/HcoSquadron.h"

namespace Velmora::Fight::AI::Situations {

bool IdleCombatSituation::HasRequiredConditions(IFleetMember* _member) {
    if (_member == nullptr) return false;
    if (_member->FleetType() == FleetMemberType::Battleship) return true;
    const HcoSquadron* squadron = FleetMembers::AsSquadron(_member);
    return squadron != nullptr && squadron->IsIdle();
}

}  // namespace Velmora::Fight::AI::Situations
