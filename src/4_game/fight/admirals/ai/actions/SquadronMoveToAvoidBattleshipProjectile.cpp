/*
 * Moves a squadron out of the area where a battleship's shot is about to land, if it can get clear
 * in time. FindThreat leaves the cells hit by the shot in impactArea, and FindSafeCell reads them
 * to rule out destinations, so the two must run in that order for the same squadron.
 * ComputeApplicability stores the path found together with the squadron and the controller's step.
 * Apply follows that path only if both still match, and uses it once.
 */
#include "4_game/fight/admirals/ai/actions/SquadronMoveToAvoidBattleshipProjectile.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/Battlefield.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Fight::AI::Actions {

namespace {
// Height is ignored, so both the distance to impact and the time derived from it are measured in
// the plane of the grid.
float PlanarDistance(Engine::Vector3 _a, Engine::Vector3 _b) {
    const float dx = _a.x - _b.x;
    const float dy = _a.y - _b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Finds the owning pointer that belongs to the raw member, which is needed to hold the squadron
// weakly between the two calls; null if the member is not a squadron of this fleet on the
// battlefield.
std::shared_ptr<HcoSquadron> OwnSquadron(AIController& _controller, const IFleetMember* _member) {
    for (const auto& squadron : _controller.GetFleet().SquadronsInBattlefield()) {
        if (squadron.get() == _member) return squadron;
    }
    return nullptr;
}
}  // namespace

Projectile* SquadronMoveToAvoidBattleshipProjectile::FindThreat(const HcoSquadron& _squadron) {
    Battlefield* battlefield = Battlefield::Instance();
    if (battlefield == nullptr) return nullptr;
    const Battlefield::List* projectiles = battlefield->GetList<Projectile>(PlayerStatus::Team::all);
    if (projectiles == nullptr) return nullptr;
    HexGrid& grid = battlefield->Grid();
    for (const Battlefield::Entry& entry : *projectiles) {
        // Emptied for each shot so that cells of a harmless one do not mix with the next. On
        // return the area belongs to the reported threat, or is empty if there is none.
        impactArea.clear();
        auto* projectile = dynamic_cast<Projectile*>(entry.get());
        if (projectile == nullptr || !projectile->Target()) continue;
        const std::shared_ptr<Weapon> weapon = projectile->WeaponOrigin();
        if (!weapon || weapon->Owner() == nullptr ||
            weapon->Owner()->FleetType() != FleetMemberType::Battleship)
            continue;
        const Engine::Vector3 target = projectile->Target()->Position();
        const Coords impact = grid.PositionToCoords(Engine::Vector2(target.x, target.y));
        // A shot aimed off the grid has no impact cell.
        if (!grid.Contains(impact) || grid.GetCellAt(impact) == nullptr) continue;
        grid.FillWithCellsUnderGabarit(projectile->Data().gabarit, impact, impactArea);
        if (std::find(impactArea.begin(), impactArea.end(), _squadron.MainCell()) != impactArea.end())
            return projectile;
    }
    impactArea.clear();
    return nullptr;
}

// The caller must have checked that the squadron has a main cell and the projectile a target, as
// both are dereferenced here.
bool SquadronMoveToAvoidBattleshipProjectile::FindSafeCell(const std::shared_ptr<HcoSquadron>& _squadron,
                                                           const Projectile& _projectile) {
    HexCell* main = _squadron->MainCell();
    HexGrid& grid = *main->Grid();
    const float speed = _squadron->Speed();
    if (!(speed > 0.0f)) return false;
    const float projectileSpeed = _projectile.Data().speed;
    const Engine::Vector3 target = _projectile.Target()->Position();
    // A projectile without speed gives no arrival time, so the largest float stands in and
    // practically any flight counts as quick enough.
    const float timeToImpact = projectileSpeed > 0.0f
                                   ? PlanarDistance(_projectile.Position(), target) / projectileSpeed
                                   : std::numeric_limits<float>::max();
    // Rings are searched from the inside out, so a nearer refuge is preferred; the last ring tried
    // is MAX_RANGE_IN_LOOKOUT_RADIUS - 1.
    for (int r = 1; r < MAX_RANGE_IN_LOOKOUT_RADIUS; ++r) {
        ring.clear();
        grid.FillWithNeighbors(main, ring, r, r);
        RemoveCellsWithSkirmishRisk(ring);
        for (HexCell* candidate : ring) {
            if (candidate == nullptr ||
                std::find(impactArea.begin(), impactArea.end(), candidate) != impactArea.end()) {
                continue;
            }
            const std::vector<HexCell*> path = grid.GetShortestPathBetween(main, candidate, _squadron.get());
            if (path.empty()) continue;
            // Each step of the path covers two half cells. With a half size of 0.5, 3 cells and a
            // speed of 1.5, the flight takes 0.5 * 3 * 2 / 1.5 = 2 s: an impact in 2.5 s leaves
            // time, one in exactly 2 s does not.
            const float flight = grid.HalfCellSize() * static_cast<float>(path.size()) * 2.0f / speed;
            if (flight < timeToImpact) {
                pathToSafeCell.assign(path.begin(), path.end());
                return true;
            }
        }
    }
    return false;
}

ApplicabilityResult SquadronMoveToAvoidBattleshipProjectile::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    const std::shared_ptr<HcoSquadron> squadron = OwnSquadron(Controller(), _member);
    if (!squadron || squadron->MainCell() == nullptr) return ApplicabilityResult::ConditionNotMet;
    // Only a squadron free to flee looks out for shots.
    if (squadron->IsTargetedByEnemiesFromMelee() || squadron->HasRangedTarget() ||
        squadron->HasAPathToFollow()) {
        return ApplicabilityResult::ConditionNotMet;
    }
    const Projectile* threat = FindThreat(*squadron);
    if (threat == nullptr || !FindSafeCell(squadron, *threat)) return ApplicabilityResult::ConditionNotMet;
    pathFor = squadron;
    // Ties the path to this step; later the shot and the risks on the grid may have changed, and
    // the path would no longer be known to lead clear.
    pathStep = Controller().StepCount();
    return ApplicabilityResult::Applicable;
}

bool SquadronMoveToAvoidBattleshipProjectile::Apply(IFleetMember* _member) {
    // Only the path found in this step for this very squadron is followed.
    const std::shared_ptr<HcoSquadron> squadron = pathFor.lock();
    if (!squadron || squadron.get() != _member || pathStep != Controller().StepCount() ||
        pathToSafeCell.empty()) {
        return false;
    }
    squadron->SetDestinations(pathToSafeCell, true);
    // Dropping the reference makes a second call in the same step return false instead of ordering
    // the same move again.
    pathFor.reset();
    return true;
}

}  // namespace Velmora::Fight::AI::Actions
