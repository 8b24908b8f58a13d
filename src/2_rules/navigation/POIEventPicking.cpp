// Event picking of points of interest: the filter texts, the weighted batches and the pacing
// counters updated once an event has been played.

#include "2_rules/navigation/POI.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventsConfiguration.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TaggableItems.h"
#include "2_rules/navigation/NavigationContext.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POICategoryExtensions.h"

#include <algorithm>
#include <array>
#include <climits>

namespace Velmora::Navigation {

namespace {

// The faction's text form; empty for a value outside the enumeration.
std::string FactionText(FactionName _faction) {
    const int index = static_cast<int>(_faction);
    const bool known =
        index >= 0 && index < static_cast<int>(FactionNameExtensions::allFactionsNameStr.size());
    return known ? FactionNameExtensions::ToString(_faction) : std::string();
}

// Gives a usable reference even before a configuration is loaded: the static default-built object
// stands in and lives until the program ends, so callers need no null test.
const EventsConfiguration& EventsTuning() {
    static const EventsConfiguration defaults;
    const Configuration* configuration = GameConfig::Configuration();
    return configuration != nullptr ? configuration->EventsConfiguration() : defaults;
}

// Null while the definitions are not there; the callers test for it before they look anything up.
const Events::EventDatabase* EventsDatabase() {
    const Definitions* definitions = GameConfig::Definitions();
    return definitions == nullptr ? nullptr : definitions->Events();
}

// Draw weight of a faction that is not the main one, used by BuildFactionFilterDistribution. A
// value outside the listed factions weighs 0. A new faction needs a case here as well as a wider
// weight table there.
float NotMainWeight(FactionName _faction) {
    const EventsConfiguration& tuning = EventsTuning();
    switch (_faction) {
        case FactionName::church:
            return tuning.NotMainChurch();
        case FactionName::houseas:
            return tuning.NotMainHouseAS();
        case FactionName::housekb:
            return tuning.NotMainHouseKB();
        case FactionName::pirate:
            return tuning.NotMainPirate();
        case FactionName::scrapper:
            return tuning.NotMainScrapper();
        case FactionName::empire:
            return tuning.NotMainEmpire();
        case FactionName::pragmah:
            return tuning.NotMainZavozad();
        case FactionName::phalanx:
            return tuning.NotMainPhalanx();
    }
    return 0.0f;
}

std::string EventTypeText(EventType _type) {
    return std::to_string(static_cast<int>(_type));
}

}  // namespace

// Chooses the event type from the state of the parent system and has AddEventFromType find the
// event. It can be called repeatedly: once an event is set or has been played, it returns without
// drawing again.
void POI::RefreshEvent(bool _forceBossForTest) {
    if (eventWasDone || eventId.has_value()) return;
    // Comes before the test of the parent system, so the forced boss works on a point that belongs
    // to no system.
    if (_forceBossForTest) {
        AddEventFromType(EventType::Boss, false);
        return;
    }
    if (parentSystem == nullptr) return;
    switch (parentSystem->Type()) {
        // The alert level outranks the local threat: a point with a threat in a hostile system
        // draws a Hostile event, not a PotentialThreat one. The threat counts just when the system
        // is neither hostile nor suspicious.
        case SystemType::Normal: {
            EventType type = EventType::Normal;
            if (parentSystem->AlertLevel() == NavigationAlertLevel::Hostile)
                type = EventType::Hostile;
            else if (parentSystem->AlertLevel() == NavigationAlertLevel::Suspicious)
                type = EventType::Suspicious;
            else if (threatIsPresent)
                type = EventType::PotentialThreat;
            AddEventFromType(type, true);
            break;
        }
        // Boss events pass false, which leaves out the clauses about hull state, earlier deaths
        // and minimum chapter.
        case SystemType::Exit:
            AddEventFromType(EventType::Boss, false);
            break;
        // An entry system gets no event from here, so eventId stays unset.
        case SystemType::Enter:
            break;
    }
}

// Finds one event of the given type and stores its id. Two scripted cases for PotentialThreat come
// first and use no random draw; everything else goes through up to two weighted batches. If
// nothing is found, the earlier event type is put back and the id is left alone.
void POI::AddEventFromType(EventType _type, bool _shouldAddPlayerStatusConstraints) {
    fightDidOccurHere = false;
    eventWasDone = false;
    // The member has to change before the search, because GetFallbackEvent reads eventType rather
    // than a parameter. The old value is kept for the case where no event turns up.
    const EventType previousType = eventType;
    eventType = _type;
    INavigationContext& context = NavigationContext::Get();
    const EventsConfiguration& tuning = EventsTuning();
    const Events::EventDatabase* database = EventsDatabase();
    const Events::EventDefinition* picked = nullptr;
    bool drawn = false;
    const int doneCount = context.AnomalyEventDoneCount();
    // The first anomalies follow a fixed list, indexed by how many have been done: with three ids,
    // counts 0, 1 and 2 take them in turn and count 3 goes on to the next cases. The test for a
    // negative count protects the cast to an unsigned index. Confined mode skips the list.
    if (_type == EventType::PotentialThreat && !GameConfig::GameInConfinedMode() && doneCount >= 0 &&
        doneCount < static_cast<int>(tuning.FirstAnomalies().size())) {
        const std::string& id = tuning.FirstAnomalies()[static_cast<std::size_t>(doneCount)];
        // A scripted id that yields no definition does not lead to a random draw: drawn stays
        // false and the search ends in the failure branch below.
        picked = database != nullptr ? database->Item(id) : nullptr;
    } else if (_type == EventType::PotentialThreat && context.SectorNumber() == 3 &&
               context.GetUnlockedOfficerCount() == 0) {
        // In sector 3 a player without any unlocked officer gets the event named in the tuning,
        // again without a draw.
        picked = database != nullptr ? database->Item(tuning.ForcedCryopod()) : nullptr;
    } else {
        drawn = true;
    }
    if (drawn) {
        const auto list = Tools::PoolList<const Events::EventDefinition*>::Reserve();
        std::string filter;
        // The first batch is accepted when its best event was last met at least EVENT_DIST_MIN
        // ago. Otherwise a second batch is drawn and the two results are compared.
        const Events::EventDefinition* first =
            PickBestEvent(*list, filter, _type, _shouldAddPlayerStatusConstraints);
        const int d1 = first != nullptr ? context.GetEventDistanceFromLastOccurence(first) : -1;
        if (first != nullptr && d1 >= EVENT_DIST_MIN) {
            picked = first;
        } else {
            // The list is not emptied between the two calls and FillWithEvents appends, so this
            // pick ranges over both batches. The filter text is rebuilt, and for an anomaly that
            // means new draws for its kind and faction.
            const Events::EventDefinition* second =
                PickBestEvent(*list, filter, _type, _shouldAddPlayerStatusConstraints);
            const int d2 = second != nullptr ? context.GetEventDistanceFromLastOccurence(second) : -1;
            // The second event must be strictly further away to win. If d1 is 2 and d2 is 5 the
            // second is taken; if both are 2 the first stays. A missing event counts as -1.
            picked = d2 > d1 ? second : first;
        }
        // Just the list goes back to the pool. The definitions it pointed to belong to the event
        // database, so picked stays usable.
        Tools::PoolList<const Events::EventDefinition*>::Free(list);
    }
    if (picked != nullptr) {
        SetEventId(picked->Id(), picked);
        eventType = _type;
    } else {
        // Undoes the early change of eventType, so a failed search leaves the point with the type
        // it had before.
        eventType = previousType;
        Engine::PlatformLog::Assert("Unable to find any events !");
    }
}

// Draws a batch and lets the navigation context choose the oldest event in it. The batch may hold
// null entries next to real ones; null is returned when the newly drawn batch has no real event at
// all.
const Events::EventDefinition* POI::PickBestEvent(
    std::vector<const Events::EventDefinition*>& _eventListToFill, std::string& _filterToUse, EventType _type,
    bool _shouldAddPlayerStatusConstraints) {
    if (!FillWithEvents(_eventListToFill, _filterToUse, _type, _shouldAddPlayerStatusConstraints))
        return nullptr;
    return NavigationContext::Get().GetOldestEvent(_eventListToFill);
}

// Builds the filter, turns it into one weight per database entry and appends EVENT_PICK_COUNT
// weighted picks to the list. The result is true as soon as one of them is a real event. The
// caller also gets the filter text back through _filterToUse.
bool POI::FillWithEvents(std::vector<const Events::EventDefinition*>& _eventListToFill,
                         std::string& _filterToUse, EventType _eventType,
                         bool _shouldAddPlayerStatusConstraints) {
    INavigationContext& context = NavigationContext::Get();
    // Outside a run there is no current chapter, so the chapter of the profile is used.
    const int chapter = context.HasRunState() ? context.ChapterNumber() : context.ProfileChapterNumber();
    // Empire events are held back in chapter 5 until the chapter's Empire story event has been
    // seen; in other chapters this flag is false.
    const bool noEmpire = chapter == 5 && !context.HasSeenStoryEventEmpireChapterFive();
    const bool noZavozad = !context.IsZavozadEnabled();
    const bool noPhalanx = !context.IsPhalanxEnabled();
    // A point with a shop, an expedition or a forge must not get an event tagged no-interaction.
    const bool excludeNoInteraction = hasShop || hasExpedition || forge.has_value();
    const bool lastSector = context.IsLastSectorOfChapter();
    // For an anomaly this call already draws from the randomizer, first for the kind and then,
    // where needed, for the faction. The batch draws below come after it, so changing this order
    // changes what a given seed produces.
    _filterToUse =
        BuildEventFilter(_eventType, category, excludeNoInteraction, forge.has_value(), lastSector,
                         context.MainFaction(), noEmpire, noZavozad, noPhalanx,
                         _shouldAddPlayerStatusConstraints, randomizer, hasZavozadEvent, hasPhalanxEvent);
    Engine::PlatformLog::Write(Engine::LogType::Log,
                               "Generating event on " + ToString() + " on system " +
                                   (parentSystem != nullptr ? parentSystem->ToString() : std::string()) +
                                   " with filter " + _filterToUse);
    if (_eventListToFill.capacity() <= 14) _eventListToFill.reserve(EVENT_PICK_COUNT);
    const Events::EventDatabase* database = EventsDatabase();
    const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(_filterToUse);
    const auto weights = Tools::PoolList<float>::Reserve();
    // Weight i belongs to entry i of the database. That shared order is what lets the drawn index
    // be used directly on Entries() below, so the two must be built from the same sequence.
    if (database != nullptr && filter != nullptr) {
        const Tools::TaggableItems items(database->Entries());
        Tools::TagFilter::InitWeights(items, *weights);
        filter->Filter(items, weights.get());
    }
    bool found = false;
    // An event is not taken out after it has been drawn, so one with a high weight can fill
    // several places of the batch.
    for (int i = 0; i < EVENT_PICK_COUNT; ++i) {
        const Events::EventDefinition* event = nullptr;
        const int index = randomizer.WeightedChoice(*weights);
        if (index == -1) {
            Engine::PlatformLog::Assert("index should not be equal to -1 for filter " + _filterToUse);
        } else {
            event = database->Entries()[static_cast<std::size_t>(index)].get();
        }
        // Covers both a failed draw and an empty entry. The fallback is looked up separately for
        // every place that needs it, and its result is pushed even when it is null, so a call adds
        // exactly EVENT_PICK_COUNT entries.
        if (event == nullptr)
            event = GetFallbackEvent(_filterToUse, noEmpire, noZavozad, noPhalanx, randomizer);
        found = found || event != nullptr;
        _eventListToFill.push_back(event);
    }
    Tools::PoolList<float>::Free(weights);
    return found;
}

// Second attempt with a broader filter for the type in the member eventType, which
// AddEventFromType has set beforehand. The original filter serves just for the log. May return
// null, which FillWithEvents accepts.
const Events::EventDefinition* POI::GetFallbackEvent(const std::string& _originalFilter,
                                                     bool _excludeEmpireEvent, bool _noZavozad,
                                                     bool _noPhalanx, Tools::SeededRandomizer& _randomizer) {
    const std::string fallback = BuildFallbackFilter(eventType, _excludeEmpireEvent, _noZavozad, _noPhalanx,
                                                     NavigationContext::Get().MainFaction(), _randomizer);
    Engine::PlatformLog::Assert("FALLBACK! Unable to find definition for filter \n" + _originalFilter +
                                "\nUing fallback filter: " + fallback);
    const Events::EventDatabase* database = EventsDatabase();
    // An event type without a fallback gives an empty text; it is not parsed, and the null filter
    // then leads to a null event.
    const std::unique_ptr<Tools::TagFilter> filter =
        fallback.empty() ? nullptr : Tools::TagFilter::FromString(fallback);
    const Events::EventDefinition* event = database != nullptr && filter != nullptr
                                               ? database->GetDefinitionFromFilter(_randomizer, filter.get())
                                               : nullptr;
    if (event == nullptr)
        Engine::PlatformLog::Assert("Unable to find fallback definition for filter " + fallback);
    return event;
}

// Writes the base text for the event type and passes it on to BuildEventFilterFromBase, which adds
// the remaining conditions. The exclusion flags are passed by value, so the changes made below
// stay within this call.
std::string POI::BuildEventFilter(EventType _eventType, POICategory _category, bool _excludeNoInteraction,
                                  bool _hasForge, bool _lastSector, FactionName _mainFaction, bool _noEmpire,
                                  bool _noZavozad, bool _noPhalanx, bool _shouldAddPlayerStatusConstraints,
                                  Tools::SeededRandomizer& _randomizer, bool _isZavozadEvent,
                                  bool _isPhalanxEvent) {
    std::string base;
    switch (_eventType) {
        case EventType::PotentialThreat: {
            bool forcedFight = false;
            base = BuildAnomalyFilter(_randomizer, forcedFight);
            if (forcedFight) {
                _noZavozad = true;
                _noPhalanx = true;
            }
            break;
        }
        case EventType::Normal:
            if (_isPhalanxEvent)
                base = "@event-phalanx-system";
            else if (_isZavozadEvent)
                base = "@event-visible-pragmah";
            else
                base = _category == POICategory::Beacon ? "@event-normal" : "@event-normal-interactive-poi";
            break;
        // A sector number below 1 is written as 1. In chapter 2, sector 0, the text therefore ends
        // in "(!chapter || chapter=2) && (!sector || sector=1)".
        case EventType::Boss:
            // A boss event may belong to chapters ("chapter=N", one tag each) and to one sector
            // ("sector=N"); one without either tag stands at every exit of its faction.
            base = "@event-boss && faction=" + FactionText(_mainFaction) +
                   " && (!chapter || chapter=" + std::to_string(NavigationContext::Get().ChapterNumber()) +
                   ") && (!sector || sector=" +
                   std::to_string(std::max(1, NavigationContext::Get().SectorNumber())) + ")";
            break;
        case EventType::Suspicious:
            base = "!special && @event-suspicious && faction=" + FactionText(_mainFaction);
            break;
        case EventType::Hostile:
            base = "@event-hostile && faction=" + FactionText(_mainFaction);
            break;
        default:
            Engine::PlatformLog::Assert("Unimplemented eventType for BuildEventFilter: " +
                                        EventTypeText(_eventType));
    }
    return BuildEventFilterFromBase(std::move(base), _category, _excludeNoInteraction, _hasForge, _lastSector,
                                    _mainFaction, _noEmpire, _noZavozad, _noPhalanx, _eventType, _randomizer,
                                    _isZavozadEvent, _isPhalanxEvent, _shouldAddPlayerStatusConstraints);
}

// Adds the conditions in a fixed order: category, point of interest, quest, player, and faction at
// the end. The faction step comes last because it looks at the text collected so far and puts
// parentheses around the whole of it.
std::string POI::BuildEventFilterFromBase(std::string _baseFilter, POICategory _category,
                                          bool _excludeNoInteraction, bool _hasForge, bool _lastSector,
                                          FactionName _mainFaction, bool _noEmpire, bool _noZavozad,
                                          bool _noPhalanx, EventType _eventType,
                                          Tools::SeededRandomizer& _randomizer, bool _hasZavozadEvent,
                                          bool _hasPhalanxEvent, bool _shouldAddPlayerStatusConstraints) {
    std::string filter = POICategoryExtensions::GetEventFilter(_category, _baseFilter);
    AddPOIConstraintsToEventFilter(filter, _category, _hasForge, _excludeNoInteraction);
    AddQuestConstraintsToEventFilter(filter, _lastSector);
    if (_shouldAddPlayerStatusConstraints) AddPlayerConstraintsToEventFilter(filter, _eventType);
    if (!_hasZavozadEvent && !_hasPhalanxEvent && filter.find("local-ruler") == std::string::npos)
        AddFactionConstraintsToEventFilter(filter, _mainFaction, _noEmpire, _noZavozad, _noPhalanx,
                                           _eventType, _randomizer);
    return filter;
}

void POI::AddPOIConstraintsToEventFilter(std::string& _filterToComplete, POICategory /*_category*/,
                                         bool _hasForge, bool _excludeNoInteraction) {
    if (_excludeNoInteraction) _filterToComplete += " && !no-interaction";
    // With a forge, the event must accept a volcano, any planet or have no background tag at all,
    // and it must not ask for one of the listed stations as its middle ground.
    if (_hasForge) {
        _filterToComplete += " && (background=planet-volcano || !background || background=planet-any)";
        _filterToComplete +=
            " && (!middleground=station-any && !middleground=station-any-damaged && "
            "!middleground=station-imperial && "
            "!middleground=station-imperial-damaged)";
    }
}

void POI::AddQuestConstraintsToEventFilter(std::string& _filterToComplete, bool _lastSector) {
    if (_lastSector) _filterToComplete += "&& !with-quest";
}

// Takes out events that do not suit the state of the player: hull losses when few parts are left,
// events tied to an earlier death, and events meant for later chapters.
void POI::AddPlayerConstraintsToEventFilter(std::string& _filterToComplete, EventType /*_eventType*/) {
    INavigationContext& context = NavigationContext::Get();
    // The lower the index, the more is excluded: 2 or above adds no hull clause, 1 removes the
    // lose-hull-m and lose-hull-l events, and 0 removes lose-hull-s as well. Both the outcome and
    // the matching condition tag are checked.
    const int lastPart = context.LastNonBrokenHullPartIndex();
    if (lastPart == 0 || lastPart == 1) {
        _filterToComplete +=
            " && (!outcome-id=lose-hull-m && !condition=resources-lose-hull-m && !outcome-id=lose-hull-l && "
            "!condition=resources-lose-hull-l)";
    }
    if (lastPart == 0)
        _filterToComplete += " && (!outcome-id=lose-hull-s && !condition=resources-lose-hull-s)";
    if (!context.HasDiedAtLeastOnce()) _filterToComplete += " && !has-died-once";
    const Configuration* configuration = GameConfig::Configuration();
    const int lastChapter = configuration != nullptr ? configuration->LastChapterNumberForAllPlayMode() : 0;
    // Excludes each minimum chapter the profile has not reached. With profile chapter 3 and last
    // chapter 5 it adds " && !min-chapter=4 && !min-chapter=5". Without a configuration
    // lastChapter is 0, and a profile at chapter 0 or later gets no clause.
    for (int chapter = context.ProfileChapterNumber() + 1; chapter <= lastChapter; ++chapter)
        _filterToComplete += " && !min-chapter=" + std::to_string(chapter);
}

void POI::AddFactionConstraintsToEventFilter(std::string& _filterToComplete, FactionName _mainFaction,
                                             bool _noEmpire, bool _noZavozad, bool _noPhalanx,
                                             EventType _eventType, Tools::SeededRandomizer& _randomizer) {
    const std::string distribution = BuildFactionFilterDistribution(_mainFaction, _noEmpire, _noZavozad,
                                                                    _noPhalanx, _eventType, _randomizer);
    // The parentheses keep the earlier text together as one operand, whatever operators it holds.
    // An empty distribution leaves the filter unchanged.
    if (!distribution.empty()) _filterToComplete = "(" + _filterToComplete + ") && " + distribution;
}

// Works in two ways. An anomaly draws one faction, or none, by weight and asks for exactly that;
// the other event types draw nothing and just list the factions to leave out.
std::string POI::BuildFactionFilterDistribution(FactionName _mainFaction, bool _noEmpire, bool _noZavozad,
                                                bool _noPhalanx, EventType _eventType,
                                                Tools::SeededRandomizer& _randomizer) {
    if (_eventType == EventType::PotentialThreat) {
        const EventsConfiguration& tuning = EventsTuning();
        // Slot 0 stands for no faction and slot i + 1 for the faction with value i, which makes
        // nine slots for the values 0 to 7. The array size, the loop bound and the index - 1 below
        // depend on each other.
        std::array<float, 9> weights{};
        weights[0] = tuning.NoFactionPercent();
        for (int i = 0; i < 8; ++i) {
            const auto faction = static_cast<FactionName>(i);
            // Exclusion is tested before the main faction, so an excluded faction gets weight 0
            // even when it is the main one.
            const bool excluded = (faction == FactionName::phalanx && _noPhalanx) ||
                                  (faction == FactionName::empire && _noEmpire) ||
                                  (faction == FactionName::pragmah && _noZavozad);
            weights[static_cast<std::size_t>(i + 1)] =
                excluded ? 0.0f
                         : (faction == _mainFaction ? tuning.MainFactionPercent() : NotMainWeight(faction));
        }
        const int index = _randomizer.WeightedChoice(weights);
        // Index 0 is the slot without a faction, and a failed draw of -1 ends up here too.
        // Otherwise index 4, for example, gives the faction with value 3.
        if (index <= 0) return "!faction";
        return "faction=" + FactionText(static_cast<FactionName>(index - 1));
    }
    std::string distribution;
    // Puts the separator before every term but the first. With _noEmpire and _noPhalanx set the
    // result is "!faction=empire && !faction=phalanx"; with no flag set it stays empty.
    auto add = [&distribution](std::string_view _term) {
        if (!distribution.empty()) distribution += " && ";
        distribution += _term;
    };
    if (_noEmpire) add("!faction=empire");
    if (_noZavozad) add("!faction=pragmah");
    if (_noPhalanx) add("!faction=phalanx");
    return distribution;
}

// Draws the kind of anomaly and returns its filter text. _isForcedFight tells BuildEventFilter to
// narrow the factions when the forced fight was drawn.
std::string POI::BuildAnomalyFilter(Tools::SeededRandomizer& _randomizer, bool& _isForcedFight) {
    _isForcedFight = false;
    INavigationContext& context = NavigationContext::Get();
    const EventsConfiguration& tuning = EventsTuning();
    // The tuning decides from the two counters kept by EventProcessed whether a bad event may come
    // again. If not, the negative and police kinds get weight 0, while forced fights and positive
    // events remain possible.
    const bool bad = tuning.PlayerCanHaveBadEvent(context.EventCountSinceLastNegativeEvent(),
                                                  context.AnomalyEventCountSinceLastNegativeEvent());
    // The order of the weights must match the cases of the switch below: forced fight, negative,
    // positive, police.
    const std::array<float, 4> weights = {tuning.AnomalyForcedFightPercent(),
                                          bad ? tuning.AnomalyNegative() : 0.0f, tuning.AnomalyPositive(),
                                          bad ? tuning.AnomalyPolice() : 0.0f};
    const int index = _randomizer.WeightedChoice(weights);
    // Once the countdown kept by EventProcessed has dropped below 1, and the battleship has
    // invisibility, forced fights and police events are asked to be the invisibility special. The
    // negative and positive kinds refuse specials in either case.
    const bool invisibility =
        context.ElligibleEventBeforeInvisibility() < 1 && context.BattleshipHasInvisibility();
    const std::string suffix = invisibility ? " && special=invisibility" : " && !special";
    switch (index) {
        case 0:
            _isForcedFight = true;
            return "forced-fight && !boss" + suffix;
        case 1:
            return "outcome=negative && !special && !boss";
        case 2:
            return "outcome=positive && !special && !boss";
        case 3:
            return "local-ruler=police && faction=" + FactionText(context.MainFaction()) + " && !boss" +
                   suffix;
        default:
            Engine::PlatformLog::Assert("Unable to identify random Anomaly filter index " +
                                        std::to_string(index));
            return "forced-fight && !special && !boss";
    }
}

// The text depends on the event type alone. It drops most of the conditions of the full filter, so
// that it matches more events.
std::string POI::BuildFallbackFilter(EventType _eventType, bool /*_excludeEmpireEvent*/, bool /*_noZavozad*/,
                                     bool /*_noPhalanx*/, FactionName /*_mainFaction*/,
                                     Tools::SeededRandomizer& /*_randomizer*/) {
    switch (_eventType) {
        case EventType::PotentialThreat:
            return "!boss && forced-fight && !context && !special && !no-interaction";
        case EventType::Normal:
            return "!boss && !context && !special && !no-interaction";
        case EventType::Boss:
            return "@event-boss";
        case EventType::Suspicious:
            return "local-ruler=police && !special";
        case EventType::Hostile:
            return "local-ruler=army && !special";
        default:
            Engine::PlatformLog::Assert("EventType not implemented for fallback event: " +
                                        EventTypeText(_eventType));
            return {};
    }
}

// Marks the event as played and updates the counters that steer later draws: the two counts since
// the last negative event and the countdown to the next invisibility special. A missing definition
// counts as neither negative nor relevant to the countdown.
void POI::EventProcessed() {
    INavigationContext& context = NavigationContext::Get();
    eventWasDone = true;
    const Events::EventDefinition* definition = EventDefinition();
    const bool negative = definition != nullptr && (definition->HasTag(Tools::Tag("outcome=negative")) ||
                                                    definition->HasTag(Tools::Tag("local-ruler=police")));
    // Forced fights and police events bring the invisibility special closer. The special itself is
    // left out, since it restarts the countdown instead.
    const bool countsTowardInvisibility = definition != nullptr &&
                                          !definition->HasTag(Tools::Tag("special=invisibility")) &&
                                          (definition->HasTag(Tools::Tag("forced-fight")) ||
                                           definition->HasTag(Tools::Tag("local-ruler=police")));
    // An anomaly raises both counters, any other event just the general one.
    if (HasPotentialThreat()) {
        MarkThreatAsOvercome();
        context.SetAnomalyEventCountSinceLastNegativeEvent(context.AnomalyEventCountSinceLastNegativeEvent() +
                                                           1);
    }
    context.SetEventCountSinceLastNegativeEvent(context.EventCountSinceLastNegativeEvent() + 1);
    // Has to follow the increments: a negative event then leaves both counters at 0. Resetting
    // first would leave them at 1 after a negative anomaly.
    if (negative) {
        context.SetEventCountSinceLastNegativeEvent(0);
        context.SetAnomalyEventCountSinceLastNegativeEvent(0);
    }
    if (context.HasBattleship() && context.BattleshipHasInvisibility()) {
        // Playing the special sets the countdown back to the configured number. With 3, three
        // counted events bring it to 0 and BuildAnomalyFilter asks for the special again. Without
        // a configuration it starts at 0.
        if (definition != nullptr && definition->HasTag(Tools::Tag("special=invisibility"))) {
            const Configuration* configuration = GameConfig::Configuration();
            context.SetElligibleEventBeforeInvisibility(
                configuration != nullptr ? configuration->AuxiliarySystemsConfig().NonInvisibilityEventCount()
                                         : 0);
            RefreshForegroundPrefab();
            // Leaves before the decrement; the foreground has been refreshed already, as it is on
            // the normal way out.
            return;
        }
        if (countsTowardInvisibility)
            context.SetElligibleEventBeforeInvisibility(context.ElligibleEventBeforeInvisibility() - 1);
    }
    RefreshForegroundPrefab();
}

}  // namespace Velmora::Navigation
