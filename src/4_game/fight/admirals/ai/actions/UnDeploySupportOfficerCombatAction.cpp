/*
 * Finds a support dock whose officer brings no benefit where it is and asks the controller to take
 * that officer back. The applicability check and Apply share the same search and cache nothing, so
 * Apply acts on the docks as they are when it runs.
 */
#include "4_game/fight/admirals/ai/actions/UnDeploySupportOfficerCombatAction.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"

#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockTypeExtension.h"

namespace Velmora::Fight::AI::Actions {

std::shared_ptr<Dock> UnDeploySupportOfficerCombatAction::DockWithUselessOfficer() const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr) return nullptr;
    const IDock* found = state->GetFirstSupportDock(
        [this](const IDock& _dock) {
            // A dock still deploying counts as well, so an officer can be called back before
            // arriving.
            if (_dock.GetState() != DockState::deployed && _dock.GetState() != DockState::deploying)
                return false;
            const PlayerStatus::BattleshipRoom room =
                DockTypeExtension::GetSupportedRoom(_dock.GetDockType());
            // This test comes before the usefulness tests: in a room with a critical effect the
            // officer stays, even if the dock has nothing to support.
            if (RoomHasCriticalEffect(room)) return false;
            if (!SupportDockHasSomethingToSupport(_dock)) return true;
            const auto* officer = dynamic_cast<const DeployableOfficer*>(_dock.CurrentDeployable());
            // A deployable that is not a DeployableOfficer is left in place as long as the dock
            // has something to support.
            return officer != nullptr && !OfficerIsUsefulForRoom(*officer, room);
        },
        PlayerStatus::BattleshipRoom::None);
    return SharedSupportDock(found);
}

ApplicabilityResult UnDeploySupportOfficerCombatAction::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    return DockWithUselessOfficer() ? ApplicabilityResult::Applicable : ApplicabilityResult::ConditionNotMet;
}

bool UnDeploySupportOfficerCombatAction::Apply(IFleetMember*) {
    if (const std::shared_ptr<Dock> dock = DockWithUselessOfficer()) Controller().TryUndeploy(dock);
    return false;
}

}  // namespace Velmora::Fight::AI::Actions
