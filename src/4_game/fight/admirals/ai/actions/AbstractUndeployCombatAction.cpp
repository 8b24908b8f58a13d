/*
 * Searches one set of docks for a deployed one, first to judge the action and again to carry it
 * out. Apply keeps nothing from the test, so it acts on the dock states of that moment and returns
 * false if nothing is deployed by then.
 */
#include "4_game/fight/admirals/ai/actions/AbstractUndeployCombatAction.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/Dock.h"

#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight::AI::Actions {

const std::vector<std::shared_ptr<IDock>>& AbstractUndeployCombatAction::Docks() const {
    // The static vector lets the returned reference outlive the call without a battleship state.
    static const std::vector<std::shared_ptr<IDock>> none;
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    return state != nullptr ? DocksOf(*state) : none;
}

ApplicabilityResult AbstractUndeployCombatAction::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    for (const auto& dock : Docks()) {
        if (dock && dock->GetState() == DockState::deployed) return ApplicabilityResult::Applicable;
    }
    return NothingDeployed();
}

bool AbstractUndeployCombatAction::Apply(IFleetMember*) {
    for (const auto& dock : Docks()) {
        if (dock && dock->GetState() == DockState::deployed) {
            // Later docks are not tried if the controller refuses this one.
            return Controller().TryUndeploy(std::dynamic_pointer_cast<Dock>(dock));
        }
    }
    return false;
}

}  // namespace Velmora::Fight::AI::Actions
