/*
 * Hands the caller ownership of a new action, bound to its situation before it is returned.
 */
#include "4_game/fight/admirals/ai/actions/NoCombatAction.h"

namespace Velmora::Fight::AI::Actions {

std::unique_ptr<NoCombatAction> NoCombatAction::Instantiate(Situations::AbstractCombatSituation* _situation) {
    auto action = std::make_unique<NoCombatAction>();
    action->Bind(_situation);
    return action;
}

}  // namespace Velmora::Fight::AI::Actions
