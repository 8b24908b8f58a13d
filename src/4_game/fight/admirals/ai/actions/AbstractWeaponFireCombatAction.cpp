/*
 * Rebuilds the list of weapons able to fire at each full applicability test, then draws from that
 * stored list. GetRandomWeaponAbleToFire does not test again, so the filter has to run before it.
 */
#include "4_game/fight/admirals/ai/actions/AbstractWeaponFireCombatAction.h"

#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/DeployableWeapon.h"

#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight::AI::Actions {

bool AbstractWeaponFireCombatAction::IsWeaponAbleToFire(const std::shared_ptr<DeployableWeapon>& _weapon) {
    return _weapon && Controller().CanFireWeapon(*_weapon) == ApplicabilityResult::Applicable;
}

const std::vector<std::shared_ptr<DeployableWeapon>>&
AbstractWeaponFireCombatAction::FilterWeaponsAbleToFire() {
    // Clearing before the state check makes a missing battleship give an empty list, not the
    // previous one.
    weaponsThatCanFire.clear();
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr || state->DeployableWeapons() == nullptr) return weaponsThatCanFire;
    for (const auto& candidate : *state->DeployableWeapons()) {
        // A candidate of another type becomes null here, and IsWeaponAbleToFire rejects null
        // before it dereferences.
        auto weapon = std::dynamic_pointer_cast<DeployableWeapon>(candidate);
        if (IsWeaponAbleToFire(weapon)) weaponsThatCanFire.push_back(std::move(weapon));
    }
    return weaponsThatCanFire;
}

ApplicabilityResult AbstractWeaponFireCombatAction::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    FilterWeaponsAbleToFire();
    if (PotentialTargetCount() < 1 || weaponsThatCanFire.empty())
        return ApplicabilityResult::NoSuitableTarget;
    return ApplicabilityResult::Applicable;
}

std::shared_ptr<DeployableWeapon> AbstractWeaponFireCombatAction::GetRandomWeaponAbleToFire() {
    if (weaponsThatCanFire.empty()) return nullptr;
    // The upper bound must be exclusive for the index to stay valid: three weapons need a draw of
    // 0, 1 or 2.
    const int index = Randomizer().Range(0, static_cast<int>(weaponsThatCanFire.size()));
    return weaponsThatCanFire[static_cast<std::size_t>(index)];
}

}  // namespace Velmora::Fight::AI::Actions
