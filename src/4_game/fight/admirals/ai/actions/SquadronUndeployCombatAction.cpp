/*
 * Supplies the squadron docks of the battleship state to the undeploy base class, by reference, so
 * nothing is copied.
 */
#include "4_game/fight/admirals/ai/actions/SquadronUndeployCombatAction.h"

#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight::AI::Actions {

const std::vector<std::shared_ptr<IDock>>& SquadronUndeployCombatAction::DocksOf(
    const PlayerStatus::BattleshipState& _state) const {
    return _state.SquadronDocks();
}

}  // namespace Velmora::Fight::AI::Actions
