#pragma once

#include "1_foundation/core/AbstractSerializableStateLoader.h"
#include "2_rules/save/SerializableNavigationModel.h"
#include "2_rules/save/SerializableOfficerState.h"
#include "2_rules/save/SerializableSquadronState.h"
#include "2_rules/save/SerializableWeaponState.h"

#include "1_foundation/definitions/SerializableUpgradeState.h"
#include "2_rules/save/SerializableAuxSysState.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Serialization {

class SerializableRunState;

// Reads a promoted run document tree into its record. Top-level values are optional (an absent
// key reads its default without an entry); the structure is not: the unit lists, the upgrades and
// the star map must be there with the right kinds, otherwise the reading ends with "Loading error"
// and the document counts as failed.
class SerializableRunStateLoader : public Core::AbstractSerializableStateLoader {
public:
    static constexpr const char* ATTNAME_BATTLESHIP_HAS_VANGUARD = "battleshipHasVanguard";
    static constexpr const char* ATTNAME_RUN_RANDOMIZER = "runRandomizer";
    static constexpr const char* ATTNAME_SECTOR_RANDOMIZER = "sectorRandomizer";
    static constexpr const char* ATTNAME_SECTOR_NUMBER = "sectorNumber";
    static constexpr const char* ATTNAME_SECTOR_NAVIGATION_MODEL = "sectorNavigationModel";
    static constexpr const char* ATTNAME_ALERT_CHANGES_REGISTERED = "alertChangesRegistered";
    static constexpr const char* ATTNAME_EVENT_COUNT_SINCE_LAST_NEGATIVE = "eventCountSinceLastNegativeEvent";
    static constexpr const char* ATTNAME_ANOMALY_EVENT_COUNT_SINCE_LAST_NEGATIVE =
        "anomalyEventCountSinceLastNegativeEvent";
    static constexpr const char* ATTNAME_ELLIGIBLE_EVENT_BEFORE_INVISIBILITY =
        "elligibleEventBeforeInvisibility";
    static constexpr const char* ATTNAME_CURRENT_SYSTEM_INDEX = "currentSystemIndex";
    static constexpr const char* ATTNAME_CURRENT_POI_INDEX = "currentPOIIndex";
    static constexpr const char* ATTNAME_EXISTING_OFFICER_FILTER = "existingOfficerFilter";
    static constexpr const char* ATTNAME_TIER2_OFFICER_GOT_COUNT = "tier2OfficerGotCount";
    static constexpr const char* ATTNAME_DIFFICULTY = "difficulty";
    static constexpr const char* ATTNAME_CHAPTER_NUMBER = "chapterNumber";
    static constexpr const char* ATTNAME_BATTLESHIP_ID = "battleshipId";
    static constexpr const char* ATTNAME_SQUADRONS = "squadrons";
    static constexpr const char* ATTNAME_WEAPONS = "weapons";
    static constexpr const char* ATTNAME_OFFICERS = "officers";
    static constexpr const char* ATTNAME_UPGRADES = "upgrades";
    static constexpr const char* ATTNAME_AUXILIARY_SYSTEMS = "auxiliarySystems";
    static constexpr const char* ATTNAME_MUTATOR = "mutator";
    static constexpr const char* ATTNAME_QUESTS_IN_PROGRESS = "questsInProgress";
    static constexpr const char* ATTNAME_LAST_SHOPS_SEEN = "lastShopsSeen";
    static constexpr const char* ATTNAME_DOCKS_INITIALIZED = "docksInitialized";
    static constexpr const char* ATTNAME_HAS_UPGRADED_FUEL = "hasUpgradedFuel";
    static constexpr const char* ATTNAME_TOTAL_SECTOR_DIFFERENT_POI_VISITED =
        "totalSectorDifferentPoiVisited";
    static constexpr const char* ATTNAME_FUEL_AMOUNT = "fuelAmount";
    static constexpr const char* ATTNAME_SCRAP_AMOUNT = "scrapAmount";
    static constexpr const char* ATTNAME_COMMANDO_AMOUNT = "commandoAmount";
    static constexpr const char* ATTNAME_HULL_BAR_LOST = "hullBarLost";
    static constexpr const char* ATTNAME_FIGHT_WON_COUNT = "fightWonCount";
    static constexpr const char* ATTNAME_INHIBITED_FIGHT_LEFT = "inhibitedFightLeft";
    static constexpr const char* ATTNAME_RUN_NUMBER = "runNumber";
    static constexpr const char* ATTNAME_COMMAND_CENTER_BROKEN = "commandCenterBroken";
    static constexpr const char* ATTNAME_HAS_SEEN_NEW_FACTION_EVENT = "hasSeenNewFactionEvent";
    static constexpr const char* ATTNAME_GRAPH = "graph";
    static constexpr const char* ATTNAME_SYSTEMS = "systems";

