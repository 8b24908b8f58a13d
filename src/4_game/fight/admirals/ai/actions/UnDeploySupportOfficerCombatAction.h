#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractSupportDockCombatAction.h"

namespace Velmora::Fight::AI::Actions {

// Takes back the first support officer that serves nothing. It never counts as executed.
class UnDeploySupportOfficerCombatAction
    : public CombatActionAsset<UnDeploySupportOfficerCombatAction, AbstractSupportDockCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "UnDeploySupportOfficerCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::UnDeploySupportOfficer; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;
    // The first deployed support dock outside a critical room that supports nothing useful.
    std::shared_ptr<Dock> DockWithUselessOfficer() const;
};

}  // namespace Velmora::Fight::AI::Actions
