#pragma once

#include <string>
#include <vector>

namespace Velmora::PlayerStatus {

// The saved form of one started story event.
struct SerializedStoryEventInProgress {
    std::string eventId;
    int encounterCount = 0;

    template <class V>
    void Visit(V& _v) {
        _v("eventId", eventId);
        _v("encounterCount", encounterCount);
    }
};

// The saved form of the story progression. A list absent from a save reads as empty.
struct SerializableStoryEventData {
    std::vector<std::string> storyEventsEnded;
    std::vector<SerializedStoryEventInProgress> storyEventsInProgress;
    std::vector<std::string> unlockedStoryQuestEventIds;

    template <class V>
    void Visit(V& _v) {
        _v("storyEventsEnded", storyEventsEnded);
        _v("storyEventsInProgress", storyEventsInProgress);
        _v("unlockedStoryQuestEventIds", unlockedStoryQuestEventIds);
    }
};

}  // namespace Velmora::PlayerStatus
