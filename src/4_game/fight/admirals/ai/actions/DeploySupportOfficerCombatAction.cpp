/*
 * Searches for a useful officer and dock pair to test the action, then repeats the search to
 * deploy it. Nothing is carried over from the test, so a pair that has vanished in between means
 * no deployment.
 */
#include "4_game/fight/admirals/ai/actions/DeploySupportOfficerCombatAction.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IFleetBattleship.h"

namespace Velmora::Fight::AI::Actions {

ApplicabilityResult DeploySupportOfficerCombatAction::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    const IFleetBattleship* ship = AIBattleshipForFight();
    std::shared_ptr<DeployableOfficer> officer;
    std::shared_ptr<Dock> dock;
    // The critical-effect check comes before the pair search, so a struck ship is refused without
    // looking for an officer.
    if (ship == nullptr || ship->HasAnyCriticalEffect() || !FindUsefulOfficerAndDock(officer, dock)) {
        return ApplicabilityResult::ConditionNotMet;
    }
    return ApplicabilityResult::Applicable;
}

bool DeploySupportOfficerCombatAction::Apply(IFleetMember*) {
    std::shared_ptr<DeployableOfficer> officer;
    std::shared_ptr<Dock> dock;
    if (FindUsefulOfficerAndDock(officer, dock)) Controller().TryDeployFromDock(officer, dock, true);
    return false;
}

}  // namespace Velmora::Fight::AI::Actions
