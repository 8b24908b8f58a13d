#pragma once

#include "1_foundation/definitions/OfficerSkill.h"
#include "2_rules/expedition/ExpeditionTypes.h"

#include "1_foundation/definitions/OutcomeResult.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus {
class OfficerState;
}
namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Expedition {

class ExpeditionModifierDefinition;
class ExpeditionSituation;

// What one step of a situation gave: the skill tested, the result, the injuries it deals and those
// dealt, whether the leader went out of combat, its reward and whether it resolved the situation.
struct ExpeditionSituationStepResult {
    ExpeditionSituation* situation = nullptr;
    std::optional<OfficerSkill> testedSkill;
    SituationResultType situationResultType = SituationResultType::Neutral;
    int injuriesAmount = 0;
    bool wasOvercome = false;
    int injuredCommandoAmount = 0;
    int diedCommandoAmount = 0;
    bool officerIsOutOfCombat = false;
    int officerInjuriesAmount = 0;
    Outcomes::OutcomeResult outcomeResult;
    bool hasResolvedSituation = false;

    void AddCommandoDeath() { ++diedCommandoAmount; }
    void AddCommandoInjury() { ++injuredCommandoAmount; }
    void AddOfficerInjury() { ++officerInjuriesAmount; }
    void AddOfficerOutOfCombat() { officerIsOutOfCombat = true; }
};

// One situation of an expedition: a treasure, a danger, an artefact (two steps, each testing a
// group of skills), a predicament (three steps, one skill each) or the final one. It tests the
// leading officer's skills step by step and keeps each step's result and its tallies.
class ExpeditionSituation {
public:
    ExpeditionSituation(std::string _rewardFilter, ExpeditionSituationType _type,
                        std::span<const OfficerSkill> _skills = {});

    ExpeditionSituationType Type() const { return type; }
    void AddSkills(std::span<const OfficerSkill> _skills);
    void AddSkill(OfficerSkill _skill) { expectedOfficerSkills.push_back(_skill); }
    void SetPotentialInjuries(std::span<const int> _injuries);
    void SetModifierId(std::string _id);
    const std::vector<OfficerSkill>& ExpectedOfficerSkills() const { return expectedOfficerSkills; }
    const std::vector<int>& PotentialInjuriesInSituationByStep() const {
        return potentialInjuriesInSituationByStep;
    }
    const std::string& RewarFilter() const { return rewardFilter; }
    const std::string& AssociatedModifierId() const { return associatedModifierId; }
    // The modifier's definition in the ExpeditionModifiers database, or none.
    const ExpeditionModifierDefinition* AssociatedModifier() const;
    bool HasSkillToResolve() const { return !expectedOfficerSkills.empty(); }
    bool IsFinalSituation() const { return type == ExpeditionSituationType::Final; }
    bool IsSafeStop() const { return isSafeStop; }
    void SetSafeStop(bool _safeStop) { isSafeStop = _safeStop; }

    const std::vector<ExpeditionSituationStepResult>& SituationResults() const { return situationResults; }
    void AddStepResult(ExpeditionSituationStepResult _result) {
        situationResults.push_back(std::move(_result));
    }
    SituationResultType GetSituationResultType() const { return situationResultType; }
    // Puts back the result type a prediction's simulated steps overwrote.
    void RestoreResultType(SituationResultType _type) { situationResultType = _type; }
    bool IsFullyResolved() const;
    bool WasOvercome() const;
    bool HasOutcome() const;
    std::optional<Outcomes::OutcomeItem> MainOutcome() const;
    // The modifier's translated name, else that of "expedition.situation.name." + the type.
    std::string I18nName() const;
    static std::string TypeName(ExpeditionSituationType _type);

    // Tests one step against the officer (lent skills counted when asked) and draws its reward
    // with the randomizer. A `_simulation` draw leaves the run as it was.
    ExpeditionSituationStepResult ResolveStep(const PlayerStatus::OfficerState* _officer,
                                              bool _withAdditionalSkills,
                                              Tools::SeededRandomizer& _randomizer, int _stepIndex,
                                              bool _allowFuelDrop, bool _simulation = false);

    // Tallies kept when the situation resolves.
    int totalInjuries = 0;
    int totalDeathCount = 0;
    int totalCommandoDamages = 0;
    int totalOfficerDamages = 0;
    std::vector<HurtableStatus> commandoStateBefore;

    // "Danger", followed by "*" for a safe stop.
    std::string ToString() const;

private:
    bool HasAtLeastOneSkill(const PlayerStatus::OfficerState* _officer, bool _withAdditionalSkills,
                            OfficerSkill& _tested) const;
    bool HasSkillAtStep(const PlayerStatus::OfficerState* _officer, bool _withAdditionalSkills, int _step,
                        OfficerSkill& _tested) const;
    bool HasSkillOfStepGroup(const PlayerStatus::OfficerState* _officer, bool _withAdditionalSkills,
                             int _step, OfficerSkill& _tested) const;
    Outcomes::OutcomeResult DrawReward(std::string _filter, Tools::SeededRandomizer& _randomizer,
                                       bool _simulation) const;

    ExpeditionSituationType type;
    std::vector<ExpeditionSituationStepResult> situationResults;
    SituationResultType situationResultType = SituationResultType::Neutral;
    std::vector<OfficerSkill> expectedOfficerSkills;
    std::vector<int> potentialInjuriesInSituationByStep;
    std::string rewardFilter;
    std::string associatedModifierId;
    mutable const ExpeditionModifierDefinition* associatedModifier = nullptr;
    bool isSafeStop = false;
};

}  // namespace Velmora::Expedition
