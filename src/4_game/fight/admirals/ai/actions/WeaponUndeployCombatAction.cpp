/*
 * Supplies the battleship state's weapon docks as the list that the inherited undeploy action
 * works through.
 */
#include "4_game/fight/admirals/ai/actions/WeaponUndeployCombatAction.h"

#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight::AI::Actions {

const std::vector<std::shared_ptr<IDock>>& WeaponUndeployCombatAction::DocksOf(
    const PlayerStatus::BattleshipState& _state) const {
    return _state.WeaponDocks();
}

}  // namespace Velmora::Fight::AI::Actions
