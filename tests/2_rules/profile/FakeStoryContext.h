/*
 * Replaces the running game and its dialog screen when story code is tested. Tests write plain
 * fields, the context's getters return them, and story code reaches the context through the static
 * StoryContext holder. The dialog controller only notes which dialogs were started; a story event
 * goes on to its end when the test raises onCompleted.
 */
#pragma once

#include "2_rules/profile/IStoryContext.h"
#include "2_rules/profile/IStoryDialogController.h"

#include <map>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus::Testing {

// A run as the story sees it, set field by field; registers itself while it lives.
class FakeStoryContext : public IStoryContext {
public:
    // Registers a bare pointer, and the destructor's Reset names no particular context. With two
    // fakes alive, the first to die would clear the registration of the other, so keep one at a
    // time.
    FakeStoryContext() { StoryContext::Set(this); }
    ~FakeStoryContext() override { StoryContext::Reset(); }

    bool HasPlayerState() const override { return hasPlayerState; }
    bool IsPlayerInEntranceSystem() const override { return inEntrance; }
    bool IsPlayerInExitSystem() const override { return inExit; }
    bool IsCurrentPoiInitialised() const override { return poiInitialised; }
    Navigation::POICategory CurrentPoiCategory() const override { return poiCategory; }
    bool CurrentPoiHasQuestEvent() const override { return poiHasQuest; }
    bool CurrentPoiHasZavozadEvent() const override { return poiHasZavozad; }
    int EntranceDistanceFromPlayer() const override { return distance; }
    int ChapterNumber() const override { return chapter; }
    int SectorNumber() const override { return sector; }
    bool HasSeenNewFactionEvent() const override { return seenNewFaction; }
    // Writes the same field the getter reads, so the change shows at once; a test sets it back to
    // false to start over.
    void SetHasSeenNewFactionEvent() override { seenNewFaction = true; }
    void SetCurrentPoiEventIdAndSave(const std::string& _eventId) override { poiEvents.push_back(_eventId); }
    // Tests cut this suffix off a started dialog to get the event id back, so it must stay
    // "_dialog" in both places.
    std::string GetEventDialogLocalizerId(const std::string& _eventId) const override {
        return _eventId + "_dialog";
    }

    bool hasPlayerState = true;
    bool inEntrance = false;
    bool inExit = false;
    bool poiInitialised = true;
    Navigation::POICategory poiCategory = Navigation::POICategory::Planet;
    bool poiHasQuest = false;
    bool poiHasZavozad = false;
    int distance = 1;
    int chapter = 1;
    int sector = 1;
    bool seenNewFaction = false;
    std::vector<std::string> poiEvents;
};

// A dialog controller that records the dialogs started; tests complete them by hand.
class FakeDialogController : public IStoryDialogController {
public:
    const std::string& NextDialogId() const override { return nextDialogId; }
    void StartWithDialogId(const std::string& _dialogId) override { started.push_back(_dialogId); }
    // Handed out by reference, so story code subscribes to the very event the test raises.
    Engine::Event<>& OnDialogCompletedEvent() override { return onCompleted; }

    std::string nextDialogId;
    std::vector<std::string> started;
    Engine::Event<> onCompleted;
};

}  // namespace Velmora::PlayerStatus::Testing
