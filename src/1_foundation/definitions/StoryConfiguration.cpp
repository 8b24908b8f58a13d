/*
 * Finds a chapter by scanning the story events in order; subsequent event ids are not searched,
 * and disabled items match too.
 */
#include "1_foundation/definitions/StoryConfiguration.h"

#include "1_foundation/engine/PlatformLog.h"

namespace Velmora {

int StoryConfiguration::GetChapterNumberFromEventId(std::string_view _eventId) const {
    for (const StoryEventItem& item : storyEvents) {
        if (item.FirstEventDefinitionId() == _eventId) return item.ChapterNumber();
    }
    Engine::PlatformLog::Assert("No story Event was found with id " + std::string(_eventId));
    return -1;
}

}  // namespace Velmora
