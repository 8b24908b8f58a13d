/*
 * Works in two stages spread over separate calls to Apply. With a critical room's dock free but no
 * officer at hand, one call undeploys an officer from elsewhere. A later call, once an officer is
 * available, sends that officer to the critical room. Both stages search the live docks again.
 */
#include "4_game/fight/admirals/ai/actions/MoveSupportOfficerForCriticRepairCombatAction.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/DeployableOfficer.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockTypeExtension.h"

namespace Velmora::Fight::AI::Actions {

using PlayerStatus::BattleshipRoom;

// The order of the critical rooms decides: if the first room has no undeployed dock and the second
// has one, the second room's dock is returned.
std::shared_ptr<Dock> MoveSupportOfficerForCriticRepairCombatAction::FreeDockForCritical() const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    const IFleetBattleship* ship = AIBattleshipForFight();
    if (state == nullptr || ship == nullptr) return nullptr;
    criticalRooms.clear();
    ship->CriticalEffectRooms(criticalRooms);
    for (const BattleshipRoom room : criticalRooms) {
        const IDock* dock = state->GetFirstSupportDock(
            [](const IDock& _dock) { return _dock.GetState() == DockState::undeployed; }, room);
        if (dock != nullptr) return SharedSupportDock(dock);
    }
    return nullptr;
}

// The predicate refuses each dock so that the search never stops early, and records its findings
// in the two captured pointers. A later match overwrites an earlier one, so of two useless
// officers the one visited last is chosen.
std::shared_ptr<Dock> MoveSupportOfficerForCriticRepairCombatAction::DockWithMostUselessOfficer() const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr) return nullptr;
    const IDock* useless = nullptr;
    const IDock* boosting = nullptr;
    state->GetFirstSupportDock(
        [&](const IDock& _dock) {
            const auto* officer = dynamic_cast<const DeployableOfficer*>(_dock.CurrentDeployable());
            const BattleshipRoom room = DockTypeExtension::GetSupportedRoom(_dock.GetDockType());
            // Officers in rooms with a critical effect are passed over, since taking one would
            // strip a room that needs support.
            if (officer == nullptr || RoomHasCriticalEffect(room)) return false;
            (OfficerIsUsefulForRoom(*officer, room) ? boosting : useless) = &_dock;
            return false;
        },
        BattleshipRoom::None);
    return SharedSupportDock(useless != nullptr ? useless : boosting);
}

// An officer already undeploying blocks this, which keeps a second one from being pulled out while
// the first is on the way.
bool MoveSupportOfficerForCriticRepairCombatAction::ShouldFreeAnOfficer() const {
    return FreeDockForCritical() && !AnOfficerWillBeAvailable() && !AvailableOfficer() &&
           DockWithMostUselessOfficer();
}

ApplicabilityResult MoveSupportOfficerForCriticRepairCombatAction::ComputeApplicability(
    IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    if ((AvailableOfficer() && FreeDockForCritical()) || ShouldFreeAnOfficer())
        return ApplicabilityResult::Applicable;
    return ApplicabilityResult::ConditionNotMet;
}

bool MoveSupportOfficerForCriticRepairCombatAction::Apply(IFleetMember*) {
    if (ShouldFreeAnOfficer()) {
        Controller().TryUndeploy(DockWithMostUselessOfficer());
    } else if (const auto officer = AvailableOfficer()) {
        if (const auto dock = FreeDockForCritical()) Controller().TryDeployFromDock(officer, dock, true);
    }
    return false;
}

}  // namespace Velmora::Fight::AI::Actions
