/*
 * Holds the profile that outlives single runs: unlocks, story progress, officer growth, seen
 * events, achievements and the generator that seeds new runs. The constructor sets up a new
 * profile; CreateFromData builds one the same way and then overwrites it with saved values, which
 * ToSerialisableData writes out. CreateFromData calls Initialize itself but the constructor does
 * not, so a new profile needs that call for its unlock keys and unlock callback. CreateNewRun
 * passes the run factory a generator, the chapter and the difficulty.
 */
#include "2_rules/profile/SaveState.h"

#include "2_rules/save/SerializableSaveState.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListExtensions.h"
#include "1_foundation/tools/TagFilterOperator.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Velmora {

namespace {

std::string_view PlayModeName(PlayMode _mode) {
    switch (_mode) {
        case PlayMode::Normal:
            return "Normal";
        case PlayMode::Demo:
            return "Demo";
        case PlayMode::Beta:
            return "Beta";
    }
    return "Normal";
}

// Removes the prefix wherever it occurs, not just at the front. Each search starts again from the
// beginning, so an occurrence formed by joining the two sides of a cut goes too. The prefix must
// not be empty, or the loop would never end.
std::string WithoutOfficerPrefixes(std::string _key) {
    constexpr std::string_view prefix = SaveState::OFFICER_UNLOCK_PREFIX;
    for (std::size_t at = _key.find(prefix); at != std::string::npos; at = _key.find(prefix)) {
        _key.erase(at, prefix.size());
    }
    return _key;
}

bool IsBefore(const std::vector<std::string>& _history, const Engine::Version& _bound) {
    // A history without entries reads as a current profile.
    if (_history.empty()) return false;
    // Only the last entry counts, and one that does not parse reads as current too. The comparison
    // is strict: a save made exactly at the bound is not before it.
    const std::optional<Engine::Version> last = Engine::Version::Parse(_history.back());
    return last.has_value() && *last < _bound;
}

}  // namespace

SaveState::SaveState() : storyProgression(std::make_unique<PlayerStatus::StoryProgression>()) {
    const Configuration* configuration = GameConfig::Configuration();
    playModeHistory.emplace_back(
        PlayModeName(configuration != nullptr ? configuration->PlayMode() : PlayMode::Normal));
    saveVersionHistory.emplace_back(CURRENT_SAVE_VERSION);
    gameVersionHistory.emplace_back(Engine::Device::AppVersion());
    randomizer = Tools::SeededRandomizer(-1);
    // Must follow the line above, or the seed would be drawn from the generator that is about to
    // be replaced.
    startingBattleshipPrototypeSeed = randomizer.IntValue();
    // The chapter is read when the story asks for it, so later changes are seen. The callback
    // holds this object's address, so the object must stay where it is.
    storyProgression->SetProfileChapterProvider([this] { return chapterNumber; });
}

void SaveState::SetChapterNumber(int _chapterNumber) {
    const Configuration* configuration = GameConfig::Configuration();
    // Without a configuration the last chapter is 6, so 8 becomes 6 and 3 stays 3. Only the upper
    // end is limited; zero or a negative number passes through.
    const int last = configuration != nullptr ? configuration->LastChapterNumberForThisPlayMode() : 6;
    chapterNumber = std::min(_chapterNumber, last);
}

bool SaveState::IsBeforeBigUpdate() const {
    return IsBefore(saveVersionHistory, bigUpdateFirstSaveVersion);
}
bool SaveState::IsBeforeBrenvaleUpdate() const {
    return IsBefore(saveVersionHistory, brenvaleFirstSaveVersion);
}

bool SaveState::IsZavozadEnabled() const {
    const Configuration* configuration = GameConfig::Configuration();
    // The configuration can only force the faction on. With its flag off, or with no
    // configuration, the story progress decides.
    return (configuration != nullptr && configuration->ForceAllowZavozadInMap()) ||
           storyProgression->HasSeenZavozadStart();
}

bool SaveState::IsPhalanxEnabled() const {
    const Configuration* configuration = GameConfig::Configuration();
    return (configuration != nullptr && configuration->ForceAllowPhalanxInMap()) ||
           storyProgression->HasSeenPhalanxStart();
}

