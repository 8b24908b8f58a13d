/*
 * Rebuilds a run document from its parsed JSON tree. Load fills the record inside one GuardedLoad
 * call: single values come through the Get helpers with a fallback, nested parts through a method
 * of their own, from the navigation model down through graph, systems and points of interest to
 * shop items. Damage is met in two ways. A missing array or map object that the run cannot do
 * without throws SaveReadError and ends the reading, while a bad map position or connection is
 * logged and replaced by a default, and reading goes on.
 */
#include "2_rules/save/SerializableRunStateLoader.h"

#include "2_rules/save/SerializableRunState.h"

#include "1_foundation/engine/JsonRecord.h"

#include <algorithm>

namespace Velmora::Serialization {

using Navigation::SerializableNavigationGraph;
using Navigation::SerializableNavigationModel;
using Navigation::SerializableNavigationSystem;
using Navigation::SerializablePOI;
using Navigation::SystemConnection;

namespace {

// Turns an absent text into an empty one, for fields held as plain strings; afterwards the two can
// no longer be told apart. The parameter is a value, so the text of a temporary is moved through
// and not copied.
std::string TextOrEmpty(std::optional<std::string> _text) {
    return _text.has_value() ? std::move(*_text) : std::string();
}

}  // namespace

// A null pointer and a wrong JSON type both throw, with the field's name in front: an object
// passed as "items" gives "items: expected array, found object". An empty array passes. The result
// refers into the parsed tree, so it must not outlive it.
const Engine::Json& SerializableRunStateLoader::RequireArray(const Json* _value, const char* _what) {
    if (_value == nullptr) throw Core::SaveReadError(std::string(_what) + ": no array");
    if (!_value->is_array())
        throw Core::SaveReadError(std::string(_what) + ": expected array, found " + _value->type_name());
    return *_value;
}

// The limit is inclusive: with _max at 4, four entries pass and five throw. _holder only words the
// message.
const Engine::Json& SerializableRunStateLoader::RequireArrayWithin(const Json* _value, const char* _what,
                                                                   std::size_t _max, const char* _holder) {
    // The type is settled first, so that size() below counts array entries and not, say, the
    // members of an object.
    const Json& array = RequireArray(_value, _what);
    // Checked before a single entry is read: an edited save with thousands of entries is refused
    // at once rather than rebuilt for seconds.
    if (array.size() > _max) {
        throw Core::SaveReadError(std::string(_what) + ": " + std::to_string(array.size()) +
                                  " entries, more than " + _holder + " holds (" + std::to_string(_max) + ")");
    }
    return array;
}

template <class T>
T SerializableRunStateLoader::LoadOwnedRecord(const Json& _tree, const char* _what) {
    Operation op(*this, _what);
    T record;
    std::vector<std::string> reports;
    if (!_tree.is_object()) {
        LogError(_what, std::string("expected object, found ") + _tree.type_name());
        return record;
    }
    Engine::JsonRecord::FromJson(_tree, record, &reports);
    for (const std::string& report : reports) LogError(report);
    return record;
}

// Fields are assigned straight into the caller's record, so the order of the lines decides what is
// set when a nested method throws. If the squadrons are no array, the sector map and the current
// position are already in the record, while the weapons and the fuel amount still hold what they
// held before the call.
void SerializableRunStateLoader::Load(SerializableRunState& _record, const Json& _tree) {
    const Json* tree = &_tree;
    GuardedLoad([&] {
        LoadGenerics(_record, tree);
        _record.battleshipHasVanguard = GetBool(tree, ATTNAME_BATTLESHIP_HAS_VANGUARD, false);
        _record.runRandomizer = LoadSerializableSeededRandomizer(GetJsonData(tree, ATTNAME_RUN_RANDOMIZER));
        _record.sectorRandomizer =
            LoadSerializableSeededRandomizer(GetJsonData(tree, ATTNAME_SECTOR_RANDOMIZER));
        _record.sectorNumber = GetInt(tree, ATTNAME_SECTOR_NUMBER, 0);
        // There is no fallback for the map: when it is missing or no object, the method throws and
        // none of the fields below are read.
        _record.sectorNavigationModel =
            LoadSerializableNavigationModel(GetJsonData(tree, ATTNAME_SECTOR_NAVIGATION_MODEL));
        _record.alertChangesRegistered = GetInt(tree, ATTNAME_ALERT_CHANGES_REGISTERED, 0);
        // The document holds the enum's number, with 2 as the fallback. The numeric values of
        // Difficulty are therefore part of the save format, and renumbering them would change what
        // existing saves mean.
        _record.difficulty = static_cast<Velmora::Difficulty>(GetIntIfNotNull(tree, ATTNAME_DIFFICULTY, 2));
        _record.chapterNumber = GetInt(tree, ATTNAME_CHAPTER_NUMBER, 1);

        _record.hasSeenNewFactionEvent = GetBool(tree, ATTNAME_HAS_SEEN_NEW_FACTION_EVENT, false);
        _record.fightWonCount = GetInt(tree, ATTNAME_FIGHT_WON_COUNT, 0);
        _record.inhibitedFightLeft = GetInt(tree, ATTNAME_INHIBITED_FIGHT_LEFT, 0);
        // The fallbacks of this line and the next carry meaning: 0 marks a run saved before runs
        // were numbered, and false reads an older save as one with whole bridge glass.
        _record.runNumber = GetInt(tree, ATTNAME_RUN_NUMBER, 0);
        _record.commandCenterBroken = GetBool(tree, ATTNAME_COMMAND_CENTER_BROKEN, false);
        _record.currentSystemIndex = GetInt(tree, ATTNAME_CURRENT_SYSTEM_INDEX, 0);
        _record.currentPOIIndex = GetInt(tree, ATTNAME_CURRENT_POI_INDEX, 0);
        _record.existingOfficerFilter = GetString(tree, ATTNAME_EXISTING_OFFICER_FILTER, std::nullopt);
        _record.tier2OfficerGotCount = GetInt(tree, ATTNAME_TIER2_OFFICER_GOT_COUNT, 0);
        _record.battleshipId = GetString(tree, ATTNAME_BATTLESHIP_ID, std::nullopt);

        // The four lists of squadrons, weapons, officers and auxiliary systems share one limit per
        // list, kMaxSavedUnitsOfAKind. They are counted separately, so a full squadron list takes
        // nothing from the weapons.
        _record.squadrons = LoadSquadrons(GetJsonData(tree, ATTNAME_SQUADRONS));
        _record.weapons = LoadWeapons(GetJsonData(tree, ATTNAME_WEAPONS));
        _record.officers = LoadOfficers(GetJsonData(tree, ATTNAME_OFFICERS));
        _record.upgrades = LoadSerializableUpgradeState(GetJsonData(tree, ATTNAME_UPGRADES));
        _record.auxiliarySystems = LoadAuxiliarySystems(GetJsonData(tree, ATTNAME_AUXILIARY_SYSTEMS));
        // A run without a mutator is normal, so a null pointer is no error. The optional is then
        // reset and not just left alone, because a record that already held a mutator would
        // otherwise keep it.
        if (const Json* mutator = GetJsonData(tree, ATTNAME_MUTATOR))
            _record.mutator = LoadOneAuxiliarySystem(mutator);
        else
            _record.mutator.reset();

        _record.questsInProgress = LoadQuestsInProgress(GetJsonData(tree, ATTNAME_QUESTS_IN_PROGRESS));
        // The loop below only appends, so without this a record that is filled a second time would
        // keep its old shops in front of the new ones.
        _record.lastShopsSeen.clear();
        // A shop kind that is no text carries nothing to remember.
        for (std::optional<std::string>& kind : GetStringList(tree, ATTNAME_LAST_SHOPS_SEEN))
            if (kind.has_value()) _record.lastShopsSeen.push_back(std::move(*kind));

        _record.docksInitialized = GetBool(tree, ATTNAME_DOCKS_INITIALIZED, false);
        _record.hasUpgradedFuel = GetBool(tree, ATTNAME_HAS_UPGRADED_FUEL, false);
        _record.totalSectorDifferentPoiVisited = GetInt(tree, ATTNAME_TOTAL_SECTOR_DIFFERENT_POI_VISITED, 0);
        _record.eventCountSinceLastNegativeEvent = GetInt(tree, ATTNAME_EVENT_COUNT_SINCE_LAST_NEGATIVE, 0);
        _record.anomalyEventCountSinceLastNegativeEvent =
            GetInt(tree, ATTNAME_ANOMALY_EVENT_COUNT_SINCE_LAST_NEGATIVE, 0);
        _record.elligibleEventBeforeInvisibility =
            GetInt(tree, ATTNAME_ELLIGIBLE_EVENT_BEFORE_INVISIBILITY, 0);
        _record.fuelAmount = GetInt(tree, ATTNAME_FUEL_AMOUNT, 0);
        _record.scrapAmount = GetInt(tree, ATTNAME_SCRAP_AMOUNT, 0);
        _record.commandoAmount = GetInt(tree, ATTNAME_COMMANDO_AMOUNT, 0);
        _record.hullBarLost = GetInt(tree, ATTNAME_HULL_BAR_LOST, 0);
    });
}

// ---- units

std::vector<SerializableSquadronState> SerializableRunStateLoader::LoadSquadrons(const Json* _array) {
    // Lives to the end of the method, and is also destroyed when a line below throws. It needs its
    // name: an unnamed temporary would already be gone at the semicolon.
    Operation op(*this, "LoadSquadrons");
    const Json& array = RequireArrayWithin(_array, ATTNAME_SQUADRONS, kMaxSavedUnitsOfAKind, "a battleship");
    std::vector<SerializableSquadronState> list;
    list.reserve(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        const Json* element = GetJsonData(&array, i);
        // The entry is added before its fields are read, so one whose values all fall back still
        // takes its place, and the list ends up as long as the array. The reference stays valid
        // because nothing else is added until the next round.
        SerializableSquadronState& squadron = list.emplace_back();
        // The key stays optional, so a missing key can still be told from an empty one later; an
        // officer's key, a plain string, cannot.
        squadron.squadronKey = GetString(element, "squadronKey", std::nullopt);
        squadron.isWrecked = GetBool(element, "isWrecked", false);
        squadron.dockIndex = GetInt(element, "dockIndex", 0);
        squadron.seed = GetInt(element, "seed", 0);
        squadron.guid = GetString(element, "guid", std::nullopt);
        squadron.ability1OverrideIndex = GetInt(element, "ability1OverrideIndex", 0);
        squadron.ability2OverrideIndex = GetInt(element, "ability2OverrideIndex", 0);
    }
    return list;
}

// Works like LoadSquadrons, including the limit and the one entry per array element, but a weapon
// has only its key and its dock to restore.
std::vector<SerializableWeaponState> SerializableRunStateLoader::LoadWeapons(const Json* _array) {
    Operation op(*this, "LoadWeapons");
    const Json& array = RequireArrayWithin(_array, ATTNAME_WEAPONS, kMaxSavedUnitsOfAKind, "a battleship");
    std::vector<SerializableWeaponState> list;
    list.reserve(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        const Json* element = GetJsonData(&array, i);
        SerializableWeaponState& weapon = list.emplace_back();
        weapon.weaponKey = GetString(element, "weaponKey", std::nullopt);
        weapon.dockIndex = GetInt(element, "dockIndex", 0);
    }
    return list;
}

// The array as a whole is checked here and each element is left to LoadOfficer, so a missing or
// overlong array throws before a single officer is built.
std::vector<Core::SerializableOfficerState> SerializableRunStateLoader::LoadOfficers(const Json* _array) {
    Operation op(*this, "LoadOfficers");
    const Json& array = RequireArrayWithin(_array, ATTNAME_OFFICERS, kMaxSavedUnitsOfAKind, "a battleship");
    std::vector<Core::SerializableOfficerState> list;
    list.reserve(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i)
        list.push_back(LoadOfficer(GetJsonData(&array, i)));
    return list;
}

Core::SerializableOfficerState SerializableRunStateLoader::LoadOfficer(const Json* _element) {
    Operation op(*this, "LoadOfficer");
    Core::SerializableOfficerState officer;
    // An officer without a key is not dropped: it stays in the list with an empty key.
    officer.officerKey = TextOrEmpty(GetString(_element, "officerKey", std::nullopt));
    officer.isInjured = GetBool(_element, "isInjured", false);
    officer.seed = GetInt(_element, "seed", 0);
    officer.dockIndex = GetInt(_element, "dockIndex", 0);
    officer.dockType = GetInt(_element, "dockType", 0);
    officer.abilityOverrideIndex = GetInt(_element, "abilityOverrideIndex", 0);
    // Growth belongs to the profile's special officers; the crew's is not kept.
    officer.growingLevel = 0;
    return officer;
}

// The list lies one level deeper than those of the units: the document holds an object, and its
// "items" array holds the upgrades. That array must be there, though it may be empty. The state is
// built in one step from the finished list.
SerializableUpgradeState SerializableRunStateLoader::LoadSerializableUpgradeState(const Json* _object) {
    Operation op(*this, "LoadSerializableUpgradeState");
    const Json& array = RequireArray(GetJsonData(_object, "items"), "items");
    std::vector<SerializableUpgradeItemState> items;
    items.reserve(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i)
        items.push_back(LoadSerializableUpgradeItemState(GetJsonData(&array, i)));
    return SerializableUpgradeState{std::move(items)};
}

SerializableUpgradeItemState SerializableRunStateLoader::LoadSerializableUpgradeItemState(
    const Json* _element) {
    Operation op(*this, "LoadSerializableUpgradeItemState");
    SerializableUpgradeItemState item;
    // Saved as the number of the UpgradeType, with 0 as the fallback, so the numbers of that enum
    // belong to the save format just as those of Difficulty do.
    item.upgradeKey = static_cast<PlayerStatus::UpgradeType>(GetInt(_element, "upgradeKey", 0));
    item.upgradeLevel = GetInt(_element, "upgradeLevel", 0);
    item.maxUpgradeLevel = GetInt(_element, "maxUpgradeLevel", 0);
    return item;
}

std::vector<PlayerStatus::SerializableAuxSysState> SerializableRunStateLoader::LoadAuxiliarySystems(
    const Json* _array) {
    // Each element is read by the same method as the run's mutator, so a change to the saved form
    // of one auxiliary system reaches both.
    Operation op(*this, "LoadAuxiliarySystems");
    const Json& array =
        RequireArrayWithin(_array, ATTNAME_AUXILIARY_SYSTEMS, kMaxSavedUnitsOfAKind, "a battleship");
    std::vector<PlayerStatus::SerializableAuxSysState> list;
    list.reserve(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i)
        list.push_back(LoadOneAuxiliarySystem(GetJsonData(&array, i)));
    return list;
}

// Serves the entries of the auxiliary list and the single mutator, which are saved in the same
// shape. Load tests the mutator's pointer before it calls this, so absence is decided there and
// this method returns a system in every case.
PlayerStatus::SerializableAuxSysState SerializableRunStateLoader::LoadOneAuxiliarySystem(
    const Json* _object) {
    Operation op(*this, "LoadOneAuxiliarySystem");
    PlayerStatus::SerializableAuxSysState system;
    system.auxSysKey = TextOrEmpty(GetString(_object, "auxSysKey", std::nullopt));
    system.paramInt1 = GetInt(_object, "paramInt1", 0);
    return system;
}

// A missing array throws, while an empty one simply means that no quest is in progress.
std::vector<std::string> SerializableRunStateLoader::LoadQuestsInProgress(const Json* _array) {
    Operation op(*this, "LoadQuestsInProgress");
    const Json& array = RequireArray(_array, ATTNAME_QUESTS_IN_PROGRESS);
    std::vector<std::string> quests;
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        std::optional<std::string> id = GetString(&array, i, std::nullopt);
        // Entries that are no text or are empty are left out, so the result can be shorter than
        // the array and positions are not kept: ["a", "", "b"] loads as a, b.
        if (id.has_value() && !id->empty()) quests.push_back(std::move(*id));
    }
    return quests;
}

