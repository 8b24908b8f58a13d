/*
 * Holds what a player can find at one stop of a star system and answers questions about it from
 * flags, optionals and plain pointers to definitions. Some queries combine two fields, so that
 * something finished stops being reported while its data stays stored. There are two ways in: the
 * public constructor generates the content, while CreateFromData rebuilds a point from a saved
 * record. Later changes go through the operations, and two engine events carry the point to
 * listeners interested in its threat or its expedition. Event filters are text assembled by static
 * functions, which receive the point's situation as arguments instead of reading an instance.
 */
#pragma once

#include "1_foundation/definitions/NavigationAlertLevel.h"
#include "1_foundation/definitions/POICategory.h"
#include "1_foundation/engine/Event.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/expedition/ExpeditionModel.h"
#include "2_rules/exploration/OmniForge.h"
#include "2_rules/navigation/EventType.h"
#include "2_rules/navigation/GenerationStatus.h"
#include "2_rules/navigation/POIMiddleGroundType.h"
#include "2_rules/navigation/PotentialThreatStatus.h"
#include "2_rules/save/SerializablePOI.h"

#include "1_foundation/definitions/FactionName.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class PrefabDefinition;
class Shop;
namespace Events {
class EventDefinition;
}
namespace Space {
class StellarObjectAmbianceDefinition;
}
}  // namespace Velmora

namespace Velmora::Navigation {

class NavigationSystem;

// A place inside a star system (its sun, a planet, a station or a beacon) with what the player
// meets there: an event, a potential threat, a shop, an omni-forge, an expedition, the fuel of a
// sun, the marks of the two story factions, and the scenery the stellar scene draws. Its system
// owns it (the player's position observes it weakly); every draw comes from its own randomizer.
class POI : public std::enable_shared_from_this<POI> {
public:
    static constexpr std::string_view FOREGROUND_BATTLESHIP_PREFIX = "foreground-battleship-";
    static constexpr int EVENT_DIST_MIN = 70;
    static constexpr int EVENT_PICK_COUNT = 15;

    // A new point of interest, fully generated when the constructor ends; a null name is generated.
    POI(POICategory _category, NavigationSystem* _parentSystem, Tools::SeededRandomizer _randomizer,
        const std::string* _name, bool _withExpedition);
    // Virtual because the class has overridable operations: a derived point deleted through a POI
    // pointer must run its own destructor first.
    virtual ~POI() = default;
    // A copy would share the same shop object and duplicate the place's identity, so a point is
    // handed around by pointer or reference only.
    POI(const POI&) = delete;
    POI& operator=(const POI&) = delete;

    // --- Queries
    // The name as it was made and is saved.
    const std::string& Name() const { return name; }
    // Replaces only the stored text. The argument is taken by value and moved, so a caller passing
    // a temporary pays for no extra copy.
    void SetName(std::string _name) { name = std::move(_name); }
    // The name in the language in use (a generated station's or beacon's, made in another, said
    // again), else as it was made.
    std::string NameInLanguage() const;
    // NameInLanguage once its system is known (the entry and exit always are), else "unknown".
    std::string VisibleName() const;
    std::optional<std::string> ImperialName() const;
    // The id outlives the event: once eventWasDone is true this returns false, yet EventId still
    // returns the stored id. Code that asks whether something is left to play must use this query,
    // not the presence of an id.
    bool HasEvent() const { return !eventWasDone && eventId.has_value(); }
    const std::optional<std::string>& EventId() const { return eventId; }
    Navigation::EventType GetEventType() const { return eventType; }
    bool EventWasDone() const { return eventWasDone; }
    const Events::EventDefinition* EventDefinition() const;
    bool HasQuest() const;
    // Two flags are kept so that a beaten threat can be told from one that never existed. Present
    // and not overcome gives true; present and overcome gives false, as does absent.
    bool HasPotentialThreat() const { return threatIsPresent && !threatWasOvercome; }
    PotentialThreatStatus ThreatStatus() const;
    NavigationAlertLevel AlertLevel() const;
    bool HasForge() const { return forge.has_value(); }
    // The pointer leads into the optional's own storage, so it is null without a forge and stops
    // being valid when the forge is reset or the point is destroyed. Callers must not delete it.
    const Exploration::OmniForge* Forge() const { return forge ? &*forge : nullptr; }
    Exploration::OmniForge* Forge() { return forge ? &*forge : nullptr; }
    bool CanGenerateFuel() const;
    // Zero counts as generated, since only a negative amount means that generation has not
    // happened yet. A sun that yielded 0 fuel therefore answers true, while the starting value of
    // -1 answers false.
    bool HasGeneratedFuel() const { return generatedFuel >= 0; }
    bool HasVisibleThreat() const;
    bool HasVisibleExpedition() const;
    bool HasVisibleShop() const;
    bool HasVisibleForge() const;
    bool HasVisibleZavozadEvent() const;
    // Reports the flag alone. It can be true while no shop object exists yet, because the object
    // is made on the first call to GetShop.
    bool HasShopFlag() const { return hasShop; }
    bool ForgeIsVisible() const { return forgeIsVisible; }
    bool ForceZavozadVisibility() const { return forceZavozadVisibility; }
    void SetForceZavozadVisibility(bool _value) { forceZavozadVisibility = _value; }

