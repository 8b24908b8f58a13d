/*
 * Sends one eligible squadron through a fixed chain of waypoints. InitAfterClone turns the
 * coordinates into cells of the current grid and has to run before the other steps, because both
 * ComputeApplicability and Apply refuse to work without at least one resolved cell. Apply joins
 * the shortest paths between successive waypoints into a single route and offers it to the
 * controller for one squadron after another until a move is accepted.
 */
#include "4_game/fight/admirals/ai/actions/SquadronMoveAlongStaticPathCombatAction.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "1_foundation/definitions/ITeamed.h"
#include "1_foundation/definitions/MovementEndType.h"

#include <algorithm>

namespace Velmora::Fight::AI::Actions {

namespace {
// A bare side for the path finder.
struct SideOnly : PlayerStatus::ITeamed {
    explicit SideOnly(PlayerStatus::Team _team) : team(_team) {}
    PlayerStatus::Team Team() const override { return team; }
    PlayerStatus::Team team;
};
}  // namespace

void SquadronMoveAlongStaticPathCombatAction::InitAfterClone() {
    // Clearing first keeps a repeated call from appending a second copy of the chain.
    waypointCells.clear();
    Battlefield* battlefield = Battlefield::Instance();
    for (const Coords waypoint : waypoints) {
        HexCell* cell = nullptr;
        if (battlefield != nullptr && battlefield->Grid().Contains(waypoint))
            cell = battlefield->Grid().GetCellAt(waypoint);
        // Null is stored too, so the cells keep the same indices as the waypoints.
        waypointCells.push_back(cell);
    }
}

bool SquadronMoveAlongStaticPathCombatAction::HasValidWaypoint() const {
    return std::any_of(waypointCells.begin(), waypointCells.end(),
                       [](const HexCell* _cell) { return _cell != nullptr; });
}

bool SquadronMoveAlongStaticPathCombatAction::IsEligible(HcoSquadron& _squadron) {
    if (_squadron.IsChasing() || _squadron.HasTarget()) return false;
    if (!_squadron.HasAPathToFollow()) return true;  // not moving
    const MovementEndType end = _squadron.GetMovementEndInfo().EndType;
    // A squadron under way may be redirected only if its movement ends without consequence; one
    // heading for any other outcome is left to finish.
    return end == MovementEndType::NotMoving || end == MovementEndType::WithoutConsequence;
}

ApplicabilityResult SquadronMoveAlongStaticPathCombatAction::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    if (!HasValidWaypoint()) return ApplicabilityResult::NoSuitableSquadron;
    for (const auto& squadron : Controller().GetFleet().SquadronsInBattlefield()) {
        if (IsEligible(*squadron)) return ApplicabilityResult::Applicable;
    }
    return ApplicabilityResult::NoSuitableSquadron;
}

bool SquadronMoveAlongStaticPathCombatAction::Apply(IFleetMember* _member) {
    if (!HasValidWaypoint() || _member == nullptr) return false;
    AIController& controller = Controller();
    // The path finder needs something with a team, and the member supplies only its fleet's side,
    // so this local object carries it for the length of the call.
    const SideOnly owner(_member->FleetTeam());
    for (const auto& squadron : controller.GetFleet().SquadronsInBattlefield()) {
        if (!IsEligible(*squadron) || squadron->MainCell() == nullptr) continue;
        HexGrid& grid = *squadron->MainCell()->Grid();
        std::vector<HexCell*> path;
        HexCell* current = squadron->MainCell();
        // The chain always starts at the squadron's own cell. With waypoints A, one off the grid,
        // and B, the route is start to A followed by A to B, because current does not change on a
        // skipped entry.
        for (HexCell* waypoint : waypointCells) {
            if (waypoint == nullptr) continue;
            const std::vector<HexCell*> segment = grid.GetShortestPathBetween(current, waypoint, &owner);
            path.insert(path.end(), segment.begin(), segment.end());
            current = waypoint;
        }
        // A refused move is not final: the next eligible squadron gets its own route from its own
        // cell.
        if (controller.TryMoveSquadron(UnitMovable::Of(squadron), path)) return true;
    }
    return false;
}

}  // namespace Velmora::Fight::AI::Actions