// ---- star map

SerializableNavigationModel SerializableRunStateLoader::LoadSerializableNavigationModel(const Json* _tree) {
    Operation op(*this, "LoadSerializableNavigationModel");
    // The null test has to come first, because the type test reads through the pointer. An empty
    // object gets past this line but fails in the graph's method, since it has no graph to offer.
    if (_tree == nullptr || !_tree->is_object())
        throw Core::SaveReadError(std::string(ATTNAME_SECTOR_NAVIGATION_MODEL) + ": no object");
    SerializableNavigationModel model;
    model.currentTurn = GetInt(_tree, "currentTurn", 0);
    model.graph = LoadSerializableNavigationGraph(GetJsonData(_tree, ATTNAME_GRAPH));
    return model;
}

SerializableNavigationGraph SerializableRunStateLoader::LoadSerializableNavigationGraph(const Json* _tree) {
    Operation op(*this, "LoadSerializableNavigationGraph");
    if (_tree == nullptr || !_tree->is_object())
        throw Core::SaveReadError(std::string(ATTNAME_GRAPH) + ": no object");
    SerializableNavigationGraph graph;
    // The order of this list must stay as saved, because the connections read next name their
    // systems by index.
    graph.systems = LoadSerializableNavigationSystems(GetJsonData(_tree, ATTNAME_SYSTEMS));
    graph.systemConnections = LoadSystemConnections(GetJsonData(_tree, "systemConnections"));
    graph.randomizer = LoadSerializableSeededRandomizer(GetJsonData(_tree, "randomizer"));
    graph.zavozadWasAdded = GetBool(_tree, "zavozadWasAdded", false);
    graph.phalanxWasAdded = GetBool(_tree, "phalanxWasAdded", false);
    return graph;
}

