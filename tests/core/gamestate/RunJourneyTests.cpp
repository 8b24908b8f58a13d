#include "core/gamestate/RunTestSupport.h"

#include "core/gamestate/GameState.h"
#include "core/gamestate/RunState.h"
#include "core/profile/SaveState.h"
#include "core/save/SaveFileContainer.h"
#include "core/save/SaveFiles.h"
#include "core/save/SerializableRunState.h"
#include "definitions/OutcomeResult.h"
#include "engine/Files.h"
#include "events/SimulationGameState.h"
#include "navigation/NavigationGraph.h"
#include "navigation/NavigationModel.h"
#include "playerstatus/BattleshipState.h"
#include "playerstatus/PlayerState.h"
#include "tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

namespace Velmora {
namespace {

using Outcomes::OutcomeContext;
using Outcomes::OutcomeItemType;
using Outcomes::OutcomeResult;

// A whole run played headless through the game state: started from a seed, given outcomes and a
// fight reward, saved and loaded back, moved to the next sector and ended.
class RunJourney : public ::testing::Test {
protected:
    void SetUp() override { SaveFileContainer::SetDevelopmentFormOverride(false); }
    void TearDown() override {
        SaveFiles::Reset();
        SaveFileContainer::Reset();
    }

    static RunState& StartRun(int _seed) {
        GameState::StartNewRun(_seed, false);
        RunState& run = *GameState::CurrentRunState();
        run.SetBattleShip("player-empire", {});
        run.Initialize();
        // The sector map screen puts the player at the entrance when it first opens.
        run.ResetPlayerPosition(true);
        return run;
    }

    TestSupport::RunGame game;
    Tools::TestSupport::LogCapture log;
};

TEST_F(RunJourney, ARunIsPlayedSavedLoadedAdvancedAndWon) {
    RunState& run = StartRun(2024);
    PlayerStatus::PlayerState& player = run.PlayerState();
    ASSERT_TRUE(GameState::HasBattleship());
    ASSERT_TRUE(GameState::HasGraphGenerated());
    ASSERT_NE(player.CurrentSystem(), nullptr);

    // An event's outcome, then a fight's reward drawn from the point of interest's source.
    const int scrapBefore = player.Scrap();
    OutcomeResult outcome(OutcomeContext::EventOutcome);
    outcome.Add(OutcomeItemType::Scrap, 12);
    outcome.Add(OutcomeItemType::Fuel, -1);
    outcome.Add(OutcomeItemType::AlertChange, 1);
    run.ApplyOutcome(outcome);
    EXPECT_EQ(player.Scrap(), scrapBefore + 12);
    Tools::SeededRandomizer fightSource(77);
    run.ApplyOutcome(run.GetFightOutcomeResult(fightSource, {}));
    const std::string beforeSave = run.ToSerializableData().ToJson();

    // The run survives the process: what is loaded writes the same document.
    ASSERT_TRUE(GameState::Save());
    ASSERT_TRUE(GameState::LoadFromFiles());
    RunState& loaded = *GameState::CurrentRunState();
    EXPECT_EQ(loaded.ToSerializableData().ToJson(), beforeSave);

    // The next sector has its own map from the run's next source.
    const int sectorDone = game.Profile().sectorDone;
    const int seedOfSector1 = loaded.CurrentSectorRandomizer().Seed();
    loaded.NextSector();
    EXPECT_EQ(loaded.SectorNumber(), 2);
    EXPECT_NE(loaded.CurrentSectorRandomizer().Seed(), seedOfSector1);
    EXPECT_EQ(game.Profile().sectorDone, sectorDone + 1);
    ASSERT_NE(loaded.PlayerState().CurrentSystem(), nullptr);
    EXPECT_EQ(loaded.PlayerState().CurrentSystem(),
              loaded.CurrentSectorNavigationModel()->Graph().RootSystem());

    // A victory counts in the profile and leaves no run on disk.
    GameState::EndRun(RunState::GameOverType::victory);
    EXPECT_FALSE(GameState::HasCurrentRunState());
    EXPECT_TRUE(game.Profile().hasWonLastRun);
    EXPECT_EQ(game.Profile().sectorDone, sectorDone + 2);
    EXPECT_FALSE(GameState::RunStateFileExists());
    EXPECT_TRUE(GameState::SaveStateFileExists());
}

TEST_F(RunJourney, OneSeedPlaysTheSameRunTwice) {
    // Units carry fresh identifiers; everything else comes from the seed.
    auto play = [](int _seed) {
        RunState& run = StartRun(_seed);
        run.NextSector();
        return std::regex_replace(run.ToSerializableData().ToJson(), std::regex("\"guid\": \"[^\"]*\""), "");
    };
    const std::string first = play(31337);
    const std::string second = play(31337);
    EXPECT_EQ(first, second);
    EXPECT_NE(play(31338), first);
}

// A dialog simulation walks a scratch profile: a save asked for meanwhile must not write it over
// the player's files.
TEST_F(RunJourney, NothingIsSavedWhileADialogSimulationWalks) {
    StartRun(5);
    game.Profile().SetLaunchCount(4);
    ASSERT_TRUE(GameState::Save());
    const std::optional<std::string> profileBefore =
        Engine::Files::ReadAllText(GameState::GetSaveStateFullPath());
    ASSERT_TRUE(profileBefore.has_value());
    {
        Dialogs::ScratchRunScope scratch(8, "player-empire");
        ASSERT_TRUE(GameState::HasScratchRun());
        EXPECT_FALSE(GameState::ImmediateSave());
        EXPECT_FALSE(GameState::Save());
        GameState::ScheduleSave();
        EXPECT_FALSE(SaveFiles::IsSavePending());
    }
    EXPECT_EQ(Engine::Files::ReadAllText(GameState::GetSaveStateFullPath()), profileBefore);
    EXPECT_TRUE(GameState::Save());
}

}  // namespace
}  // namespace Velmora
