#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

namespace Velmora::Fight::AI::Actions {

// Deploys the first battleship weapon that can deploy into the first free weapon dock.
class WeaponDeployCombatAction : public CombatActionAsset<WeaponDeployCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "WeaponDeployCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::WeaponDeploy; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    // The admiral controller's answer: a refused deployment is no success.
    bool Apply(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Actions
