/*
 * Checks what the systems and points of a generated navigation graph report once they are built,
 * linked, scanned, fought over or given events. A test generates a graph through the fixture's
 * game, setting context values such as the sector first when generation depends on them. It then
 * reads the graph's own systems or builds extra systems and points on the stack from fixed seeds.
 * Those extras hold a raw pointer to the graph or to one of its systems, so the graph is declared
 * before them and is destroyed after them. LogCapture collects asserts raised meanwhile, and the
 * tests that use it expect none.
 */
#include "2_rules/navigation/NavigationTestSupport.h"

#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/PrefabDefinition.h"
#include "1_foundation/definitions/SystemAmbianceDefinition.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/navigation/POICategoryExtensions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Velmora::Navigation {
namespace {

using TestSupport::NavigationGame;

class SystemAndPointTest : public ::testing::Test {
protected:
    NavigationGame game;
};

TEST_F(SystemAndPointTest, NewSystemsTakeTheirDrawsInOrder) {
    const auto graph = game.Generate(42);
    for (const auto& path : graph->BasePaths()) {
        for (NavigationSystem* system : path) EXPECT_TRUE(system->Sun() != nullptr);
    }
    Velmora::TestSupport::LogCapture log;
    NavigationSystem system(graph.get(), Tools::SeededRandomizer(5), 1, 0, nullptr, SystemType::Normal);
    // The system starts from a fresh seeded randomizer, so the total pins how many draws
    // construction takes. An added or dropped draw fails here.
    EXPECT_EQ(system.Randomizer().GenerationCount(),
              1 + NavigationSystem::NUMBER_OF_GENERATION_AFTER_CONSTRUCTOR);
    EXPECT_EQ(system.Name(), system.Sun()->Name());
    system.SetPoiCount(3);
    EXPECT_EQ(system.POICount(), 4);
    // The first call fixed the count at 4, one more than the 3 asked for. This call asks for 2 and
    // the count stays at 4, without an assert being logged.
    system.SetPoiCount(2);
    EXPECT_EQ(system.POICount(), 4);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.asserts.empty()) << log.asserts.front();
    // The sun of an ordinary system shows the "neonfactory" object.
    ASSERT_NE(system.Sun()->MiddleObjectPrefabDef(), nullptr);
    EXPECT_EQ(system.Sun()->MiddleObjectPrefabDef()->Id(), "middle-neonfactory");
    EXPECT_EQ(graph->EndSystem()->Sun()->MiddleObjectPrefabDef(), nullptr);
}

TEST_F(SystemAndPointTest, EnterSunsHoldTheEntranceShopAfterTheFirstSector) {
    // The sector has to be in the context before Generate runs, because the entrance shop is
    // decided while the graph is built.
    game.context.sector = 1;
    const auto first = game.Generate(3);
    EXPECT_FALSE(first->RootSystem()->Sun()->HasShopFlag());
    EXPECT_EQ(first->RootSystem()->Sun()->GetShop(), nullptr);
    game.context.sector = 2;
    const auto second = game.Generate(3);
    // ASSERT stops the test here on null, since the next line goes through the pointer.
    ASSERT_NE(second->RootSystem()->Sun()->GetShop(), nullptr);
    EXPECT_EQ(second->RootSystem()->Sun()->GetShop()->Type(), "SectorEntranceShop");
}

TEST_F(SystemAndPointTest, ExitOfTheChaptersLastSectorGetsTheBossAmbiance) {
    // Both rounds generate from seed 4 as the last sector and differ in the chapter, so the
    // chapter alone decides between the two ambiances.
    for (auto [chapter, id] : {std::pair{6, "Red System B"}, std::pair{2, "Red System A"}}) {
        game.context.lastSector = true;
        game.context.chapter = chapter;
        const auto graph = game.Generate(4);
        ASSERT_NE(graph->EndSystem()->systemAmbiance, nullptr);
        EXPECT_EQ(graph->EndSystem()->systemAmbiance->Id(), id);
        // The same number of draws is expected for both chapters, so the choice of ambiance does
        // not shift the random sequence.
        EXPECT_EQ(graph->EndSystem()->Randomizer().GenerationCount(), 4 + 1);
    }
}