// Adds the known unlock keys to whatever the model already holds, so it has to run after saved
// unlocks are in place.
void SaveState::Initialize() {
    for (std::string_view key : UNLOCKABLE_BATTLESHIPS) unlocksModel.AddUnlockable(std::string(key));
    for (std::string_view key : UNLOCKABLE_OFFICERS) unlocksModel.AddUnlockable(std::string(key));
    unlocksModel.AddUnlockable(std::string(UNLOCKABLE_CHAPTER_SELECTION));
    for (std::string_view key : UNLOCKABLE_VADAR_SKINS) unlocksModel.AddUnlockable(std::string(key));
    // Subscribed after the keys are added, so on a first call nothing raised while adding them
    // reaches the recent lists. The callback holds this object's address.
    unlockedSubscription = unlocksModel.OnUnlocked().Subscribe(
        [this](const PlayerStatus::UnlockItem& _item) { OnUnlockedCb(_item); });
}

void SaveState::OnUnlockedCb(const PlayerStatus::UnlockItem& _item) {
    const std::string& key = _item.unlockKey;
    // The prefix is cut off, so the recent lists hold bare ids. A key with neither prefix is
    // ignored here.
    if (key.starts_with(OFFICER_UNLOCK_PREFIX)) {
        recentlyUnlockedOfficerIds.push_back(key.substr(OFFICER_UNLOCK_PREFIX.size()));
    } else if (key.starts_with(BATTLESHIP_UNLOCK_PREFIX)) {
        recentlyUnlockedBattleshipIds.push_back(key.substr(BATTLESHIP_UNLOCK_PREFIX.size()));
    }
}

Tools::SeededRandomizer SaveState::CreateNewRunRandomizer(int _seed) {
    // Counted before the factory is checked, so a CreateNewRun that returns null still raises the
    // count.
    ++launchCount;
    // A seed of -1 means that none was asked for, and the run gets a child of the profile's
    // generator. Any other seed builds a generator from that seed alone with a generation count of
    // 0, so the same seed gives the same start and the profile's generator is not drawn on.
    return _seed == -1 ? randomizer.CreateChild() : Tools::SeededRandomizer(_seed, 0);
}

std::shared_ptr<RunState> SaveState::CreateNewRun(int _seed) {
    Tools::SeededRandomizer runRandomizer = CreateNewRunRandomizer(_seed);
    if (!Factory()) {
        Engine::PlatformLog::Assert("No run factory registered: the run cannot be created");
        return nullptr;
    }
    return Factory()(std::move(runRandomizer), chapterNumber, difficulty);
}

void SaveState::Sector2Reached(const std::string& _runSpecialOfficer) {
    // The roster and the prototype seed are replaced together, so neither is left from the old
    // start. The officer passed in sits out the growth round that follows.
    officerStartingRoster.clear();
    startingBattleshipPrototypeSeed = randomizer.IntValue();
    UpdateSpecialOfficerGrowth(_runSpecialOfficer);
}

void SaveState::TutorialEnded(const std::string& _key) {
    // The check keeps each key in the list once, however often a tutorial ends.
    if (!HasTutorialEnded(_key)) endedTutorialKeys.push_back(_key);
}

bool SaveState::HasTutorialEnded(std::string_view _key) const {
    return std::find(endedTutorialKeys.begin(), endedTutorialKeys.end(), _key) != endedTutorialKeys.end();
}

void SaveState::ClearTutorialEnded(const std::string* _key) {
    // A null key clears the whole list; a key that is not in the list changes nothing.
    if (_key == nullptr) {
        endedTutorialKeys.clear();
        return;
    }
    std::erase(endedTutorialKeys, *_key);
}

// Counts over the fixed key list and not over the model, so other kinds of unlock held by the
// model are not included.
int SaveState::GetUnlockedBattleshipCount() const {
    return static_cast<int>(
        std::count_if(UNLOCKABLE_BATTLESHIPS.begin(), UNLOCKABLE_BATTLESHIPS.end(),
                      [this](std::string_view _key) { return unlocksModel.IsUnlocked(_key); }));
}

int SaveState::GetUnlockedOfficerCount() const {
    return static_cast<int>(
        std::count_if(UNLOCKABLE_OFFICERS.begin(), UNLOCKABLE_OFFICERS.end(),
                      [this](std::string_view _key) { return unlocksModel.IsUnlocked(_key); }));
}

