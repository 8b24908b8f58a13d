/*
 * Narrows the general undeploy action to squadrons by overriding which docks are searched and
 * which answer is given when none is deployed.
 */
#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractUndeployCombatAction.h"

namespace Velmora::Fight::AI::Actions {

// Takes back the squadron of the first deployed squadron dock.
class SquadronUndeployCombatAction
    : public CombatActionAsset<SquadronUndeployCombatAction, AbstractUndeployCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "SquadronUndeployCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SquadronUndeploy; }

protected:
    const std::vector<std::shared_ptr<IDock>>& DocksOf(
        const PlayerStatus::BattleshipState& _state) const override;
    // Names the missing squadron as the reason, so the result differs from a generic unmet
    // condition.
    ApplicabilityResult NothingDeployed() const override { return ApplicabilityResult::NoSuitableSquadron; }
};

}  // namespace Velmora::Fight::AI::Actions
