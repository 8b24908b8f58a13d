#pragma once

#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class Shop;
namespace Events {
class EventDefinition;
}
}  // namespace Velmora

namespace Velmora::Navigation {

class NavigationSystem;
class POI;

// What the sector map reads and changes of the profile, the run in progress and the player. The
// run state implements it and registers itself with NavigationContext while a run is in progress;
// without one every query answers as outside a run (no player, sector 1, chapter 1, factions off).
class INavigationContext {
public:
    virtual ~INavigationContext() = default;

    // Profile.
    virtual bool HasSaveState() const { return true; }
    virtual bool HasStoryProgression() const { return true; }
    virtual bool IsZavozadEnabled() const { return false; }
    virtual bool IsPhalanxEnabled() const { return false; }
    virtual bool ZavozadAddedToMapAtLeastOnce() const { return false; }
    virtual void SetZavozadAddedToMapAtLeastOnce() {}
    virtual bool PhalanxAddedToMapAtLeastOnce() const { return false; }
    virtual void SetPhalanxAddedToMapAtLeastOnce() {}
    virtual void UpdateSeenWithNewEvents(std::string_view /*_filter*/,
                                         Tools::SeededRandomizer& /*_randomizer*/) {}
    // Position of the event in the profile's seen list plus 1; INT_MAX when never seen or none.
    virtual int GetEventDistanceFromLastOccurence(const Events::EventDefinition* /*_definition*/) const {
        return INT_MAX;
    }
    // The profile's pick of the event seen longest ago: the first entry never seen, else the one
    // seen longest ago; none for a list without events. Without a profile nothing was ever seen:
    // the first entry.
    virtual const Events::EventDefinition* GetOldestEvent(
        std::span<const Events::EventDefinition* const> _definitions) const;
    virtual int AnomalyEventDoneCount() const { return INT_MAX; }
    virtual int GetUnlockedOfficerCount() const { return 1; }
    virtual bool HasDiedAtLeastOnce() const { return true; }
    virtual int ProfileChapterNumber() const { return 1; }
    virtual bool HasSeenStoryEventEmpireChapterFive() const { return true; }
    virtual bool IsInStoryPremises() const { return false; }
    virtual int EndedStoryEventsCount() const { return 0; }
    virtual std::vector<std::string> GetQuestIdsToInsert() const { return {}; }

    // Run.
    virtual bool HasRunState() const { return false; }
    virtual int SectorNumber() const { return 1; }
    virtual int ChapterNumber() const { return 1; }
    virtual bool IsLastSectorOfChapter() const { return false; }
    virtual bool IsOpeningSector() const { return SectorNumber() == 1; }
    virtual bool IsFirstSectorOfChapter() const { return SectorNumber() == 1; }
    virtual FactionName MainFaction() const { return FactionName::scrapper; }
    virtual std::vector<std::string>* QuestsInProgress() { return nullptr; }
    // The run's next shop: a pick with the "shop" filter avoiding the types seen last.
    virtual const Shop* GetNextShop(Tools::SeededRandomizer& _randomizer);
    virtual int EventCountSinceLastNegativeEvent() const { return 0; }
    virtual void SetEventCountSinceLastNegativeEvent(int /*_value*/) {}
    virtual int AnomalyEventCountSinceLastNegativeEvent() const { return 0; }
    virtual void SetAnomalyEventCountSinceLastNegativeEvent(int /*_value*/) {}
    virtual int ElligibleEventBeforeInvisibility() const { return 0; }
    virtual void SetElligibleEventBeforeInvisibility(int /*_value*/) {}
    virtual int AlertChangesRegistered() const { return 0; }
    // Applies the one-fuel cost of a jump (an outcome of context MoveBetweenSystem).
    virtual void ApplyMoveFuelCost() {}
    // The run is being continued from its save (reloading strategy ContinueGame).
    virtual bool IsContinuingGame() const { return false; }
    virtual void ScheduleSave() {}

    // Player.
    virtual bool HasPlayerState() const { return false; }
    virtual bool HasBattleship() const { return HasPlayerState(); }
    virtual NavigationSystem* CurrentSystem() const { return nullptr; }
    virtual POI* CurrentPOI() const { return nullptr; }
    virtual void ChangeCurrentSystem(NavigationSystem* /*_system*/) {}
    virtual void ChangeCurrentPOI(POI* /*_poi*/) {}
    virtual int Fuel() const { return 0; }
    virtual int LongRangeScannerLevel() const { return 0; }
    // Index of the last hull part whose life is above 0.001, -1 when none.
    virtual int LastNonBrokenHullPartIndex() const { return INT_MAX; }
    virtual bool BattleshipHasInvisibility() const { return false; }
    virtual bool ShouldForceSunRefuel(int& _baseFuel, int& _additionalFuel) const {
        _baseFuel = 0;
        _additionalFuel = 0;
        return false;
    }
    virtual int GenerateFuel(Tools::SeededRandomizer& /*_randomizer*/, int& _fuelGeneratedByUpgrade) {
        _fuelGeneratedByUpgrade = 0;
        return 0;
    }
};

}  // namespace Velmora::Navigation
