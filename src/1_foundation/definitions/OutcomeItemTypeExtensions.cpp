/*
 * Answers questions about an outcome item type: its name, how it is grouped, which resource it
 * maps to, and what one unit of it is worth in scrap. The name table is the base for parsing,
 * translation keys and the check for unknown values, while the groupings are separate switches or
 * comparisons that a new type has to be added to by hand. Scrap values come from the shop
 * configuration, except for a fight, whose worth is averaged over reward outcomes from the
 * database and can lead back into the same valuation.
 */
#include "1_foundation/definitions/OutcomeItemTypeExtensions.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OutcomeDatabase.h"
#include "1_foundation/definitions/OutcomeDefinition.h"
#include "1_foundation/definitions/ShopConfiguration.h"
#include "1_foundation/engine/AsciiText.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/i18n.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace Velmora::Outcomes {

namespace {

// Indexed by the enum's integer value, so the order must follow OutcomeItemType exactly. A new
// type needs both a new entry and a larger size: a size raised without an entry still compiles and
// leaves an empty name. The strings also serve as input for Parse and as the ends of translation
// keys, so renaming one affects both.
constexpr std::array<std::string_view, 21> NAMES = {"Fuel",
                                                    "Scrap",
                                                    "Commando",
                                                    "Fight",
                                                    "Event",
                                                    "BattleshipWeapon",
                                                    "Officer",
                                                    "Squadron",
                                                    "WreckSquadron",
                                                    "HurtOfficer",
                                                    "KillOfficer",
                                                    "HullChange",
                                                    "AuxiliarySystem",
                                                    "HealOfficer",
                                                    "HealSquadron",
                                                    "Upgrade",
                                                    "AlertChange",
                                                    "ScrapStolen",
                                                    "Quest",
                                                    "ScrapScrapper",
                                                    "InhibitedFight"};

// Declared as not returning, which lets EquivalentScrapValue end on this call without a return
// value.
[[noreturn]] void ThrowNoScrapValue(OutcomeItemType _type) {
    throw std::invalid_argument("unkown outcom item type" +
                                std::string(OutcomeItemTypeExtensions::Name(_type)) +
                                ", impossible to convert to scrap value");
}

// The expected scrap worth of a fight of the sector: its reward outcomes weighted by the sector's
// fight-outcome filter.
// A fight reward that itself holds a fight would value itself without end: the inner fight is
// reported and worth nothing.
float FightScrapValue(int _sectorNumber) {
    // Stays set for the duration of the outer valuation, across the calls it makes, so a nested
    // fight is recognised however deep in the reward outcomes it sits.
    static bool valuingFight = false;
    if (valuingFight) {
        Engine::PlatformLog::Assert("A fight reward outcome holds a fight: its worth counts that fight as 0");
        return 0.0f;
    }
    // Sectors below 1 use the first sector's filter: 0 and -2 both give "fight-outcome-sector-1",
    // while 3 gives "fight-outcome-sector-3".
    const std::string filterId = "fight-outcome-sector-" + std::to_string(std::max(1, _sectorNumber));
    Tools::TagFilter* filter = Detail::FindNamedTagFilter(filterId);
    const auto* outcomes = GameConfig::GetDatabase<OutcomeDatabase>(DatabaseType::Outcomes);
    // This return comes before the flag is set, so a missing filter or database gives 0 and leaves
    // nothing to undo.
    if (filter == nullptr || outcomes == nullptr) return 0.0f;
    valuingFight = true;
    float value = 0.0f;
    try {
        // Valuing the rewards can throw, for instance through ThrowNoScrapValue. The flag must be
        // cleared on that way out as well, or every later fight would be taken for a nested one
        // and count as 0.
        value = filter->GetScrapEquivalentAverage(outcomes->Entries());
    } catch (...) {
        valuingFight = false;
        throw;
    }
    valuingFight = false;
    return value;
}

}  // namespace

// The range check covers integers cast to the enum without a matching enumerator.
// EquivalentScrapValue relies on the exact text "Unknown" to detect them, so the two must change
// together.
std::string_view OutcomeItemTypeExtensions::Name(OutcomeItemType _type) {
    const int value = static_cast<int>(_type);
    if (value < 0 || value >= static_cast<int>(NAMES.size())) return "Unknown";
    return NAMES[static_cast<std::size_t>(value)];
}

