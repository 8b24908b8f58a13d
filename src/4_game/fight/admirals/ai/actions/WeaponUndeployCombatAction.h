/*
 * Narrows the general undeploy action to weapons by answering two questions for its base: which
 * docks to look through, and which verdict to give when none of them is deployed.
 */
#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractUndeployCombatAction.h"

namespace Velmora::Fight::AI::Actions {

// Takes back the weapon of the first deployed weapon dock.
class WeaponUndeployCombatAction
    : public CombatActionAsset<WeaponUndeployCombatAction, AbstractUndeployCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "WeaponUndeployCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::WeaponUndeploy; }

protected:
    const std::vector<std::shared_ptr<IDock>>& DocksOf(
        const PlayerStatus::BattleshipState& _state) const override;
    // Since this verdict is not Applicable, a situation ranks the action with priority -1.
    ApplicabilityResult NothingDeployed() const override { return ApplicabilityResult::NoSuitableWeapon; }
};

}  // namespace Velmora::Fight::AI::Actions
