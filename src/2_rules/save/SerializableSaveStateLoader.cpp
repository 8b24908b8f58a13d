/*
 * Fills a profile record in place from a JSON tree, one key after another. Load runs the whole
 * pass inside a single GuardedLoad call and passes the nested objects and arrays to the other
 * methods, which walk them by index and return finished values. The Ensure readers serve the keys
 * a profile must have, while the plain ones take a default. The list readers differ on purpose in
 * what they do with null or empty elements, so one cannot replace another without changing what a
 * profile loads as.
 */
#include "2_rules/save/SerializableSaveStateLoader.h"

#include "2_rules/save/SerializableSaveState.h"

#include "1_foundation/engine/UnseededRandom.h"

namespace Velmora::Serialization {

void SerializableSaveStateLoader::Load(SerializableSaveState& _record, const Json& _tree) {
    const Json* tree = &_tree;
    GuardedLoad([&] {
        LoadGenerics(_record, tree);
        // Drawn on every load so that a profile without a seed still gets a fresh one.
        const int fallbackSeed = Engine::UnseededRandom::Range(0, SEED_FALLBACK_BOUND);
        // A stored seed wins over the drawn one. The draw above happens in either case, so loading
        // uses up one unseeded number even when the profile has its seed.
        _record.seed = GetInt(tree, ATTNAME_SEED, fallbackSeed);
        _record.randomGenerated = GetInt(tree, ATTNAME_RANDOM_GENERATED, 0);
        // Both ends are allowed: 0 and MAX_GENERATION_COUNT pass, while -1 or MAX_GENERATION_COUNT
        // + 1 is logged and becomes 0. The seed is left as loaded, so the sequence then starts
        // again from its beginning.
        if (_record.randomGenerated < 0 || _record.randomGenerated > MAX_GENERATION_COUNT) {
            // Replayed on load: a crafted count must not hang it.
            LogError(ATTNAME_RANDOM_GENERATED,
                     "draw count " + std::to_string(_record.randomGenerated) + " out of bounds");
            _record.randomGenerated = 0;
        }
        _record.hasDoneFirstExpedition = GetBool(tree, ATTNAME_HAS_DONE_FIRST_EXPEDITION, false);
        _record.isExpeditionFastForward = GetBool(tree, ATTNAME_IS_EXPEDITION_FAST_FORWARD, false);
        _record.fightWonCount = GetInt(tree, ATTNAME_FIGHT_WON_COUNT, 0);
        _record.anomalyEventDoneCount = GetInt(tree, ATTNAME_ANOMALY_EVENT_DONE_COUNT, 0);
        _record.launchCount = GetInt(tree, ATTNAME_LAUNCH_COUNT, 0);
        _record.sectorDone = GetInt(tree, ATTNAME_SECTOR_DONE, 0);
        _record.sectorTried = GetInt(tree, ATTNAME_SECTOR_TRIED, 0);
        _record.hasSeenFolderAnim = GetBool(tree, ATTNAME_HAS_SEEN_FOLDER_ANIM, false);
        _record.zavozadAddedToMapAtLeastOne = GetBool(tree, ATTNAME_ZAVOZAD_ADDED_TO_MAP, false);
        _record.phalanxAddedToMapAtLeastOnce = GetBool(tree, ATTNAME_PHALANX_ADDED_TO_MAP, false);

        // The record is written directly, not through a copy. If this required object is missing
        // and the call throws, the fields above already have their new values and the ones below
        // still have their old ones.
        _record.storyEventsData = LoadStoryEventsData(EnsureGetJsonData(tree, ATTNAME_STORY_EVENTS_DATA));
        // Only the item list is assigned, and as an optional, so the record can tell a profile
        // without a list from one whose list is empty.
        _record.unlocksData.items = LoadUnlocksData(EnsureGetJsonData(tree, ATTNAME_UNLOCKS_DATA));

        _record.difficulty = static_cast<Velmora::Difficulty>(GetInt(tree, ATTNAME_DIFFICULTY, 2));
        _record.chapterNumber = EnsureGetInt(tree, ATTNAME_CHAPTER_NUMBER, 1);
        _record.firstGameOver = GetBool(tree, ATTNAME_FIRST_GAME_OVER, false);
        _record.firstStartDone = GetBool(tree, ATTNAME_FIRST_START_DONE, false);
        _record.firstStartChapter5Done = GetBool(tree, ATTNAME_FIRST_START_CHAPTER5_DONE, false);
        _record.hasWonLastRun = GetBool(tree, ATTNAME_HAS_WON_LAST_RUN, false);
        _record.runsStarted = GetInt(tree, ATTNAME_RUNS_STARTED, 0);
        _record.lastClosedRunNumber = GetInt(tree, ATTNAME_LAST_CLOSED_RUN_NUMBER, 0);

        _record.recentlyUnlockedOfficerIds = LoadStringList(tree, ATTNAME_RECENTLY_UNLOCKED_OFFICERS);
        _record.recentlyUnlockedBattleshipIds = LoadStringList(tree, ATTNAME_RECENTLY_UNLOCKED_BATTLESHIPS);
        _record.endedTutorialKeys = LoadStringList(tree, ATTNAME_ENDED_TUTORIAL_KEYS);
        // The flag decides whether growth is read: the starting roster leaves growingLevel at its
        // default, the special officers take it from the tree.
        _record.officerStartingRoster = LoadOfficerList(tree, ATTNAME_STARTING_OFFICERS, false);
        _record.specialOfficers = LoadOfficerList(tree, ATTNAME_SPECIAL_OFFICERS, true);
        _record.startingBattleshipPrototypeSeed = GetInt(tree, ATTNAME_STARTING_BATTLESHIP_PROTOTYPE_SEED, 0);
        _record.lastSeenEvents = LoadStringList(tree, ATTNAME_LAST_SEEN_EVENTS);
        _record.achievements = LoadStringList(tree, ATTNAME_ACHIEVEMENTS);
    });
}

PlayerStatus::SerializableStoryEventData SerializableSaveStateLoader::LoadStoryEventsData(const Json* _tree) {
    Operation op(*this, "LoadStoryEventsData");
    PlayerStatus::SerializableStoryEventData data;
    // An absent or null list skips the loop and leaves the vector empty, which is a valid state
    // for a profile with no started events.
    if (const Json* inProgress = GetJsonDataIfNotNull(_tree, "storyEventsInProgress")) {
        for (int i = 0; i < static_cast<int>(inProgress->size()); ++i) {
            const Json* element = GetJsonData(inProgress, i);
            // The entry is added before its values are read, so an element without an id still
            // counts, with an empty eventId. The reference stays valid because the vector does not
            // grow again until the next round.
            PlayerStatus::SerializedStoryEventInProgress& entry = data.storyEventsInProgress.emplace_back();
            entry.eventId = EnsureGetString(element, "eventId", std::nullopt).value_or(std::string());
            entry.encounterCount = EnsureGetInt(element, "encounterCount", 0);
        }
    }
    data.storyEventsEnded = LoadIdList(GetJsonDataIfNotNull(_tree, "storyEventsEnded"));
    data.unlockedStoryQuestEventIds = LoadIdList(GetJsonDataIfNotNull(_tree, "unlockedStoryQuestEventIds"));
    return data;
}

std::optional<std::vector<PlayerStatus::SerializableUnlockItemData>>
SerializableSaveStateLoader::LoadUnlocksData(const Json* _tree) {
    Operation op(*this, "LoadUnlocksData");
    const Json* items = GetJsonDataIfNotNull(_tree, "items");
    // Without a list the result is none, whereas an empty array runs through the loop zero times
    // and gives an empty vector.
    if (items == nullptr) return std::nullopt;
    std::vector<PlayerStatus::SerializableUnlockItemData> list;
    for (int i = 0; i < static_cast<int>(items->size()); ++i) {
        const Json* element = GetJsonData(items, i);
        PlayerStatus::SerializableUnlockItemData& item = list.emplace_back();
        item.unlockKey = EnsureGetString(element, "unlockKey", std::nullopt).value_or(std::string());
        item.unlockedAt = EnsureGetString(element, "unlockedAt", std::nullopt).value_or(std::string());
    }
    return list;
}

std::vector<std::string> SerializableSaveStateLoader::LoadStringList(const Json* _tree, const char* _key) {
    Operation op(*this, "LoadStringList");
    std::vector<std::string> list;
    // This reader looks the array up by key itself, unlike LoadIdList, which is handed the array.
    // A missing one gives an empty list.
    const Json* array = GetJsonData(_tree, _key);
    if (array == nullptr) return list;
    for (int i = 0; i < static_cast<int>(array->size()); ++i)
        list.push_back(EnsureGetString(array, i, std::string()).value_or(std::string()));
    return list;
}

// Positions are not kept: "a", "", "b" comes back as "a", "b". The pointer may be null, so callers
// can pass the result of GetJsonDataIfNotNull straight in.
std::vector<std::string> SerializableSaveStateLoader::LoadIdList(const Json* _array) {
    std::vector<std::string> ids;
    if (_array == nullptr) return ids;
    for (int i = 0; i < static_cast<int>(_array->size()); ++i) {
        std::optional<std::string> id = EnsureGetString(_array, i, std::nullopt);
        if (id.has_value() && !id->empty()) ids.push_back(std::move(*id));
    }
    return ids;
}

std::vector<Core::SerializableOfficerState> SerializableSaveStateLoader::LoadOfficerList(const Json* _tree,
                                                                                         const char* _key,
                                                                                         bool _withGrowth) {
    Operation op(*this, "LoadOfficerList");
    std::vector<Core::SerializableOfficerState> list;
    const Json* array = GetJsonData(_tree, _key);
    if (array == nullptr) return list;
    for (int i = 0; i < static_cast<int>(array->size()); ++i) {
        const Json* element = GetJsonData(array, i);
        // The test comes before emplace_back, so a null element leaves no blank officer behind.
        // Three elements with a null in the middle give two officers, and an index in the result
        // need not match the one in the array.
        if (element == nullptr || element->is_null()) continue;
        Core::SerializableOfficerState& officer = list.emplace_back();
        officer.officerKey = EnsureGetString(element, "officerKey", std::nullopt).value_or(std::string());
        officer.seed = EnsureGetInt(element, "seed", 0);
        if (_withGrowth) officer.growingLevel = EnsureGetInt(element, "growingLevel", 0);
    }
    return list;
}

}  // namespace Velmora::Serialization
