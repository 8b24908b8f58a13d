#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractSquadronAction.h"

namespace Velmora::Fight::AI::Actions {

// Sends the admiral's squadrons at the player's squadrons it sees: a melee attacker next to its
// target with the odds of their kinds, a ranged one within range of a target standing still.
class SquadronAttackSquadronCombatAction
    : public CombatActionAsset<SquadronAttackSquadronCombatAction, AbstractSquadronAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "SquadronAttackSquadronCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SquadronAttackSquadron; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _context) override;
    void AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                        std::vector<SquadronAction>& _out) override;
};

}  // namespace Velmora::Fight::AI::Actions
