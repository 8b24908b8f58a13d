/*
 * Decides whether a situation holds for a fleet member and ranks the reactions to it. Construction
 * clones the behaviour's actions, and later calls work on those clones. IsOccurring runs the
 * behaviour's filters, then the condition of the concrete class, then looks for an applicable
 * action; ComputeActionsPriority evaluates the actions again to build the sorted list.
 */
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/IFleetMember.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/actions/AbstractCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AICombatBehaviour.h"

#include <algorithm>

namespace Velmora::Fight::AI::Situations {

AbstractCombatSituation::AbstractCombatSituation(AIController& _controller,
                                                 std::shared_ptr<const AICombatBehaviour> _behaviour)
    : controller(&_controller), behaviour(std::move(_behaviour)) {
    actions.reserve(behaviour->Actions().size());
    for (const auto& asset : behaviour->Actions()) actions.push_back(asset->Clone(*this));
}

// Defined here because destroying the unique_ptrs needs the complete AbstractCombatAction, which
// the header only declares.
AbstractCombatSituation::~AbstractCombatSituation() = default;

std::string AbstractCombatSituation::ToString() const {
    return std::string(ClassName()) + "-" + behaviour->Name();
}

float AbstractCombatSituation::WeightedPriority(const AIController& _controller, float _offensive,
                                                float _defensive, float _cautious, float _reckless) {
    auto& controller = const_cast<AIController&>(_controller);
    // Offensivity 0.8 with weight 1 and cautiousness 0.4 with weight 0.5, the other weights being
    // 0, give 0.5 * (0.8 + 0.2) = 0.5. The weights are not normalised, so larger ones scale the
    // result up.
    const float sum = ((controller.Offensivity() * _offensive + controller.Defensivity() * _defensive) +
                       controller.Cautiousness() * _cautious) +
                      controller.Recklessness() * _reckless;
    return 0.5f * sum;
}

float AbstractCombatSituation::GetPrority() const {
    return WeightedPriority(*controller, behaviour->OffensiveAIWeight(), behaviour->DefensiveAIWeight(),
                            behaviour->CautiousAIWeight(), behaviour->RecklessAIWeight());
}

OccurrenceResult AbstractCombatSituation::IsOccurring(IFleetMember* _member) {
    // The first failing test names the outcome. The filters come first because they reject null,
    // so the later steps get a real member.
    if (!IsApplicableToBattleObject(_member)) return OccurrenceResult::NotApplicableToFleetMember;
    if (!HasRequiredConditions(_member)) return OccurrenceResult::ConditionsAreNotMet;
    if (!HasApplicableAction(_member)) return OccurrenceResult::HasNoApplicableAction;
    return OccurrenceResult::IsOccurring;
}

bool AbstractCombatSituation::IsApplicableToBattleObject(IFleetMember* _member) const {
    if (_member == nullptr) return false;
    const bool sameSide = _member->FleetTeam() == controller->Team();
    if (sameSide != behaviour->AppliesToSelfObjects() ||
        behaviour->GetFleetMemberType() != _member->FleetType()) {
        return false;
    }
    // The squadron type matters only when the behaviour asks for turrets; with another value every
    // squadron passes, turrets included.
    if (_member->FleetType() == FleetMemberType::Squadron &&
        behaviour->GetSquadronType() == SquadronType::turret) {
        const auto* squadron = dynamic_cast<const HcoSquadron*>(_member);
        return squadron != nullptr && squadron->GetSquadronType() == SquadronType::turret;
    }
    return true;
}

bool AbstractCombatSituation::HasApplicableAction(IFleetMember* _member) {
    return std::any_of(actions.begin(), actions.end(), [_member](const auto& _action) {
        return _action->ComputeApplicability(_member) == ApplicabilityResult::Applicable;
    });
}

void AbstractCombatSituation::ComputeActionsPriority(IFleetMember* _member,
                                                     std::vector<ReactionResult>& _out) {
    _out.clear();
    for (const auto& action : actions) {
        const ApplicabilityResult verdict = action->ComputeApplicability(_member);
        // GetPriority is asked only of an applicable action; the others stay in the list with -1.
        const float priority = verdict == ApplicabilityResult::Applicable ? action->GetPriority() : -1.0f;
        _out.push_back(ReactionResult{action.get(), _member, verdict, priority});
    }
    // Priorities 0.2, -1 and 0.7 come out as 0.7, 0.2, -1. std::sort is not stable, so actions of
    // equal priority may end up in either order.
    std::sort(_out.begin(), _out.end(), [](const ReactionResult& _a, const ReactionResult& _b) {
        return ReactionResult::CompareByPriority(_a, _b) < 0;
    });
}

}  // namespace Velmora::Fight::AI::Situations
