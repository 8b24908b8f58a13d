/*
 * Evaluates one dialog choice condition from its type and text parameters. IsFullfilled picks the
 * test by type: a skill, an upgrade level and a resources cost are put to the run state, while a
 * seen key is looked up in the caller's list. A resources cost is first turned into an outcome,
 * drawn once and cached, and the quantity getters read the definitions collected during that same
 * generation. Set the randomizer before anything asks for the outcome, since the first request
 * fixes it.
 */
#include "1_foundation/definitions/DialogChoiceCondition.h"

#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/IDialogRunState.h"
#include "1_foundation/definitions/OfficerSkill.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/OutcomeItemGenerator.h"
#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/SkillsAndJobs.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/definitions/UpgradeTypeExtensions.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

namespace Velmora::Dialogs {
namespace {

using Expedition::OfficerSkill;
using PlayerStatus::UpgradeType;

// The IsSkill check keeps a number that names no skill away from the lookup; such a value reads
// "Unknown" in reports.
std::string SkillName(OfficerSkill _skill) {
    return Expedition::SkillsAndJobs::IsSkill(static_cast<int>(_skill))
               ? Expedition::SkillsAndJobs::SkillName(_skill)
               : "Unknown";
}

}  // namespace

std::string_view DialogChoiceConditionTypeName(DialogChoiceConditionType _type) {
    switch (_type) {
        case DialogChoiceConditionType::Resources:
            return "Resources";
        case DialogChoiceConditionType::Skill:
            return "Skill";
        case DialogChoiceConditionType::Upgrade:
            return "Upgrade";
        case DialogChoiceConditionType::Unit:
            return "Unit";
        case DialogChoiceConditionType::Seen:
            return "Seen";
    }
    // Reached when the stored number matches no enumerator, since content holds the type as a
    // plain number.
    return "Unknown";
}

DialogChoiceCondition::DialogChoiceCondition(DialogChoiceConditionType _conditionType,
                                             std::vector<std::string> _parameters)
    : conditionType(_conditionType), parameters(std::move(_parameters)) {}

// Returns a copy, and an empty string for a bad index, so an absent parameter and an empty one
// look the same here.
std::string DialogChoiceCondition::GetParam(int _index) const {
    if (_index < 0 || _index >= static_cast<int>(parameters.size())) return {};
    return parameters[static_cast<std::size_t>(_index)];
}

// Backs the GetParam template for enumerations: the template passes the typeid and casts the
// number back, so the header needs neither enumeration's parser. An enumeration other than the two
// handled below yields nothing, even for valid text; supporting another one means adding a branch
// here.
std::optional<int> DialogChoiceCondition::ParamEnumValue(int _index, const std::type_info& _type) const {
    if (_index < 0 || _index >= static_cast<int>(parameters.size())) return std::nullopt;
    const std::string& text = parameters[static_cast<std::size_t>(_index)];
    if (_type == typeid(OfficerSkill)) {
        const std::optional<OfficerSkill> skill = Expedition::SkillsAndJobs::TryParseSkill(text);
        return skill ? std::optional<int>(static_cast<int>(*skill)) : std::nullopt;
    }
    if (_type == typeid(UpgradeType)) {
        const std::optional<UpgradeType> upgrade = PlayerStatus::UpgradeTypeExtensions::TryParse(text);
        return upgrade ? std::optional<int>(static_cast<int>(*upgrade)) : std::nullopt;
    }
    return std::nullopt;
}

const Outcomes::OutcomeResult& DialogChoiceCondition::GeneratedOutcomeResult() {
    // Generating again would advance the randomizer and could change the cost between two reads.
    // The cache keeps the tested cost and later reads identical.
    if (!generatedOutcomeResult) generatedOutcomeResult = GenerateOutcomeResult();
    return *generatedOutcomeResult;
}

Outcomes::OutcomeResult DialogChoiceCondition::GenerateOutcomeResult() {
    const std::string key = GetParam(0);
    // Stands in when no randomizer was set, so generation still completes after the report. Its
    // draws leave the dialog's own random sequence untouched.
    Tools::SeededRandomizer fallback;
    if (randomizer == nullptr) {
        Engine::PlatformLog::Assert("Dialog choice condition has no randomizer: " + ToString());
    }
    Tools::SeededRandomizer& draws = randomizer != nullptr ? *randomizer : fallback;
    // A key such as "@abc" looks up the filter id "abc" and uses the single definition found. The
    // same randomizer serves the lookup and then the result, so the order of these two calls
    // decides the outcome.
    if (key.starts_with('@')) {
        const auto* definition = GameConfig::GetDefinitionFromFilterId<Outcomes::OutcomeDefinition>(
            DatabaseType::Outcomes, std::string_view(key).substr(1), draws);
        if (definition == nullptr)
            return Outcomes::OutcomeResult(Outcomes::OutcomeContext::EventOutcome, std::nullopt);
        return definition->ComputeResult(draws, Outcomes::OutcomeContext::EventOutcome);
    }
    conditionOutcomeDefinitions = GameConfig::GetOutcomeDefinitions(key);
    // FirstGeneratorMax dereferences each entry without a check, so ids that resolved to null must
    // be dropped here.
    std::erase(conditionOutcomeDefinitions, nullptr);
    return GameConfig::GenerateOutcome(key, draws, Outcomes::OutcomeContext::EventOutcome);
}

const std::vector<const Outcomes::OutcomeDefinition*>& DialogChoiceCondition::ConditionOutcomeDefinitions() {
    // Called for its side effect: generation is what fills the list returned below.
    GeneratedOutcomeResult();
    return conditionOutcomeDefinitions;
}

// Definitions are searched in key order and generators in their own order, and the first match
// wins. With two matching generators of Max 2 and Max 5, in that order, the answer is 2, not 5 or
// 7.
int DialogChoiceCondition::FirstGeneratorMax(int _itemType) {
    for (const Outcomes::OutcomeDefinition* definition : ConditionOutcomeDefinitions()) {
        for (const Outcomes::OutcomeItemGenerator& generator : definition->OutcomeItems()) {
            if (static_cast<int>(generator.Type()) == _itemType) return generator.Max();
        }
    }
    return -1;
}

int DialogChoiceCondition::GetWreckedConditionQty() {
    return FirstGeneratorMax(static_cast<int>(Outcomes::OutcomeItemType::WreckSquadron));
}
int DialogChoiceCondition::GetHurtConditionQty() {
    return FirstGeneratorMax(static_cast<int>(Outcomes::OutcomeItemType::HurtOfficer));
}

bool DialogChoiceCondition::IsFullfilled(const IDialogRunState* _runState,
                                         const std::vector<std::string>* _seenTriggers) {
    // Reports a missing run and returns false, so callers can place it before && and never
    // dereference a null run. It is invoked only by the tests that need a run; Seen works without
    // one.
    const auto needRun = [&]() {
        if (_runState == nullptr)
            Engine::PlatformLog::Assert("Dialog choice condition tested without a run: " + ToString());
        return _runState != nullptr;
    };
    switch (conditionType) {
        case DialogChoiceConditionType::Resources: {
            if (!needRun()) return false;
            // Generated before the quantities are read. The getters then find the cached result
            // and draw nothing more, so this reference stays valid through the call.
            const Outcomes::OutcomeResult& result = GeneratedOutcomeResult();
            return _runState->CanWillinglyApplyOutcome(result, GetWreckedConditionQty(),
                                                       GetHurtConditionQty());
        }
        case DialogChoiceConditionType::Skill: {
            const std::optional<OfficerSkill> skill = GetParam<OfficerSkill>(0);
            if (!skill) {
                Engine::PlatformLog::Assert("Officer Skill " + GetParam(0) + " doesn't exist");
                return false;
            }
            return needRun() && _runState->HasOfficerWithSkill(*skill);
        }
        case DialogChoiceConditionType::Upgrade: {
            const std::optional<UpgradeType> type = GetParam<UpgradeType>(0);
            const std::optional<int> level = GetParam<int>(1);
            // Both parameters are checked before leaving, so content with a bad type and a bad
            // level gets two reports.
            if (!type) Engine::PlatformLog::Assert("Upgrade Type " + GetParam(0) + " doesn't exist");
            if (!level)
                Engine::PlatformLog::Assert("Upgrade Level " + GetParam(1) + " is malformed or undefined");
            if (!type || !level) return false;
            // The level is a minimum: with "3" as the second parameter, a current level of 3 or 4
            // passes and 2 fails.
            return needRun() && _runState->GetUpgradeCurrentLevel(*type) >= *level;
        }
        case DialogChoiceConditionType::Seen: {
            if (_seenTriggers == nullptr) return false;
            const std::string key = GetParam(0);
            for (const std::string& seen : *_seenTriggers) {
                // The comparison is exact, case included, unlike the parsed enumeration
                // parameters.
                if (seen == key) return true;
            }
            return false;
        }
        default:
            break;
    }
    Engine::PlatformLog::Assert("unknown choice condition '" +
                                std::string(DialogChoiceConditionTypeName(conditionType)) + "'");
    return false;
}

// Reads parameter 0 as a skill without looking at the condition type, so call it for Skill
// conditions. A null run and a run with no such officer both end in the same report and a null
// result.
std::shared_ptr<PlayerStatus::OfficerState> DialogChoiceCondition::GetOfficerFromCondition(
    const IDialogRunState* _runState) const {
    const std::optional<OfficerSkill> skill = GetParam<OfficerSkill>(0);
    if (!skill) {
        Engine::PlatformLog::Assert("Officer Skill " + GetParam(0) + " doesn't exist");
        return nullptr;
    }
    std::shared_ptr<PlayerStatus::OfficerState> officer =
        _runState != nullptr ? _runState->GetOfficerWithSkill(*skill) : nullptr;
    if (officer == nullptr)
        Engine::PlatformLog::Assert("No officer with Skill " + std::string(SkillName(*skill)) + " exist");
    return officer;
}

std::string DialogChoiceCondition::ToString() const {
    std::string text(DialogChoiceConditionTypeName(conditionType));
    // Added even without parameters, so a bare Seen condition prints as "Seen|", and one with
    // parameters a and b as "Seen|a|b".
    text += "|";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) text += "|";
        text += parameters[i];
    }
    return text;
}

}  // namespace Velmora::Dialogs