    POICategory Category() const { return category; }
    GenerationStatus GetGenerationStatus() const { return generationStatus; }
    const Expedition::ExpeditionModel* Expedition() const { return expedition ? &*expedition : nullptr; }
    // The expedition screen plays the point's expedition: safe stops, simplification, lent skills.
    Expedition::ExpeditionModel* Expedition() { return expedition ? &*expedition : nullptr; }
    bool ExpeditionIsDone() const { return expeditionIsDone; }
    // Reads a flag kept separately from the optional model, so a true result is no promise that
    // Expedition returns a pointer. Check that pointer before using it.
    bool HasExpedition() const { return hasExpedition; }
    int GeneratedFuel() const { return generatedFuel; }
    int FuelGeneratedByUpgrade() const { return fuelGeneratedByUpgrade; }
    bool FightDidOccurHere() const { return fightDidOccurHere; }
    const PrefabDefinition* MiddleObjectPrefabDef() const { return middleObjectPrefabDef; }
    const PrefabDefinition* MiddleObjectPrefabDef2() const { return middleObjectPrefabDef2; }
    const PrefabDefinition* ForegroundItemPrefabDef() const { return foregroundItemPrefabDef; }
    bool ForegroundBattleshipIsDamaged() const { return foregroundBattleshipIsDamaged; }
    bool ForegroundItemIsBattleship() const;
    bool HasZavozadEvent() const { return hasZavozadEvent; }
    void SetHasZavozadEvent(bool _value);
    bool HasPhalanxEvent() const { return hasPhalanxEvent; }
    void SetHasPhalanxEvent(bool _value);
    const Space::StellarObjectAmbianceDefinition* StellarObjectAmbianceDefinition() const {
        return stellarAmbiance;
    }
    void SetStellarObjectAmbianceDefinition(const Space::StellarObjectAmbianceDefinition* _ambiance) {
        stellarAmbiance = _ambiance;
    }
    // Hands out the generator itself, not a copy. Drawing from it here changes what the point's
    // later draws give, so an added or removed draw shifts the results that follow for the same
    // seed.
    Tools::SeededRandomizer& Randomizer() { return randomizer; }
    const Tools::SeededRandomizer& Randomizer() const { return randomizer; }
    // Offered as const only, unlike the main generator. A caller that needs to draw has to take a
    // copy, which leaves the stored state untouched.
    const Tools::SeededRandomizer& ForegroundRandomizer() const { return foregroundRandomizer; }
    NavigationSystem* ParentSystem() const { return parentSystem; }
    int IndexInSystem() const { return indexInSystem; }
    // The point's shop, made first when the shop flag is set; none without one.
    Shop* GetShop();
    // The same, shared with a screen that shows it.
    std::shared_ptr<Shop> GetSharedShop() {
        // Called for its effect, with the result ignored: it fills the shop member when the flag
        // asks for one. Returning the member without this call could give an empty pointer for a
        // shop that is merely not made yet.
        GetShop();
        return shop;
    }

