/*
 * Makes a ranged squadron wait where it stands for prey that will end up adjacent to it. Each
 * suitable prey yields an action whose target cell is the hunter's own cell, so carrying it out
 * means staying put. The action also carries InterceptionEnded as its end test, which repeats the
 * evaluation for that hunter.
 */
#include "4_game/fight/admirals/ai/actions/SquadronSmartRanged.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AIController.h"

#include "1_foundation/definitions/SquadronTypeExtensions.h"

namespace Velmora::Fight::AI::Actions {

void SquadronSmartRanged::AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                                         std::vector<SquadronAction>& _out) {
    if (!_squadron->HasRangedWeapon()) return;
    HexCell* own = _squadron->MainCell();
    if (own == nullptr) return;
    const int range = _squadron->RangedWeapon()->Range();
    for (const auto& prey : Controller().GetOppositeFleet().SquadronsInBattlefield()) {
        if (!TargetIsSuitable(prey.get())) continue;
        const int a = HexGrid::Distance(prey->MainCell(), own);
        // A moving prey is judged by where it will stop, a standing one by where it is. With a
        // range of 3, prey now 4 cells away and stopping next to the hunter qualifies, while at 5
        // cells it is skipped.
        const int b = prey->HasAPathToFollow() ? HexGrid::Distance(prey->DestinationCell(), own) : a;
        if (b != 1 || a > range + 1 || _squadron->IsTargetedByEnemiesFromMelee() ||
            !own->HasSpaceFor(_squadron.get())) {
            continue;
        }
        // The end test captures this, so the action object must outlive the stored callback.
        _out.push_back(SquadronAction{
            _squadron, prey, own,
            SquadronTypeExtensions::OddsAgainst(_squadron->GetSquadronType(), prey->GetSquadronType()),
            [this](HcoSquadron& _hunter) { return InterceptionEnded(_hunter); }, 0});
    }
}

// The wait ends when no action is picked any more, or when the picked target cell is not the
// squadron's destination or, without a path, its current cell.
bool SquadronSmartRanged::InterceptionEnded(HcoSquadron& _hunter) {
    ComputeSquadronsActionsFromContext(&_hunter, true);
    const SquadronAction* picked = PickSquadronAction();
    if (picked == nullptr || !picked->squadron) return true;
    const HexCell* position = picked->squadron->HasAPathToFollow() ? picked->squadron->DestinationCell()
                                                                   : picked->squadron->MainCell();
    return picked->targetCell != position;
}

}  // namespace Velmora::Fight::AI::Actions
