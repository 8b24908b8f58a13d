#pragma once

#include "1_foundation/definitions/POICategory.h"

#include <string>

namespace Velmora::PlayerStatus {

// What the story progression needs of the run in progress: where the player stands, the run's
// chapter and sector, its faction-opening flag, and the point of interest it gives story events
// to. The run state implements it and registers it with StoryContext while a run is in progress.
class IStoryContext {
public:
    virtual ~IStoryContext() = default;

    virtual bool HasPlayerState() const = 0;
    virtual bool IsPlayerInEntranceSystem() const = 0;
    virtual bool IsPlayerInExitSystem() const = 0;
    // Whether the player's current point of interest is set up (its category and event known).
    virtual bool IsCurrentPoiInitialised() const = 0;
    virtual Navigation::POICategory CurrentPoiCategory() const = 0;
    virtual bool CurrentPoiHasQuestEvent() const = 0;
    virtual bool CurrentPoiHasZavozadEvent() const = 0;
    // Jumps between the player's system and the sector's entrance system.
    virtual int EntranceDistanceFromPlayer() const = 0;
    virtual int ChapterNumber() const = 0;
    virtual int SectorNumber() const = 0;
    virtual bool HasSeenNewFactionEvent() const = 0;
    virtual void SetHasSeenNewFactionEvent() = 0;
    // Gives the event to the current point of interest, then saves at once.
    virtual void SetCurrentPoiEventIdAndSave(const std::string& _eventId) = 0;
    // The localiser id of the event definition's dialog; empty when the event or its dialog is missing.
    virtual std::string GetEventDialogLocalizerId(const std::string& _eventId) const = 0;
};

// The registered story context of the run in progress, or null between runs. The registrant
// must outlive its registration.
class StoryContext {
public:
    static IStoryContext* Get() { return Slot(); }
    static void Set(IStoryContext* _context) { Slot() = _context; }
    static void Reset() { Set(nullptr); }

private:
    static IStoryContext*& Slot() {
        static IStoryContext* context = nullptr;
        return context;
    }
};

}  // namespace Velmora::PlayerStatus