    SerializableRunStateLoader() { ResetLoader(); }

    void Load(SerializableRunState& _record, const Json& _tree);

    // Unit lists: each throws when given no array.
    std::vector<SerializableSquadronState> LoadSquadrons(const Json* _array);
    std::vector<SerializableWeaponState> LoadWeapons(const Json* _array);
    std::vector<Core::SerializableOfficerState> LoadOfficers(const Json* _array);
    Core::SerializableOfficerState LoadOfficer(const Json* _element);
    SerializableUpgradeState LoadSerializableUpgradeState(const Json* _object);
    SerializableUpgradeItemState LoadSerializableUpgradeItemState(const Json* _element);
    std::vector<PlayerStatus::SerializableAuxSysState> LoadAuxiliarySystems(const Json* _array);
    PlayerStatus::SerializableAuxSysState LoadOneAuxiliarySystem(const Json* _object);
    // Drops none and empty ids.
    std::vector<std::string> LoadQuestsInProgress(const Json* _array);

    // The star map.
    Navigation::SerializableNavigationModel LoadSerializableNavigationModel(const Json* _tree);
    Navigation::SerializableNavigationGraph LoadSerializableNavigationGraph(const Json* _tree);
    std::vector<Navigation::SerializableNavigationSystem> LoadSerializableNavigationSystems(
        const Json* _array);
    std::vector<Navigation::SystemConnection> LoadSystemConnections(const Json* _array);
    std::vector<Navigation::SerializablePOI> LoadSerializablePOIs(const Json* _array);
    // None stays none.
    std::optional<Exploration::SerializableShop> LoadSerializableShop(const Json* _tree);
    std::vector<Exploration::SerializableShopItem> LoadSerializableShopItems(const Json* _array);
    std::optional<Expedition::SerializableExpeditionModel> LoadSerializableExpeditionModel(const Json* _tree);
    std::optional<Exploration::SerializableOmniForge> LoadSerializableForge(const Json* _tree);

    // No battleship holds more units of one kind than this, docked, in its hangar and waiting to be
    // dropped: a longer list in a run document is an edited or broken save.
    static constexpr std::size_t kMaxSavedUnitsOfAKind = 64;
    // Far above the systems any sector map generation makes (the exact bound is checked when the
    // map is rebuilt); the reader, which also runs on the save writer's thread, reads no
    // configuration to know it.
    static constexpr std::size_t kMaxSavedSystems = 512;

private:
    // The array itself; throws when `_value` is none or of another kind.
    const Json& RequireArray(const Json* _value, const char* _what);
    // The array, refused (throws) when it holds more than `_max` entries, more than `_holder` holds.
    const Json& RequireArrayWithin(const Json* _value, const char* _what, std::size_t _max,
                                   const char* _holder);
    // A sub-record another part of the game owns, read through its own field visitor; every report
    // becomes an entry.
    template <class T>
    T LoadOwnedRecord(const Json& _tree, const char* _what);
};

}  // namespace Velmora::Serialization