std::vector<SerializableNavigationSystem> SerializableRunStateLoader::LoadSerializableNavigationSystems(
    const Json* _array) {
    Operation op(*this, "LoadSerializableNavigationSystems");
    const Json& array = RequireArrayWithin(_array, ATTNAME_SYSTEMS, kMaxSavedSystems, "a sector map");
    // Made at full size at once, so that array entry i always becomes system i. An entry with bad
    // values keeps its slot with the fallbacks and does not shift the later systems, which would
    // make the connections point at the wrong ones.
    std::vector<SerializableNavigationSystem> systems(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        const Json* element = GetJsonData(&array, i);
        SerializableNavigationSystem& system = systems[static_cast<std::size_t>(i)];
        // The position is the one pair of reals in the map; a whole number stands for itself.
        const Json* position = GetJsonData(element, "normalizedPosition");
        // Answers with no value when the key is missing or holds something other than a number:
        // 0.5 is taken, the text "0.5" is not. The caller can so tell a real 0 from a missing
        // coordinate, which a fallback of 0 would hide.
        auto coordinate = [](const Json& _object, const char* _key) -> std::optional<float> {
            auto it = _object.find(_key);
            if (it == _object.end() || !it->is_number()) return std::nullopt;
            return it->get<float>();
        };
        std::optional<float> x =
            position != nullptr && position->is_object() ? coordinate(*position, "x") : std::nullopt;
        std::optional<float> y =
            position != nullptr && position->is_object() ? coordinate(*position, "y") : std::nullopt;
        // Both coordinates or neither: {"x": 0.5} without a y gives {0, 0} and not {0.5, 0}. This
        // is logged and not thrown, so one lost position does not cost the whole run.
        if (x.has_value() && y.has_value()) {
            system.normalizedPosition = {*x, *y};
        } else {
            LogError("normalizedPosition", "no position {x, y}");
            system.normalizedPosition = {};
        }
        system.name = TextOrEmpty(GetString(element, "name", std::nullopt));
        system.systemAmbianceDefinitionId =
            TextOrEmpty(GetString(element, "systemAmbianceDefinitionId", std::nullopt));
        // This can throw, and nothing on the way up to Load catches it, so a single system without
        // its array ends the reading of the whole document.
        system.pointsOfInterest = LoadSerializablePOIs(GetJsonData(element, "pointsOfInterest"));
        system.threatCountAtCreation = GetInt(element, "threatCountAtCreation", 0);
        system.elapsedTurnSinceAlertChange = GetInt(element, "elapsedTurnSinceAlertChange", 0);
        system.hostileFightCompleted = GetBool(element, "hostileFightCompleted", false);
        system.alertLevel = GetInt(element, "alertLevel", 0);
        system.generationStatus = GetInt(element, "generationStatus", 0);
        system.isPhalanxSystem = GetBool(element, "isPhalanxSystem", false);
        // The three generators are restored one by one from their own keys, so that no sequence
        // depends on another.
        system.randomizer = LoadSerializableSeededRandomizer(GetJsonData(element, "randomizer"));
        system.systemVisualizationRandomizer =
            LoadSerializableSeededRandomizer(GetJsonData(element, "systemVisualizationRandomizer"));
        system.localNavigationSystemVisualizationRandomizer = LoadSerializableSeededRandomizer(
            GetJsonData(element, "localNavigationSystemVisualizationRandomizer"));
        system.type = GetInt(element, "type", 0);
        system.isVisited = GetBool(element, "isVisited", false);
        system.visibility = GetInt(element, "visibility", 0);
    }
    return systems;
}

