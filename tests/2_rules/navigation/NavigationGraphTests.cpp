/*
 * Generates sector maps from fixed seeds and checks both their exact content, against stored
 * dumps, and the rules that every map must keep, such as path shape, crossings, forge placing and
 * point counts. Generation reads game.context, so quests, faction flags and premises state are set
 * before Generate is called. Story state and player distances are worked out by separate refresh
 * calls, which must follow each context change. A LogCapture is created ahead of the generation
 * whose messages it has to catch.
 */
#include "2_rules/navigation/NavigationTestSupport.h"

#include "1_foundation/tools/Geometry.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>

namespace Velmora::Navigation {
namespace {

using TestSupport::NavigationGame;
using Velmora::TestSupport::LogCapture;

// Turns a map into text that can be compared. Holes and grid positions are added by hand to the
// serialized data, so a change in either shows up too. Systems are written in iteration order,
// which means that reordering them alters the dump even if the map looks the same.
std::string Dump(const NavigationGraph& _graph) {
    Engine::Json json = Engine::JsonRecord::ToJson(_graph.ToSerializableData());
    Engine::Json holes = Engine::Json::array();
    for (const HoleDescriptor& hole : _graph.GeneratedHoles())
        holes.push_back({hole.pathIndex, hole.fromSystemIndex, hole.countSystems});
    json["generatedHoles"] = holes;
    Engine::Json grid = Engine::Json::array();
    for (const auto& system : _graph) grid.push_back({system->MapGridX(), system->MapGridY()});
    json["grid"] = grid;
    return json.dump(2) + "\n";
}

class NavigationGraphTest : public ::testing::Test {
protected:
    NavigationGame game;
};

// Same seed and tuning give the same map, draw for draw; the dump is kept as a golden file per
// seed (VELMORA_UPDATE_GOLDEN=1 rewrites them on purpose).
TEST_F(NavigationGraphTest, SeedsGiveTheirGoldenMaps) {
    // Each seed is checked twice: against a second generation in the same run, which catches state
    // leaking from one map into the next, and against its file, which catches changes in
    // generation itself.
    for (int seed : {1, 7, 42, 1234, 98765}) {
        SCOPED_TRACE(seed);
        LogCapture log;
        const auto graph = game.Generate(seed);
        // The streamed message is evaluated only if the check fails, so front() is never called on
        // an empty list.
        EXPECT_TRUE(log.asserts.empty()) << log.asserts.front();
        const std::string dump = Dump(*graph);
        EXPECT_EQ(dump, Dump(*game.Generate(seed)));
        const std::string path =
            std::string(VELMORA_TEST_DATA_DIR) + "/golden/graph-seed-" + std::to_string(seed) + ".json";
        // Only the presence of the variable counts, so even an empty value or 0 rewrites the
        // files. The continue then skips the comparison, and such a run checks nothing against the
        // golden files.
        if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
            // The temporary stream is destroyed at the end of the statement, which flushes and
            // closes the file.
            std::ofstream(path) << dump;
            continue;
        }
        std::ifstream file(path);
        // A missing file ends the whole test here, so the seeds after it are not tried.
        ASSERT_TRUE(file.good()) << "missing golden file " << path;
        std::stringstream expected;
        expected << file.rdbuf();
        EXPECT_EQ(dump, expected.str());
    }
}

TEST_F(NavigationGraphTest, GeneratedMapsKeepTheirShape) {
    for (int seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        LogCapture log;
        const auto graph = game.Generate(seed);
        EXPECT_TRUE(log.asserts.empty()) << log.asserts.front();
        const auto& paths = graph->BasePaths();
        // Fatal on purpose: the checks below use the first and last path and index into the
        // others.
        ASSERT_EQ(paths.size(), 4u);
        EXPECT_EQ(graph->SystemCount(), graph->ParametersSystemCount());
        EXPECT_EQ(graph->RootSystem()->Type(), SystemType::Enter);
        EXPECT_EQ(graph->EndSystem()->Type(), SystemType::Exit);
        // The two longest paths lie outside.
        for (std::size_t p = 1; p + 1 < paths.size(); ++p) {
            // With four paths, p takes the values 1 and 2, and each inner path may be at most as
            // long as either outer one.
            EXPECT_LE(paths[p].size(), paths.front().size());
            EXPECT_LE(paths[p].size(), paths.back().size());
        }
        EXPECT_TRUE(graph->IsConnected());
        EXPECT_EQ(graph->CountStrictlyDifferentRoutes(), 4);
        EXPECT_TRUE(graph->CheckMaximalDistance());
        // Crossings remain only between two base-path links.
        for (const auto& a : *graph) {
            for (const NavigationSystem* b : a->ConnectedSystems()) {
                for (const auto& c : *graph) {
                    // Links that share a system touch at that point without crossing, so both ends
                    // of the second link are compared with both ends of the first.
                    if (c.get() == a.get() || c.get() == b) continue;
                    for (const NavigationSystem* d : c->ConnectedSystems()) {
                        if (d == a.get() || d == b) continue;
                        if (!Tools::Geometry::FasterLineSegmentIntersection(
                                Engine::Vector2(a->position.x, a->position.y),
                                Engine::Vector2(b->position.x, b->position.y),
                                Engine::Vector2(c->position.x, c->position.y),
                                Engine::Vector2(d->position.x, d->position.y)))
                            continue;
                        // Both links must be unbreakable. A crossing in which even one link could
                        // have been removed fails.
                        EXPECT_TRUE(a->IsLinkUnbreakable(b) && c->IsLinkUnbreakable(d))
                            << "crossing links " << graph->GetSystemIndex(a.get()) << "-"
                            << graph->GetSystemIndex(b) << " and " << graph->GetSystemIndex(c.get()) << "-"
                            << graph->GetSystemIndex(d);
                    }
                }
            }
        }
        // The exit holds exactly one threat. The entrance holds none, and a single point.
        EXPECT_EQ(graph->EndSystem()->ThreatCount(), 1);
        EXPECT_EQ(graph->RootSystem()->ThreatCount(), 0);
        EXPECT_EQ(graph->RootSystem()->POICount(), 1);
        // The first systems of two paths are never cross-linked, and a path's last system never
        // gets a link to the path above.
        for (std::size_t p = 1; p < paths.size(); ++p) {
            // p starts at 1 so that a path above exists. Only the two first systems are compared
            // here, while the loop below compares the last system with every system of the path
            // above.
            EXPECT_FALSE(paths[p].front()->IsConnectedTo(paths[p - 1].front()));
            for (const NavigationSystem* above : paths[p - 1])
                EXPECT_FALSE(paths[p].back()->IsConnectedTo(above)) << "path " << p;
        }
        // Exactly one base forge with its configured point count, holding no other content.
        const auto [fx, fy] = graph->OmniForgeSystemIndices();
        // The second index selects the path and the first the position along it, so (2, 0) is the
        // third system of path 0.
        const NavigationSystem* forge = paths[static_cast<std::size_t>(fy)][static_cast<std::size_t>(fx)];
        EXPECT_TRUE(forge->HasForge());
        // At least two systems of the same path come before the forge.
        EXPECT_GE(fx, 2);
        EXPECT_EQ(forge->POICount(), graph->OmniForgeSystemPoiCount());
        EXPECT_FALSE(forge->HasShop());
        EXPECT_FALSE(forge->HasExpedition());
        for (const auto& system : *graph) {
            EXPECT_EQ(system->GetGenerationStatus(), GenerationStatus::FullyGenerated);
            EXPECT_EQ(system->Sun()->Category(), POICategory::Sun);
            EXPECT_LE(system->POICount(), 5);
        }
        EXPECT_LE(graph->GeneratedHoles().size(), 2u);
    }
}

// Every base path must form an unbroken chain from root to end: its first system is tied to the
// root, its last to the end, and each one between to its predecessor.
TEST_F(NavigationGraphTest, FirstAndLastPathSystemsHangOnTheExtremities) {
    const auto graph = game.Generate(5);
    for (const auto& path : graph->BasePaths()) {
        EXPECT_TRUE(path.front()->IsConnectedTo(graph->RootSystem()));
        EXPECT_TRUE(path.front()->IsLinkUnbreakable(graph->RootSystem()));
        EXPECT_TRUE(path.back()->IsLinkUnbreakable(graph->EndSystem()));
        // Starts at 1 because each system is compared with the one before it. The strictly growing
        // x means that a path never turns back or stands still horizontally.
        for (std::size_t i = 1; i < path.size(); ++i) {
            EXPECT_TRUE(path[i]->IsLinkUnbreakable(path[i - 1]));
            EXPECT_GT(path[i]->position.x, path[i - 1]->position.x);
        }
    }
}

TEST_F(NavigationGraphTest, QuestsGoToSystemsWithRoomAndTheRestWaitsForTheNextSector) {
    // One id exists in the test content and the other does not. The known quest is placed on one
    // system, the unknown one is reported once and dropped, and so the waiting list ends up empty.
    game.context.quests = {"quest-lost-convoy", "missing-quest"};
    LogCapture log;
    log.Expect("Quest should exist. faulty id: missing-quest");
    const auto graph = game.Generate(3);
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts.front(), "Quest should exist. faulty id: missing-quest");
    int placed = 0;
    for (const auto& system : *graph) {
        if (system->HasVisibleQuest()) {
            ++placed;
            EXPECT_EQ(system->QuestId(), std::optional<std::string>("quest-lost-convoy"));
            EXPECT_EQ(system->Type(), SystemType::Normal);
            // The sun of the system that received the quest must not hold an event id.
            EXPECT_TRUE(system->Sun()->EventId() == std::nullopt);
        }
    }
    EXPECT_EQ(placed, 1);
    EXPECT_TRUE(game.context.quests.empty());
}