TEST_F(SystemAndPointTest, LinksKeepUnbreakableOnesFirst) {
    const auto graph = game.Generate(42);
    NavigationSystem a(graph.get(), Tools::SeededRandomizer(1), 1, 0, nullptr, SystemType::Normal);
    NavigationSystem b(graph.get(), Tools::SeededRandomizer(2), 2, 0, nullptr, SystemType::Normal);
    NavigationSystem c(graph.get(), Tools::SeededRandomizer(3), 3, 0, nullptr, SystemType::Normal);
    a.AddConnectedSystem(&b, false);
    // Linking b a second time adds no duplicate and does not turn the existing breakable link into
    // an unbreakable one.
    a.AddConnectedSystem(&b, true);
    // A link from a system to itself is ignored.
    a.AddConnectedSystem(&a, true);
    a.AddConnectedSystem(&c, true);
    // c was added last but is unbreakable, so it goes in front of b. The comparison also proves
    // that the repeated link and the self link left no entry.
    ASSERT_EQ(a.ConnectedSystems(), (std::vector<NavigationSystem*>{&c, &b}));
    EXPECT_TRUE(a.IsLinkUnbreakable(&c));
    EXPECT_FALSE(a.IsLinkUnbreakable(&b));
    a.DisconnectFrom(&c);
    // With c gone, b moves to the front of the list. Its new place must not make it count as
    // unbreakable.
    EXPECT_FALSE(a.IsLinkUnbreakable(&b));
    // Disconnecting works on both ends: a was told to drop c, and c has lost a as well.
    EXPECT_FALSE(c.IsConnectedTo(&a));
}

TEST_F(SystemAndPointTest, ThreatCountFollowsGenerationAndOvercomeThreats) {
    const auto graph = game.Generate(42);
    NavigationSystem system(graph.get(), Tools::SeededRandomizer(8), 1, 0, nullptr, SystemType::Normal);
    system.threatCountAtCreation = 2;
    // No points have been generated yet, so the count comes from the number set at creation.
    EXPECT_EQ(system.ThreatCount(), 2);
    system.SetPoiCount(3);
    system.FullyGenerateContent();
    // The count now agrees with the generated points, two of which must carry a threat. The loop
    // below relies on finding at least one.
    EXPECT_EQ(system.ThreatCount(), 2);
    int changes = 0;
    // The handler captures the counter by reference, so the counter is declared first and outlives
    // the subscription.
    auto subscription = system.OnThreatCountChanged.Subscribe([&changes](NavigationSystem*) { ++changes; });
    for (const auto& poi : system.PointsOfInterest()) {
        if (poi->HasPotentialThreat()) {
            poi->MarkThreatAsOvercome();
            // Stops after one threat, which is why the count drops from 2 to 1 and exactly one
            // notification is expected.
            break;
        }
    }
    EXPECT_EQ(system.ThreatCount(), 1);
    EXPECT_EQ(changes, 1);
    // A suspicious system clears every threat and mark, and its shops raise their prices.
    POI* station = system.AddShopPOI(nullptr);
    ASSERT_NE(station->GetShop(), nullptr);
    system.ForceAlertLevel(NavigationAlertLevel::Suspicious);
    EXPECT_EQ(system.ThreatCount(), 0);
    EXPECT_TRUE(station->GetShop()->IsInSuspiciousSystem());
}

TEST_F(SystemAndPointTest, VisibilityRisesWithTheScannerAndShowsOnceAcknowledged) {
    const auto graph = game.Generate(42);
    // The position and scanner level go in before the refresh, which measures distances from the
    // current system.
    game.context.currentSystem = graph->RootSystem();
    game.context.scannerLevel = 2;
    graph->RefreshSystemsDistanceFromUser();
    for (const auto& system : *graph) {
        const int distance = system->DistanceFromPlayer();
        // With scanner level 2, systems at distance 0, 1 or 2 are known and those from 3 on are
        // distant.
        EXPECT_EQ(system->Visibility(),
                  distance <= 2 ? SystemVisibilityType::Known : SystemVisibilityType::Distant);
    }
    NavigationSystem* near = graph->BasePaths()[0][0];
    // The name stays hidden until the visibility has been acknowledged, whatever the scanner has
    // already revealed.
    EXPECT_FALSE(near->HasVisibleName());
    near->VisibilityAcknowledged();
    EXPECT_TRUE(near->HasVisibleName());
    near->ForceAlertLevel(NavigationAlertLevel::Hostile);
    // Hostile alert hides the number of points, and the visible threat count reads 0.
    EXPECT_FALSE(near->HasVisiblePOICount());
    EXPECT_EQ(near->VisibleThreatCount(), 0);
}