std::vector<SystemConnection> SerializableRunStateLoader::LoadSystemConnections(const Json* _array) {
    Operation op(*this, "LoadSystemConnections");
    const Json& array = RequireArray(_array, "systemConnections");
    // Filled with default links first. A refused entry is logged under its position and stays {0,
    // 0}: if entry 3 holds only a fromSystem, "3" is logged, and entry 4 still lands in slot 4.
    std::vector<SystemConnection> connections(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        const Json& element = array[static_cast<std::size_t>(i)];
        // Accepts JSON integers only, since the value is an index: 3 is taken, while 3.0 and the
        // text "3" give no value. This is stricter than the coordinate reader above, which takes
        // every number.
        auto index = [](const Json& _object, const char* _key) -> std::optional<int> {
            auto it = _object.find(_key);
            if (it == _object.end() || !it->is_number_integer()) return std::nullopt;
            return it->get<int>();
        };
        // An entry that is no object gives no value for both ends, and so takes the same logged
        // path as one that lacks a key.
        const std::optional<int> from = element.is_object() ? index(element, "fromSystem") : std::nullopt;
        const std::optional<int> to = element.is_object() ? index(element, "toSystem") : std::nullopt;
        if (from.has_value() && to.has_value())
            connections[static_cast<std::size_t>(i)] = {*from, *to};
        else
            LogError(std::to_string(i), "no connection {fromSystem, toSystem}");
    }
    return connections;
}