TEST_F(NavigationGraphTest, ZavozadMarksAreForcedVisibleOnlyTheFirstTime) {
    game.context.zavozadEnabled = true;
    for (int seed = 1; seed <= 20; ++seed) {
        // Generation sets this flag, as checked below, so it is cleared for every seed. Otherwise
        // only the first map would count as the first time.
        game.context.zavozadAddedOnce = false;
        const auto graph = game.Generate(seed);
        EXPECT_TRUE(graph->ZavozadWasAdded());
        EXPECT_TRUE(game.context.zavozadAddedOnce);
        int marks = 0;
        for (const auto& system : *graph) {
            for (const auto& poi : system->PointsOfInterest()) {
                if (!poi->HasZavozadEvent()) continue;
                ++marks;
                // On a first appearance every mark is forced visible, and a marked point can't be
                // a potential threat as well.
                EXPECT_TRUE(poi->ForceZavozadVisibility());
                EXPECT_FALSE(poi->HasPotentialThreat());
            }
        }
        EXPECT_LE(marks, 3);
    }
    // With the flag already set, no point on the map may be forced visible.
    game.context.zavozadAddedOnce = true;
    const auto later = game.Generate(2);
    for (const auto& system : *later)
        for (const auto& poi : system->PointsOfInterest()) EXPECT_FALSE(poi->ForceZavozadVisibility());
}

