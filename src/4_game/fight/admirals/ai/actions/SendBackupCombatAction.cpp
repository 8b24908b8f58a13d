/*
 * Finds squadrons that can come to the aid of a targeted fleet member and moves the one with the
 * cheapest path. ComputeApplicability stops at the first squadron that passes SquadronCanHelp,
 * while Apply runs the same check on each squadron and compares path costs to cells around the
 * attackers. The cell groups and vectors are members reused as scratch space, so a method must
 * clear them before filling them and must not expect their content to survive a call to another
 * method.
 */
#include "4_game/fight/admirals/ai/actions/SendBackupCombatAction.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/FleetMembers.h"
#include "4_game/fight/admirals/ai/actions/AbstractSquadronAction.h"
#include "4_game/fight/flow/UnitMovable.h"

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/engine/PlatformLog.h"

#include <limits>

namespace Velmora::Fight::AI::Actions {

namespace {
// SquadronCanHelp takes a path cost at or above this as unreachable.
constexpr float BLOCKED_PATH_COST = 99999.0f;

bool SuitableAttacker(const HexCellObject& _enemy) {
    return AbstractSquadronAction::TargetIsSuitable(&_enemy, false, 0);
}

// A squadron without the ability is never held back by this test; one that has it must have it
// active.
bool MagoNotReady(const HcoSquadron& _squadron) {
    return _squadron.HasAbility(HcoAbilityName::Mago) &&
           !const_cast<HcoSquadron&>(_squadron).Abilities().IsActive(HcoAbilityName::Mago);
}
}  // namespace

bool SendBackupCombatAction::IsTargeted(const IFleetMember* _member) const {
    return FleetMembers::IsTargetedByEnemiesFromMelee(Controller(), _member) ||
           FleetMembers::IsTargetedByEnemiesFromRange(Controller(), _member);
}

ApplicabilityResult SendBackupCombatAction::ComputeApplicability(IFleetMember* _memberToHelp) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_memberToHelp);
    // A failed base test is also reported as ConditionNotMet, not with its own result.
    if (base != ApplicabilityResult::Applicable || !IsTargeted(_memberToHelp) ||
        !FleetMembers::AnyAttacker(Controller(), _memberToHelp, &SuitableAttacker)) {
        return ApplicabilityResult::ConditionNotMet;
    }
    enemyCells.Clear();
    FleetMembers::AddEnemyCells(Controller(), _memberToHelp, enemyCells);
    ApplicabilityResult verdict = ApplicabilityResult::NoSuitableSquadron;
    for (const auto& squadron : Controller().GetFleet().SquadronsInBattlefield()) {
        if (squadron.get() == _memberToHelp) continue;
        if (SquadronCanHelp(_memberToHelp, *squadron, enemyCells)) {
            verdict = ApplicabilityResult::Applicable;
            break;
        }
    }
    enemyCells.Clear();
    return verdict;
}

// Accepts a mobile, armed squadron that is not yet in reach of an attacker, can get next to each
// attacker cell, and is not busy with a target or a chase.
bool SendBackupCombatAction::SquadronCanHelp(const IFleetMember* _memberToHelp,
                                             const HcoSquadron& _squadronHelping,
                                             const HexCellGroup& _cellsOfEnemies) {
    if (&_squadronHelping == _memberToHelp) return false;
    // Towers and the capturable heal stand where the ground put them.
    if (_squadronHelping.BaseSpeed() <= 0.0f) return false;
    if (!_squadronHelping.HasSkirmishWeapon() && !_squadronHelping.HasRangedWeapon()) return false;
    HexCell* main = _squadronHelping.MainCell();
    if (main == nullptr) return false;
    HexGrid& grid = *main->Grid();
    bool allReachable = true;
    bool inReach = false;
    // Reach is measured from where the squadron will end up if it is moving, while the path
    // searches below start from where it stands now.
    const HexCell* from = _squadronHelping.HasAPathToFollow() ? _squadronHelping.DestinationCell() : main;
    for (HexCell* enemyCell : _cellsOfEnemies) {
        // One unreachable attacker cell is enough to refuse the squadron, so the costly path
        // searches stop after the first.
        if (allReachable) {
            bool reachable = false;
            ring.clear();
            grid.FillWithNeighbors(enemyCell, ring, 1, 1);
            for (HexCell* cell : ring) {
                if (cell == nullptr || !cell->HasSpaceFor(&_squadronHelping)) continue;
                path.clear();
                if (grid.FillWithSafestPathBetween(&path, main, cell, &_squadronHelping, 1.0f) <
                    BLOCKED_PATH_COST) {
                    reachable = true;
                    break;
                }
            }
            allReachable = reachable;
        }
        const int distance = HexGrid::Distance(from, enemyCell);
        // With a ranged weapon of range 3, an attacker at distance 3 is in reach and one at 4 is
        // not; without one, only distance 1 counts.
        if (distance == 1 ||
            (_squadronHelping.HasRangedWeapon() && _squadronHelping.RangedWeapon()->Range() >= distance)) {
            inReach = true;
            break;
        }
    }
    path.clear();
    if (inReach || !allReachable || MagoNotReady(_squadronHelping) || _squadronHelping.IsChasing() ||
        _squadronHelping.HasTarget()) {
        return false;
    }
    return !IsMovingWithPurposeAndTooCloseToGoal(const_cast<HcoSquadron&>(_squadronHelping), _memberToHelp);
}

