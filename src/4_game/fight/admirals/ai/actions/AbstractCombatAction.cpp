/*
 * Holds what the admiral's reactions share: making a copy for a situation, the basic gate for
 * whether it applies, its ranking and its execution count. The controller, the randomizer and the
 * battleship are all reached through the situation pointer, so an action must be bound, by Clone
 * or BindSituation, before anything but its settings and counters is used.
 */
#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"

#include "2_rules/fight/model/CellRiskType.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"
#include "4_game/fight/flow/IFleetBattleship.h"

#include <algorithm>

namespace Velmora::Fight::AI::Actions {

std::unique_ptr<AbstractCombatAction> AbstractCombatAction::Clone(
    Situations::AbstractCombatSituation& _situation) const {
    std::unique_ptr<AbstractCombatAction> copy = CloneAsset();
    copy->executionCount = 0;
    copy->saveAPForLater = false;
    copy->ResetRuntime();
    copy->situation = &_situation;
    // Runs last, so that an override can already reach the controller through the situation bound
    // above.
    copy->InitAfterClone();
    return copy;
}

ApplicabilityResult AbstractCombatAction::ComputeApplicability(IFleetMember* _member) {
    if (Controller().UnitHasAction(_member)) return ApplicabilityResult::ActionAlreadyInProgress;
    if (const std::optional<FleetMemberType> enforced = EnforcedType()) {
        if (_member == nullptr || _member->FleetType() != *enforced)
            return ApplicabilityResult::ConditionNotMet;
    }
    // A limit of 0 or less means no limit. With a limit of 2, the action still applies at a count
    // of 1 and is refused once the count is 2.
    if (settings.maxExecutionCount >= 1 && executionCount >= settings.maxExecutionCount) {
        return ApplicabilityResult::AIMaxExecutionCountReached;
    }
    return ApplicabilityResult::Applicable;
}

float AbstractCombatAction::GetPriority() const {
    return Situations::AbstractCombatSituation::WeightedPriority(
        Controller(), settings.offensiveAIWeight, settings.defensiveAIWeight, settings.cautiousAIWeight,
        settings.recklessAIWeight);
}

bool AbstractCombatAction::Execute(IFleetMember* _member) {
    const bool applied = Apply(_member);
    if (applied) CountExecution();
    return applied;
}

void AbstractCombatAction::CountExecution() {
    // Actions without a limit are not counted, so their ExecutionCount stays at 0 however often
    // they run.
    if (settings.maxExecutionCount > 0) ++executionCount;
}

AIController& AbstractCombatAction::Controller() const {
    return situation->Controller();
}

// Null while the controller has no fleets, so callers have to check the result.
IFleetBattleship* AbstractCombatAction::AIBattleshipForFight() const {
    AIController& controller = Controller();
    return controller.HasFleets() ? controller.GetFleet().Battleship() : nullptr;
}

PlayerStatus::BattleshipState* AbstractCombatAction::AIBattleshipState() const {
    IFleetBattleship* ship = AIBattleshipForFight();
    return ship != nullptr ? &ship->BattleshipState() : nullptr;
}

Tools::SeededRandomizer& AbstractCombatAction::Randomizer() const {
    return Controller().Randomizer();
}

std::vector<HexCell*>& AbstractCombatAction::RemoveCellsWithSkirmishRisk(std::vector<HexCell*>& _cells) {
    std::erase_if(_cells, [](const HexCell* _cell) {
        // Null entries are kept, so callers still have to check for them.
        return _cell != nullptr &&
               _cell->GetRiskFor(PlayerStatus::Team::enemy, CellRiskType::Skirmish) > 0.0f;
    });
    return _cells;
}

}  // namespace Velmora::Fight::AI::Actions