// Case is ignored, so "fuel" and "FUEL" both give Fuel. "Unknown" is not in the table and gives no
// value, so the fallback of Name does not parse back into a type.
std::optional<OutcomeItemType> OutcomeItemTypeExtensions::Parse(std::string_view _name) {
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (Engine::AsciiText::EqualsIgnoreCase(NAMES[i], _name)) return static_cast<OutcomeItemType>(i);
    }
    return std::nullopt;
}

// Upgrade is left out although it carries a rolled amount. Fight, Event and the kinds that name a
// unit or system are not stackable either, and a newly added type falls to false until it is
// listed.
bool OutcomeItemTypeExtensions::IsStackable(OutcomeItemType _type) {
    switch (_type) {
        case OutcomeItemType::Fuel:
        case OutcomeItemType::Scrap:
        case OutcomeItemType::Commando:
        case OutcomeItemType::HullChange:
        case OutcomeItemType::AlertChange:
        case OutcomeItemType::ScrapStolen:
        case OutcomeItemType::Quest:
        case OutcomeItemType::ScrapScrapper:
        case OutcomeItemType::InhibitedFight:
            return true;
        default:
            return false;
    }
}

// This decides which amounts the generator scales by the run's resource factor. ScrapStolen and
// ScrapScrapper do not count as resources here, and the three accepted types are the same ones
// ToResourceType can convert, so keep both in step.
bool OutcomeItemTypeExtensions::IsResource(OutcomeItemType _type) {
    return _type == OutcomeItemType::Fuel || _type == OutcomeItemType::Scrap ||
           _type == OutcomeItemType::Commando;
}

std::optional<PlayerStatus::ResourceType> OutcomeItemTypeExtensions::ToResourceType(OutcomeItemType _type) {
    switch (_type) {
        case OutcomeItemType::Fuel:
            return PlayerStatus::ResourceType::Fuel;
        case OutcomeItemType::Scrap:
            return PlayerStatus::ResourceType::Scrap;
        case OutcomeItemType::Commando:
            return PlayerStatus::ResourceType::Commando;
        default:
            return std::nullopt;
    }
}

// Covers gaining an officer as well as hurting, killing and healing one; IsSquadron groups the
// squadron kinds in the same way.
bool OutcomeItemTypeExtensions::IsOfficer(OutcomeItemType _type) {
    return _type == OutcomeItemType::Officer || _type == OutcomeItemType::HurtOfficer ||
           _type == OutcomeItemType::KillOfficer || _type == OutcomeItemType::HealOfficer;
}

bool OutcomeItemTypeExtensions::IsSquadron(OutcomeItemType _type) {
    return _type == OutcomeItemType::Squadron || _type == OutcomeItemType::WreckSquadron ||
           _type == OutcomeItemType::HealSquadron;
}

// Written as an exclusion, so a newly added type needs summary content unless it is named here.
bool OutcomeItemTypeExtensions::NeedSummaryContent(OutcomeItemType _type) {
    return _type != OutcomeItemType::Fight && _type != OutcomeItemType::Event;
}