std::vector<SerializablePOI> SerializableRunStateLoader::LoadSerializablePOIs(const Json* _array) {
    Operation op(*this, "LoadSerializablePOIs");
    const Json& array = RequireArray(_array, "pointsOfInterest");
    // One slot for each array entry, filled by position, so points of interest keep the order in
    // which they were saved.
    std::vector<SerializablePOI> pois(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        const Json* element = GetJsonData(&array, i);
        SerializablePOI& poi = pois[static_cast<std::size_t>(i)];
        poi.name = TextOrEmpty(GetString(element, "name", std::nullopt));
        poi.randomizer = LoadSerializableSeededRandomizer(GetJsonData(element, "randomizer"));
        poi.foregroundRandomizer =
            LoadSerializableSeededRandomizer(GetJsonData(element, "foregroundRandomizer"));
        poi.eventType = GetInt(element, "eventType", 0);
        poi.eventWasDone = GetBool(element, "eventWasDone", false);
        poi.eventId = GetString(element, "eventId", std::nullopt);
        poi.hasShop = GetBool(element, "hasShop", false);
        // Shop, expedition and forge are each fetched with the helper for values that may be null.
        // Their methods turn a null pointer into an empty optional, so a plain point of interest
        // loads without any of them.
        poi.shop = LoadSerializableShop(GetJsonDataIfNotNull(element, "shop"));
        poi.informationDescription = GetString(element, "informationDescription", std::nullopt);
        poi.typeDescription = GetString(element, "typeDescription", std::nullopt);
        poi.category = GetInt(element, "category", 0);
        poi.threatIsPresent = GetBool(element, "threatIsPresent", false);
        poi.threatWasOvercome = GetBool(element, "threatWasOvercome", false);
        poi.hasZavozadEvent = GetBool(element, "hasZavozadEvent", false);
        poi.forceZavozadVisibility = GetBool(element, "forceZavozadVisibility", false);
        poi.forgeIsVisible = GetBool(element, "forgeIsVisible", false);
        poi.visited = GetBool(element, "visited", false);
        poi.stellarAmbianceDefinitionIndex = GetInt(element, "stellarAmbianceDefinitionIndex", 0);
        poi.generationStatus = GetInt(element, "generationStatus", 0);
        poi.expeditionModel =
            LoadSerializableExpeditionModel(GetJsonDataIfNotNull(element, "expeditionModel"));
        poi.expeditionIsDone = GetBool(element, "expeditionIsDone", false);
        poi.hasExpedition = GetBool(element, "hasExpedition", false);
        poi.omniforge = LoadSerializableForge(GetJsonDataIfNotNull(element, "omniforge"));
        poi.generatedFuel = GetInt(element, "generatedFuel", 0);
        poi.fuelGeneratedByUpgrade = GetInt(element, "fuelGeneratedByUpgrade", 0);
        poi.middleObjectPrefabDefId = GetString(element, "middleObjectPrefabDefId", std::nullopt);
        poi.middleObjectPrefabDefId2 = GetString(element, "middleObjectPrefabDefId2", std::nullopt);
        poi.foregroundItemPrefabDefId = GetString(element, "foregroundItemPrefabDefId", std::nullopt);
        poi.foregroundBattleshipIsDamaged = GetBool(element, "foregroundBattleshipIsDamaged", false);
        poi.fightDidOccurHere = GetBool(element, "fightDidOccurHere", false);
    }
    return pois;
}

