#pragma once

#include "1_foundation/core/AbstractSerializableSaveData.h"
#include "2_rules/save/SerializableOfficerState.h"
#include "2_rules/save/SerializableStoryEventData.h"
#include "2_rules/save/SerializableUnlocksModelData.h"

#include "1_foundation/definitions/Difficulty.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Serialization {

class SerializableSaveStateLoader;

// The profile document: everything kept between runs, with the story progression, the unlocks and
// the achievements. The profile fills it for a save and is rebuilt from it on load. Fields are
// written in the order declared here, each under its own name ("zavozadAddedToMapAtLeastOne" keeps
// its "One", its twin says "Once").
class SerializableSaveState : public Core::AbstractSerializableSaveData {
public:
    static constexpr const char* CURRENT_VERSION = "3.0.0";
    static constexpr const char* ERROR_FILE_NAME = "savestate_errors.txt";

    // A live document at the current version, without a reader.
    SerializableSaveState();
    // A document read from a file whose version was `_promotedVersion`.
    SerializableSaveState(std::string _promotedVersion, Core::AbstractSerializableStateLoader* _loader);
    SerializableSaveState(std::string _version, std::string _promotedVersion,
                          Core::AbstractSerializableStateLoader* _loader);

    // Parses, promotes to the current version and reads the text; see SerializableRunState.
    static std::unique_ptr<SerializableSaveState> DeserializeFromJson(std::string_view _json);

    std::string ErrorFileName() const override { return ERROR_FILE_NAME; }

    int launchCount = 0;
    int sectorDone = 0;
    int sectorTried = 0;
    bool hasSeenFolderAnim = false;
    bool zavozadAddedToMapAtLeastOne = false;
    bool phalanxAddedToMapAtLeastOnce = false;
    bool hasDoneFirstExpedition = false;
    bool isExpeditionFastForward = false;
    int fightWonCount = 0;
    int anomalyEventDoneCount = 0;
    PlayerStatus::SerializableStoryEventData storyEventsData;
    PlayerStatus::SerializableUnlocksModelData unlocksData;
    int seed = 0;
    int randomGenerated = 0;
    Velmora::Difficulty difficulty = Velmora::Difficulty::Normal;
    std::vector<std::string> recentlyUnlockedOfficerIds;
    std::vector<std::string> recentlyUnlockedBattleshipIds;
    int chapterNumber = 1;
    std::vector<std::string> endedTutorialKeys;
    // Most recently seen first.
    std::vector<std::string> lastSeenEvents;
    std::vector<std::string> achievements;
    std::vector<Core::SerializableOfficerState> officerStartingRoster;
    std::vector<Core::SerializableOfficerState> specialOfficers;
    bool firstGameOver = false;
    bool firstStartDone = false;
    bool firstStartChapter5Done = false;
    bool hasWonLastRun = false;
    int startingBattleshipPrototypeSeed = 0;
    // Runs started on this profile, and the number of the last one ended (won, lost or given up):
    // a run file that carries that number was closed, and is dropped on load.
    int runsStarted = 0;
    int lastClosedRunNumber = 0;

    // The fields above in declaration order, under their JSON keys.
    template <class V>
    void VisitFields(V& _v) {
        _v("launchCount", launchCount);
        _v("sectorDone", sectorDone);
        _v("sectorTried", sectorTried);
        _v("hasSeenFolderAnim", hasSeenFolderAnim);
        _v("zavozadAddedToMapAtLeastOne", zavozadAddedToMapAtLeastOne);
        _v("phalanxAddedToMapAtLeastOnce", phalanxAddedToMapAtLeastOnce);
        _v("hasDoneFirstExpedition", hasDoneFirstExpedition);
        _v("isExpeditionFastForward", isExpeditionFastForward);
        _v("fightWonCount", fightWonCount);
        _v("anomalyEventDoneCount", anomalyEventDoneCount);
        _v("storyEventsData", storyEventsData);
        _v("unlocksData", unlocksData);
        _v("seed", seed);
        _v("randomGenerated", randomGenerated);
        _v("difficulty", difficulty);
        _v("recentlyUnlockedOfficerIds", recentlyUnlockedOfficerIds);
        _v("recentlyUnlockedBattleshipIds", recentlyUnlockedBattleshipIds);
        _v("chapterNumber", chapterNumber);
        _v("endedTutorialKeys", endedTutorialKeys);
        _v("lastSeenEvents", lastSeenEvents);
        _v("achievements", achievements);
        _v("officerStartingRoster", officerStartingRoster);
        _v("specialOfficers", specialOfficers);
        _v("firstGameOver", firstGameOver);
        _v("firstStartDone", firstStartDone);
        _v("firstStartChapter5Done", firstStartChapter5Done);
        _v("hasWonLastRun", hasWonLastRun);
        _v("startingBattleshipPrototypeSeed", startingBattleshipPrototypeSeed);
        _v("runsStarted", runsStarted);
        _v("lastClosedRunNumber", lastClosedRunNumber);
    }

protected:
    void WriteFields(Engine::Json& _json) const override;
};

}  // namespace Velmora::Serialization
