#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/engine/Json.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/save/SerializableRunState.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmora {
namespace {

class RunDocumentTest : public ::testing::Test {
protected:
    // A run some way in: a battleship, counters, quests, shops, and the player on a later system.
    RunState& PlayedRun() {
        GameState::StartNewRun(4242, false);
        RunState& run = game.Run();
        run.SetBattleShip("player-empire", {});
        run.Initialize();
        run.ResetPlayerPosition(true);
        run.tier2OfficerGotCount = 1;
        run.alertChangesRegistered = 2;
        run.eventCountSinceLastNegativeEvent = 3;
        run.anomalyEventCountSinceLastNegativeEvent = 4;
        run.elligibleEventBeforeInvisibility = 5;
        run.fightWonCount = 6;
        run.hasSeenNewFactionEvent = true;
        run.commandCenterBroken = true;
        const std::vector<std::string> quests = {"quest-a", "quest-b"};
        run.LoadQuestsInProgress(quests);
        run.LastShopsSeen() = {"Mecano", "ArmyDepot"};
        const Navigation::NavigationGraph& graph = run.CurrentSectorNavigationModel()->Graph();
        Navigation::NavigationSystem* system = graph.GetSystemByIndex(1);
        run.PlayerState().ChangeCurrentSystem(system);
        run.PlayerState().ChangeCurrentPOI(system->PointsOfInterest().back().get());
        return run;
    }

    // A new run in the story's opening, the player on the third point of the opening system.
    RunState& RunInTheStoryOpening() {
        GameState::StartNewRun(777, false);
        RunState& run = game.Run();
        run.SetBattleShip("player-empire", {});
        run.Initialize();
        EXPECT_TRUE(run.IsInStoryPremises());
        Navigation::NavigationSystem* premises = PremisesSystem(run);
        run.PlayerState().ChangeCurrentSystem(premises);
        run.PlayerState().ChangeCurrentPOI(premises->PointsOfInterest()[2].get());
        return run;
    }
    // The opening system: the entrance's link before its last.
    static Navigation::NavigationSystem* PremisesSystem(const RunState& _run) {
        const auto& links = _run.CurrentSectorNavigationModel()->Graph().RootSystem()->ConnectedSystems();
        return links[links.size() - 2];
    }
    static int HiddenSystemCount(const RunState& _run) {
        int hidden = 0;
        for (const auto& system : _run.CurrentSectorNavigationModel()->Graph())
            hidden += system->HiddenForTuto();
        return hidden;
    }
    // The run read back from the text of its document and made the current run.
    std::shared_ptr<RunState> Reload(RunState& _run) {
        std::unique_ptr<Serialization::SerializableRunState> document =
            Serialization::SerializableRunState::DeserializeFromJson(_run.ToSerializableData().ToJson());
        EXPECT_NE(document, nullptr);
        std::string error;
        std::shared_ptr<RunState> loaded = RunState::CreateFromData(*document, &error);
        EXPECT_NE(loaded, nullptr) << error;
        GameState::SetCurrentRunState(loaded);
        return loaded;
    }
    void StoryMoves() { game.Profile().StoryProgression().OnStoryProgressionChanged().Raise(); }

    TestSupport::RunGame game;
    Velmora::TestSupport::LogCapture log;
};

TEST_F(RunDocumentTest, ARunSurvivesItsDocumentText) {
    log.Allow("No fight-side factory registered: no ");
    RunState& run = PlayedRun();
    const std::string json = run.ToSerializableData().ToJson();
    const int poiIndex = run.PlayerState().CurrentPOI()->IndexInSystem();
    const int runDraws = run.CurrentRunRandomizer().GenerationCount();

    std::unique_ptr<Serialization::SerializableRunState> document =
        Serialization::SerializableRunState::DeserializeFromJson(json);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->Condition(), Core::SerializableStateCondition::Complete);
    std::string error;
    std::shared_ptr<RunState> loaded = RunState::CreateFromData(*document, &error);
    ASSERT_NE(loaded, nullptr) << error;
    GameState::SetCurrentRunState(loaded);  // the played run is dropped here

