/*
 * Treats a battleship as idle without further test and asks a squadron for its own idle state. A
 * null member, or one that is neither, is not idle.
 */
#include "4_game/fight/admirals/ai/situations/IdleCombatSituation.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "4_game/fight/admirals/ai/FleetMembers.h"

namespace Velmora::Fight::AI::Situations {

bool IdleCombatSituation::HasRequiredConditions(IFleetMember* _member) {
    if (_member == nullptr) return false;
    if (_member->FleetType() == FleetMemberType::Battleship) return true;
    const HcoSquadron* squadron = FleetMembers::AsSquadron(_member);
    return squadron != nullptr && squadron->IsIdle();
}

}  // namespace Velmora::Fight::AI::Situations