// Each seed is generated without and then with the faction, and the point totals are compared. If
// a system of five points becomes the Phalanx one, at most three may stay, and the other two must
// turn up elsewhere for the totals to match.
TEST_F(NavigationGraphTest, PhalanxSystemKeepsThreePointsAndHandsOutTheRest) {
    game.context.phalanxEnabled = true;
    int withPhalanx = 0;
    for (int seed = 1; seed <= 30; ++seed) {
        int pointsBefore = 0;
        {
            game.context.phalanxEnabled = false;
            const auto plain = game.Generate(seed);
            for (const auto& system : *plain) pointsBefore += system->POICount();
            game.context.phalanxEnabled = true;
        }
        const auto graph = game.Generate(seed);
        // Not every seed has to yield a Phalanx system. Those without one are skipped, and the
        // final check on withPhalanx keeps the test from passing with every seed skipped.
        if (!graph->PhalanxWasAdded()) continue;
        ++withPhalanx;
        int points = 0;
        for (const auto& system : *graph) {
            points += system->POICount();
            // A point that moves must also point back to its new system, not to the one it left.
            for (const auto& poi : system->PointsOfInterest()) EXPECT_EQ(poi->ParentSystem(), system.get());
            if (!system->IsPhalanxSystem()) continue;
            EXPECT_LE(system->POICount(), 3);
            for (const auto& poi : system->PointsOfInterest()) EXPECT_TRUE(poi->HasPhalanxEvent());
        }
        // The points moved out of the Phalanx system went to other systems: none is lost.
        EXPECT_EQ(points, pointsBefore);
    }
    EXPECT_GT(withPhalanx, 0);
}

