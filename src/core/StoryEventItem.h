/*
 * Describes one authored story event as plain data with defaults. Visit passes every field with
 * its name to a visitor, so code that walks the fields needs no list of its own.
 */
#pragma once

#include "core/StoryEventConditionType.h"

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
    const std::string& FirstEventDefinitionId() const { return firstEventId; }

    // Fields go to the visitor by reference and the method is not const, so a visitor may fill
    // them in as well as read them. It must accept strings, numbers, flags, string lists and the
    // condition type. A new member stays unknown to visitors until it is added here, and changing
    // a string changes the name they see, whatever the member is called.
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