std::optional<Exploration::SerializableShop> SerializableRunStateLoader::LoadSerializableShop(
    const Json* _tree) {
    // Having no shop is an ordinary state, so this returns before an Operation is opened and logs
    // nothing.
    if (_tree == nullptr) return std::nullopt;
    Operation op(*this, "LoadSerializableShop");
    Exploration::SerializableShop shop;
    shop.definitionId = TextOrEmpty(GetString(_tree, "definitionId", std::nullopt));
    shop.name = TextOrEmpty(GetString(_tree, "name", std::nullopt));
    // Left false: the shop works it out from its items.
    shop.isContentGenerated = false;
    // Once a shop is present its item array is needed: a shop without one throws, while an empty
    // array gives a shop with no items.
    shop.shopItems = LoadSerializableShopItems(GetJsonData(_tree, "shopItems"));
    return shop;
}

std::vector<Exploration::SerializableShopItem> SerializableRunStateLoader::LoadSerializableShopItems(
    const Json* _array) {
    Operation op(*this, "LoadSerializableShopItems");
    const Json& array = RequireArray(_array, "shopItems");
    std::vector<Exploration::SerializableShopItem> items(array.size());
    for (int i = 0; i < static_cast<int>(array.size()); ++i) {
        const Json* element = GetJsonData(&array, i);
        Exploration::SerializableShopItem& item = items[static_cast<std::size_t>(i)];
        // Both ids of an item stay optional, unlike the shop's own id and name, which become empty
        // texts when missing.
        item.filterId = GetString(element, "filterId", std::nullopt);
        item.proceduralSeed = GetInt(element, "proceduralSeed", 0);
        item.definitionId = GetString(element, "definitionId", std::nullopt);
        item.stock = GetInt(element, "stock", 0);
        item.type = GetInt(element, "type", 0);
    }
    return items;
}

