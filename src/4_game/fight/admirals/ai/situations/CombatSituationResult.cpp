/*
 * Captures what one situation means for one fleet member and renders it as text. The caller
 * decides the occurrence; the constructor asks the situation for its priority and ranked reactions
 * only if it is occurring. The text is built up from verdict to reaction to whole result.
 */
#include "4_game/fight/admirals/ai/situations/CombatSituationResult.h"

#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

namespace Velmora::Fight::AI::Situations {

namespace {
std::string_view VerdictName(ApplicabilityResult _result) {
    // Indexed by the numeric value of ApplicabilityResult, so the names must stay in the order of
    // that enum.
    static constexpr std::string_view names[] = {"Applicable",         "WeaponDamaged",
                                                 "DockDamaged",        "WeaponUndeployed",
                                                 "NoSuitableSquadron", "NoSuitableWeapon",
                                                 "NoSuitableTarget",   "ConditionNotMet",
                                                 "NoCritical",         "AIMaxExecutionCountReached",
                                                 "AICostInefficient",  "FrequencyCriteriaNotMatched",
                                                 "ActionNotReadyYet",  "ActionAlreadyInProgress"};
    const auto index = static_cast<std::size_t>(_result);
    // A negative value also gives "?", since the cast to std::size_t turns it into a huge index.
    return index < std::size(names) ? names[index] : std::string_view("?");
}
}  // namespace

std::string ReactionResult::ToString() const {
    return std::string(action != nullptr ? action->ClassName() : "null") + "(" +
           std::string(VerdictName(applicabilityResult)) + ")";
}

CombatSituationResult::CombatSituationResult(AbstractCombatSituation& _situation, IFleetMember* _member,
                                             OccurrenceResult _occurrence)
    : situation(&_situation), relatedFleetMember(_member), occurrence(_occurrence) {
    // For other outcomes the priority stays -1 and the list empty. The flag follows the
    // occurrence, not the length of the list.
    if (_occurrence == OccurrenceResult::IsOccurring) {
        priority = _situation.GetPrority();
        _situation.ComputeActionsPriority(_member, reactions);
        hasReactions = true;
    }
}

std::string CombatSituationResult::ToString() const {
    // A behaviour named Guard whose condition fails gives "Guard-ConditionsAreNotMet[]". The
    // Situations:: prefix is needed because the member ToString hides the free function.
    std::string text =
        situation->Parameters().Name() + "-" + std::string(Situations::ToString(occurrence)) + "[";
    for (std::size_t i = 0; i < reactions.size(); ++i) {
        if (i > 0) text += ",";
        text += reactions[i].ToString();
    }
    return text + "]";
}

}  // namespace Velmora::Fight::AI::Situations