// Gives the worth of a single unit, which callers multiply by an amount. Kinds that harm the
// player are negative here, while HullChange and the resources are positive and turn into a loss
// through a negative amount. For example, with a repair cost of 3, a hull change of -4 is worth
// -12.
float OutcomeItemTypeExtensions::EquivalentScrapValue(OutcomeItemType _type, int _sectorNumber) {
    // Types without a worth are rejected before the configuration is read, so they throw whether
    // or not one is loaded.
    if (_type == OutcomeItemType::InhibitedFight || Name(_type) == "Unknown") ThrowNoScrapValue(_type);
    const Configuration* configuration = GameConfig::Configuration();
    // Stands in for the shop prices when no configuration is loaded, and must outlive the
    // reference that may bind to it.
    const Exploration::ShopConfiguration defaults;
    const Exploration::ShopConfiguration& shop =
        configuration == nullptr ? defaults : configuration->ShopConfiguration();
    switch (_type) {
        case OutcomeItemType::Fuel:
            return static_cast<float>(shop.FuelCost());
        case OutcomeItemType::Scrap:
        case OutcomeItemType::ScrapStolen:
        case OutcomeItemType::ScrapScrapper:
            return 1.0f;
        case OutcomeItemType::Commando:
            return static_cast<float>(shop.CommandoCost());
        // The sector number matters for this kind alone; the other prices ignore it.
        case OutcomeItemType::Fight:
            return FightScrapValue(_sectorNumber);
        case OutcomeItemType::Event:
        case OutcomeItemType::Quest:
            return 0.0f;
        case OutcomeItemType::BattleshipWeapon:
            return static_cast<float>(shop.GetBattleshipWeaponPrice(1.0f));
        case OutcomeItemType::Officer:
            return static_cast<float>(shop.GetOfficerPrice(1.0f));
        case OutcomeItemType::Squadron:
            return static_cast<float>(shop.GetSquadronPrice(1.0f));
        case OutcomeItemType::WreckSquadron:
            return -static_cast<float>(shop.SquadronRepairCost());
        case OutcomeItemType::HurtOfficer:
            return -static_cast<float>(shop.OfficerHealCost());
        case OutcomeItemType::KillOfficer:
            return -static_cast<float>(shop.GetOfficerPrice(1.0f));
        case OutcomeItemType::HullChange:
            return static_cast<float>(shop.BattleshipRepairCost());
        case OutcomeItemType::AuxiliarySystem:
            return static_cast<float>(shop.GetAuxiliarySystemPrice(1));
        case OutcomeItemType::HealOfficer:
            return static_cast<float>(shop.OfficerHealCost());
        case OutcomeItemType::HealSquadron:
            return static_cast<float>(shop.SquadronRepairCost());
        // An upgrade's price depends on its type name, which is not passed here.
        // AverageEquivalentScrapValue therefore prices upgrades itself, through the run, before it
        // would reach this call.
        case OutcomeItemType::Upgrade:
            Engine::PlatformLog::Assert(
                "Scrap value for Upgrade OutcomeItem cannot be computed without the type of upgrade");
            return 0.0f;
        // Negative because a positive amount counts against the player: an alert rise of 2 costs
        // twice the scrap equivalent of a turn.
        case OutcomeItemType::AlertChange:
            return -shop.TurnScrapEquivalence();
        case OutcomeItemType::InhibitedFight:
            break;
    }
    ThrowNoScrapValue(_type);
}

// The key ends in the table name, as in "velx.outcome.type.Fuel", so each type needs a translation
// entry spelled exactly like its name.
std::string OutcomeItemTypeExtensions::I8nName(OutcomeItemType _type) {
    return Tools::Internationalization::i18n::t("velx.outcome.type." + std::string(Name(_type)));
}

// Lists the kinds whose icon comes from the unit or system they name. No type is both here and in
// IsInPrefabDatabase, and Fight, Event and InhibitedFight are in neither.
bool OutcomeItemTypeExtensions::HasDefinitionWithIcon(OutcomeItemType _type) {
    switch (_type) {
        case OutcomeItemType::BattleshipWeapon:
        case OutcomeItemType::Officer:
        case OutcomeItemType::Squadron:
        case OutcomeItemType::WreckSquadron:
        case OutcomeItemType::HurtOfficer:
        case OutcomeItemType::KillOfficer:
        case OutcomeItemType::AuxiliarySystem:
        case OutcomeItemType::HealOfficer:
        case OutcomeItemType::HealSquadron:
            return true;
        default:
            return false;
    }
}

// The counterpart for kinds that name no unit or system and take their icon from a prefab. A type
// added here needs a matching icon prefab and should stay out of HasDefinitionWithIcon.
bool OutcomeItemTypeExtensions::IsInPrefabDatabase(OutcomeItemType _type) {
    switch (_type) {
        case OutcomeItemType::Fuel:
        case OutcomeItemType::Scrap:
        case OutcomeItemType::Commando:
        case OutcomeItemType::HullChange:
        case OutcomeItemType::Upgrade:
        case OutcomeItemType::AlertChange:
        case OutcomeItemType::ScrapStolen:
        case OutcomeItemType::Quest:
        case OutcomeItemType::ScrapScrapper:
            return true;
        default:
            return false;
    }
}

}  // namespace Velmora::Outcomes