// Joins three conditions with And: the base filter if there is one, not the advanced generic
// officer, and a group that needs either no "unlockable" tag or the id of an unlocked officer.
// With officer a unlocked and b locked, both tagged "unlockable", a passes by its id and b fails.
// The base filter is taken over by the result.
std::unique_ptr<Tools::TagFilter> SaveState::AllowOnlyUnlockedOfficer(
    std::unique_ptr<Tools::TagFilter> _baseFilter) const {
    auto filter = std::make_unique<Tools::TagFilterOperator>(Tools::TagFilterOperatorType::And);
    if (_baseFilter != nullptr) filter->AddFilter(std::move(_baseFilter), 1.0f);
    filter->AddFilter(Tools::TagFilter::FromString("!#_generic-officer-advanced"), 1.0f);
    auto unlocked = std::make_unique<Tools::TagFilterOperator>(Tools::TagFilterOperatorType::Or);
    // In the group from the start, so with no officer unlocked the group still accepts definitions
    // that never needed unlocking.
    unlocked->AddFilter(Tools::TagFilter::FromString("!unlockable"), 1.0f);
    for (const PlayerStatus::UnlockItem& item : unlocksModel) {
        if (item.isUnlocked && item.unlockKey.starts_with(OFFICER_UNLOCK_PREFIX)) {
            unlocked->AddFilter(
                Tools::TagFilter::FromString("#" + item.unlockKey.substr(OFFICER_UNLOCK_PREFIX.size())),
                1.0f);
        }
    }
    filter->AddFilter(std::move(unlocked), 1.0f);
    return Tools::TagFilterOperator::ExtractSimplified(std::move(filter));
}

// Works the other way round from AllowOnlyUnlockedOfficer: each unlocked officer is excluded by
// id, and locked ones are left to the base filter.
std::unique_ptr<Tools::TagFilter> SaveState::ForbidUnlockedOfficer(
    std::unique_ptr<Tools::TagFilter> _baseFilter) const {
    auto filter = std::make_unique<Tools::TagFilterOperator>(Tools::TagFilterOperatorType::And);
    if (_baseFilter != nullptr) filter->AddFilter(std::move(_baseFilter), 1.0f);
    bool anyLocked = false;
    for (const PlayerStatus::UnlockItem& item : unlocksModel) {
        if (!item.unlockKey.starts_with(OFFICER_UNLOCK_PREFIX)) continue;
        if (item.isUnlocked) {
            filter->AddFilter(
                Tools::TagFilter::FromString("!#" + item.unlockKey.substr(OFFICER_UNLOCK_PREFIX.size())),
                1.0f);
        } else {
            anyLocked = true;
        }
    }
    // The advanced generic officer is kept out while at least one officer is still locked. Once
    // all are unlocked this condition is dropped, leaving it to the base filter.
    if (anyLocked) filter->AddFilter(Tools::TagFilter::FromString("!#_generic-officer-advanced"), 1.0f);
    return Tools::TagFilterOperator::ExtractSimplified(std::move(filter));
}

int SaveState::MaxSpecialOfficerGrowthLevel() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->OfficerConfiguration().MaxSpecialOfficerGrowthLevel()
                                    : 0;
}

void SaveState::AddSpecialOfficerGrowthIfNeeded(const std::string& _officerKey) {
    // Entries are stored under the bare id, so a key finds the same entry with or without the
    // unlock prefix. The other growth methods compare without stripping and need the bare id.
    const std::string id = WithoutOfficerPrefixes(_officerKey);
    const bool known =
        std::any_of(specialOfficers.begin(), specialOfficers.end(),
                    [&](const Core::SerializableOfficerState& _entry) { return _entry.officerKey == id; });
    if (known) return;
    Core::SerializableOfficerState entry;
    entry.officerKey = id;
    specialOfficers.push_back(entry);
}

void SaveState::ForceSpecialOfficerGrowth(const std::string& _officerKey, int _level) {
    // A level of -1 stands for the maximum; other levels are passed on without a limit here. An
    // officer without an entry is left alone, so AddSpecialOfficerGrowthIfNeeded has to come
    // first.
    const int level = _level == -1 ? MaxSpecialOfficerGrowthLevel() : _level;
    for (Core::SerializableOfficerState& entry : specialOfficers) {
        if (entry.officerKey == _officerKey) {
            entry.ChangeGrowingLevel(level);
            return;
        }
    }
}

