/*
 * Pairs a squadron of the admiral with each suitable opposite squadron on the battlefield and
 * proposes a cell to fight it from. The applicability check reports a missing target early, so
 * proposals are built from a list that may still shrink to nothing after filtering. Ranged and
 * melee squadrons differ in distance, odds and the targets they accept.
 */
#include "4_game/fight/admirals/ai/actions/SquadronAttackSquadronCombatAction.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AIController.h"

#include "1_foundation/definitions/SquadronTypeExtensions.h"

namespace Velmora::Fight::AI::Actions {

ApplicabilityResult SquadronAttackSquadronCombatAction::ComputeApplicability(IFleetMember* _context) {
    const ApplicabilityResult base = AbstractSquadronAction::ComputeApplicability(_context);
    // Only a positive base result is replaced, so an earlier reason for refusal reaches the caller
    // unchanged.
    if (base == ApplicabilityResult::Applicable &&
        Controller().GetOppositeFleet().SquadronsInBattlefield().empty()) {
        return ApplicabilityResult::NoSuitableTarget;
    }
    return base;
}

void SquadronAttackSquadronCombatAction::AddSquadronActionsFromSquadron(
    const std::shared_ptr<HcoSquadron>& _squadron, std::vector<SquadronAction>& _out) {
    for (const auto& target : Controller().GetOppositeFleet().SquadronsInBattlefield()) {
        if (!TargetIsSuitable(target.get())) continue;
        HexCell* cell = nullptr;
        int odds = 1;
        if (_squadron->HasRangedWeapon()) {
            // A moving target could leave the weapon's range before the shooter is in place.
            if (target->HasAPathToFollow()) continue;
            cell =
                GetPossibleTargetCell(*_squadron, target->MainCell(), 2, _squadron->RangedWeapon()->Range());
        } else {
            cell = GetPossibleTargetCell(*_squadron, target->MainCell(), 1, 1);
            // Ranged proposals keep odds of 1; melee odds of -1 give a priority of -6, behind a
            // neutral 0.
            odds =
                SquadronTypeExtensions::OddsAgainst(_squadron->GetSquadronType(), target->GetSquadronType());
        }
        if (cell == nullptr) continue;
        _out.push_back(SquadronAction{
            _squadron, target, cell, odds, {}, HexGrid::Distance(_squadron->MainCell(), cell)});
    }
}

}  // namespace Velmora::Fight::AI::Actions
