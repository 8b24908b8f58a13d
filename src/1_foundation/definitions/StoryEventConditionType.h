#pragma once

namespace Velmora {

// Where a story event may start.
enum class StoryEventConditionType : int {
    POINext = 0,
    POISun = 1,
    POIBeacon = 2,
    POIPlanet = 3,
    POIStation = 4,
    SystemFirst = 5,
    SystemLast = 6,
    POIAnyNonSun = 7,
    AwakeningSummary = 8,
    LockedOptionalStoryQuest = 9,
};

}  // namespace Velmora