std::optional<Expedition::SerializableExpeditionModel>
SerializableRunStateLoader::LoadSerializableExpeditionModel(const Json* _tree) {
    if (_tree == nullptr) return std::nullopt;
    Operation op(*this, "LoadSerializableExpeditionModel");
    Expedition::SerializableExpeditionModel expedition;
    expedition.expeditionType = GetString(_tree, "expeditionType", std::nullopt);
    // Its draw count is replayed on rebuild, so it gets the same bounds as every other source.
    expedition.randomizer = LoadSerializableSeededRandomizer(GetJsonData(_tree, "randomizer"));
    // Only entries that are no text are dropped. An empty text is kept, where the quest list would
    // leave it out.
    for (std::optional<std::string>& key : GetStringList(_tree, "expeditionModifiers"))
        if (key.has_value()) expedition.expeditionModifiers.push_back(std::move(*key));
    expedition.skillsBought = GetIntList(_tree, "skillsBought");
    // The main artefact is always among the modifiers once loaded.
    if (expedition.expeditionType.has_value() &&
        std::find(expedition.expeditionModifiers.begin(), expedition.expeditionModifiers.end(),
                  *expedition.expeditionType) == expedition.expeditionModifiers.end()) {
        // Goes in at the front: type "a" with modifiers b, c gives a, b, c, while b, a is left as
        // it is. Without a type nothing is added; the test for one comes first in the condition
        // because the search reads through the optional.
        expedition.expeditionModifiers.insert(expedition.expeditionModifiers.begin(),
                                              *expedition.expeditionType);
    }
    return expedition;
}

// Follows the same pattern as the shop: a null pointer means no forge and is no error.
std::optional<Exploration::SerializableOmniForge> SerializableRunStateLoader::LoadSerializableForge(
    const Json* _tree) {
    if (_tree == nullptr) return std::nullopt;
    Operation op(*this, "LoadSerializableForge");
    Exploration::SerializableOmniForge forge;
    forge.opened = GetBool(_tree, "opened", false);
    forge.stock = GetInt(_tree, "stock", 0);
    // Entries that are no text are skipped, so the list can be shorter than the saved one, and an
    // id's position in it carries no meaning that survives loading.
    for (std::optional<std::string>& id : GetStringList(_tree, "forgedSquadrons"))
        if (id.has_value()) forge.forgedSquadrons.push_back(std::move(*id));
    return forge;
}

}  // namespace Velmora::Serialization