void SaveState::ResetSpecialOfficersGrowth() {
    for (Core::SerializableOfficerState& entry : specialOfficers) entry.ChangeGrowingLevel(0);
}

bool SaveState::IsOfficerKeyUnlocked(std::string_view _id) const {
    return unlocksModel.IsUnlocked(std::string(OFFICER_UNLOCK_PREFIX) + std::string(_id));
}

void SaveState::UpdateSpecialOfficerGrowth(const std::string& _excludeOfficer) {
    const int max = MaxSpecialOfficerGrowthLevel();
    for (Core::SerializableOfficerState& entry : specialOfficers) {
        // Officers that are still locked do not grow, even when they already have an entry.
        if (entry.officerKey == _excludeOfficer || !IsOfficerKeyUnlocked(entry.officerKey)) continue;
        // With a maximum of 3, level 2 becomes 3 and level 3 stays. A level forced to 5 would come
        // down to 3. Without a configuration the maximum is 0, so growth falls back to 0.
        entry.ChangeGrowingLevel(std::min(entry.growingLevel + 1, max));
    }
}

int SaveState::GetSpecialOfficerGrowth(const std::string& _officerKey) const {
    for (const Core::SerializableOfficerState& entry : specialOfficers) {
        if (entry.officerKey == _officerKey) return entry.growingLevel;
    }
    // An officer without an entry reads the same as one that has not grown.
    return 0;
}

// Keeps the list ordered from the latest seen to the oldest, which the methods below rely on. An
// event already listed moves to the front: marking A in the list B, A gives A, B.
void SaveState::MarkEventAsSeen(const std::string& _eventId) {
    const auto found = std::find(lastSeenEvents.begin(), lastSeenEvents.end(), _eventId);
    if (found != lastSeenEvents.end()) lastSeenEvents.erase(found);
    lastSeenEvents.push_front(_eventId);
}

std::optional<std::string> SaveState::GetOldestEventId(const std::vector<std::string>& _eventIds) const {
    if (_eventIds.empty()) return std::nullopt;
    // An event that was never seen goes before all seen ones. Among several unseen ones the first
    // in the given order wins.
    for (const std::string& id : _eventIds) {
        if (std::find(lastSeenEvents.begin(), lastSeenEvents.end(), id) == lastSeenEvents.end()) return id;
    }
    // Walks from the back, where the oldest are. With C, A, B stored and the candidates A and C, B
    // is passed over and A is returned.
    for (auto seen = lastSeenEvents.rbegin(); seen != lastSeenEvents.rend(); ++seen) {
        if (std::find(_eventIds.begin(), _eventIds.end(), *seen) != _eventIds.end()) return *seen;
    }
    return std::nullopt;
}

// Goes through the ids so that both lookups share one order. Null entries are skipped, and null
// comes back when no usable event is left.
const Events::EventDefinition* SaveState::GetOldestEvent(
    const std::vector<const Events::EventDefinition*>& _events) const {
    std::vector<std::string> ids;
    for (const Events::EventDefinition* event : _events) {
        if (event != nullptr) ids.push_back(event->Id());
    }
    const std::optional<std::string> oldest = GetOldestEventId(ids);
    if (!oldest) return nullptr;
    for (const Events::EventDefinition* event : _events) {
        if (event != nullptr && event->Id() == *oldest) return event;
    }
    return nullptr;
}

// The latest event has distance 1 and the one before it 2. An event not in the list gives INT_MAX,
// which compares as further away than the seen ones; adding to that value would overflow.
int SaveState::GetEventDistanceFromLastOccurence(std::string_view _eventId) const {
    int position = 0;
    for (const std::string& seen : lastSeenEvents) {
        if (seen == _eventId) return 1 + position;
        ++position;
    }
    return INT_MAX;
}

int SaveState::GetEventDistanceFromLastOccurence(const Events::EventDefinition* _event) const {
    return _event == nullptr ? INT_MAX : GetEventDistanceFromLastOccurence(_event->Id());
}

