/*
 * Retreats a squadron into a corner zone that is wholly free, then orders it along the path found.
 * ComputeApplicability and Apply each run the full search in FindCornerCell, including its random
 * draws, so Apply can end at another corner or cell than the one that made the action applicable.
 * The zone and path buffers are scratch space and carry no result from one call to the next.
 */
#include "4_game/fight/admirals/ai/actions/SquadronMoveToCorner.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/FleetMembers.h"
#include "4_game/fight/flow/Battlefield.h"

#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>

namespace Velmora::Fight::AI::Actions {

// One occupied cell, or one cell that a squadron of the admiral's own fleet is heading for,
// rejects the whole zone. With the default radius of 2 this covers the corner and the cells up to
// two steps from it.
HexCell* SquadronMoveToCorner::FreeCellAround(HexCell* _corner) {
    if (_corner == nullptr) return nullptr;
    zone.clear();
    _corner->Grid()->FillWithNeighbors(_corner, zone, 0, cornerZoneRadius);
    const auto& squadrons = Controller().GetFleet().SquadronsInBattlefield();
    for (const HexCell* cell : zone) {
        if (cell == nullptr || cell->IsOccupied()) return nullptr;
        for (const auto& squadron : squadrons) {
            if (squadron->DestinationCell() == cell) return nullptr;
        }
    }
    if (zone.empty()) return nullptr;
    return zone[static_cast<std::size_t>(Randomizer().Range(0, static_cast<int>(zone.size())))];
}

HexCell* SquadronMoveToCorner::FindCornerCell(const HcoSquadron& _squadron, std::vector<HexCell*>& _path) {
    HexCell* main = _squadron.MainCell();
    if (main == nullptr) return nullptr;
    HexGrid& grid = *main->Grid();
    const bool topLeftFirst = Randomizer().Value() > 0.5f;
    HexCell* cell = FreeCellAround(topLeftFirst ? grid.TopLeft() : grid.BottomRight());
    if (cell == nullptr) cell = FreeCellAround(topLeftFirst ? grid.BottomRight() : grid.TopLeft());
    if (cell == nullptr) return nullptr;
    const float cost = grid.FillWithSafestPathBetween(&_path, main, cell, &_squadron, 1.0f);
    // The limit grows with the path: ten cells allow ten times the default risk, and a cost equal
    // to the limit still passes. A refusal returns null but leaves _path filled.
    if (cost > HexCell::MOVE_DEFAULT_RISK_BY_CELL * static_cast<float>(_path.size())) return nullptr;
    return cell;
}

ApplicabilityResult SquadronMoveToCorner::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    const HcoSquadron* squadron = FleetMembers::AsSquadron(_member);
    // The null test on MainCell must stay ahead of IsHomeOf, which is called through that cell.
    if (squadron == nullptr || !squadron->IsIdle() || squadron->MainCell() == nullptr ||
        !squadron->MainCell()->IsHomeOf(squadron->Team())) {
        return ApplicabilityResult::ConditionNotMet;
    }
    scratchPath.clear();
    const bool found = FindCornerCell(*squadron, scratchPath) != nullptr;
    scratchPath.clear();
    return found ? ApplicabilityResult::Applicable : ApplicabilityResult::ConditionNotMet;
}

bool SquadronMoveToCorner::Apply(IFleetMember* _member) {
    HcoSquadron* squadron = FleetMembers::AsSquadron(_member);
    if (squadron == nullptr) return false;
    std::vector<HexCell*> path;
    FindCornerCell(*squadron, path);
    // No free corner zone: nothing is ordered. A path that crosses a risk is still taken.
    if (path.empty()) return false;
    squadron->SetDestinations(path, true);
    return true;
}

}  // namespace Velmora::Fight::AI::Actions