TEST_F(NavigationGraphTest, StoryPremisesShapeTheSecondToLastPathEntry) {
    game.context.inPremises = true;
    // With this value, points 0 and 1 of the premises are done, point 2 is open and point 3 is
    // still locked.
    game.context.endedStoryEvents = 3;
    auto graph = game.Generate(11);
    graph->RefreshPremisesStoryState(false);
    const NavigationSystem* enter = graph->RootSystem();
    // The premises are the second to last link of the entrance: with four links, that is index 2.
    const NavigationSystem* premises =
        enter->ConnectedSystems()[static_cast<std::size_t>(enter->ConnectedSystemsCount() - 2)];
    // Fatal because the checks below read points up to index 4.
    ASSERT_EQ(premises->POICount(), 5);
    EXPECT_EQ(premises->PointsOfInterest()[1]->Category(), POICategory::Beacon);
    EXPECT_EQ(premises->PointsOfInterest()[2]->Category(), POICategory::Station);
    EXPECT_TRUE(premises->PointsOfInterest()[3]->HasPotentialThreat() ||
                premises->PointsOfInterest()[3]->ThreatStatus() == PotentialThreatStatus::Overcome);
    EXPECT_TRUE(premises->PointsOfInterest()[4]->HasExpedition());
    EXPECT_EQ(premises->Sun()->GenerateFuel(), 1);
    EXPECT_EQ(premises->Sun()->FuelGeneratedByUpgrade(), 0);
    // Two story events played: the first two points are done, the third is the open one.
    EXPECT_TRUE(premises->PointsOfInterest()[0]->EventWasDone());
    EXPECT_TRUE(premises->PointsOfInterest()[1]->EventWasDone());
    EXPECT_FALSE(premises->PointsOfInterest()[2]->lockedForTuto);
    EXPECT_TRUE(premises->PointsOfInterest()[3]->lockedForTuto);
    EXPECT_FALSE(premises->HiddenForTuto());
    // The second system of path 0 must be hidden, unless it happens to be the premises system
    // itself.
    EXPECT_TRUE(graph->BasePaths()[0][1]->HiddenForTuto() || graph->BasePaths()[0][1] == premises);
    // Clearing the flag is followed by a refresh, which is what shows the systems again and drops
    // the premises.
    game.context.inPremises = false;
    graph->RefreshPremisesStoryState(false);
    for (const auto& system : *graph) EXPECT_FALSE(system->HiddenForTuto());
    EXPECT_FALSE(graph->StoryPremisesIsInitialized());
}

TEST_F(NavigationGraphTest, TooShortForgePathIsReportedAndClamped) {
    Engine::Json json = TestSupport::ReadTestJson("Configuration.json");
    // A minimum distance of 9 can't be met on a path of 5 systems, so the forge has to settle for
    // the last one, at index 4.
    json["shopConfiguration"]["forgeDistMinFromEntrance"] = 9;
    auto configuration = std::make_shared<Configuration>();
    Engine::JsonRecord::FromJson(json, *configuration);
    Velmora::TestSupport::ConfiguredGame shortGame(configuration);
    TestSupport::FakeNavigationContext context;
    LogCapture log;
    log.Expect("StellarObjectAmbianceDefinition should not be null", 73);
    log.Expect("Database is null for type Shops on Definitions holder");
    log.Expect("Generic Type parameter is wrong for type Shops on");
    log.Expect("Unable to find a shop definition for Sector entrance");
    log.Expect("Database is null for type Prefabs on Definitions holder", 93);
    log.Expect("Generic Type parameter is wrong for type Prefabs on", 93);
    log.Expect("Forge path 0 holds 5 systems, not more than the forge's");
    // Without expedition modifiers the planets offer no expedition.
    log.Expect("No expedition artefact could be found for", 4);
    // Built directly instead of through game.Generate, so that it uses the altered configuration.
    NavigationGraph graph(configuration->NavigationConfiguration(), Engine::Vector2(16.0f, 9.0f),
                          Tools::SeededRandomizer(4));
    EXPECT_TRUE(std::any_of(log.asserts.begin(), log.asserts.end(), [](const std::string& _m) {
        return _m.find("Forge path") != std::string::npos;
    }));
    // The clamped position is the last index of the forge's path, whichever path that is.
    const auto [fx, fy] = graph.OmniForgeSystemIndices();
    EXPECT_EQ(fx, static_cast<int>(graph.BasePaths()[static_cast<std::size_t>(fy)].size()) - 1);
    EXPECT_TRUE(graph.BasePaths()[static_cast<std::size_t>(fy)].back()->HasForge());
    // An empty result means that there is no complaint. The distance of 9 is rejected up front,
    // while 2 passes with the ordinary test parameters.
    EXPECT_FALSE(
        NavigationGraph::ValidateConfiguration(configuration->NavigationConfiguration(), 9, 2, 2).empty());
    EXPECT_TRUE(NavigationGraph::ValidateConfiguration(game.Parameters(), 2, 2, 3).empty());
}

TEST_F(NavigationGraphTest, DistancesFromThePlayerFollowShortestJumps) {
    auto graph = game.Generate(8);
    // The distances are measured from this system, so it must be set before the refresh.
    game.context.currentSystem = graph->RootSystem();
    graph->RefreshSystemsDistanceFromUser();
    EXPECT_EQ(graph->RootSystem()->DistanceFromPlayer(), 0);
    for (const auto& path : graph->BasePaths()) EXPECT_EQ(path.front()->DistanceFromPlayer(), 1);
    // Visibility follows the distance: the player's own system at 0 jumps is Known, and a
    // neighbour at 1 jump is Distant.
    EXPECT_EQ(graph->RootSystem()->Visibility(), SystemVisibilityType::Known);
    EXPECT_EQ(graph->BasePaths()[0][0]->Visibility(), SystemVisibilityType::Distant);
}

}  // namespace
}  // namespace Velmora::Navigation
