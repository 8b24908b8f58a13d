/*
 * Plays turns on sector maps generated from fixed seeds and checks how the alert rises, spreads
 * and swaps the events of points. A test hands a generated graph to a NavigationModel, tells the
 * fake run context where the player is, then advances turns and reads the systems back. The alert
 * rules depend on the player's system, so that context has to be set before the behaviour under
 * test runs. The last test needs no map and checks the alert level table by itself.
 */
#include "2_rules/navigation/NavigationTestSupport.h"

#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationPlayerController.h"
#include "2_rules/navigation/NavigationThreatLevelExtensions.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>

namespace Velmora::Navigation {
namespace {

using TestSupport::NavigationGame;

// Breadth-first search over the links. The distance map also serves as the visited set: systems
// leave the queue in order of distance, so the first distance stored is the shortest and is never
// overwritten. A system that cannot be reached has no entry, and at() on it would throw.
std::map<const NavigationSystem*, int> JumpsFrom(const NavigationGraph& _graph,
                                                 const NavigationSystem* _from) {
    std::map<const NavigationSystem*, int> distance{{_from, 0}};
    std::queue<const NavigationSystem*> open;
    open.push(_from);
    while (!open.empty()) {
        const NavigationSystem* system = open.front();
        open.pop();
        for (const NavigationSystem* linked : system->ConnectedSystems()) {
            if (distance.contains(linked)) continue;
            distance[linked] = distance[system] + 1;
            open.push(linked);
        }
    }
    (void)_graph;
    return distance;
}

// One turn as the star map plays it before a jump.
void PlayTurn(NavigationModel& _model, NavigationSystem* _player) {
    // The question concerns the coming turn, so it has to be asked before NextTurn moves the
    // count. The level set on the root is only pending; the table test sees it in force once
    // NextTurn has run.
    if (_model.HostileAlertWillBeHere())
        _model.Graph().RootSystem()->PrepareAlertLevelIncrease(NavigationAlertLevel::Hostile);
    _model.NextTurn(_player);
}

// GoogleTest builds a new fixture for each test, so no alert, fuel or current point carries over
// from one to the next. Models are locals of the test bodies and are destroyed before the game
// whose configuration and context they were made with.
class NavigationModelTest : public ::testing::Test {
protected:
    NavigationGame game;
};

// With the player far away at the Exit, the Enter system turns hostile in the turn that brings the
// count to turnsBeforeHostileAtEntrance (3) and the alert then creeps one link per turn.
TEST_F(NavigationModelTest, ScriptedTurnsFollowTheAlertTable) {
    NavigationModel model(game.Generate(42));
    NavigationSystem* player = model.Graph().EndSystem();
    game.context.currentSystem = player;
    const auto jumps = JumpsFrom(model.Graph(), model.Graph().RootSystem());
    struct Row {
        int turn;
        bool willBeHere;
        bool isHere;
    };
    for (const Row& row :
         {Row{1, false, false}, Row{2, false, false}, Row{3, false, true}, Row{4, false, true},
          Row{5, false, true}, Row{6, false, true}, Row{7, false, true}, Row{8, false, true}}) {
        SCOPED_TRACE(row.turn);
        // Asked before the turn is played: the answer is true just once, when two turns are done
        // and the third is about to run.
        EXPECT_EQ(model.HostileAlertWillBeHere(), row.turn == 3);
        PlayTurn(model, player);
        EXPECT_EQ(model.CurrentTurn(), row.turn);
        EXPECT_EQ(model.HostileAlertIsHere(), row.isHere);
        for (const auto& system : model.Graph()) {
            // The hostile area grows by one jump a turn. In turn 3 the limit is 0 jumps, the root
            // alone; in turn 5 it is 2, so a system 2 jumps away is hostile and one 3 jumps away
            // is not yet.
            const bool hostile = row.turn >= 3 && jumps.at(system.get()) <= row.turn - 3;
            EXPECT_EQ(system->AlertLevel() == NavigationAlertLevel::Hostile, hostile) << system->ToString();
        }
    }
}

TEST_F(NavigationModelTest, PropagationDelayHoldsEachHostileSystemBack) {
    Engine::Json json = TestSupport::ReadTestJson("Configuration.json");
    // The delay is changed in the JSON before the configuration is built from it, so this test
    // needs its own game, context and graph instead of those Generate would give.
    json["navigationConfiguration"]["defaultPropagationDelay"] = 2;
    auto configuration = std::make_shared<Configuration>();
    Engine::JsonRecord::FromJson(json, *configuration);
    Velmora::TestSupport::ConfiguredGame delayed(configuration);
    TestSupport::FakeNavigationContext context;
    NavigationModel model(std::make_unique<NavigationGraph>(
        configuration->NavigationConfiguration(), Engine::Vector2(16.0f, 9.0f), Tools::SeededRandomizer(42)));
    NavigationSystem* player = model.Graph().EndSystem();
    context.currentSystem = player;
    // The first system of a path lies one jump from the root. In the table test, where the alert
    // moves one link a turn, such a system turns hostile in turn 4.
    const NavigationSystem* first = model.Graph().BasePaths()[0][0];
    for (int turn = 1; turn <= 6; ++turn) {
        PlayTurn(model, player);
        // Hostile at turn 3, spreading first in turn 3 + 1 + 2.
        EXPECT_EQ(first->AlertLevel() == NavigationAlertLevel::Hostile, turn >= 6) << turn;
    }
}

TEST_F(NavigationModelTest, PendingLevelsCommitOnceAndAlliedSystemsStayAllied) {
    NavigationModel model(game.Generate(7));
    NavigationSystem* target = model.Graph().BasePaths()[1][1];
    int alerts = 0;
    int turnResets = 0;
    auto alertSubscription = target->OnAlertChanged.Subscribe([&alerts](NavigationSystem*) { ++alerts; });
    target->PrepareAlertLevelIncrease(NavigationAlertLevel::Hostile);
    // A lower level prepared after a higher one must not lower the pending level, and preparing
    // Hostile twice must not announce it twice.
    target->PrepareAlertLevelIncrease(NavigationAlertLevel::Suspicious);
    target->PrepareAlertLevelIncrease(NavigationAlertLevel::Hostile);
    EXPECT_EQ(target->NextTurnAlertLevel(), NavigationAlertLevel::Hostile);
    // Subscribed only after the levels were prepared, so the count covers what the commit itself
    // sends.
    auto turnSubscription =
        target->OnTurnChanged.Subscribe([&turnResets](NavigationSystem*) { ++turnResets; });
    target->CommitAlertLevel();
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(turnResets, 1);
    EXPECT_EQ(target->AlertLevel(), NavigationAlertLevel::Hostile);
    // A decrease followed by a commit leaves a hostile system hostile.
    target->DecreaseAlertLevel();
    target->CommitAlertLevel();
    EXPECT_EQ(target->AlertLevel(), NavigationAlertLevel::Hostile);

    NavigationSystem* allied = model.Graph().BasePaths()[2][1];
    allied->SetAllied();
    allied->CommitAlertLevel();
    // Once a system is allied, a prepared increase has no effect even when committed.
    // ForceAlertLevel below overrides that and takes effect without a commit.
    allied->PrepareAlertLevelIncrease(NavigationAlertLevel::Hostile);
    allied->CommitAlertLevel();
    EXPECT_EQ(allied->AlertLevel(), NavigationAlertLevel::Allied);
    allied->ForceAlertLevel(NavigationAlertLevel::Hostile);
    EXPECT_EQ(allied->AlertLevel(), NavigationAlertLevel::Hostile);
}

TEST_F(NavigationModelTest, PlayerSystemNeitherSpreadsNorCountsAndLeavingItRaisesSuspicion) {
    NavigationModel model(game.Generate(9));
    NavigationSystem* start = model.Graph().BasePaths()[0][0];
    game.context.currentSystem = model.Graph().RootSystem();
    NavigationPlayerController controller;
    controller.FinalizeMovementTo(start);
    EXPECT_TRUE(start->IsVisited());
    EXPECT_TRUE(model.IsDestinationValid(*model.Graph().BasePaths()[0][1]));
    EXPECT_FALSE(model.IsDestinationValid(*model.Graph().EndSystem()));
    // The player's own system keeps its elapsed count at 0 while its neighbour goes to 1, which is
    // how the test sees that the turn passes over the player's system.
    model.NextTurn(start);
    EXPECT_EQ(start->ElapsedTurnSinceAlertChange(), 0);
    EXPECT_EQ(model.Graph().BasePaths()[0][1]->ElapsedTurnSinceAlertChange(), 1);
    ASSERT_TRUE(controller.HasFuel());
    controller.StartMoving();
    start->IncreaseAlertLevelWhenVisitingSystem();
    controller.FinalizeMovementTo(model.Graph().BasePaths()[0][1]);
    // Two arrivals and one departure have cost one unit in total, so the cost goes with
    // StartMoving and not with FinalizeMovementTo.
    EXPECT_EQ(game.context.fuelSpent, 1);
    EXPECT_EQ(start->AlertLevel(), NavigationAlertLevel::Suspicious);
    EXPECT_EQ(game.context.currentSystem, model.Graph().BasePaths()[0][1]);
}

// The system just ahead of the player on the player's row is never reached from behind in the
// turn of a jump.
TEST_F(NavigationModelTest, AlertDoesNotOvertakeThePlayerOnItsRow) {
    NavigationModel model(game.Generate(13));
    const auto& path = model.Graph().BasePaths()[0];
    // Three neighbours in a row on one path, with the player in the middle. The hostile system
    // behind may spread into the player's system but not past it.
    NavigationSystem* behind = path[0];
    NavigationSystem* player = path[1];
    NavigationSystem* ahead = path[2];
    game.context.currentSystem = player;
    behind->ForceAlertLevel(NavigationAlertLevel::Hostile);
    EXPECT_FALSE(behind->ShouldSpreadTo(*ahead));
    EXPECT_TRUE(behind->ShouldSpreadTo(*player));
    EXPECT_TRUE(player->AlertWillChange());
}

TEST_F(NavigationModelTest, HostileTurnRenewsTheCurrentPointsEvent) {
    NavigationModel model(game.Generate(21));
    NavigationSystem* system = model.Graph().BasePaths()[1][1];
    game.context.currentSystem = system;
    // Points 1 and 2 are used below, so fewer than three would index past the end of the list.
    ASSERT_GE(system->POICount(), 3);
    POI* poi = system->PointsOfInterest()[1].get();
    POI* other = system->PointsOfInterest()[2].get();
    game.context.currentPoi = poi;
    poi->RefreshEvent(false);
    other->RefreshEvent(false);
    ASSERT_TRUE(poi->HasEvent());
    ASSERT_TRUE(other->HasEvent());
    // The first event is marked as done, so an event found after the turn has to be a new one.
    poi->EventProcessed();
    system->ForceAlertLevel(NavigationAlertLevel::Hostile);
    model.NextTurn(system);
    EXPECT_TRUE(poi->HasEvent());
    EXPECT_EQ(poi->GetEventType(), EventType::Hostile);
    EXPECT_EQ(poi->EventId(), std::optional<std::string>("hostile-raid"));
    // Points the player is not at lose their event until the next arrival.
    EXPECT_FALSE(other->HasEvent());
}

TEST_F(NavigationModelTest, SuspiciousTurnKeepsOnlyTheCurrentPointsEvent) {
    NavigationModel model(game.Generate(21));
    NavigationSystem* system = model.Graph().BasePaths()[1][1];
    game.context.currentSystem = system;
    ASSERT_GE(system->POICount(), 3);
    POI* poi = system->PointsOfInterest()[1].get();
    POI* other = system->PointsOfInterest()[2].get();
    game.context.currentPoi = poi;
    poi->RefreshEvent(false);
    other->RefreshEvent(false);
    ASSERT_TRUE(poi->HasEvent());
    ASSERT_TRUE(other->HasEvent());
    // Copied before the turn, because the point itself is what the turn could change.
    const std::optional<std::string> playing = poi->EventId();
    const EventType playingType = poi->GetEventType();
    system->ForceAlertLevel(NavigationAlertLevel::Suspicious);
    model.NextTurn(system);
    EXPECT_EQ(poi->EventId(), playing);
    EXPECT_EQ(poi->GetEventType(), playingType);
    EXPECT_FALSE(other->HasEvent());
}

TEST(NavigationThreatLevelExtensionsTest, LevelsSpreadAndReadAsTheTableSays) {
    using E = NavigationThreatLevelExtensions;
    // Suspicious does propagate in general, as the next check shows, but not onto a neutral
    // system.
    EXPECT_FALSE(E::WillPropagateTo(NavigationAlertLevel::Suspicious, NavigationAlertLevel::Neutral));
    EXPECT_TRUE(E::WillPropagate(NavigationAlertLevel::Suspicious));
    EXPECT_TRUE(E::WillPropagateTo(NavigationAlertLevel::Hostile, NavigationAlertLevel::Suspicious));
    EXPECT_FALSE(E::WillPropagateTo(NavigationAlertLevel::Hostile, NavigationAlertLevel::Allied));
    EXPECT_EQ(E::GetStringColor(NavigationAlertLevel::Hostile), "red");
    EXPECT_EQ(E::GetStringColor(NavigationAlertLevel::Allied), "#1AEFF1");
    Velmora::TestSupport::LogCapture log;
    // The value 7 lies outside the enum and must be reported, with false as the answer. The
    // expectation is set before the call that logs and holds only the start of the message; the
    // whole text is compared below.
    log.Expect("This should never happen. This threat level '7' doesn't");
    EXPECT_FALSE(E::IsSuspicious(static_cast<NavigationAlertLevel>(7)));
    // Has to be fatal, since front() on an empty list is undefined.
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts.front(), "This should never happen. This threat level '7' doesn't exist");
}

}  // namespace
}  // namespace Velmora::Navigation
