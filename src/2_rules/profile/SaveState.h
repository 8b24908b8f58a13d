#pragma once

#include "1_foundation/core/UnlockableOfficers.h"
#include "1_foundation/definitions/Difficulty.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Version.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/profile/AchievementsModel.h"
#include "2_rules/profile/StoryProgression.h"
#include "2_rules/profile/UnlocksModel.h"
#include "2_rules/save/SerializableOfficerState.h"

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

namespace Events {
class EventDefinition;
}
namespace Serialization {
class SerializableSaveState;
}

class RunState;

// The profile: everything kept between runs. It owns the story progression, the unlocks and the
// achievements, and keeps the profile's counters and flags, its seeded random source, the
// difficulty last chosen, the highest chapter reached, the tutorials ended, the officer roster of
// run customization, the growth of special officers and the order in which events were last
// seen. It creates each new run. It subscribes to its own unlocks, so it never moves.
class SaveState {
public:
    static constexpr std::string_view OFFICER_UNLOCK_PREFIX = "officer-";
    static constexpr std::string_view BATTLESHIP_UNLOCK_PREFIX = "battleship-";
    static constexpr std::string_view UNLOCKABLE_BATTLESHIP_ZAVOZAD = "battleship-player-pragmah";
    static constexpr std::string_view UNLOCKABLE_BATTLESHIP_PHALANX = "battleship-player-phalanx";
    // A chapter's victory unlocks entry chapter - 1.
    static constexpr std::array<std::string_view, 7> UNLOCKABLE_BATTLESHIPS = {
        "battleship-player-scrapper", "battleship-player-church", "battleship-player-houseas",
        "battleship-player-housekb",  "battleship-player-pirate", "battleship-player-phalanx",
        "battleship-player-pragmah"};
    static constexpr const auto& UNLOCKABLE_OFFICERS = Core::UNLOCKABLE_OFFICERS;
    static constexpr std::string_view UNLOCKABLE_CHAPTER_SELECTION = "chapter-selection";
    static constexpr std::array<std::string_view, 1> UNLOCKABLE_VADAR_SKINS = {"skin-vadar-grand-admiral"};
    static constexpr std::string_view CURRENT_SAVE_VERSION = "3.0.0";

    // Builds a new run from its random source, the chapter and the difficulty (the run code
    // registers it; no previous run data).
    using RunFactory = std::function<std::shared_ptr<RunState>(Tools::SeededRandomizer, int, Difficulty)>;
    static void SetRunFactory(RunFactory _factory) { Factory() = std::move(_factory); }

    // A new profile: every field as a new profile has it, a fresh random source and a prototype
    // seed drawn from it. Call Initialize (and load the story configuration) before use.
    SaveState();
    SaveState(const SaveState&) = delete;
    SaveState& operator=(const SaveState&) = delete;

    PlayerStatus::StoryProgression& StoryProgression() { return *storyProgression; }
    const PlayerStatus::StoryProgression& StoryProgression() const { return *storyProgression; }
    PlayerStatus::UnlocksModel& UnlocksModel() { return unlocksModel; }
    const PlayerStatus::UnlocksModel& UnlocksModel() const { return unlocksModel; }
    PlayerStatus::AchievementsModel& AchievementsModel() { return achievementsModel; }
    const PlayerStatus::AchievementsModel& AchievementsModel() const { return achievementsModel; }
    Tools::SeededRandomizer& Randomizer() { return randomizer; }
    Velmora::Difficulty Difficulty() const { return difficulty; }
    void SetDifficulty(Velmora::Difficulty _difficulty) { difficulty = _difficulty; }
    int LaunchCount() const { return launchCount; }
    void SetLaunchCount(int _count) { launchCount = _count; }
    int ChapterNumber() const { return chapterNumber; }
    // Stores the smaller of the value and the play mode's last chapter.
    void SetChapterNumber(int _chapterNumber);
    bool HasSeenFolderAnimation() const { return hasSeenFolderAnimation; }
    void SetHasSeenFolderAnimation(bool _seen) { hasSeenFolderAnimation = _seen; }
    bool HasSeenFightTutorial() const { return hasSeenFightTutorial; }
    void SetHasSeenFightTutorial(bool _seen) { hasSeenFightTutorial = _seen; }
    int StartingBattleshipPrototypeSeed() const { return startingBattleshipPrototypeSeed; }
    std::vector<Core::SerializableOfficerState>& OfficerStartingRoster() { return officerStartingRoster; }
    std::vector<Core::SerializableOfficerState>& SpecialOfficers() { return specialOfficers; }
    std::vector<std::string>& RecentlyUnlockedOfficerIds() { return recentlyUnlockedOfficerIds; }
    std::vector<std::string>& RecentlyUnlockedBattleshipIds() { return recentlyUnlockedBattleshipIds; }
    const std::list<std::string>& LastSeenEvents() const { return lastSeenEvents; }
    const std::vector<std::string>& PlayModeHistory() const { return playModeHistory; }
    const std::vector<std::string>& SaveVersionHistory() const { return saveVersionHistory; }
    const std::vector<std::string>& GameVersionHistory() const { return gameVersionHistory; }

    // Counters and flags the run and the screens read and change.
    int sectorDone = 0;
    int sectorTried = 0;
    int fightWonCount = 0;
    int anomalyEventDoneCount = 0;
    bool zavozadAddedToMapAtLeastOne = false;
    bool phalanxAddedToMapAtLeastOnce = false;
    bool hasDoneFirstExpedition = false;
    bool isExpeditionFastForward = false;
    bool forceExpeditionBeforeMap = false;
    bool firstGameOver = false;
    bool firstStartDone = false;
    bool firstStartChapter5Done = false;
    bool hasWonLastRun = false;
    // Runs started on this profile; the number of the last run ended (0: none yet).
    int runsStarted = 0;
    int lastClosedRunNumber = 0;

