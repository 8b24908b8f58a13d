#pragma once

#include "1_foundation/definitions/StoryEventItem.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "2_rules/profile/IStoryDialogController.h"
#include "2_rules/save/SerializableStoryEventData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::PlayerStatus {

class IStoryContext;

enum class StoryEventInProgressState { Idle = 0, InProgress = 1, Ended = 2 };

// The profile's memory of the story: which story events have not started (idle), which have
// started and wait for their end (in progress), which have ended, and which optional story quests
// are unlocked. It picks the story event due where the player stands, starts its dialog and
// records its start and end. The items come from the configuration's story list; only the ids and
// encounter counts are saved, the pools are rebuilt from the configuration.
class StoryProgression {
public:
    static constexpr int DEFAULT_CHAPTER_NUMBER = 1;
    static constexpr std::string_view STORY_EVENT_EMPIRE_CHAPTER_FIVE_ID =
        "chapter-five-empire-forced-fight-1_event";

    // A started item: the item (none until the configuration is loaded, and when no configured
    // item has the id), its main id and the number of starts so far.
    struct StoryEventInProgress {
        std::optional<StoryEventItem> storyEvent;
        std::string storyEventId;
        int encounterCount = 0;
    };

    StoryProgression() = default;
    StoryProgression(const StoryProgression&) = delete;
    StoryProgression& operator=(const StoryProgression&) = delete;

    // The profile's highest chapter, read by items allowed in later chapters (1 when unset).
    void SetProfileChapterProvider(std::function<int()> _provider) { profileChapter = std::move(_provider); }

    const std::vector<std::string>& EndedEventIds() const { return endedEventIds; }
    const std::vector<StoryEventInProgress>& InProgressEvents() const { return inProgressEvents; }
    const std::vector<std::string>& UnlockedStoryQuestEventIds() const { return unlockedStoryQuestEventIds; }
    const std::vector<StoryEventItem>& IdleEventsPool() const { return idleEventsPool; }
    const std::vector<StoryEventItem>& InactiveEventPool() const { return inactiveEventPool; }
    int EndedEventsCount() const { return static_cast<int>(endedEventIds.size()); }

    // Ended with its place in the ended list; else in progress with its entry's place; else idle
    // with the place of the idle item that has the id, or -1 when no pool holds it.
    StoryEventInProgressState GetEventState(std::string_view _eventId, int& _index) const;
    StoryEventInProgressState GetEventState(std::string_view _eventId) const;
    bool IstoryEventInState(std::string_view _eventId, StoryEventInProgressState _state) const;
    bool HasSeenStoryEventEmpireChapterFive() const;
    bool HasSeenZavozadStart() const;
    bool HasSeenPhalanxStart() const;
    // The opening of the story: a run in sector 1 of chapter 1 before the last premise has ended.
    bool IsInStoryPremises() const;
    // Items of a chapter (-1: every chapter), each once: inactive, then idle, then in progress.
    std::vector<StoryEventItem> GetAllStoryEventItems(int _chapterNumber) const;
    bool IsChapterStoryReset(int _chapterNumber) const;
    std::string GetStoryRecapEventId(int _chapterNumber) const;
    std::string GetStoryRecapDialogIdLocalizer(int _chapterNumber) const;
    // Whether the item may start where the player stands now.
    bool IsAvailable(const StoryEventItem& _item) const;
    // The event due where the player stands and its item's main id; nothing when none is.
    std::optional<std::string> GetFirstAvailableStoryEventId(std::string& _mainStoryEventId) const;
    bool HasAvailableStoryEventId() const;
    bool HasStoryDialogWaiting() const { return HasAvailableStoryEventId(); }
    bool IsQuestAvailableForCurrentRun(std::string_view _eventId) const;
    std::vector<std::string> GetQuestIdsToInsert() const;
    // True when an item already inactive needs this item's main id: a later step has ended.
    bool IsObsolete(const StoryEventItem& _item) const;

    void LoadConfiguration();
    void LoadStoryEvents(const std::vector<StoryEventItem>& _items);
    bool TryPrepareStoryDialog();
    void SetEventIdToCurrentPoiIfNeeded(const std::optional<std::string>& _eventId);
    bool TryStartingStoryDialog(IStoryDialogController& _dialogController);
    void EventStarted(const std::string& _eventId);
    void EventEnded(const std::string& _eventId);
    // Disarms the pending end-of-dialog hook (every run's end does it).
    void ResetEndEventAction();
    bool HasPendingEndEventAction() const { return pendingEnd != nullptr; }
    void AddUnlockedQuestId(const std::string& _eventId);
    void MarkStoryQuestAsSeen(const std::string& _eventId);
    void ResetEventForChapter(int _chapterNumber);

    Engine::Event<>& OnStoryProgressionChanged() { return onStoryProgressionChanged; }

    SerializableStoryEventData ToSerialisableData() const;
    // In-progress entries from the saved ids and counts, the two id lists copied, then the
    // configuration loaded.
    static std::unique_ptr<StoryProgression> CreateFromData(const SerializableStoryEventData& _data);

private:
    // The hook that records a story dialog's end once its last chained dialog completes.
    struct PendingEnd {
        IStoryDialogController* controller = nullptr;
        std::string mainEventId;
        Engine::Subscription subscription;
    };

    bool IsEnded(std::string_view _eventId) const;
    int ProfileChapterNumber() const;
    void OnDialogCompletedCb();
    static bool IsFactionStartEvent(std::string_view _eventId);

    std::vector<std::string> endedEventIds;
    std::vector<StoryEventInProgress> inProgressEvents;
    std::vector<std::string> unlockedStoryQuestEventIds;
    std::vector<StoryEventItem> idleEventsPool;
    std::vector<StoryEventItem> inactiveEventPool;
    std::unique_ptr<PendingEnd> pendingEnd;
    std::function<int()> profileChapter;
    Engine::Event<> onStoryProgressionChanged;
};

}  // namespace Velmora::PlayerStatus
