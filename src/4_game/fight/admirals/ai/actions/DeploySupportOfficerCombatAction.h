#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractSupportDockCombatAction.h"

namespace Velmora::Fight::AI::Actions {

// Deploys an officer that boosts a room into a useful free support dock of that room, while no critical
// effect is active. It never counts as executed.
class DeploySupportOfficerCombatAction
    : public CombatActionAsset<DeploySupportOfficerCombatAction, AbstractSupportDockCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "DeploySupportOfficerCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::DeploySupportOfficer; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;
};

}  // namespace Velmora::Fight::AI::Actions
