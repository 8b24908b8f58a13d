#pragma once

#include "1_foundation/definitions/OutcomeItem.h"
#include "1_foundation/definitions/OutcomeItemType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class GenericDefinition;
namespace Tools {
class SeededRandomizer;
}
}  // namespace Velmora

namespace Velmora::Outcomes {

class OutcomeDefinition;

// One generator of an outcome definition: what kind of item it rolls, the bounds of the rolled
// quantity (max excluded from the roll), the tag filter that picks units and systems, and extra
// information copied into the items (fight data, upgrade type name). Rolling reads the run in
// progress (OutcomeRun); every draw advances the caller's randomizer, in the order of the table of
// kinds below.
class OutcomeItemGenerator {
public:
    OutcomeItemGenerator() = default;
    // A `_max` of -1 makes the bounds equal.
    OutcomeItemGenerator(OutcomeItemType _type, int _min, int _max = -1, std::string _tagFilterId = {},
                         std::string _additionalInformation = {});

    OutcomeItemType Type() const { return type; }
    int Min() const { return min; }
    int Max() const { return max; }
    const std::string& TagFilterId() const { return tagFilterId; }
    const std::string& AdditionalInformation() const { return additionalInformation; }
    const OutcomeDefinition* DefinitionOwner() const { return definitionOwner; }
    void SetOwner(const OutcomeDefinition* _owner) { definitionOwner = _owner; }

    // Clears the list and fills it with this generator's items.
    void FillWithGeneratedItems(std::vector<OutcomeItem>& _itemsGenerated,
                                Tools::SeededRandomizer& _randomizer) const;
    // (min + max) × 0.5 units of the kind, valued in scrap for the sector.
    float AverageEquivalentScrapValue(int _sector) const;

    template <class V>
    void Visit(V& _v) {
        _v("editorName", editorName);
        _v("type", type);
        _v("min", min);
        _v("max", max);
        _v("tagFilterId", tagFilterId);
        _v("additionalInformation", additionalInformation);
    }

private:
    // Range(min, max); bounds the wrong way round give min, reported, after one draw.
    int RollCount(Tools::SeededRandomizer& _randomizer) const;
    // Appends one item, adjusting resource gains by the run's factors.
    void AddGeneratedItemToList(std::vector<OutcomeItem>& _itemsGenerated, OutcomeItemType _type,
                                int _itemAmout, const GenericDefinition* _definition,
                                std::string_view _additionalInformation) const;
    void AddWreckSquadronsItems(std::vector<OutcomeItem>& _itemsGenerated,
                                Tools::SeededRandomizer& _randomizer) const;
    void AddHealSquadronItems(std::vector<OutcomeItem>& _itemsGenerated,
                              Tools::SeededRandomizer& _randomizer) const;
    void AddSpecialOfficerOutcomes(std::vector<OutcomeItem>& _itemsGenerated,
                                   Tools::SeededRandomizer& _randomizer, bool _selectHurtOnly,
                                   bool _selectHealthyFirst) const;
    // The owner's id, naming the asker of definition picks.
    std::string_view Source() const;
    // The officer drop filter, swapped for the special one in sector 3 while no officer is unlocked.
    std::string OfficerFilterId() const;

    const OutcomeDefinition* definitionOwner = nullptr;
    std::string editorName;
    OutcomeItemType type = OutcomeItemType::Fuel;
    int min = 1;
    int max = 1;
    std::string tagFilterId;
    std::string additionalInformation;
};

}  // namespace Velmora::Outcomes
