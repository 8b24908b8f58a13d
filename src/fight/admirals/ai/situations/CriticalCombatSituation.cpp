/*
 * Holds while the controller's fleet has a battleship under a critical effect; no fleets or no
 * battleship means false, and the member is ignored.
 */
#include "fight/admirals/ai/situations/CriticalCombatSituation.h"

#include "fight/admirals/ai/AIController.h"
#include "fight/flow/IFleetBattleship.h"

namespace Velmora::Fight::AI::Situations {

bool CriticalCombatSituation::HasRequiredConditions(IFleetMember*) {
    const IFleetBattleship* ship = Controller().HasFleets() ? Controller().GetFleet().Battleship() : nullptr;
    return ship != nullptr && ship->HasAnyCriticalEffect();
}

}  // namespace Velmora::Fight::AI::Situations
