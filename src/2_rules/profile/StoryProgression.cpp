/*
 * Picks the story event the player can meet now and moves events from idle through in progress to
 * ended. The configured items are sorted into an idle and an inactive pool according to the saved
 * ids, so those ids must be in place before the items are loaded. A start then looks up an
 * available item, puts its id on the current point of interest, opens its dialog and marks it in
 * progress; the completed dialog ends it. Place, chapter and sector come from the shared
 * StoryContext, and the configuration from GameConfig. Changes to a pool shift the positions in
 * it, so an index from GetEventState holds only until the next change.
 */
#include "2_rules/profile/StoryProgression.h"

#include "1_foundation/core/MainScene.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/EventDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/profile/IStoryContext.h"

#include <algorithm>

namespace Velmora::PlayerStatus {

namespace {

using Condition = StoryEventConditionType;

bool Contains(const std::vector<std::string>& _list, std::string_view _id) {
    return std::find(_list.begin(), _list.end(), _id) != _list.end();
}

// Null while no configuration is loaded, so callers must check it before they read a story field.
const StoryConfiguration* Story() {
    const Configuration* configuration = GameConfig::Configuration();
    return configuration == nullptr ? nullptr : &configuration->StoryConfiguration();
}

// Reads one id field of the story configuration through a member pointer. An empty configured id
// matches nothing, not even an empty `_eventId`, so an opening that is not configured cannot be
// mistaken for a real event.
bool IsConfiguredId(std::string_view _eventId, const std::string& (StoryConfiguration::*_field)() const) {
    const StoryConfiguration* story = Story();
    return story != nullptr && !(story->*_field)().empty() && (story->*_field)() == _eventId;
}

// Two items count as the same when their first event ids are equal; their other fields are not
// compared.
bool ContainsItem(const std::vector<StoryEventItem>& _items, const StoryEventItem& _item) {
    return std::any_of(_items.begin(), _items.end(), [&](const StoryEventItem& _other) {
        return _other.firstEventId == _item.firstEventId;
    });
}

// The place test of an item's condition, on the player's current system and point of interest.
bool IsAtPlace(Condition _condition, const IStoryContext& _context) {
    const bool entrance = _context.IsPlayerInEntranceSystem();
    const bool exit = _context.IsPlayerInExitSystem();
    // A system that is neither entrance nor exit. The point of interest conditions all need it, so
    // none of them holds in the first or last system.
    const bool middle = !entrance && !exit;
    const bool poi = _context.IsCurrentPoiInitialised();
    auto atCategory = [&](Navigation::POICategory _category) {
        // `poi` is tested before the category is read, so the category is asked for only on an
        // initialised point of interest.
        return middle && poi && _context.CurrentPoiCategory() == _category;
    };
    switch (_condition) {
        case Condition::POINext:
            return middle;
        case Condition::POISun:
            return atCategory(Navigation::POICategory::Sun);
        case Condition::POIBeacon:
            return atCategory(Navigation::POICategory::Beacon);
        case Condition::POIPlanet:
            return atCategory(Navigation::POICategory::Planet);
        case Condition::POIStation:
            return atCategory(Navigation::POICategory::Station);
        case Condition::SystemFirst:
            // A system that is both entrance and exit counts as the last one, not the first.
            return entrance && !exit;
        case Condition::SystemLast:
            return exit;
        case Condition::POIAnyNonSun:
            return middle && poi && _context.CurrentPoiCategory() != Navigation::POICategory::Sun;
        case Condition::AwakeningSummary:
            // Holds in the entrance system as well as in the middle ones.
            return !exit;
        case Condition::LockedOptionalStoryQuest:
            // Items with this condition never pass IsAvailable. IsQuestAvailableForCurrentRun has
            // no place test, so such an event can still be offered as a quest once its id is
            // unlocked.
            return false;
    }
    // The switch has no default: a condition added to the enum without a case here ends up at this
    // assert and makes its item unavailable.
    Engine::PlatformLog::Assert("Story event condition not implemented: " +
                                std::to_string(static_cast<int>(_condition)));
    return false;
}

}  // namespace

// Falls back to the default chapter while no `profileChapter` callback is set.
int StoryProgression::ProfileChapterNumber() const {
    return profileChapter ? profileChapter() : DEFAULT_CHAPTER_NUMBER;
}

bool StoryProgression::IsEnded(std::string_view _eventId) const {
    return Contains(endedEventIds, _eventId);
}

// Searches the ended ids first, then the events in progress, then the idle pool, and `_index` is a
// position in the list that matched. An id found in none of them, which includes an obsolete item
// of the inactive pool, also gives Idle, but with index -1. Callers that go on to use the idle
// pool must therefore check the index as well as the state.
StoryEventInProgressState StoryProgression::GetEventState(std::string_view _eventId, int& _index) const {
    for (std::size_t i = 0; i < endedEventIds.size(); ++i) {
        if (endedEventIds[i] == _eventId) {
            _index = static_cast<int>(i);
            return StoryEventInProgressState::Ended;
        }
    }
    for (std::size_t i = 0; i < inProgressEvents.size(); ++i) {
        if (inProgressEvents[i].storyEventId == _eventId) {
            _index = static_cast<int>(i);
            return StoryEventInProgressState::InProgress;
        }
    }
    const std::string id(_eventId);
    for (std::size_t i = 0; i < idleEventsPool.size(); ++i) {
        // Idle items are matched through HasID, whereas an entry in progress is matched by its
        // stored id alone.
        if (idleEventsPool[i].HasID(id)) {
            _index = static_cast<int>(i);
            return StoryEventInProgressState::Idle;
        }
    }
    _index = -1;
    return StoryEventInProgressState::Idle;
}

StoryEventInProgressState StoryProgression::GetEventState(std::string_view _eventId) const {
    int index = -1;
    return GetEventState(_eventId, index);
}

bool StoryProgression::IstoryEventInState(std::string_view _eventId, StoryEventInProgressState _state) const {
    return GetEventState(_eventId) == _state;
}

bool StoryProgression::HasSeenStoryEventEmpireChapterFive() const {
    return IstoryEventInState(STORY_EVENT_EMPIRE_CHAPTER_FIVE_ID, StoryEventInProgressState::Ended);
}

bool StoryProgression::HasSeenZavozadStart() const {
    const StoryConfiguration* story = Story();
    return story != nullptr && !story->ZavozadStartEventId().empty() && IsEnded(story->ZavozadStartEventId());
}

bool StoryProgression::HasSeenPhalanxStart() const {
    const StoryConfiguration* story = Story();
    return story != nullptr && !story->PhalanxStartEventId().empty() && IsEnded(story->PhalanxStartEventId());
}

// True only early in the story: sector 1 of chapter 1, fewer than 6 ended events, and the last
// premise event not yet ended. With 5 ended events it can still hold; the sixth closes it. Without
// a configuration or a story context the answer is false.
bool StoryProgression::IsInStoryPremises() const {
    const Configuration* configuration = GameConfig::Configuration();
    const IStoryContext* context = StoryContext::Get();
    if (configuration == nullptr || configuration->SkipStoryPremises() || context == nullptr) return false;
    if (IsEnded(configuration->StoryConfiguration().LastStoryPremiseEventId())) return false;
    return EndedEventsCount() < 6 && context->SectorNumber() == 1 && context->ChapterNumber() == 1;
}

// Passing -1 takes the items of every chapter. The inactive pool is read first, then the idle
// pool, then the events in progress; if a first event id turns up twice, the first copy is kept.
std::vector<StoryEventItem> StoryProgression::GetAllStoryEventItems(int _chapterNumber) const {
    std::vector<StoryEventItem> items;
    auto add = [&](const StoryEventItem& _item) {
        if (_chapterNumber != -1 && _item.chapterNumber != _chapterNumber) return;
        if (!ContainsItem(items, _item)) items.push_back(_item);
    };
    for (const StoryEventItem& item : inactiveEventPool) add(item);
    for (const StoryEventItem& item : idleEventsPool) add(item);
    for (const StoryEventInProgress& entry : inProgressEvents) {
        // An entry restored from a save has no item if the configuration did not supply one, and
        // then has nothing to add.
        if (entry.storyEvent) add(*entry.storyEvent);
    }
    return items;
}

// Also true for a chapter without items. An obsolete item does not prevent it, since its id is
// neither ended nor in progress and so reads as Idle.
bool StoryProgression::IsChapterStoryReset(int _chapterNumber) const {
    const std::vector<StoryEventItem> items = GetAllStoryEventItems(_chapterNumber);
    return std::all_of(items.begin(), items.end(), [this](const StoryEventItem& _item) {
        return GetEventState(_item.firstEventId) == StoryEventInProgressState::Idle;
    });
}

// Chooses the chapter's summary with the most prerequisites, provided all of them have ended. For
// summaries with 0, 1 and 3 prerequisites where only the single one has ended, the second is
// returned; once the other three have ended too, the third is. On a tie the earlier item wins.
std::string StoryProgression::GetStoryRecapEventId(int _chapterNumber) const {
    std::string recap = "introduction_event";
    std::size_t best = 0;
    for (const StoryEventItem& item : GetAllStoryEventItems(-1)) {
        if (item.conditionType != Condition::AwakeningSummary || item.chapterNumber != _chapterNumber)
            continue;
        if (item.prerequisiteEvents.empty()) {
            // A summary without prerequisites is only the fallback: it replaces the introduction
            // while no better match has been found, and cannot displace one that has.
            if (best == 0) recap = item.firstEventId;
            continue;
        }
        const bool allEnded = std::all_of(item.prerequisiteEvents.begin(), item.prerequisiteEvents.end(),
                                          [this](const std::string& _id) { return IsEnded(_id); });
        if (allEnded && item.prerequisiteEvents.size() > best) {
            recap = item.firstEventId;
            best = item.prerequisiteEvents.size();
        }
    }
    return recap;
}

// Turns each "_event" in the recap id into "_localizer": "introduction_event" becomes
// "introduction_localizer". The search resumes behind the inserted text, so replaced text is not
// scanned again.
std::string StoryProgression::GetStoryRecapDialogIdLocalizer(int _chapterNumber) const {
    std::string id = GetStoryRecapEventId(_chapterNumber);
    constexpr std::string_view from = "_event";
    constexpr std::string_view to = "_localizer";
    for (std::size_t at = id.find(from); at != std::string::npos; at = id.find(from, at + to.size())) {
        id.replace(at, from.size(), to);
    }
    return id;
}

// Every condition of the item must hold at once: place, ended prerequisites, chapter, sector,
// distance and scene. Without a player state nothing is available.
bool StoryProgression::IsAvailable(const StoryEventItem& _item) const {
    const IStoryContext* context = StoryContext::Get();
    if (_item.disabled || context == nullptr || !context->HasPlayerState()) return false;
    if (!IsAtPlace(_item.conditionType, *context)) return false;
    for (const std::string& prerequisite : _item.prerequisiteEvents) {
        if (!IsEnded(prerequisite)) return false;
    }
    // The two branches compare different chapters. An item of chapter 3 that allows later chapters
    // passes when the profile has reached 3 or more, even if the current run is in chapter 1; any
    // other item needs the run itself to be in chapter 3.
    if (_item.allowLaterChapter) {
        if (ProfileChapterNumber() < _item.chapterNumber) return false;
    } else if (context->ChapterNumber() != _item.chapterNumber) {
        return false;
    }
    if (context->SectorNumber() != _item.sectorNumber) return false;
    // A minimum below 1 switches the distance test off; a minimum of 2 rejects a player 1 system
    // away from the entrance.
    if (_item.minSystemDistanceFromEntrance >= 1 &&
        context->EntranceDistanceFromPlayer() < _item.minSystemDistanceFromEntrance) {
        return false;
    }
    // Outside the exploration scene only two kinds of item may start: those forced on the star map
    // and those of the first system.
    return Core::MainScene::Current() == SceneName::Exploration || _item.forceStartOnStarmapInS2S3 ||
           (_item.conditionType == Condition::SystemFirst && context->IsPlayerInEntranceSystem());
}

bool StoryProgression::IsFactionStartEvent(std::string_view _eventId) {
    return IsConfiguredId(_eventId, &StoryConfiguration::ZavozadStartEventId) ||
           IsConfiguredId(_eventId, &StoryConfiguration::PhalanxStartEventId);
}

// Events in progress go before idle ones, and within each list the first available item wins, so
// list order is priority. The returned id is the encounter to play, while `_mainStoryEventId` is
// the first event id under which the progression tracks it.
std::optional<std::string> StoryProgression::GetFirstAvailableStoryEventId(
    std::string& _mainStoryEventId) const {
    _mainStoryEventId.clear();
    const IStoryContext* context = StoryContext::Get();
    const Configuration* configuration = GameConfig::Configuration();
    // A point of interest that already holds a quest or Zavozad event takes no story event on top.
    if (context != nullptr && context->IsCurrentPoiInitialised() &&
        (context->CurrentPoiHasQuestEvent() || context->CurrentPoiHasZavozadEvent())) {
        return std::nullopt;
    }
    if ((configuration != nullptr && configuration->SkipStory()) || GameConfig::GameInConfinedMode()) {
        return std::nullopt;
    }
    std::optional<std::string> id;
    std::string mainId;
    for (const StoryEventInProgress& entry : inProgressEvents) {
        if (entry.storyEvent && IsAvailable(*entry.storyEvent)) {
            // The id depends on how often the event was met. The first meeting comes from the idle
            // pool with the item's first id and stores count 1; the next asks for GetID(1), and
            // starting that one raises the count to 2.
            id = entry.storyEvent->GetID(entry.encounterCount);
            mainId = entry.storyEvent->firstEventId;
            break;
        }
    }
    if (!id) {
        for (const StoryEventItem& item : idleEventsPool) {
            if (IsAvailable(item)) {
                id = item.firstEventId;
                mainId = item.firstEventId;
                break;
            }
        }
    }
    if (!id) return std::nullopt;
    // A run plays at most one faction opening.
    if (IsFactionStartEvent(*id) && context != nullptr && context->HasSeenNewFactionEvent())
        return std::nullopt;
    // Written only on success; after nullopt the caller finds it empty. A faction opening refused
    // above ends the search, with no later item tried in its place.
    _mainStoryEventId = mainId;
    return id;
}

bool StoryProgression::HasAvailableStoryEventId() const {
    std::string mainId;
    return GetFirstAvailableStoryEventId(mainId).has_value();
}

// Offers a quest only if it is idle, unlocked and set for exactly the run's chapter and sector.
// Place, prerequisites and `allowLaterChapter` play no part here. The index check keeps out
// unknown and obsolete ids, which would otherwise index the pool at -1.
bool StoryProgression::IsQuestAvailableForCurrentRun(std::string_view _eventId) const {
    const IStoryContext* context = StoryContext::Get();
    if (context == nullptr) return false;
    int index = -1;
    if (GetEventState(_eventId, index) != StoryEventInProgressState::Idle || index < 0) return false;
    const StoryEventItem& item = idleEventsPool[static_cast<std::size_t>(index)];
    return item.chapterNumber == context->ChapterNumber() && item.sectorNumber == context->SectorNumber() &&
           Contains(unlockedStoryQuestEventIds, _eventId);
}

std::vector<std::string> StoryProgression::GetQuestIdsToInsert() const {
    std::vector<std::string> ids;
    for (const std::string& id : unlockedStoryQuestEventIds) {
        // Unlocked ids restored from a save are copied as they are, so a repeated id is dropped
        // here.
        if (IsQuestAvailableForCurrentRun(id) && !Contains(ids, id)) ids.push_back(id);
    }
    return ids;
}

// An item is obsolete when an inactive item names it as a prerequisite: the story has already
// moved past it.
bool StoryProgression::IsObsolete(const StoryEventItem& _item) const {
    return std::any_of(inactiveEventPool.begin(), inactiveEventPool.end(),
                       [&](const StoryEventItem& _inactive) {
                           return Contains(_inactive.prerequisiteEvents, _item.firstEventId);
                       });
}

void StoryProgression::LoadConfiguration() {
    // With a test configuration the pools stay as they are until LoadStoryEvents is called
    // directly.
    if (GameConfig::IsUsingTestConfiguration()) return;
    const StoryConfiguration* story = Story();
    if (story == nullptr) {
        Engine::PlatformLog::Assert("Configuration Story event list must not be null");
        return;
    }
    LoadStoryEvents(story->StoryEvents());
}

// Rebuilds both pools from the configured items; the ended ids and the entries in progress survive
// and decide where each item goes. It can run again when the configuration changes.
void StoryProgression::LoadStoryEvents(const std::vector<StoryEventItem>& _items) {
    idleEventsPool.clear();
    inactiveEventPool.clear();
    for (const StoryEventItem& item : _items) {
        int index = -1;
        switch (GetEventState(item.firstEventId, index)) {
            case StoryEventInProgressState::InProgress:
                // Gives a restored entry, which holds only id and count, its item back. Until then
                // it cannot become available.
                inProgressEvents[static_cast<std::size_t>(index)].storyEvent = item;
                break;
            case StoryEventInProgressState::Ended:
                inactiveEventPool.push_back(item);
                break;
            case StoryEventInProgressState::Idle:
                // IsObsolete looks at the inactive pool as filled so far, so the order of `_items`
                // matters. An item made inactive here can in turn make its own prerequisites
                // obsolete when they come later in the list.
                if (IsObsolete(item)) {
                    inactiveEventPool.push_back(item);
                } else {
                    idleEventsPool.push_back(item);
                }
                break;
        }
    }
    onStoryProgressionChanged.Raise();
}

// Puts the event on the point of interest without opening a dialog or changing the event's state,
// so the event still has to be started.
bool StoryProgression::TryPrepareStoryDialog() {
    std::string mainId;
    const std::optional<std::string> id = GetFirstAvailableStoryEventId(mainId);
    if (!id) return false;
    SetEventIdToCurrentPoiIfNeeded(id);
    return true;
}

void StoryProgression::SetEventIdToCurrentPoiIfNeeded(const std::optional<std::string>& _eventId) {
    IStoryContext* context = StoryContext::Get();
    // In the entrance system the event is played without being stored on the point of interest.
    if (!_eventId || context == nullptr || context->IsPlayerInEntranceSystem()) return;
    context->SetCurrentPoiEventIdAndSave(*_eventId);
}

bool StoryProgression::TryStartingStoryDialog(IStoryDialogController& _dialogController) {
    std::string mainId;
    const std::optional<std::string> id = GetFirstAvailableStoryEventId(mainId);
    if (!id) return false;
    const IStoryContext* context = StoryContext::Get();
    const std::string dialogId = context == nullptr ? std::string() : context->GetEventDialogLocalizerId(*id);
    // Leaves before anything has changed, so an event without a dialog stays available and is not
    // counted as met.
    if (dialogId.empty()) return false;

    SetEventIdToCurrentPoiIfNeeded(id);
    _dialogController.StartWithDialogId(dialogId);
    // Must come after the lookup: it raises the encounter count, which would select the id of the
    // following encounter.
    EventStarted(mainId);

    // The end waits for the dialog to complete. An end that is already pending is kept with its
    // own event and controller. The controller is held by plain pointer, so it must outlive the
    // pending end.
    if (pendingEnd == nullptr) {
        pendingEnd = std::make_unique<PendingEnd>();
        pendingEnd->controller = &_dialogController;
        pendingEnd->mainEventId = mainId;
        pendingEnd->subscription =
            _dialogController.OnDialogCompletedEvent().Subscribe([this] { OnDialogCompletedCb(); });
    }
    return true;
}

void StoryProgression::OnDialogCompletedCb() {
    // The story dialog chains on while another dialog is queued.
    if (pendingEnd == nullptr || !pendingEnd->controller->NextDialogId().empty()) return;
    // Copied because the reset destroys the string. The pending end is cleared before EventEnded
    // notifies its listeners, so a listener that starts another story dialog can register a new
    // one.
    const std::string mainId = pendingEnd->mainEventId;
    pendingEnd.reset();
    EventEnded(mainId);
}

// Drops the pending end without ending the event: it stays in progress with its count, and a later
// start plays the next encounter.
void StoryProgression::ResetEndEventAction() {
    pendingEnd.reset();
}

// Takes the main event id. An idle event moves to the events in progress with count 1, and one in
// progress is counted once more. An unknown id changes no list, but listeners are still notified.
void StoryProgression::EventStarted(const std::string& _eventId) {
    int index = -1;
    switch (GetEventState(_eventId, index)) {
        case StoryEventInProgressState::Idle:
            if (index >= 0) {
                const auto at = idleEventsPool.begin() + index;
                // The item is copied before the erase, which invalidates `at`. The entry is stored
                // under the first event id, the key later lookups compare.
                inProgressEvents.push_back({*at, at->firstEventId, 1});
                idleEventsPool.erase(at);
            }
            break;
        case StoryEventInProgressState::InProgress:
            ++inProgressEvents[static_cast<std::size_t>(index)].encounterCount;
            break;
        case StoryEventInProgressState::Ended:
            Engine::PlatformLog::Assert("Trying to start an ended Story event wich should never happen: " +
                                        _eventId);
            break;
    }
    onStoryProgressionChanged.Raise();
}

void StoryProgression::EventEnded(const std::string& _eventId) {
    int index = -1;
    switch (GetEventState(_eventId, index)) {
        case StoryEventInProgressState::InProgress: {
            const auto at = inProgressEvents.begin() + index;
            // An entry whose item is unknown counts as not recurring.
            if (!at->storyEvent || !at->storyEvent->recurring) {
                if (at->storyEvent) inactiveEventPool.push_back(*at->storyEvent);
                inProgressEvents.erase(at);
                endedEventIds.push_back(_eventId);
            }
            break;
        }
        case StoryEventInProgressState::Idle:
            // An idle event is recorded as ended although it never started, and the assert reports
            // it; an unknown id is only reported.
            if (index >= 0) {
                endedEventIds.push_back(_eventId);
                idleEventsPool.erase(idleEventsPool.begin() + index);
            }
            Engine::PlatformLog::Assert("Trying to end a Story event not started wich should never happen: " +
                                        _eventId);
            break;
        case StoryEventInProgressState::Ended:
            Engine::PlatformLog::Assert(
                "Trying to end an already ended Story event wich should never happen: " + _eventId);
            break;
    }
    // Remembered on the run, so that GetFirstAvailableStoryEventId offers no second faction
    // opening.
    if (IsFactionStartEvent(_eventId)) {
        if (IStoryContext* context = StoryContext::Get()) context->SetHasSeenNewFactionEvent();
    }
    onStoryProgressionChanged.Raise();
}

// An id missing from the event database or already unlocked is refused. Missing tags are only
// reported, and the id is still added.
void StoryProgression::AddUnlockedQuestId(const std::string& _eventId) {
    const auto* event = GameConfig::GetDefinition<Events::EventDefinition>(DatabaseType::Events, _eventId);
    if (event == nullptr) {
        Engine::PlatformLog::Assert("Unlocked quest id should exist in event database: " + _eventId);
        return;
    }
    if (!event->HasTag(Tools::Tag("special=story")) || !event->HasTag(Tools::Tag("special=quest"))) {
        Engine::PlatformLog::Assert("story quest should have special=story and special=quest tags :" +
                                    _eventId);
    }
    if (Contains(unlockedStoryQuestEventIds, _eventId)) {
        Engine::PlatformLog::Assert("Trying to add a story quest already unlocked: " + _eventId);
        return;
    }
    unlockedStoryQuestEventIds.push_back(_eventId);
}

// Takes a quest straight from idle to ended, without a phase in progress, and removes its unlock
// so that it is not inserted again. Listeners of onStoryProgressionChanged are not notified.
void StoryProgression::MarkStoryQuestAsSeen(const std::string& _eventId) {
    int index = -1;
    if (GetEventState(_eventId, index) != StoryEventInProgressState::Idle || index < 0) {
        Engine::PlatformLog::Assert(
            "Shouldn't try to mark a quest as seen if it was not available and idle :" + _eventId);
        return;
    }
    endedEventIds.push_back(_eventId);
    idleEventsPool.erase(idleEventsPool.begin() + index);
    std::erase(unlockedStoryQuestEventIds, _eventId);
}

// Collects the chapter's items first and returns them to idle afterwards, so an item found in both
// lists comes back once. Entries without an item have no known chapter and stay. Unlocked quest
// ids are untouched, and no change is raised.
void StoryProgression::ResetEventForChapter(int _chapterNumber) {
    std::vector<StoryEventItem> taken;
    for (auto it = inactiveEventPool.begin(); it != inactiveEventPool.end();) {
        if (it->chapterNumber == _chapterNumber) {
            if (!ContainsItem(taken, *it)) taken.push_back(*it);
            it = inactiveEventPool.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = inProgressEvents.begin(); it != inProgressEvents.end();) {
        if (it->storyEvent && it->storyEvent->chapterNumber == _chapterNumber) {
            if (!ContainsItem(taken, *it->storyEvent)) taken.push_back(*it->storyEvent);
            it = inProgressEvents.erase(it);
        } else {
            ++it;
        }
    }
    for (const StoryEventItem& item : taken) {
        const auto ended = std::find(endedEventIds.begin(), endedEventIds.end(), item.firstEventId);
        // An obsolete item or one in progress has no ended id, so finding none is normal.
        if (ended != endedEventIds.end()) endedEventIds.erase(ended);
        // Returned items go to the end of the idle pool and thus rank behind those already there
        // until the next LoadStoryEvents restores the configured order.
        if (!ContainsItem(idleEventsPool, item)) idleEventsPool.push_back(item);
    }
}

// Saves only ids and encounter counts. The items and both pools are left out because loading
// rebuilds them from the configuration.
SerializableStoryEventData StoryProgression::ToSerialisableData() const {
    SerializableStoryEventData data;
    data.storyEventsEnded = endedEventIds;
    for (const StoryEventInProgress& entry : inProgressEvents) {
        data.storyEventsInProgress.push_back({entry.storyEventId, entry.encounterCount});
    }
    data.unlockedStoryQuestEventIds = unlockedStoryQuestEventIds;
    return data;
}

std::unique_ptr<StoryProgression> StoryProgression::CreateFromData(const SerializableStoryEventData& _data) {
    auto progression = std::make_unique<StoryProgression>();
    for (const SerializedStoryEventInProgress& saved : _data.storyEventsInProgress) {
        progression->inProgressEvents.push_back({std::nullopt, saved.eventId, saved.encounterCount});
    }
    progression->endedEventIds = _data.storyEventsEnded;
    progression->unlockedStoryQuestEventIds = _data.unlockedStoryQuestEventIds;
    // Must follow the three restored lists: it sorts items by their state, and on empty lists
    // every one would read as idle.
    progression->LoadConfiguration();
    return progression;
}

}  // namespace Velmora::PlayerStatus