bool SendBackupCombatAction::IsMovingWithPurposeAndTooCloseToGoal(HcoSquadron& _squadronHelping,
                                                                  const IFleetMember* _memberToHelp) {
    // A separate group is needed because the caller is still reading enemyCells through
    // _cellsOfEnemies.
    nearestGroup.Clear();
    FleetMembers::AddEnemyCells(Controller(), _memberToHelp, nearestGroup);
    HexCell* main = _squadronHelping.MainCell();
    HexCell* nearest =
        main != nullptr && nearestGroup.Count() > 0 ? nearestGroup.GetNearestCell(main) : nullptr;
    nearestGroup.Clear();
    // With no attacker cell to head for, true makes SquadronCanHelp refuse the squadron.
    if (nearest == nullptr) return true;
    if (!_squadronHelping.HasAPathToFollow()) return false;
    const MovementEndType end = _squadronHelping.GetMovementEndInfo().EndType;
    const bool purposeful = end == MovementEndType::EndsInSkirmish || end == MovementEndType::EndsNearEnemy ||
                            end == MovementEndType::EndsCanRangeShotAtEnemy;
    // Both distances start at the current cell: a destination 2 away against an attacker 5 away
    // counts as too close to the goal, but equal distances do not.
    const bool tooClose =
        HexGrid::Distance(_squadronHelping.DestinationCell(), main) < HexGrid::Distance(nearest, main);
    return purposeful && tooClose;
}

bool SendBackupCombatAction::Apply(IFleetMember* _memberToHelp) {
    // The situation may have changed since the applicability test, so the targeting is checked
    // again.
    if (!IsTargeted(_memberToHelp)) return false;
    enemyCells.Clear();
    FleetMembers::AddEnemyCells(Controller(), _memberToHelp, enemyCells);
    if (enemyCells.Count() == 0) {
        Engine::PlatformLog::Assert(
            "Should not be trying to apply a sendbackup action if the member to help has no ennemies");
    }
    float best = std::numeric_limits<float>::max();
    std::shared_ptr<HcoSquadron> chosen;
    for (const auto& squadron : Controller().GetFleet().SquadronsInBattlefield()) {
        // The empty check skips each squadron when there are no attacker cells, so no nearest cell
        // is asked of an empty group and Apply ends with false.
        if (enemyCells.Count() == 0 || !SquadronCanHelp(_memberToHelp, *squadron, enemyCells)) continue;
        HexCell* main = squadron->MainCell();
        if (main == nullptr) {
            Engine::PlatformLog::Assert(squadron->DebugName() + ":" +
                                        std::to_string(static_cast<int>(squadron->State())) +
                                        " should not be on a null cell");
            continue;
        }
        HexGrid& grid = *main->Grid();
        // Ranged squadrons look for a cell at distance 2 up to their range, others for an adjacent
        // one. A range of 4 searches distances 2 to 4; a range of 1 gives 2 > 1, so the ring stays
        // empty and the squadron is not chosen.
        const int minDist = squadron->HasRangedWeapon() ? 2 : 1;
        const int maxDist = squadron->HasRangedWeapon() ? squadron->RangedWeapon()->Range() : 1;
        HexCell* nearest = enemyCells.GetNearestCell(main);
        // SquadronCanHelp leaves its own neighbor cells in ring, which must not become candidates
        // here.
        ring.clear();
        if (nearest != nullptr && minDist <= maxDist) grid.FillWithNeighbors(nearest, ring, minDist, maxDist);
        for (HexCell* cell : ring) {
            if (cell == nullptr || !cell->HasSpaceFor(squadron.get())) continue;
            path.clear();
            const float cost = grid.FillWithSafestPathBetween(&path, main, cell, squadron.get(), 1.0f);
            if (cost < best) {
                best = cost;
                chosen = squadron;
                // The path is copied because the next search overwrites it; setting it together
                // with chosen keeps the two matched.
                bestPath = path;
            }
        }
    }
    enemyCells.Clear();
    ring.clear();
    path.clear();
    if (!chosen) return false;
    return Controller().TryMoveSquadron(UnitMovable::Of(chosen), bestPath);
}

}  // namespace Velmora::Fight::AI::Actions