    // --- Operations
    virtual void GeneratePOIContent();
    void ResetCategorySpecifics(POICategory _category);
    void GenerateShopOnPOIIfNeeded(const std::string* _shopId);
    void GenerateShopContentOnPOIIfNeeded();
    int GenerateFuel();
    void SetPotentialThreat(bool _hasPotentialThreat);
    void MarkThreatAsOvercome();
    void MarkExpeditionAsDone();
    void FightOccured();
    // Overridable reaction to the system's alert level; the subscription member below shares the
    // point's lifetime.
    virtual void OnAlertLevelChanged(NavigationSystem* _system);
    void NewTurn();
    // Takes the id and its definition side by side, since the point stores both. An empty optional
    // stands for no event, which is also what HasEvent tests.
    void SetEventId(const std::optional<std::string>& _eventId,
                    const Events::EventDefinition* _eventDefinition);
    void ForceFolderAmbiance();
    POIMiddleGroundType GetMiddleGroundType() const;
    POIMiddleGroundType GetMiddleGroundType2() const;

    // --- Events (picking and closing)
    void RefreshEvent(bool _forceBossForTest);
    void EventProcessed();

    // Static, so it reads nothing from a point: forge, category and faction marks all arrive as
    // arguments. The randomizer comes by reference, so any draw made here advances the caller's
    // generator.
    static std::string BuildEventFilter(EventType _eventType, POICategory _category,
                                        bool _excludeNoInteraction, bool _hasForge, bool _lastSector,
                                        FactionName _mainFaction, bool _noEmpire, bool _noZavozad,
                                        bool _noPhalanx, bool _shouldAddPlayerStatusConstraints,
                                        Tools::SeededRandomizer& _randomizer, bool _isZavozadEvent,
                                        bool _isPhalanxEvent);
    // This helper and the next three return nothing and extend the caller's string in place, so
    // the text must already hold whatever the new constraints are to be joined to.
    static void AddPOIConstraintsToEventFilter(std::string& _filterToComplete, POICategory _category,
                                               bool _hasForge, bool _excludeNoInteraction);
    static void AddQuestConstraintsToEventFilter(std::string& _filterToComplete, bool _lastSector);
    static void AddPlayerConstraintsToEventFilter(std::string& _filterToComplete, EventType _eventType);
    static void AddFactionConstraintsToEventFilter(std::string& _filterToComplete, FactionName _mainFaction,
                                                   bool _noEmpire, bool _noZavozad, bool _noPhalanx,
                                                   EventType _eventType,
                                                   Tools::SeededRandomizer& _randomizer);
    static std::string BuildFactionFilterDistribution(FactionName _mainFaction, bool _noEmpire,
                                                      bool _noZavozad, bool _noPhalanx, EventType _eventType,
                                                      Tools::SeededRandomizer& _randomizer);
    static std::string BuildFallbackFilter(EventType _eventType, bool _excludeEmpireEvent, bool _noZavozad,
                                           bool _noPhalanx, FactionName _mainFaction,
                                           Tools::SeededRandomizer& _randomizer);

    // --- Save
    Serialization::Navigation::SerializablePOI ToSerializableData() const;
    // The restored point, or none with `_error` set when the record is unusable. When the parent
    // system's ambiance stands in for one the content no longer has (`_ambianceSubstituted`), the
    // saved ambiance index named an entry of the lost ambiance: one past the substitute's lists is
    // clamped to its last entry with a report instead of failing the point.
    static std::shared_ptr<POI> CreateFromData(
        const Serialization::Navigation::SerializablePOI& _serializedPOI, NavigationSystem* _parentSystem,
        int _indexInSystem, bool _battleshipHasVanguard, std::string& _error,
        bool _ambianceSubstituted = false);

    std::string ToString() const;

    // Listeners receive a raw pointer, which keeps nothing alive. One that wants to hold on to the
    // point should take shared ownership through shared_from_this.
    Engine::Event<POI*> OnThreatChange;
    Engine::Event<POI*> OnHasExpeditionChanged;

    bool visited = false;
    bool lockedForTuto = false;
    bool eventInProgress = false;
    // Empty means that no amount is forced, which differs from a forced amount of 0.
    std::optional<int> forcedFuelToGenerate;

private:
    // Leaves the remaining fields at the defaults written below, giving a blank point to fill in.
    // Being private, it is out of reach of std::make_shared; members and friends have to use new
    // and wrap the result. As with any constructor, shared_from_this does not work until a
    // shared_ptr owns the object.
    explicit POI(NavigationSystem* _parentSystem);

    void SubscribeToSystem(NavigationSystem* _system);
    void RefreshPOIAmbiance();
    void RefreshMiddleObjectPrefab();
    void RefreshForegroundPrefab();
    const Events::EventDefinition* SceneryEvent() const;
    POIMiddleGroundType MiddleGroundTypeOf(const PrefabDefinition* _prefab) const;