    EXPECT_EQ(loaded->ToSerializableData().ToJson(), json);
    const Navigation::NavigationGraph& graph = loaded->CurrentSectorNavigationModel()->Graph();
    EXPECT_EQ(loaded->PlayerState().CurrentSystem(), graph.GetSystemByIndex(1));
    EXPECT_EQ(loaded->PlayerState().CurrentPOI()->IndexInSystem(), poiIndex);
    EXPECT_EQ(loaded->QuestsInProgressList(), (std::vector<std::string>{"quest-a", "quest-b"}));
    EXPECT_EQ(loaded->CurrentRunRandomizer().GenerationCount(), runDraws);
    EXPECT_TRUE(loaded->commandCenterBroken);
    // The loaded map listens to the story like a new one.
    EXPECT_EQ(game.Profile().StoryProgression().OnStoryProgressionChanged().HandlerCount(), 1u);
}

TEST_F(RunDocumentTest, PositionIndexesAreWrittenAndRepaired) {
    log.Allow("No fight-side factory registered: no ");
    log.Expect("Recoverring from loading error, currentPOIIndex was negative");
    log.Expect("Recovering from loading error, currentSystemIndex 9999 is");
    log.Expect("Recovering from loading error, currentPOIIndex 999 is");
    RunState& run = PlayedRun();
    run.PlayerState().ChangeCurrentPOI(nullptr);
    Serialization::SerializableRunState document = run.ToSerializableData();
    EXPECT_EQ(document.currentSystemIndex, 1);
    EXPECT_EQ(document.currentPOIIndex, 0);  // no point of interest

    struct Case {
        int systemIndex;
        int poiIndex;
        int expectedSystem;  // index in the loaded map, -1 for none
        int writtenBack;
    };
    for (const Case& c :
         {Case{2, 1, 2, 1}, Case{2, -1, 2, 0}, Case{9999, 0, 0, 0}, Case{1, 999, 1, 0}, Case{-1, 0, -1, 0}}) {
        SCOPED_TRACE(c.systemIndex * 1000 + c.poiIndex);
        Serialization::SerializableRunState record = run.ToSerializableData();
        record.currentSystemIndex = c.systemIndex;
        record.currentPOIIndex = c.poiIndex;
        std::shared_ptr<RunState> loaded = RunState::CreateFromData(record);
        ASSERT_NE(loaded, nullptr);
        const PlayerStatus::PlayerState& player = loaded->PlayerState();
        if (c.expectedSystem < 0) {
            EXPECT_FALSE(player.CurrentSystemIsInitialized());
            continue;
        }
        const auto* system =
            loaded->CurrentSectorNavigationModel()->Graph().GetSystemByIndex(c.expectedSystem);
        EXPECT_EQ(player.CurrentSystem(), system);
        EXPECT_EQ(player.CurrentPOI(),
                  system->PointsOfInterest()[static_cast<std::size_t>(c.writtenBack)].get());
        EXPECT_EQ(record.currentPOIIndex, c.writtenBack);
    }
}

