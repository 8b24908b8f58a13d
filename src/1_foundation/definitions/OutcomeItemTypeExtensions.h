#pragma once

#include "1_foundation/definitions/OutcomeItemType.h"
#include "1_foundation/definitions/ResourceType.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmora::Outcomes {

// What each outcome item kind is: whether it stacks, which resource it is, how it is shown and
// what one unit of it is worth in scrap.
class OutcomeItemTypeExtensions {
public:
    // The enumeration name ("Fuel", "WreckSquadron"); "Unknown" for a value outside the list.
    static std::string_view Name(OutcomeItemType _type);
    // The kind of that name (case ignored), or nothing.
    static std::optional<OutcomeItemType> Parse(std::string_view _name);

    // Whether adding an item of the kind merges into the first item of the kind.
    static bool IsStackable(OutcomeItemType _type);
    static bool IsResource(OutcomeItemType _type);
    static std::optional<PlayerStatus::ResourceType> ToResourceType(OutcomeItemType _type);
    static bool IsOfficer(OutcomeItemType _type);
    static bool IsSquadron(OutcomeItemType _type);
    // False for Fight and Event, which the outcome summary does not list.
    static bool NeedSummaryContent(OutcomeItemType _type);
    // The worth in scrap of one unit of the kind for the sector; throws std::invalid_argument for
    // InhibitedFight, which has no worth.
    static float EquivalentScrapValue(OutcomeItemType _type, int _sectorNumber);

    // The translation of "velx.outcome.type." + the kind's name.
    static std::string I8nName(OutcomeItemType _type);
    static bool HasDefinitionWithIcon(OutcomeItemType _type);
    static bool IsInPrefabDatabase(OutcomeItemType _type);
    static bool HasIcon(OutcomeItemType _type) {
        return HasDefinitionWithIcon(_type) || IsInPrefabDatabase(_type);
    }
};

}  // namespace Velmora::Outcomes
