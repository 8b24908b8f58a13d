#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractSupportDockCombatAction.h"

#include "1_foundation/definitions/BattleshipRoom.h"

#include <vector>

namespace Velmora::Fight::AI::Actions {

// Fills a free support dock of a room struck by a critical effect, freeing an officer from elsewhere first
// when none is available. It never counts as executed.
class MoveSupportOfficerForCriticRepairCombatAction
    : public CombatActionAsset<MoveSupportOfficerForCriticRepairCombatAction,
                               AbstractSupportDockCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;
    std::string_view ClassName() const override { return "MoveSupportOfficerForCriticRepairCombatAction"; }
    AICombatActionType ActionType() const override {
        return AICombatActionType::MoveSupportOfficerForCriticRepair;
    }
    ApplicabilityResult ComputeApplicability(IFleetMember* _member) override;
    bool Apply(IFleetMember* _member) override;
    std::shared_ptr<Dock> FreeDockForCritical() const;
    std::shared_ptr<Dock> DockWithMostUselessOfficer() const;
    bool ShouldFreeAnOfficer() const;

private:
    // The rooms of the battleship's critical effects, refilled by each search.
    mutable std::vector<PlayerStatus::BattleshipRoom> criticalRooms;
};

}  // namespace Velmora::Fight::AI::Actions
