/*
 * Turns a shared behaviour asset into a live situation for one controller. The configured
 * situation type alone picks the class, and each class gets the same two arguments: the controller
 * and shared ownership of this behaviour. The situation's constructor then clones the behaviour's
 * actions, so the asset itself stays unchanged.
 */
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"

#include "4_game/fight/admirals/ai/situations/AnyCombatSituation.h"
#include "4_game/fight/admirals/ai/situations/AttackedCombatSituation.h"
#include "4_game/fight/admirals/ai/situations/CriticalCombatSituation.h"
#include "4_game/fight/admirals/ai/situations/IdleCombatSituation.h"
#include "4_game/fight/admirals/ai/situations/MovingTowardsEnemyCombatSituation.h"
#include "4_game/fight/admirals/ai/situations/NoMoreSquadronsCombatSituation.h"
#include "4_game/fight/admirals/ai/situations/NoSquadronsOutCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

std::unique_ptr<AbstractCombatSituation> AICombatBehaviour::InstantiateCombatSituation(
    AIController& _controller) const {
    // The situation keeps this pointer, so the behaviour lives at least as long as it does. The
    // behaviour must already be owned by a shared_ptr, or shared_from_this throws.
    std::shared_ptr<const AICombatBehaviour> self = shared_from_this();
    switch (settings.situationType) {
        case CombatSituationType::Attacked:
            return std::make_unique<AttackedCombatSituation>(_controller, self);
        case CombatSituationType::Critical:
            return std::make_unique<CriticalCombatSituation>(_controller, self);
        case CombatSituationType::Idle:
            return std::make_unique<IdleCombatSituation>(_controller, self);
        case CombatSituationType::MovingTowardsEnemy:
            return std::make_unique<MovingTowardsEnemyCombatSituation>(_controller, self);
        case CombatSituationType::NoMoreSquadrons:
            return std::make_unique<NoMoreSquadronsCombatSituation>(_controller, self);
        case CombatSituationType::NoSquadronsOut:
            return std::make_unique<NoSquadronsOutCombatSituation>(_controller, self);
        // Leaves the switch for the return below, which also catches a value outside the
        // enumerators, so the result is never null.
        case CombatSituationType::any:
            break;
    }
    return std::make_unique<AnyCombatSituation>(_controller, self);
}

}  // namespace Velmora::Fight::AI::Situations