    // An earlier run ended other than in victory (sectors tried differ from sectors done + 1).
    bool HasDiedAtLeastOnce() const { return sectorTried != sectorDone + 1; }
    bool IsBeforeBigUpdate() const;
    bool IsBeforeBrenvaleUpdate() const;
    bool IsZavozadEnabled() const;
    bool IsPhalanxEnabled() const;

    // A loaded profile: the constructor's profile with every saved field taken from the record,
    // then Initialize. Nothing when the unlocks cannot be restored; `_error` then says why.
    static std::unique_ptr<SaveState> CreateFromData(const Serialization::SerializableSaveState& _data,
                                                     std::string* _error = nullptr);
    // The profile as a new document at the current version, without a reader.
    std::unique_ptr<Serialization::SerializableSaveState> ToSerialisableData() const;

    // Registers the fixed unlockable keys and listens to unlocks.
    void Initialize();
    void OnUnlockedCb(const PlayerStatus::UnlockItem& _item);
    // A new run: -1 draws its seed from the profile's source, any other value seeds it.
    std::shared_ptr<RunState> CreateNewRun(int _seed);
    // The random source CreateNewRun gives its run (counts the launch as CreateNewRun does).
    Tools::SeededRandomizer CreateNewRunRandomizer(int _seed);
    // The run reached sector 2: a new roster and prototype seed next time, special officers grow
    // (except the one the run's battleship started with).
    void Sector2Reached(const std::string& _runSpecialOfficer = {});

    void TutorialEnded(const std::string& _key);
    bool HasTutorialEnded(std::string_view _key) const;
    // A null key forgets every tutorial.
    void ClearTutorialEnded(const std::string* _key);
    int GetUnlockedBattleshipCount() const;
    int GetUnlockedOfficerCount() const;

    // Officers offered at run customization: those that need no unlock and those unlocked, never
    // the advanced generic officer.
    std::unique_ptr<Tools::TagFilter> AllowOnlyUnlockedOfficer(
        std::unique_ptr<Tools::TagFilter> _baseFilter) const;
    // Officers found during a run: never an unlocked one; the advanced generic officer only once
    // every unlockable officer is unlocked.
    std::unique_ptr<Tools::TagFilter> ForbidUnlockedOfficer(
        std::unique_ptr<Tools::TagFilter> _baseFilter) const;

    void AddSpecialOfficerGrowthIfNeeded(const std::string& _officerKey);
    // -1 means the maximum level.
    void ForceSpecialOfficerGrowth(const std::string& _officerKey, int _level);
    void ResetSpecialOfficerGrowth(const std::string& _officerKey) {
        ForceSpecialOfficerGrowth(_officerKey, 0);
    }
    void ResetSpecialOfficersGrowth();
    void UpdateSpecialOfficerGrowth(const std::string& _excludeOfficer);
    int GetSpecialOfficerGrowth(const std::string& _officerKey) const;
    static int MaxSpecialOfficerGrowthLevel();

    void MarkEventAsSeen(const std::string& _eventId);
    const Events::EventDefinition* GetOldestEvent(
        const std::vector<const Events::EventDefinition*>& _events) const;
    std::optional<std::string> GetOldestEventId(const std::vector<std::string>& _eventIds) const;
    // 1 for the event seen last, 2147483647 for a null or never seen event.
    int GetEventDistanceFromLastOccurence(const Events::EventDefinition* _event) const;
    int GetEventDistanceFromLastOccurence(std::string_view _eventId) const;
    // Spreads new content's events over the seen list so that they do not all count as never seen.
    void UpdateSeenWithNewEvents(Tools::TagFilter& _filter, Tools::SeededRandomizer& _randomizer);

private:
    static RunFactory& Factory() {
        static RunFactory factory;
        return factory;
    }
    bool IsOfficerKeyUnlocked(std::string_view _id) const;

    Tools::SeededRandomizer randomizer;
    std::unique_ptr<PlayerStatus::StoryProgression> storyProgression;
    PlayerStatus::UnlocksModel unlocksModel;
    PlayerStatus::AchievementsModel achievementsModel;
    std::vector<std::string> recentlyUnlockedOfficerIds;
    std::vector<std::string> recentlyUnlockedBattleshipIds;
    std::list<std::string> lastSeenEvents;
    Velmora::Difficulty difficulty = Velmora::Difficulty::Normal;
    int launchCount = 0;
    std::vector<std::string> playModeHistory;
    std::vector<std::string> saveVersionHistory;
    std::vector<std::string> gameVersionHistory;
    int chapterNumber = 1;
    Engine::Version bigUpdateFirstSaveVersion = *Engine::Version::Parse("1.0.6");
    Engine::Version brenvaleFirstSaveVersion = *Engine::Version::Parse("3.0.0");
    std::vector<std::string> endedTutorialKeys;
    bool hasSeenFolderAnimation = false;
    bool hasSeenFightTutorial = false;
    int startingBattleshipPrototypeSeed = -1;
    std::vector<Core::SerializableOfficerState> officerStartingRoster;
    std::vector<Core::SerializableOfficerState> specialOfficers;
    Engine::Subscription unlockedSubscription;
};

}  // namespace Velmora