    void AddEventFromType(EventType _type, bool _shouldAddPlayerStatusConstraints);
    // Both the list and the filter are passed by non-const reference, so the caller's variables
    // may differ after the call. Pass working copies if the originals are still needed.
    const Events::EventDefinition* PickBestEvent(
        std::vector<const Events::EventDefinition*>& _eventListToFill, std::string& _filterToUse,
        EventType _type, bool _shouldAddPlayerStatusConstraints);
    bool FillWithEvents(std::vector<const Events::EventDefinition*>& _eventListToFill,
                        std::string& _filterToUse, EventType _eventType,
                        bool _shouldAddPlayerStatusConstraints);
    const Events::EventDefinition* GetFallbackEvent(const std::string& _originalFilter,
                                                    bool _excludeEmpireEvent, bool _noZavozad,
                                                    bool _noPhalanx, Tools::SeededRandomizer& _randomizer);
    // Gives two results: the filter text as the return value, and whether the fight is forced
    // through the reference argument.
    static std::string BuildAnomalyFilter(Tools::SeededRandomizer& _randomizer, bool& _isForcedFight);
    // The base filter is taken by value, so completing it here leaves the caller's string as it
    // was.
    static std::string BuildEventFilterFromBase(std::string _baseFilter, POICategory _category,
                                                bool _excludeNoInteraction, bool _hasForge, bool _lastSector,
                                                FactionName _mainFaction, bool _noEmpire, bool _noZavozad,
                                                bool _noPhalanx, EventType _eventType,
                                                Tools::SeededRandomizer& _randomizer, bool _hasZavozadEvent,
                                                bool _hasPhalanxEvent,
                                                bool _shouldAddPlayerStatusConstraints);

    std::string name;
    // Zero is only a starting seed, needed because the private constructor supplies none of its
    // own.
    Tools::SeededRandomizer randomizer{0};
    Tools::SeededRandomizer foregroundRandomizer{0};
    NavigationSystem* parentSystem = nullptr;
    Engine::Subscription alertSubscription;
    int indexInSystem = 0;
    POICategory category = POICategory::Sun;
    GenerationStatus generationStatus = GenerationStatus::PartiallyGenerated;
    std::optional<std::string> eventId;
    // Mutable so that const queries can store the definition pointer. It accompanies eventId, and
    // code that changes one directly has to keep the other in step.
    mutable const Events::EventDefinition* eventDefinition = nullptr;
    EventType eventType = EventType::None;
    bool eventWasDone = false;
    bool threatIsPresent = false;
    bool threatWasOvercome = false;
    bool hasShop = false;
    // Shop is only forward-declared in this header, which a shared_ptr member allows. The optional
    // members below store their value inside the point and need the full type, hence the includes
    // for the forge and expedition.
    std::shared_ptr<Shop> shop;
    std::optional<Exploration::OmniForge> forge;
    bool forgeIsVisible = false;
    bool hasExpedition = false;
    std::optional<Expedition::ExpeditionModel> expedition;
    bool expeditionIsDone = false;
    bool hasZavozadEvent = false;
    bool forceZavozadVisibility = false;
    bool hasPhalanxEvent = false;
    // -1 marks fuel not yet generated, the value HasGeneratedFuel tests for. Resetting this to 0
    // instead would make the point look already harvested.
    int generatedFuel = -1;
    int fuelGeneratedByUpgrade = 0;
    bool fightDidOccurHere = false;
    // This pointer and the three prefab pointers below do not own their targets: destroying the
    // point leaves the definitions alone, and they must outlive it. Null means that nothing is
    // chosen.
    const Space::StellarObjectAmbianceDefinition* stellarAmbiance = nullptr;
    const PrefabDefinition* middleObjectPrefabDef = nullptr;
    const PrefabDefinition* middleObjectPrefabDef2 = nullptr;
    const PrefabDefinition* foregroundItemPrefabDef = nullptr;
    bool foregroundBattleshipIsDamaged = false;

    // These two classes can write private fields such as indexInSystem, which has no public
    // setter. A new rule about a field therefore has to be checked in them too.
    friend class NavigationSystem;
    friend class NavigationGraph;
};

}  // namespace Velmora::Navigation
