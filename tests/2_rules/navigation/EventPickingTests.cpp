/*
 * Checks two stages of event picking: the filter strings that POI::BuildEventFilter assembles,
 * compared as text, and the events that POI::RefreshEvent draws with them. Both read the player's
 * state from game.context, so a test sets that state first and only then builds the filter or
 * refreshes the point. Seeds are fixed, which leaves context and tuning as the only things that
 * vary between the cases of a test. Where the drawn event alone doesn't show how the draw went,
 * the captured log is counted instead.
 */
#include "2_rules/navigation/NavigationTestSupport.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/EventsConfiguration.h"
#include "2_rules/navigation/POICategoryExtensions.h"

#include <algorithm>
#include <climits>
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Navigation {
namespace {

using TestSupport::NavigationGame;
using Velmora::TestSupport::LogCapture;

// GoogleTest constructs a new fixture for each test, so context changes made in one test don't
// carry over into the next through this object.
class EventPickingTest : public ::testing::Test {
protected:
    // Swaps only the events tuning of the test content in place.
    void SetEventsTuning(const Engine::Json& _tuning) {
        // The file is read again on every call, so tunings don't add up: a key missing from
        // _tuning returns to the value in the test file.
        Engine::Json json = TestSupport::ReadTestJson("Configuration.json");
        // The merge is by top-level key of eventsConfiguration: keys that aren't named keep their
        // values, and a named one is replaced as a whole.
        json["eventsConfiguration"].update(_tuning);
        auto configuration = std::make_shared<Configuration>();
        Engine::JsonRecord::FromJson(json, *configuration);
        // Config() gives read-only access, hence the cast. Assigning to the existing object leaves
        // the rest of the game's configuration, such as the chapter numbers, as it was.
        const_cast<EventsConfiguration&>(game.game.Config().EventsConfiguration()) =
            configuration->EventsConfiguration();
    }
    // A potential threat's filter when every anomaly is a forced fight and only the two story
    // factions weigh anything in the faction draw.
    std::string ForcedFightFilter() {
        SetEventsTuning({{"anomalyforcedFightPercent", 1.0},
                         {"anomalyPositive", 0.0},
                         {"anomalyNegative", 0.0},
                         {"anomalyPolice", 0.0},
                         {"noFactionPercent", 0.0},
                         {"mainFactionPercent", 0.0},
                         {"notMainChurch", 0.0},
                         {"notMainHouseAS", 0.0},
                         {"notMainHouseKB", 0.0},
                         {"notMainPirate", 0.0},
                         {"notMainScrapper", 0.0},
                         {"notMainEmpire", 0.0},
                         {"notMainZavozad", 1.0},
                         {"notMainPhalanx", 1.0}});
        // A new randomizer with the same seed on every call, so two filters can differ only
        // through the context, not through the position in the random sequence.
        Tools::SeededRandomizer randomizer(8);
        return POI::BuildEventFilter(EventType::PotentialThreat, POICategory::Beacon, false, false, false,
                                     FactionName::scrapper, false, false, false, false, randomizer, false,
                                     false);
    }

    // Only the last-sector flag varies here. The hull, death and chapter clauses come from
    // game.context, so callers must set those fields before calling.
    std::string NormalBeaconFilter(bool _lastSector) {
        Tools::SeededRandomizer randomizer(3);
        return POI::BuildEventFilter(EventType::Normal, POICategory::Beacon, false, false, _lastSector,
                                     FactionName::scrapper, false, true, true, true, randomizer, false,
                                     false);
    }

    NavigationGame game;
};

// A Normal event at a plain beacon, outside the last sector, for a player with hull to spare who
// has died before, at the highest chapter, without the two story factions.
TEST_F(EventPickingTest, WorkedFilterExampleIsReproducedExactly) {
    game.context.profileChapter = game.game.Config().LastChapterNumberForAllPlayMode();
    game.context.hasDied = true;
    // A value of 2 adds no hull clause, while 1 already adds the medium and large ones, as the
    // next test shows.
    game.context.lastHullPart = 2;
    // The match is character for character, so spacing and the placing of brackets count. In the
    // last sector the quest clause joins the inner group, directly after @event-normal and without
    // a space before the &&.
    EXPECT_EQ(NormalBeaconFilter(false),
              "((!background=sun-any) && @event-normal) && !faction=pragmah && !faction=phalanx");
    EXPECT_EQ(
        NormalBeaconFilter(true),
        "((!background=sun-any) && @event-normal&& !with-quest) && !faction=pragmah && !faction=phalanx");
}

// Each row gives the player's state and the exact text it adds inside the outer bracket. Hull 1
// rules out medium and large hull losses, 0 rules out small ones as well, and -1 adds no hull
// clause although it is lower still.
TEST_F(EventPickingTest, PlayerClausesFollowHullProfileAndChapter) {
    struct Case {
        int lastHullPart;
        bool hasDied;
        int chapterBelowLast;
        std::string expectedTail;
    };
    const int last = game.game.Config().LastChapterNumberForAllPlayMode();
    const std::string medium =
        " && (!outcome-id=lose-hull-m && !condition=resources-lose-hull-m && !outcome-id=lose-hull-l && "
        "!condition=resources-lose-hull-l)";
    const std::string small = " && (!outcome-id=lose-hull-s && !condition=resources-lose-hull-s)";
    // The last two rows keep hull at 4, which adds nothing, to isolate the other clauses: a player
    // who has not died excludes has-died-once, and one chapter below the last excludes events that
    // need the last chapter.
    for (const Case& test : {Case{1, true, 0, medium}, Case{0, true, 0, medium + small},
                             Case{-1, true, 0, ""}, Case{4, false, 0, " && !has-died-once"},
                             Case{4, true, 1, " && !min-chapter=" + std::to_string(last)}}) {
        SCOPED_TRACE(test.lastHullPart);
        game.context.lastHullPart = test.lastHullPart;
        game.context.hasDied = test.hasDied;
        game.context.profileChapter = last - test.chapterBelowLast;
        EXPECT_EQ(NormalBeaconFilter(false), "((!background=sun-any) && @event-normal" + test.expectedTail +
                                                 ") && !faction=pragmah && !faction=phalanx");
    }
}

TEST_F(EventPickingTest, CategoryClausesWrapTheBase) {
    // X stands for an arbitrary base filter that must come through unchanged. The three bracketed
    // alternatives together admit every mix of foreground and middleground except both at once.
    EXPECT_EQ(POICategoryExtensions::GetEventFilter(POICategory::Station, "X"),
              "(!background=sun-any && ((foreground && !middleground) || (!foreground && middleground) || "
              "(!foreground && !middleground))) && X");
    const std::string planet = POICategoryExtensions::GetEventFilter(POICategory::Planet, "X");
    // The first 47 characters end in the middle of the third alternative, so this pins only the
    // start of the long planet clause.
    EXPECT_EQ(planet.substr(0, 47), "(!background || background=planet-any || backgr");
    // X holds no equals sign, so the count is the number of key=value conditions in the planet
    // clause, and adding or dropping one changes it.
    EXPECT_EQ(std::count(planet.begin(), planet.end(), '='), 12);
}

// Three separate points are built on the same system with the same seed. The first pick becomes
// the reference, so the comparison carries weight from the second attempt on.
TEST_F(EventPickingTest, AFixedSeedAlwaysPicksTheSameEvent) {
    const auto graph = game.Generate(42);
    NavigationSystem* system = graph->BasePaths()[1][1];
    std::optional<std::string> picked;
    for (int attempt = 0; attempt < 3; ++attempt) {
        POI poi(POICategory::Beacon, system, Tools::SeededRandomizer(77), nullptr, false);
        poi.RefreshEvent(false);
        ASSERT_TRUE(poi.HasEvent());
        EXPECT_EQ(poi.GetEventType(), EventType::Normal);
        if (attempt == 0) picked = poi.EventId();
        EXPECT_EQ(poi.EventId(), picked);
    }
    // Beacons take beacon events: never a sun event.
    EXPECT_NE(picked, std::optional<std::string>("event-sunflare"));
}

TEST_F(EventPickingTest, EnterSystemsHoldNoEventAndExitSystemsABoss) {
    const auto graph = game.Generate(5);
    graph->RootSystem()->Sun()->RefreshEvent(false);
    EXPECT_FALSE(graph->RootSystem()->Sun()->HasEvent());
    // Forced before the refresh, so that the draw runs with a hostile system whatever level
    // generation gave it.
    graph->EndSystem()->ForceAlertLevel(NavigationAlertLevel::Hostile);
    POI* boss = graph->EndSystem()->Sun();
    boss->RefreshEvent(false);
    EXPECT_EQ(boss->GetEventType(), EventType::Boss);
    EXPECT_EQ(boss->EventId(), std::optional<std::string>("boss-scrapper"));
}

TEST_F(EventPickingTest, AFilterMatchingNothingFallsBackForEveryDraw) {
    game.context.mainFaction = FactionName::housekb;
    const auto graph = game.Generate(5);
    NavigationSystem* system = graph->BasePaths()[2][1];
    system->ForceAlertLevel(NavigationAlertLevel::Suspicious);
    POI* poi = system->PointsOfInterest()[1].get();
    // Created after the map is generated, so the counts below cover the messages of this one
    // refresh only.
    LogCapture log;
    log.Expect("index should not be equal to -1 for filter", 15);
    log.Expect("FALLBACK! Unable to find definition for filter ", 15);
    poi->RefreshEvent(false);
    ASSERT_TRUE(poi->EventId().has_value());
    EXPECT_TRUE(*poi->EventId() == "police-fallback" || *poi->EventId() == "anomaly-patrol")
        << *poi->EventId();
    EXPECT_EQ(poi->GetEventType(), EventType::Suspicious);
    // The searched prefix includes the line break straight after the word filter, which makes it
    // narrower than the expectation above. One such message per draw shows that every draw fell
    // back, not just the last.
    const auto fallbacks = std::count_if(log.asserts.begin(), log.asserts.end(), [](const std::string& _m) {
        return _m.starts_with("FALLBACK! Unable to find definition for filter \n");
    });
    // Never seen events are taken from the first batch.
    EXPECT_EQ(fallbacks, POI::EVENT_PICK_COUNT);
}

TEST_F(EventPickingTest, AnomaliesWithoutBadLuckAreFightsOrGifts) {
    const auto graph = game.Generate(6);
    LogCapture log;
    // The log lives outside the loop, so 315 covers all 30 seeds together and is not a figure per
    // refresh.
    log.Expect("index should not be equal to -1 for filter", 315);
    log.Expect("FALLBACK! Unable to find definition for filter ", 315);
    for (int seed = 1; seed <= 30; ++seed) {
        NavigationSystem* system = graph->BasePaths()[0][1];
        POI poi(POICategory::Beacon, system, Tools::SeededRandomizer(seed), nullptr, false);
        // The mark has to be set before RefreshEvent, because the draw happens inside that call.
        // An unmarked beacon gets a Normal event in the fixed-seed test above.
        poi.SetPotentialThreat(true);
        poi.RefreshEvent(false);
        ASSERT_TRUE(poi.EventId().has_value());
        EXPECT_TRUE(*poi.EventId() == "anomaly-ambush" || *poi.EventId() == "anomaly-cache")
            << *poi.EventId();
    }
}

// Events are assigned by id instead of drawn, so the seeds don't matter to the outcome. The cache
// raises both counters from 0 to 1, the mine puts them back to 0, and the ambush lowers the
// invisibility countdown from 3 to 2.
TEST_F(EventPickingTest, ProcessedEventsPaceTheNegativeOnes) {
    const auto graph = game.Generate(6);
    NavigationSystem* system = graph->BasePaths()[0][1];
    POI poi(POICategory::Beacon, system, Tools::SeededRandomizer(1), nullptr, false);
    poi.SetPotentialThreat(true);
    poi.SetEventId(std::string("anomaly-cache"), nullptr);
    poi.EventProcessed();
    EXPECT_EQ(poi.ThreatStatus(), PotentialThreatStatus::Overcome);
    EXPECT_EQ(game.context.anomaliesSinceNegative, 1);
    EXPECT_EQ(game.context.eventsSinceNegative, 1);
    POI negative(POICategory::Beacon, system, Tools::SeededRandomizer(2), nullptr, false);
    // This point was never marked as a potential threat, yet processing it resets both counters,
    // so the reset doesn't depend on that mark.
    negative.SetEventId(std::string("anomaly-mine"), nullptr);
    negative.EventProcessed();
    EXPECT_EQ(game.context.anomaliesSinceNegative, 0);
    EXPECT_EQ(game.context.eventsSinceNegative, 0);
    game.context.invisibility = true;
    game.context.eligibleBeforeInvisibility = 3;
    POI fight(POICategory::Beacon, system, Tools::SeededRandomizer(3), nullptr, false);
    fight.SetEventId(std::string("anomaly-ambush"), nullptr);
    fight.EventProcessed();
    EXPECT_EQ(game.context.eligibleBeforeInvisibility, 2);
}

TEST_F(EventPickingTest, FirstAnomaliesComeFromTheConfiguredList) {
    Engine::Json json = TestSupport::ReadTestJson("Configuration.json");
    json["eventsConfiguration"]["firstAnomalies"] = {"anomaly-cache", "anomaly-patrol"};
    json["eventsConfiguration"]["forcedCryopod"] = "anomaly-mine";
    auto configuration = std::make_shared<Configuration>();
    Engine::JsonRecord::FromJson(json, *configuration);
    // Keep the test content: swap only the configuration's tuning in place.
    const_cast<EventsConfiguration&>(game.game.Config().EventsConfiguration()) =
        configuration->EventsConfiguration();
    const auto graph = game.Generate(6);
    NavigationSystem* system = graph->BasePaths()[0][1];
    // The number of anomalies already done is the index into the list: 0 gives anomaly-cache, 1
    // gives anomaly-patrol. The seed stays at 9, so the change of event comes from the count.
    for (auto [done, expected] : {std::pair{0, "anomaly-cache"}, std::pair{1, "anomaly-patrol"}}) {
        game.context.anomalyEventDoneCount = done;
        POI poi(POICategory::Beacon, system, Tools::SeededRandomizer(9), nullptr, false);
        poi.SetPotentialThreat(true);
        poi.RefreshEvent(false);
        EXPECT_EQ(poi.EventId(), std::optional<std::string>(expected));
    }
    // Two anomalies done use up the two-entry list. In sector 3 with no officer unlocked, the
    // forcedCryopod event is then picked.
    game.context.anomalyEventDoneCount = 2;
    game.context.sector = 3;
    game.context.unlockedOfficers = 0;
    POI cryopod(POICategory::Beacon, system, Tools::SeededRandomizer(9), nullptr, false);
    cryopod.SetPotentialThreat(true);
    cryopod.RefreshEvent(false);
    EXPECT_EQ(cryopod.EventId(), std::optional<std::string>("anomaly-mine"));
}

// Forced fights never draw one of the two story factions, even where the profile has them.
TEST_F(EventPickingTest, ForcedFightsLeaveTheStoryFactionsOut) {
    game.context.zavozadEnabled = true;
    game.context.phalanxEnabled = true;
    const std::string filter = ForcedFightFilter();
    EXPECT_NE(filter.find("forced-fight && !boss"), std::string::npos) << filter;
    // The filter must close with a bare !faction, without a value, even though the tuning gives
    // weight to nothing but the two story factions.
    EXPECT_TRUE(filter.ends_with(") && !faction")) << filter;
}

// The anomaly asks for the invisibility event once the battleship with the Invisibility system
// has had its share of other fights.
TEST_F(EventPickingTest, AnInvisibleBattleshipIsDueItsInvisibilityEvent) {
    struct Case {
        bool invisibility;
        int eligibleBefore;
        const char* suffix;
    };
    // The closing bracket is part of each suffix, so the special clause must be the last in its
    // group. Invisibility with a countdown of 0 asks for the event; a countdown of 1, or no
    // invisibility, excludes special events.
    for (const Case& c : {Case{true, 0, "forced-fight && !boss && special=invisibility)"},
                          Case{true, 1, "forced-fight && !boss && !special)"},
                          Case{false, 0, "forced-fight && !boss && !special)"}}) {
        SCOPED_TRACE(c.suffix);
        game.context.invisibility = c.invisibility;
        game.context.eligibleBeforeInvisibility = c.eligibleBefore;
        const std::string filter = ForcedFightFilter();
        EXPECT_NE(filter.find(c.suffix), std::string::npos) << filter;
    }
}

// A candidate seen at least 70 events ago is taken from the first batch of draws; one seen more
// recently asks for a second batch.
TEST_F(EventPickingTest, RecentlySeenEventsAskForASecondBatch) {
    const auto graph = game.Generate(42);
    NavigationSystem* system = graph->BasePaths()[1][1];
    // The limit itself still counts as long enough ago: EVENT_DIST_MIN needs one batch, and one
    // less needs two.
    for (auto [distance, batches] :
         {std::pair{INT_MAX, 1}, std::pair{POI::EVENT_DIST_MIN, 1}, std::pair{POI::EVENT_DIST_MIN - 1, 2}}) {
        SCOPED_TRACE(distance);
        // Every event gets the same distance, so the number of batches doesn't depend on which
        // candidates the seed happens to draw.
        for (const auto& event : GameConfig::Definitions()->Events()->Entries())
            game.context.seenDistances[event->Id()] = distance;
        LogCapture log;
        POI poi(POICategory::Beacon, system, Tools::SeededRandomizer(77), nullptr, false);
        poi.RefreshEvent(false);
        EXPECT_TRUE(poi.HasEvent());
        // Each batch writes one line with this prefix, and the log is new for each row, so the
        // number of lines is the number of batches.
        EXPECT_EQ(
            std::count_if(log.others.begin(), log.others.end(),
                          [](const std::string& _line) { return _line.starts_with("Generating event on "); }),
            batches);
    }
}

}  // namespace
}  // namespace Velmora::Navigation
