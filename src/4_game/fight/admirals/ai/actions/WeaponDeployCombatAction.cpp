/*
 * Pairs an undeployed battleship weapon with an undeployed weapon dock and passes both to the
 * controller. The applicability check establishes that one of each exists but stores neither, so
 * Apply looks them up again and keeps its own guards for a missing state, dock or weapon.
 */
#include "4_game/fight/admirals/ai/actions/WeaponDeployCombatAction.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight::AI::Actions {

namespace {
std::shared_ptr<Dock> FirstUndeployedWeaponDock(const PlayerStatus::BattleshipState& _state) {
    for (const auto& dock : _state.WeaponDocks()) {
        // The search stops at the first undeployed dock even when the cast to Dock fails; the
        // result is then null and later docks are not tried.
        if (dock && dock->GetState() == DockState::undeployed) return std::dynamic_pointer_cast<Dock>(dock);
    }
    return nullptr;
}
}  // namespace

ApplicabilityResult WeaponDeployCombatAction::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr || FirstUndeployedWeaponDock(*state) == nullptr)
        return ApplicabilityResult::NoSuitableWeapon;
    // The weapon list is a pointer that may be null, which counts as having no weapon.
    if (const auto* weapons = state->DeployableWeapons()) {
        for (const auto& weapon : *weapons) {
            const auto* deployable = dynamic_cast<const DeployableWeapon*>(weapon.get());
            // This check looks at the dock state, whereas Apply asks CanDeploy. An applicable
            // result is therefore no promise that Apply finds a weapon.
            if (deployable != nullptr && deployable->GetDockState() == DockState::undeployed) {
                return ApplicabilityResult::Applicable;
            }
        }
    }
    return ApplicabilityResult::NoSuitableWeapon;
}

bool WeaponDeployCombatAction::Apply(IFleetMember*) {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr) return false;
    const std::shared_ptr<Dock> dock = FirstUndeployedWeaponDock(*state);
    std::shared_ptr<DeployableWeapon> weapon;
    if (const auto* weapons = state->DeployableWeapons()) {
        for (const auto& candidate : *weapons) {
            auto deployable = std::dynamic_pointer_cast<DeployableWeapon>(candidate);
            if (deployable && deployable->CanDeploy()) {
                // The pointer is moved from here, so the loop has to leave at once.
                weapon = std::move(deployable);
                break;
            }
        }
    }
    if (!weapon || !dock) return false;
    return Controller().TryDeployFromDock(weapon, dock, true);
}

}  // namespace Velmora::Fight::AI::Actions
