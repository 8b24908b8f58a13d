/*
 * Launches a squadron from a dock of the admiral's battleship and then tries to move it to a quiet
 * cell nearby. ComputeApplicability checks that a squadron and a dock are ready and that the count
 * and time limits allow a launch. Apply looks both up again, since neither is stored between the
 * calls, and deploys before it chooses a destination. The move is optional: once the deployment
 * has gone through, the action counts as done.
 */
#include "4_game/fight/admirals/ai/actions/SquadronDeployCombatAction.h"

#include "2_rules/fight/model/CellRiskType.h"
#include "2_rules/fight/model/FightTuning.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/tools/ListExtensions.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::Fight::AI::Actions {

std::shared_ptr<DeployableSquadron> SquadronDeployCombatAction::SquadronToDeploy() const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr || state->DeployableSquadrons() == nullptr) return nullptr;
    for (const auto& candidate : *state->DeployableSquadrons()) {
        auto squadron = std::dynamic_pointer_cast<DeployableSquadron>(candidate);
        if (squadron && squadron->CanDeploy()) return squadron;
    }
    return nullptr;
}

std::shared_ptr<Dock> SquadronDeployCombatAction::DockToDeployFrom() const {
    const PlayerStatus::BattleshipState* state = AIBattleshipState();
    if (state == nullptr) return nullptr;
    std::shared_ptr<Dock> last;
    for (const auto& candidate : state->SquadronDocks()) {
        auto dock = std::dynamic_pointer_cast<Dock>(candidate);
        // Each match replaces the one before, so the whole list is walked and the last free dock
        // wins. The squadron search above stops at its first match instead.
        if (dock && dock->GetState() == DockState::undeployed && dock->CanDeploy()) last = std::move(dock);
    }
    return last;
}

bool SquadronDeployCombatAction::HasDeployedRecently() const {
    // At time 100 with a minimum of 15 the threshold is 85: a launch at 90 blocks the next one, a
    // launch at exactly 85 no longer does.
    const float since = AIController::Now() - deploy.minTimeBetweenDeploy;
    for (const ActionDescriptor& action : Controller().ActionHistory()) {
        // The dock is tested here because the next condition reads its type; deployments of other
        // types do not count towards the delay.
        if (action.ActionType() != CombatActionType::Deploy || !action.SourceDock()) continue;
        if (action.SourceDock()->GetDeployableType() == DeployableType::squadron &&
            action.ExecutedAt() > since) {
            return true;
        }
    }
    return false;
}

ApplicabilityResult SquadronDeployCombatAction::ComputeApplicability(IFleetMember* _member) {
    const ApplicabilityResult base = AbstractCombatAction::ComputeApplicability(_member);
    if (base != ApplicabilityResult::Applicable) return base;
    if (!SquadronToDeploy() || !DockToDeployFrom()) return ApplicabilityResult::NoSuitableSquadron;
    const int outCount = static_cast<int>(Controller().GetFleet().SquadronsInBattlefield().size());
    // The limit is the highest count allowed after the launch: with a limit of 3, two squadrons
    // out pass and three are refused. A limit of 0 refuses any launch.
    if (deploy.maxSquadronOnBattlefield != -1 && outCount >= deploy.maxSquadronOnBattlefield) {
        return ApplicabilityResult::ConditionNotMet;
    }
    if (deploy.minTimeBetweenDeploy != -1.0f && HasDeployedRecently())
        return ApplicabilityResult::ConditionNotMet;
    return ApplicabilityResult::Applicable;
}

bool SquadronDeployCombatAction::Apply(IFleetMember* _member) {
    const std::shared_ptr<DeployableSquadron> squadron = SquadronToDeploy();
    const std::shared_ptr<Dock> dock = DockToDeployFrom();
    if (!squadron || !dock) return false;
    if (!Controller().TryDeployFromDock(squadron, dock, true)) return false;
    Battlefield* battlefield = Battlefield::Instance();
    // From here on each exit returns true, because the squadron is already out; returning false
    // would report a launch that happened as a failure.
    if (battlefield == nullptr || _member == nullptr) return true;
    const PlayerStatus::Team team = _member->FleetTeam();
    HexCell* deployCell = battlefield->GetDeployCell(team);
    if (deployCell == nullptr) return true;
    const int reach = FightTuning::Fight().MaxTeleportDistance();
    std::vector<HexCell*> candidates;
    // Without a teleport reach there is no ring to pick from: the squadron leaves on its own.
    if (reach >= 1) battlefield->Grid().FillWithNeighbors(deployCell, candidates, 1, reach);
    const PlayerStatus::Team squadronTeam = dock->Team();
    HexCell* chosen = nullptr;
    // If no cell in reach is free, clear of the team's battleship parts and at exactly zero ranged
    // risk, no move is ordered and the squadron stays with its deployment.
    if (Tools::ListExtensions::ETryPickOneWithCondition(
            candidates, Randomizer(), chosen, [&](HexCell* _cell) {
                return _cell != nullptr && !_cell->HasBattleshipPart(team) && _cell->HasSpace() &&
                       _cell->GetRiskFor(squadronTeam, CellRiskType::Ranged) == 0.0f;
            })) {
        squadron->MoveTo(chosen, true);
    }
    return true;
}

}  // namespace Velmora::Fight::AI::Actions
