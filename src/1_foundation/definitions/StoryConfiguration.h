#pragma once

#include "1_foundation/definitions/StoryEventItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// The story of one play mode: its story events and the ids of its milestone events.
class StoryConfiguration {
public:
    const std::string& ZavozadStartEventId() const { return zavozadStartEventId; }
    const std::string& PhalanxStartEventId() const { return phalanxStartEventId; }
    const std::vector<StoryEventItem>& StoryEvents() const { return storyEvents; }
    const std::string& LastStoryPremiseEventId() const { return lastStoryPremiseEventId; }

    // The chapter of the first story event whose first event is `_eventId`; -1, reported, when none.
    int GetChapterNumberFromEventId(std::string_view _eventId) const;

    template <class V>
    void Visit(V& _v) {
        _v("zavozadStartEventId", zavozadStartEventId);
        _v("phalanxStartEventId", phalanxStartEventId);
        _v("storyEvents", storyEvents);
        _v("lastStoryPremiseEventId", lastStoryPremiseEventId);
    }

private:
    std::string zavozadStartEventId;
    std::string phalanxStartEventId;
    std::vector<StoryEventItem> storyEvents;
    std::string lastStoryPremiseEventId;
};

}  // namespace Velmora
