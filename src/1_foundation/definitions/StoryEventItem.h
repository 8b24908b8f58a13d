#pragma once

#include "1_foundation/definitions/StoryEventConditionType.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Velmora {

// One story event of the story configuration: the events it plays, where and when it happens,
// and what must have happened before. Authored as content.
struct StoryEventItem {
    std::string editorName;
    std::string firstEventId;
    std::vector<std::string> subsequentEventId;
    int chapterNumber = 1;
    int sectorNumber = 0;
    bool allowLaterChapter = false;
    bool forceStartOnStarmapInS2S3 = false;
    int sortingNumber = 0;
    int minSystemDistanceFromEntrance = 0;
    std::vector<std::string> prerequisiteEvents;
    StoryEventConditionType conditionType = StoryEventConditionType::POINext;
    bool recurring = false;
    bool disabled = false;

    int ChapterNumber() const { return chapterNumber; }
    int SectorNumber() const { return sectorNumber; }
    bool AllowLaterChapter() const { return allowLaterChapter; }
    bool ForceStartOnStarmapInS2S3() const { return forceStartOnStarmapInS2S3; }
    int SortingNumber() const { return sortingNumber; }
    int MinSystemDistanceFromEntrance() const { return minSystemDistanceFromEntrance; }
    const std::vector<std::string>& PrerequisiteEvents() const { return prerequisiteEvents; }
    const std::string& FirstEventDefinitionId() const { return firstEventId; }
    const std::vector<std::string>& SubSequentEventDefinitionId() const { return subsequentEventId; }
    StoryEventConditionType ConditionType() const { return conditionType; }
    bool IsRecurring() const { return recurring; }
    // A hint for the authors: the kinds of item that make sense as recurring.
    bool CanBeRecurring() const {
        return conditionType == StoryEventConditionType::SystemFirst ||
               conditionType == StoryEventConditionType::SystemLast ||
               (conditionType == StoryEventConditionType::AwakeningSummary && sectorNumber == 0);
    }
    // The event played at an encounter count: the first id for 0, else the subsequent id of that
    // rank (from 1), the last one repeating.
    const std::string& GetID(int _encounterCount) const {
        const int count = static_cast<int>(subsequentEventId.size());
        const int c = _encounterCount < count ? _encounterCount : count;
        return c <= 0 ? firstEventId : subsequentEventId[static_cast<std::size_t>(c - 1)];
    }
    bool HasID(const std::string& _id) const {
        if (_id == firstEventId) return true;
        for (const std::string& id : subsequentEventId) {
            if (id == _id) return true;
        }
        return false;
    }

    template <class V>
    void Visit(V& _v) {
        _v("editorName", editorName);
        _v("firstEventId", firstEventId);
        _v("subsequentEventId", subsequentEventId);
        _v("chapterNumber", chapterNumber);
        _v("sectorNumber", sectorNumber);
        _v("allowLaterChapter", allowLaterChapter);
        _v("forceStartOnStarmapInS2S3", forceStartOnStarmapInS2S3);
        _v("sortingNumber", sortingNumber);
        _v("minSystemDistanceFromEntrance", minSystemDistanceFromEntrance);
        _v("prerequisiteEvents", prerequisiteEvents);
        _v("conditionType", conditionType);
        _v("recurring", recurring);
        _v("disabled", disabled);
    }
};

}  // namespace Velmora
