#pragma once

#include "1_foundation/definitions/OutcomeFeedbackType.h"
#include "1_foundation/definitions/OutcomeItemType.h"

#include <memory>
#include <string>
#include <string_view>

namespace Velmora {
class GenericDefinition;
class PrefabDefinition;
}  // namespace Velmora

namespace Velmora::Outcomes {

// One change an outcome makes to the run: a kind, an amount, the id of the definition or event it
// names and extra information (fight data, a seed, a roster index or an upgrade type name; see
// OutcomeItemType). A plain value; the definition it names is resolved on demand and cached in this
// copy only, never saved.
class OutcomeItem {
public:
    OutcomeItemType type = OutcomeItemType::Fuel;
    int amount = 0;
    std::string id;
    std::string additionalInformation;

    OutcomeItem() = default;
    OutcomeItem(OutcomeItemType _type, int _amount, std::string _id = {},
                std::string _additionalInformation = {})
        : type(_type),
          amount(_amount),
          id(std::move(_id)),
          additionalInformation(std::move(_additionalInformation)) {}

    // The resolved definition (resolving it first), null for the types that name none.
    const GenericDefinition* Definition() const;
    // The resolved definition as shared: it owns a generated (procedural) definition, and owns
    // nothing for a database entry, which outlives every outcome.
    std::shared_ptr<const GenericDefinition> SharedDefinition() const {
        ComputeDefinition();
        return definition;
    }
    // Resolves the definition once; a missing one is reported and stays empty.
    void ComputeDefinition() const;
    // Whether a resolved definition is cached in this copy.
    bool HasResolvedDefinition() const { return definition != nullptr; }
    // Keeps the resolved definition of another item of the same kind.
    void ShareDefinitionOf(const OutcomeItem& _other) { definition = _other.definition; }
    void ClearDefinition() { definition.reset(); }

    OutcomeFeedbackType GetFeedbackType() const;
    // The fight data of a Fight item (reported for other kinds, still answered).
    const std::string& GetFightData() const;
    // The item's worth in scrap; throws std::invalid_argument for InhibitedFight.
    int EquivalentScrapValue() const;

    // The label shown for the item with that feedback.
    std::string ItemName(OutcomeFeedbackType _feedbackType) const;
    // "{type name}: {definition name}" or "{type name}: {amount}".
    std::string ToString() const;
    // "+5", "-5", and "-0" for 0.
    std::string AmountToString() const;
    // The sprite resource path of a unit or system item's definition; empty for the other kinds.
    std::string GetIcon() const;
    // The icon template ("Outcome{type}Icon") of resources, hull, alert, upgrade and quest items; null
    // with a report when the Prefabs database lacks it, null for the other kinds.
    const PrefabDefinition* GetIconPrefab() const;
    // The text wrapped in the feedback's rich-text colour, unchanged when that has none.
    static std::string WrapWithColorCode(std::string_view _text, OutcomeFeedbackType _feedbackType);

    // Items compare by their four values; the cached definition is not part of the value.
    friend bool operator==(const OutcomeItem& _a, const OutcomeItem& _b) {
        return _a.type == _b.type && _a.amount == _b.amount && _a.id == _b.id &&
               _a.additionalInformation == _b.additionalInformation;
    }

    template <class V>
    void Visit(V& _v) {
        _v("type", type);
        _v("amount", amount);
        _v("id", id);
        _v("additionalInformation", additionalInformation);
    }

private:
    // The translated name of the resolved definition, empty without one.
    std::string DefinitionName() const;

    mutable std::shared_ptr<const GenericDefinition> definition;
};

}  // namespace Velmora::Outcomes
