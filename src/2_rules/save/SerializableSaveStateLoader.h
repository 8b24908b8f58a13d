#pragma once

#include "1_foundation/core/AbstractSerializableStateLoader.h"
#include "2_rules/save/SerializableOfficerState.h"
#include "2_rules/save/SerializableStoryEventData.h"
#include "2_rules/save/SerializableUnlockItemData.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Serialization {

class SerializableSaveState;

// Reads a promoted profile document tree into its record. The story and unlock objects and the
// chapter are required: without them the profile is not whole and cannot be used. Every other
// key is optional. Inside the lists a missing value gives an entry and its default.
class SerializableSaveStateLoader : public Core::AbstractSerializableStateLoader {
public:
    static constexpr const char* ATTNAME_LAUNCH_COUNT = "launchCount";
    static constexpr const char* ATTNAME_SECTOR_DONE = "sectorDone";
    static constexpr const char* ATTNAME_SECTOR_TRIED = "sectorTried";
    static constexpr const char* ATTNAME_HAS_SEEN_FOLDER_ANIM = "hasSeenFolderAnim";
    static constexpr const char* ATTNAME_ZAVOZAD_ADDED_TO_MAP = "zavozadAddedToMapAtLeastOne";
    static constexpr const char* ATTNAME_PHALANX_ADDED_TO_MAP = "phalanxAddedToMapAtLeastOnce";
    static constexpr const char* ATTNAME_HAS_DONE_FIRST_EXPEDITION = "hasDoneFirstExpedition";
    static constexpr const char* ATTNAME_IS_EXPEDITION_FAST_FORWARD = "isExpeditionFastForward";
    static constexpr const char* ATTNAME_FIGHT_WON_COUNT = "fightWonCount";
    static constexpr const char* ATTNAME_ANOMALY_EVENT_DONE_COUNT = "anomalyEventDoneCount";
    static constexpr const char* ATTNAME_STORY_EVENTS_DATA = "storyEventsData";
    static constexpr const char* ATTNAME_UNLOCKS_DATA = "unlocksData";
    static constexpr const char* ATTNAME_RANDOM_GENERATED = "randomGenerated";
    static constexpr const char* ATTNAME_DIFFICULTY = "difficulty";
    static constexpr const char* ATTNAME_RECENTLY_UNLOCKED_OFFICERS = "recentlyUnlockedOfficerIds";
    static constexpr const char* ATTNAME_RECENTLY_UNLOCKED_BATTLESHIPS = "recentlyUnlockedBattleshipIds";
    static constexpr const char* ATTNAME_CHAPTER_NUMBER = "chapterNumber";
    static constexpr const char* ATTNAME_ENDED_TUTORIAL_KEYS = "endedTutorialKeys";
    static constexpr const char* ATTNAME_LAST_SEEN_EVENTS = "lastSeenEvents";
    static constexpr const char* ATTNAME_ACHIEVEMENTS = "achievements";
    static constexpr const char* ATTNAME_STARTING_OFFICERS = "officerStartingRoster";
    static constexpr const char* ATTNAME_SPECIAL_OFFICERS = "specialOfficers";
    static constexpr const char* ATTNAME_FIRST_GAME_OVER = "firstGameOver";
    static constexpr const char* ATTNAME_FIRST_START_DONE = "firstStartDone";
    static constexpr const char* ATTNAME_FIRST_START_CHAPTER5_DONE = "firstStartChapter5Done";
    static constexpr const char* ATTNAME_HAS_WON_LAST_RUN = "hasWonLastRun";
    static constexpr const char* ATTNAME_RUNS_STARTED = "runsStarted";
    static constexpr const char* ATTNAME_LAST_CLOSED_RUN_NUMBER = "lastClosedRunNumber";
    static constexpr const char* ATTNAME_STARTING_BATTLESHIP_PROTOTYPE_SEED =
        "startingBattleshipPrototypeSeed";
    // Keys of older profiles, neither written nor read any more.
    static constexpr const char* ATTNAME_HAS_SEEN_FIGHT_TUTORIAL = "hasSeenFightTutorial";
    static constexpr const char* ATTNAME_ZAVOZAD_UNLOCK_PROCESSED = "zavozadUnlockProcessedAtLeastOnce";
    static constexpr const char* ATTNAME_PHALANX_UNLOCK_PROCESSED = "phalanxUnlockProcessedAtLeastOnce";

    // The fallback profile seed lies in [0, SEED_FALLBACK_BOUND).
    static constexpr int SEED_FALLBACK_BOUND = 99999;

    SerializableSaveStateLoader() { ResetLoader(); }

    void Load(SerializableSaveState& _record, const Json& _tree);
    // Throws when `_tree` is none.
    PlayerStatus::SerializableStoryEventData LoadStoryEventsData(const Json* _tree);
    // None when the unlocks carry no item list; throws when `_tree` is none.
    std::optional<std::vector<PlayerStatus::SerializableUnlockItemData>> LoadUnlocksData(const Json* _tree);

private:
    // Every element kept, a null as the empty text.
    std::vector<std::string> LoadStringList(const Json* _tree, const char* _key);
    // Ids with none and empty texts dropped.
    std::vector<std::string> LoadIdList(const Json* _array);
    // Null elements are skipped; roster entries keep key and seed, special officers also growth.
    std::vector<Core::SerializableOfficerState> LoadOfficerList(const Json* _tree, const char* _key,
                                                                bool _withGrowth);
};

}  // namespace Velmora::Serialization
