#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractSquadronAction.h"

namespace Velmora::Fight::AI::Actions {

// Holds a ranged squadron of the admiral on its cell when a player squadron is about to stop next
// to it, within its range plus one; the wait lasts while that still holds.
class SquadronSmartRanged : public CombatActionAsset<SquadronSmartRanged, AbstractSquadronAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "SquadronSmartRanged"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SquadronSmartRanged; }
    bool AllowMovingSquadronToThink() const override { return true; }
    void AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                        std::vector<SquadronAction>& _out) override;
    // The interception's end test for the hunter.
    bool InterceptionEnded(HcoSquadron& _hunter);
};

}  // namespace Velmora::Fight::AI::Actions
