#pragma once

#include "1_foundation/definitions/DialogChoiceConditionType.h"
#include "1_foundation/definitions/OutcomeResult.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}
namespace Velmora::Outcomes {
class OutcomeDefinition;
}
namespace Velmora::PlayerStatus {
class OfficerState;
}

namespace Velmora::Dialogs {

class IDialogRunState;

// A condition on a dialog choice: resources the player can pay, an officer with a skill, an
// upgrade level, or a key seen earlier in the same dialog. A resources condition carries its cost
// as an outcome, generated once from the running dialog's randomizer and held from then on.
//
// Only the type and the parameters are content; the randomizer and the generated outcome belong
// to the running dialog's copy of the definition.
class DialogChoiceCondition {
public:
    DialogChoiceCondition() = default;
    DialogChoiceCondition(DialogChoiceConditionType _conditionType, std::vector<std::string> _parameters);

    DialogChoiceConditionType ConditionType() const { return conditionType; }
    const std::vector<std::string>& Parameters() const { return parameters; }
    void SetRandomizer(Tools::SeededRandomizer* _randomizer) { randomizer = _randomizer; }

    // Parameter `_index` as text; empty when absent.
    std::string GetParam(int _index) const;
    // Parameter `_index` as an enumeration value named by it (case ignored) or as a decimal
    // integer; nothing when absent, malformed or naming nothing.
    template <class T>
    std::optional<T> GetParam(int _index) const;

    // The condition's outcome: generated on first read, held from then on.
    const Outcomes::OutcomeResult& GeneratedOutcomeResult();
    void SetGeneratedOutcomeResult(std::optional<Outcomes::OutcomeResult> _result) {
        generatedOutcomeResult = std::move(_result);
    }
    bool HasGeneratedOutcomeResult() const { return generatedOutcomeResult.has_value(); }
    // A new outcome from parameter 0 (an '@' filter id or ids joined by '&'), drawn from the
    // randomizer with the context EventOutcome.
    Outcomes::OutcomeResult GenerateOutcomeResult();
    // The definitions behind an id key (empty for an '@' key); generates the outcome first.
    const std::vector<const Outcomes::OutcomeDefinition*>& ConditionOutcomeDefinitions();

    // The Max of the first WreckSquadron (resp. HurtOfficer) generator among the definitions;
    // -1 when there is none.
    int GetWreckedConditionQty();
    int GetHurtConditionQty();

    // The condition tested against the run and the keys seen so far in the dialog.
    bool IsFullfilled(const IDialogRunState* _runState, const std::vector<std::string>* _seenTriggers);
    // The officer a Skill condition designates, or none.
    std::shared_ptr<PlayerStatus::OfficerState> GetOfficerFromCondition(
        const IDialogRunState* _runState) const;

    // "Type|param|param".
    std::string ToString() const;

    template <class V>
    void Visit(V& _v) {
        _v("conditionType", conditionType);
        _v("parameters", parameters);
    }

private:
    std::optional<int> ParamEnumValue(int _index, const std::type_info& _type) const;
    int FirstGeneratorMax(int _itemType);

    Tools::SeededRandomizer* randomizer = nullptr;
    DialogChoiceConditionType conditionType = DialogChoiceConditionType::Resources;
    std::vector<std::string> parameters;
    std::optional<Outcomes::OutcomeResult> generatedOutcomeResult;
    std::vector<const Outcomes::OutcomeDefinition*> conditionOutcomeDefinitions;
};

template <class T>
std::optional<T> DialogChoiceCondition::GetParam(int _index) const {
    if constexpr (std::is_enum_v<T>) {
        const std::optional<int> value = ParamEnumValue(_index, typeid(T));
        if (!value) return std::nullopt;
        return static_cast<T>(*value);
    } else if constexpr (std::is_same_v<T, int>) {
        if (_index < 0 || _index >= static_cast<int>(parameters.size())) return std::nullopt;
        const std::string& text = parameters[static_cast<std::size_t>(_index)];
        if (text.empty()) return std::nullopt;
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    } else {
        return std::nullopt;
    }
}

}  // namespace Velmora::Dialogs