TEST_F(RunDocumentTest, ARunWithoutItsBattleshipDoesNotLoad) {
    log.Allow("No fight-side factory registered: no ");
    log.Expect("Unable to find battleship definition \"no-such-battleship\"");
    RunState& run = PlayedRun();
    Serialization::SerializableRunState record = run.ToSerializableData();
    record.battleshipId = "no-such-battleship";
    std::string error;
    EXPECT_EQ(RunState::CreateFromData(record, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// Continuing a saved run in the story's opening sets the opening up as it was saved: the systems
// the tutorial hides stay hidden, and a later story change keeps the saved points of interest and
// the player on the point it stood on.
TEST_F(RunDocumentTest, AContinuedRunKeepsTheStoryOpeningAsSaved) {
    log.Allow("No fight-side factory registered: no ");
    RunState& run = RunInTheStoryOpening();
    const int hidden = HiddenSystemCount(run);
    EXPECT_GT(hidden, 0);

    std::shared_ptr<RunState> loaded = Reload(run);
    GameState::ContinueRun();
    EXPECT_TRUE(loaded->IsContinuingGame());
    EXPECT_EQ(HiddenSystemCount(*loaded), hidden);

    Navigation::NavigationSystem* premises = PremisesSystem(*loaded);
    std::vector<std::weak_ptr<Navigation::POI>> points;
    for (const auto& poi : premises->PointsOfInterest()) points.push_back(poi);
    StoryMoves();
    for (const auto& point : points) EXPECT_FALSE(point.expired()) << "a saved point was replaced";
    EXPECT_EQ(loaded->PlayerState().CurrentSystem(), premises);
    EXPECT_EQ(loaded->PlayerState().CurrentPOI(), premises->PointsOfInterest()[2].get());
}

// The player's position observes the map: a point or a system the map frees reads as unset
// instead of dangling.
TEST_F(RunDocumentTest, ThePositionReadsUnsetOnceTheMapFreesIt) {
    log.Allow("No fight-side factory registered: no ");
    RunState& run = RunInTheStoryOpening();
    std::shared_ptr<RunState> loaded = Reload(run);
    // Not continued: the opening is built afresh on the next story change, its points replaced.
    StoryMoves();
    const PlayerStatus::PlayerState& player = loaded->PlayerState();
    EXPECT_EQ(player.CurrentSystem(), PremisesSystem(*loaded));
    EXPECT_FALSE(player.CurrentPOIInitialized());

    loaded->BuildNewSectorGraph();  // the old map and its systems are freed
    EXPECT_FALSE(player.CurrentSystemIsInitialized());
}

// Whether the bridge broke comes back from the run's document; a document written before the
// bridge could break (no such field) reads as a whole bridge, and a field of the wrong kind is
// reported and read as whole.
TEST_F(RunDocumentTest, TheBrokenBridgeComesBackFromTheDocument) {
    log.Allow("No fight-side factory registered: no ");
    log.Allow("Time span between two immediate saves");
    log.Expect("Save error: commandCenterBroken");
    log.Expect("expected boolean, found string");
    RunState& run = PlayedRun();
    const Engine::Json written = run.ToSerializableData().ToJsonTree();
    ASSERT_EQ(written.at("commandCenterBroken"), true);
    struct Case {
        const char* what;
        std::optional<Engine::Json> field;
        bool broken;
        bool complete;
    };
    const Case cases[] = {
        {"broken", Engine::Json(true), true, true},
        {"whole", Engine::Json(false), false, true},
        {"older document", std::nullopt, false, true},
        {"wrong kind", Engine::Json("yes"), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Json tree = written;
        if (c.field.has_value())
            tree["commandCenterBroken"] = *c.field;
        else
            tree.erase("commandCenterBroken");
        std::unique_ptr<Serialization::SerializableRunState> document =
            Serialization::SerializableRunState::DeserializeFromJson(tree.dump());
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->Condition() == Core::SerializableStateCondition::Complete, c.complete);
        EXPECT_EQ(document->commandCenterBroken, c.broken);
        if (!c.complete) continue;
        std::string error;
        std::shared_ptr<RunState> loaded = RunState::CreateFromData(*document, &error);
        ASSERT_NE(loaded, nullptr) << error;
        EXPECT_EQ(loaded->commandCenterBroken, c.broken);
        // A new run's bridge is whole whatever the loaded one was.
        GameState::SetCurrentRunState(loaded);
    }
    GameState::StartNewRun(99, false);
    EXPECT_FALSE(game.Run().commandCenterBroken);
}

}  // namespace
}  // namespace Velmora
