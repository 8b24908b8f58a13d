#pragma once

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include "2_rules/fight/model/HexCellGroup.h"

#include <memory>
#include <vector>

namespace Velmora::Fight {
class HcoSquadron;
}

namespace Velmora::Fight::AI::Actions {

// When a fleet member is under attack, sends the one admiral squadron that reaches a position
// against the attackers at the lowest path cost (first squadron, then first cell, on ties). It
// makes no draw.
class SendBackupCombatAction : public CombatActionAsset<SendBackupCombatAction> {
public:
    using CombatActionAsset::CombatActionAsset;

    std::string_view ClassName() const override { return "SendBackupCombatAction"; }
    AICombatActionType ActionType() const override { return AICombatActionType::SendBackup; }
    ApplicabilityResult ComputeApplicability(IFleetMember* _memberToHelp) override;
    bool Apply(IFleetMember* _memberToHelp) override;
    // May this squadron be sent to the attackers standing on those cells.
    bool SquadronCanHelp(const IFleetMember* _memberToHelp, const HcoSquadron& _squadronHelping,
                         const HexCellGroup& _cellsOfEnemies);
    // A squadron about to reach a fight of its own sooner than the attackers keeps going.
    bool IsMovingWithPurposeAndTooCloseToGoal(HcoSquadron& _squadronHelping,
                                              const IFleetMember* _memberToHelp);

protected:
    void ResetRuntime() override {
        enemyCells.Clear();
        nearestGroup.Clear();
        ring.clear();
        path.clear();
        bestPath.clear();
    }

private:
    bool IsTargeted(const IFleetMember* _member) const;

    HexCellGroup enemyCells;
    HexCellGroup nearestGroup;
    std::vector<HexCell*> ring;
    std::vector<HexCell*> path;
    std::vector<HexCell*> bestPath;
};

}  // namespace Velmora::Fight::AI::Actions
