/*
 * Tests the controller's own battleship rather than the member passed in. Without fleets, or
 * without a battleship, the condition does not hold.
 */
#include "4_game/fight/admirals/ai/situations/CriticalCombatSituation.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/IFleetBattleship.h"

namespace Velmora::Fight::AI::Situations {

bool CriticalCombatSituation::HasRequiredConditions(IFleetMember*) {
    const IFleetBattleship* ship = Controller().HasFleets() ? Controller().GetFleet().Battleship() : nullptr;
    return ship != nullptr && ship->HasAnyCriticalEffect();
}

}  // namespace Velmora::Fight::AI::Situations