TEST_F(SystemAndPointTest, SceneryFollowsShopsEventsAndFights) {
    const auto graph = game.Generate(42);
    NavigationSystem fresh(graph.get(), Tools::SeededRandomizer(6), 2, 1, nullptr, SystemType::Normal);
    NavigationSystem* system = &fresh;
    Velmora::TestSupport::LogCapture log;
    POI* station = system->AddShopPOI(nullptr);
    // Before its shop exists the station shows a "station-any" pick; then the shop's own object.
    station->GetShop();
    ASSERT_NE(station->MiddleObjectPrefabDef(), nullptr);
    EXPECT_EQ(station->MiddleObjectPrefabDef()->Id(), station->GetShop()->ShopPrefabId());
    // An event whose object is not a station becomes the second object of a station shop.
    station->SetEventId(std::string("event-derelict"), nullptr);
    ASSERT_NE(station->MiddleObjectPrefabDef2(), nullptr);
    EXPECT_EQ(station->MiddleObjectPrefabDef2()->Id(), "middle-containers");
    // A foreground battleship disappears after a fight.
    POI beacon(POICategory::Beacon, system, Tools::SeededRandomizer(4), nullptr, false);
    EXPECT_EQ(beacon.GetMiddleGroundType(), POIMiddleGroundType::undiscovered);
    beacon.SetEventId(std::string("anomaly-ambush"), nullptr);
    ASSERT_NE(beacon.ForegroundItemPrefabDef(), nullptr);
    EXPECT_EQ(beacon.ForegroundItemPrefabDef()->Id(), "foreground-battleship-pirate");
    EXPECT_TRUE(beacon.ForegroundBattleshipIsDamaged());
    EXPECT_TRUE(beacon.ForegroundItemIsBattleship());
    beacon.FightOccured();
    EXPECT_EQ(beacon.ForegroundItemPrefabDef(), nullptr);
    // The point was still undiscovered when built. After its event and the fight it shows the
    // middle ground of its category.
    EXPECT_EQ(beacon.GetMiddleGroundType(), POIMiddleGroundType::beacon);
    EXPECT_EQ(POICategoryExtensions::GeneratePOItypeDescription(POICategory::Beacon, beacon), "Beacon");
    EXPECT_TRUE(log.asserts.empty()) << log.asserts.front();
}

// An event that asks for any battleship in front of its point shows each of the six.
TEST_F(SystemAndPointTest, AnyBattleshipInFrontIsOneOfTheSix) {
    const auto graph = game.Generate(42);
    NavigationSystem* system = graph->BasePaths()[0][0];
    Velmora::TestSupport::LogCapture log;
    std::set<std::string> shown;
    // If the six are equally likely, 60 seeds miss a given one with a chance of about (5/6)^60, or
    // 0.002 percent. The seeds are fixed, so the outcome is the same on every run.
    for (int seed = 0; seed < 60; ++seed) {
        POI beacon(POICategory::Beacon, system, Tools::SeededRandomizer(seed), nullptr, false);
        beacon.SetEventId(std::string("event-distress"), nullptr);
        ASSERT_NE(beacon.ForegroundItemPrefabDef(), nullptr);
        shown.insert(beacon.ForegroundItemPrefabDef()->Id());
    }
    std::set<std::string> six;
    // The prefab id is the tag value with a prefix. The string_view is turned into a string
    // because the two cannot be joined directly.
    for (std::string_view value : Events::EventDatabase::TAG_VALUES_FOREGROUND_BATTLESHIP_ANY)
        six.insert("foreground-" + std::string(value));
    // Comparing whole sets catches a battleship that never appears as well as one outside the six.
    EXPECT_EQ(shown, six);
    EXPECT_TRUE(log.asserts.empty()) << log.asserts.front();
}

TEST_F(SystemAndPointTest, PointTextAndFuel) {
    const auto graph = game.Generate(42);
    POI* sun = graph->BasePaths()[0][0]->Sun();
    // The threat word is worked out from the same sun, so the check holds whether or not the seed
    // gave it a threat. The ending shows that its content has not been fully generated.
    EXPECT_EQ(sun->ToString(), "POI: " + sun->Name() +
                                   " - threat: " + (sun->HasPotentialThreat() ? "Present" : "Absent") +
                                   " - FullyGenerated - False");
    EXPECT_TRUE(sun->CanGenerateFuel());
    // Forcing the amount makes the result below independent of the random draw.
    sun->forcedFuelToGenerate = 2;
    EXPECT_EQ(sun->GenerateFuel(), 2);
    EXPECT_TRUE(sun->HasGeneratedFuel());
    // The sun of the root system, where the sector is entered, gives no fuel.
    EXPECT_FALSE(graph->RootSystem()->Sun()->CanGenerateFuel());
}

}  // namespace
}  // namespace Velmora::Navigation