// Puts some of the events that match the filter into the history at random places, as if they had
// been seen. Otherwise GetOldestEventId would prefer each of them to the events already seen. The
// share inserted follows how much of the non-special events the history covers.
void SaveState::UpdateSeenWithNewEvents(Tools::TagFilter& _filter, Tools::SeededRandomizer& _randomizer) {
    const Definitions* definitions = GameConfig::Definitions();
    const Events::EventDatabase* events = definitions == nullptr ? nullptr : definitions->Events();
    if (events == nullptr) return;
    std::vector<std::string> nonSpecial;
    const std::unique_ptr<Tools::TagFilter> notSpecial = Tools::TagFilter::FromString("!special");
    events->FillWithDefinitionIdsFromFilter(nonSpecial, *notSpecial);
    // With 30 events in the history and 120 non-special ones the share is 0.25. Ten matching
    // events then give 2.5, which nearbyint takes to 2 in the default rounding mode.
    float proportion = nonSpecial.empty() ? 0.0f
                                          : static_cast<float>(lastSeenEvents.size()) /
                                                static_cast<float>(nonSpecial.size());
    // The history may hold special events too, so the quotient can pass 1.
    proportion = std::clamp(proportion, 0.0f, 1.0f);

    std::vector<std::string> newIds;
    events->FillWithDefinitionIdsFromFilter(newIds, _filter);
    // Shuffled so that the first k are a random pick. The places below are drawn from the same
    // generator, so adding or reordering draws changes the outcome for a given seed.
    Tools::ListExtensions::EShuffle(newIds, _randomizer);
    const int n = static_cast<int>(newIds.size());
    const int k = static_cast<int>(std::nearbyint(proportion * static_cast<float>(n)));
    Engine::PlatformLog::Write(Engine::LogType::Log, "Proportion of " + std::to_string(proportion) + ": " +
                                                         std::to_string(k) + "/" + std::to_string(n));
    for (int i = 0; i < k && i < n; ++i) {
        if (lastSeenEvents.empty()) break;
        // The size is read again for each event, since each insertion makes the list one longer.
        const int r = _randomizer.Range(0, static_cast<int>(lastSeenEvents.size()));
        lastSeenEvents.insert(std::next(lastSeenEvents.begin(), r), newIds[static_cast<std::size_t>(i)]);
    }
}

std::unique_ptr<SaveState> SaveState::CreateFromData(const Serialization::SerializableSaveState& _data,
                                                     std::string* _error) {
    // Read before anything is built, as a failure here ends the load with null. An absent item
    // list is passed on as a null pointer.
    std::optional<PlayerStatus::UnlocksModel> unlocks = PlayerStatus::UnlocksModel::CreateFromData(
        _data.unlocksData.items ? &*_data.unlocksData.items : nullptr, _error);
    if (!unlocks) return nullptr;

    // The constructor has already drawn new seeds and recorded the current play mode and versions.
    // The assignments below replace them, so a field forgotten here would silently keep its
    // new-profile value.
    auto state = std::make_unique<SaveState>();
    state->launchCount = _data.launchCount;
    state->sectorDone = _data.sectorDone;
    state->sectorTried = _data.sectorTried;
    // Seed and generation count belong together: ToSerialisableData takes both from the generator,
    // and both are needed to rebuild it.
    state->randomizer = Tools::SeededRandomizer(_data.seed, _data.randomGenerated);
    state->hasSeenFolderAnimation = _data.hasSeenFolderAnim;
    state->zavozadAddedToMapAtLeastOne = _data.zavozadAddedToMapAtLeastOne;
    state->phalanxAddedToMapAtLeastOnce = _data.phalanxAddedToMapAtLeastOnce;
    state->storyProgression = PlayerStatus::StoryProgression::CreateFromData(_data.storyEventsData);
    // The story object was just replaced and the constructor's provider went with it, so it is set
    // again. The raw pointer stays valid after the return, since moving the unique_ptr does not
    // move the object.
    SaveState* self = state.get();
    state->storyProgression->SetProfileChapterProvider([self] { return self->chapterNumber; });
    state->unlocksModel = std::move(*unlocks);
    state->hasDoneFirstExpedition = _data.hasDoneFirstExpedition;
    state->isExpeditionFastForward = _data.isExpeditionFastForward;
    state->fightWonCount = _data.fightWonCount;
    state->anomalyEventDoneCount = _data.anomalyEventDoneCount;
    state->difficulty = _data.difficulty;
    // A saved chapter is taken as it is, even above the play mode's last one.
    state->chapterNumber = _data.chapterNumber;
    state->recentlyUnlockedOfficerIds = _data.recentlyUnlockedOfficerIds;
    state->recentlyUnlockedBattleshipIds = _data.recentlyUnlockedBattleshipIds;
    state->endedTutorialKeys = _data.endedTutorialKeys;
    state->officerStartingRoster = _data.officerStartingRoster;
    state->specialOfficers = _data.specialOfficers;
    state->startingBattleshipPrototypeSeed = _data.startingBattleshipPrototypeSeed;
    // Copied in order, so the latest seen event stays in front.
    state->lastSeenEvents.assign(_data.lastSeenEvents.begin(), _data.lastSeenEvents.end());
    state->achievementsModel = PlayerStatus::AchievementsModel::CreateFromData(&_data.achievements);
    state->firstGameOver = _data.firstGameOver;
    state->firstStartDone = _data.firstStartDone;
    state->firstStartChapter5Done = _data.firstStartChapter5Done;
    state->hasWonLastRun = _data.hasWonLastRun;
    state->runsStarted = _data.runsStarted;
    state->lastClosedRunNumber = _data.lastClosedRunNumber;
    state->playModeHistory = _data.playModeHistory;
    // Taken over without adding the current version, so IsBeforeBigUpdate and
    // IsBeforeBrenvaleUpdate still see the last version stored in the save.
    state->saveVersionHistory = _data.saveVersionHistory;
    state->gameVersionHistory = _data.gameVersionHistory;
    // Has to come after the saved unlocks are moved in. Run earlier, it would add its keys and its
    // subscription to the model that they replace.
    state->Initialize();
    return state;
}

