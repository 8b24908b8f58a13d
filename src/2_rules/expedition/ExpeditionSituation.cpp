/*
 * Decides what one step of an expedition situation yields: which skill is tested, whether the
 * leader passes, what reward is drawn, how many injuries fall due and whether the situation is
 * over. The rules depend on the situation's type. `ResolveStep` returns its result without dealing
 * the injuries or storing it; that is left to the caller, and the questions about success,
 * resolution and outcome are answered from the stored results. In types with several steps, the
 * position of an expected skill decides which step tests it.
 */
#include "2_rules/expedition/ExpeditionSituation.h"

#include "1_foundation/definitions/SkillsAndJobs.h"
#include "2_rules/expedition/IExpeditionRun.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/ExpeditionModifierDatabase.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/OfficerState.h"

namespace Velmora::Expedition {

namespace {

const ExpeditionConfiguration& Tuning() {
    static const ExpeditionConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->ExpeditionConfiguration() : defaults;
}

bool Has(const PlayerStatus::OfficerState* _officer, OfficerSkill _skill, bool _withAdditionalSkills) {
    return _officer != nullptr && _officer->HasSkill(_skill, _withAdditionalSkills);
}

}  // namespace

ExpeditionSituation::ExpeditionSituation(std::string _rewardFilter, ExpeditionSituationType _type,
                                         std::span<const OfficerSkill> _skills)
    : type(_type),
      expectedOfficerSkills(_skills.begin(), _skills.end()),
      rewardFilter(std::move(_rewardFilter)) {}

// Appended without removing duplicates, and the order counts: predicaments and artefacts pick
// their skills by position.
void ExpeditionSituation::AddSkills(std::span<const OfficerSkill> _skills) {
    expectedOfficerSkills.insert(expectedOfficerSkills.end(), _skills.begin(), _skills.end());
}

// Adds to the end rather than replacing: {1, 2} followed by {3} makes 3 the injuries of step 2,
// counting from 0.
void ExpeditionSituation::SetPotentialInjuries(std::span<const int> _injuries) {
    potentialInjuriesInSituationByStep.insert(potentialInjuriesInSituationByStep.end(), _injuries.begin(),
                                              _injuries.end());
}

void ExpeditionSituation::SetModifierId(std::string _id) {
    associatedModifierId = std::move(_id);
    // The cached definition belongs to the old id and must go with it, or the lookup would keep
    // returning it.
    associatedModifier = nullptr;
}

const ExpeditionModifierDefinition* ExpeditionSituation::AssociatedModifier() const {
    if (associatedModifierId.empty()) return nullptr;
    // Looked up at the first use and kept. A null answer is not remembered, so the lookup is tried
    // again at the next call.
    if (associatedModifier == nullptr)
        associatedModifier = GameConfig::GetDefinition<ExpeditionModifierDefinition>(
            DatabaseType::ExpeditionModifiers, associatedModifierId);
    return associatedModifier;
}

bool ExpeditionSituation::IsFullyResolved() const {
    return !situationResults.empty() && situationResults.back().hasResolvedSituation;
}

// One failed step is enough for false, and so is having no result yet. A situation still under way
// counts as overcome while its steps so far have all passed.
bool ExpeditionSituation::WasOvercome() const {
    if (situationResults.empty()) return false;
    for (const ExpeditionSituationStepResult& result : situationResults)
        if (!result.wasOvercome) return false;
    return true;
}

bool ExpeditionSituation::HasOutcome() const {
    return !situationResults.empty() && !situationResults.back().outcomeResult.Empty();
}

std::optional<Outcomes::OutcomeItem> ExpeditionSituation::MainOutcome() const {
    if (!HasOutcome()) return std::nullopt;
    return situationResults.back().outcomeResult.OutcomeItems().front();
}

// These names also end the translation keys built in `I18nName`, so changing one changes the key
// that is looked up.
std::string ExpeditionSituation::TypeName(ExpeditionSituationType _type) {
    switch (_type) {
        case ExpeditionSituationType::Treasure:
            return "Treasure";
        case ExpeditionSituationType::Danger:
            return "Danger";
        case ExpeditionSituationType::Artefact:
            return "Artefact";
        case ExpeditionSituationType::Predicament:
            return "Predicament";
        case ExpeditionSituationType::Final:
            return "Final";
    }
    return std::to_string(static_cast<int>(_type));
}

std::string ExpeditionSituation::I18nName() const {
    if (const ExpeditionModifierDefinition* modifier = AssociatedModifier()) return modifier->I18nName();
    return Tools::Internationalization::i18n::t("expedition.situation.name." + TypeName(type));
}

std::string ExpeditionSituation::ToString() const {
    return TypeName(type) + (isSafeStop ? "*" : "");
}

// --- Skill tests

bool ExpeditionSituation::HasAtLeastOneSkill(const PlayerStatus::OfficerState* _officer,
                                             bool _withAdditionalSkills, OfficerSkill& _tested) const {
    if (expectedOfficerSkills.empty()) {
        _tested = OfficerSkill::Piloting;
        return false;
    }
    _tested = expectedOfficerSkills.front();
    // Own skills are tried before lent ones, so a lent skill is named only when no own one fits:
    // with two skills expected, the first lent and the second owned, the second is reported. If
    // none fits, the first expected skill is.
    for (OfficerSkill skill : expectedOfficerSkills) {
        if (Has(_officer, skill, false)) {
            _tested = skill;
            return true;
        }
    }
    if (!_withAdditionalSkills) return false;
    for (OfficerSkill skill : expectedOfficerSkills) {
        if (Has(_officer, skill, true)) {
            _tested = skill;
            return true;
        }
    }
    return false;
}

bool ExpeditionSituation::HasSkillAtStep(const PlayerStatus::OfficerState* _officer,
                                         bool _withAdditionalSkills, int _step, OfficerSkill& _tested) const {
    if (_step < 0 || _step >= static_cast<int>(expectedOfficerSkills.size())) {
        Engine::PlatformLog::Assert("Called HasSkill with an index too high: " + std::to_string(_step) +
                                    ", only " + std::to_string(expectedOfficerSkills.size()) +
                                    " skills present in situation");
        _tested = OfficerSkill::Piloting;
        return false;
    }
    _tested = expectedOfficerSkills[static_cast<std::size_t>(_step)];
    return Has(_officer, _tested, _withAdditionalSkills);
}

// Each step covers its own slice of the expected skills, and holding one of them is enough. With 2
// skills per step, step 1 looks at positions 2 and 3. A failed test reports the last skill looked
// at; a slice past the end of the list looks at none and fails.
bool ExpeditionSituation::HasSkillOfStepGroup(const PlayerStatus::OfficerState* _officer,
                                              bool _withAdditionalSkills, int _step,
                                              OfficerSkill& _tested) const {
    _tested = OfficerSkill::Piloting;
    const int perStep = Tuning().ArtifactSkillByStep();
    const int first = _step * perStep;
    for (int i = first; i < first + perStep && i < static_cast<int>(expectedOfficerSkills.size()); ++i) {
        _tested = expectedOfficerSkills[static_cast<std::size_t>(i)];
        if (Has(_officer, _tested, _withAdditionalSkills)) return true;
    }
    return false;
}

Outcomes::OutcomeResult ExpeditionSituation::DrawReward(std::string _filter,
                                                        Tools::SeededRandomizer& _randomizer,
                                                        bool _simulation) const {
    // With no run to draw from, the reward is an empty outcome, so a test can pass without
    // bringing anything.
    IExpeditionRun* run = IExpeditionRun::Get();
    if (run == nullptr) return Outcomes::OutcomeResult(Outcomes::OutcomeContext::ExpeditionSuccess);
    return run->GetExpeditionOutcome(_filter, _randomizer, Outcomes::OutcomeContext::ExpeditionSuccess,
                                     _simulation);
}

// --- Resolution

ExpeditionSituationStepResult ExpeditionSituation::ResolveStep(const PlayerStatus::OfficerState* _officer,
                                                               bool _withAdditionalSkills,
                                                               Tools::SeededRandomizer& _randomizer,
                                                               int _stepIndex, bool _allowFuelDrop,
                                                               bool _simulation) {
    ExpeditionSituationStepResult result;
    // The result points back to this situation, so that pointer must not be used once the
    // situation is moved or destroyed.
    result.situation = this;
    result.outcomeResult = Outcomes::OutcomeResult(Outcomes::OutcomeContext::ExpeditionSuccess);
    OfficerSkill tested = OfficerSkill::Piloting;
    bool passed = false;
    // A step without an injury entry costs nothing, so the list may be shorter than the number of
    // steps.
    auto injuriesOfStep = [this, _stepIndex]() {
        return _stepIndex >= 0 && _stepIndex < static_cast<int>(potentialInjuriesInSituationByStep.size())
                   ? potentialInjuriesInSituationByStep[static_cast<std::size_t>(_stepIndex)]
                   : 0;
    };
    switch (type) {
        case ExpeditionSituationType::Treasure:
            passed = HasAtLeastOneSkill(_officer, _withAdditionalSkills, tested);
            if (passed) {
                // The fuel exclusion is added for treasures only; artefact rewards below are drawn
                // with their filter as it stands.
                result.outcomeResult = DrawReward(rewardFilter + (_allowFuelDrop ? "" : " && !type=fuel"),
                                                  _randomizer, _simulation);
                result.situationResultType = SituationResultType::Success;
            }
            result.wasOvercome = passed;
            result.hasResolvedSituation = true;
            break;
        case ExpeditionSituationType::Danger:
            passed = HasAtLeastOneSkill(_officer, _withAdditionalSkills, tested);
            result.situationResultType = passed ? SituationResultType::Neutral : SituationResultType::Failure;
            result.wasOvercome = passed;
            if (!passed) result.injuriesAmount = injuriesOfStep();
            result.hasResolvedSituation = true;
            break;
        // A failed step ends the situation at once, without injuries, and the reward comes only
        // with the last step. With 3 steps, passing 0 and 1 leaves it open, passing 2 draws the
        // reward, and failing 1 closes it with nothing.
        case ExpeditionSituationType::Artefact: {
            passed = HasSkillOfStepGroup(_officer, _withAdditionalSkills, _stepIndex, tested);
            const bool lastStep = _stepIndex >= Tuning().ArtifactStepCount() - 1;
            if (passed && lastStep) result.outcomeResult = DrawReward(rewardFilter, _randomizer, _simulation);
            result.situationResultType = passed ? SituationResultType::Success : SituationResultType::Neutral;
            result.wasOvercome = passed;
            result.hasResolvedSituation = !passed || lastStep;
            break;
        }
        // Unlike an artefact, a failed step does not end it: the expected skills are tested in
        // turn and each failure costs the injuries of its own step. With 3 skills, step 2 resolves
        // it.
        case ExpeditionSituationType::Predicament:
            passed = HasSkillAtStep(_officer, _withAdditionalSkills, _stepIndex, tested);
            result.situationResultType = passed ? SituationResultType::Neutral : SituationResultType::Failure;
            result.wasOvercome = passed;
            if (!passed) result.injuriesAmount = injuriesOfStep();
            result.hasResolvedSituation = _stepIndex >= static_cast<int>(expectedOfficerSkills.size()) - 1;
            break;
        case ExpeditionSituationType::Final:
            result.situationResultType = SituationResultType::Neutral;
            result.wasOvercome = true;
            result.hasResolvedSituation = true;
            break;
        default:
            Engine::PlatformLog::Assert("Unimplemented ExpeditionSituationType " +
                                        std::to_string(static_cast<int>(type)));
            // Resolved all the same, so that the expedition moves on to the next situation instead
            // of repeating this one.
            result.hasResolvedSituation = true;
            break;
    }
    // `tested` starts as Piloting before a test has run, so it is passed on only for situations
    // that need a skill.
    if (HasSkillToResolve()) result.testedSkill = tested;
    // Kept on the situation only at its end; the steps before have the type in their own results.
    if (result.hasResolvedSituation) situationResultType = result.situationResultType;
    return result;
}

}  // namespace Velmora::Expedition