// Copies the profile into a separate data object and leaves the profile unchanged. Each value
// written here is read back in CreateFromData, so a new field has to be added to both.
std::unique_ptr<Serialization::SerializableSaveState> SaveState::ToSerialisableData() const {
    auto data = std::make_unique<Serialization::SerializableSaveState>();
    data->launchCount = launchCount;
    data->sectorDone = sectorDone;
    data->sectorTried = sectorTried;
    data->hasSeenFolderAnim = hasSeenFolderAnimation;
    data->zavozadAddedToMapAtLeastOne = zavozadAddedToMapAtLeastOne;
    data->phalanxAddedToMapAtLeastOnce = phalanxAddedToMapAtLeastOnce;
    data->hasDoneFirstExpedition = hasDoneFirstExpedition;
    data->isExpeditionFastForward = isExpeditionFastForward;
    data->fightWonCount = fightWonCount;
    data->anomalyEventDoneCount = anomalyEventDoneCount;
    data->storyEventsData = storyProgression->ToSerialisableData();
    data->unlocksData.items = unlocksModel.ToSerialisableData();
    data->seed = randomizer.Seed();
    data->randomGenerated = randomizer.GenerationCount();
    data->difficulty = difficulty;
    data->recentlyUnlockedOfficerIds = recentlyUnlockedOfficerIds;
    data->recentlyUnlockedBattleshipIds = recentlyUnlockedBattleshipIds;
    data->chapterNumber = chapterNumber;
    data->endedTutorialKeys = endedTutorialKeys;
    data->lastSeenEvents.assign(lastSeenEvents.begin(), lastSeenEvents.end());
    data->achievements = achievementsModel.ToSerialisableData();
    data->officerStartingRoster = officerStartingRoster;
    data->specialOfficers = specialOfficers;
    data->firstGameOver = firstGameOver;
    data->firstStartDone = firstStartDone;
    data->firstStartChapter5Done = firstStartChapter5Done;
    data->hasWonLastRun = hasWonLastRun;
    data->runsStarted = runsStarted;
    data->lastClosedRunNumber = lastClosedRunNumber;
    data->startingBattleshipPrototypeSeed = startingBattleshipPrototypeSeed;
    data->playModeHistory = playModeHistory;
    data->saveVersionHistory = saveVersionHistory;
    data->gameVersionHistory = gameVersionHistory;
    return data;
}

}  // namespace Velmora
