#include "4_game/gamestate/RunTestSupport.h"

#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Files.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/events/SimulationGameState.h"
#include "2_rules/navigation/NavigationGraph.h"
#include "2_rules/navigation/NavigationModel.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "2_rules/save/SerializableRunState.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <string_view>

namespace Velmora {
namespace {

using Outcomes::OutcomeContext;
using Outcomes::OutcomeItemType;
using Outcomes::OutcomeResult;

// The docks and deployables of a battleship are made by the fight's factories, which the headless
// game does not have yet: every player battleship built reports its two weapon docks, its two
// squadron docks and its four deployables (two weapons, two squadrons) once.
constexpr std::string_view MISSING_FIGHT_FACTORY = "No fight-side factory registered: no ";
constexpr int MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP = 8;

// A whole run played headless through the game state: started from a seed, given outcomes and a
// fight reward, saved and loaded back, moved to the next sector and ended.
class RunJourney : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFileContainer::SetDevelopmentFormOverride(false);
        Engine::DateTime::SetNowOverride(*Engine::DateTime::FromParts({2026, 3, 1, 20, 0, 0, 0}));
    }
    void TearDown() override {
        SaveFiles::Reset();
        SaveFileContainer::Reset();
        Engine::DateTime::Reset();
    }

    // Playing takes time: the game reports two immediate saves (a run's start and end) closer
    // than half a second apart, which a headless run would otherwise give.
    static void PlayForAMinute() {
        Engine::DateTime::SetNowOverride(
            Engine::DateTime::UtcNow().AddTicks(60 * Engine::DateTime::ticksPerSecond));
        Engine::Time::BeginFrame(60.0f, 60.0);
    }

    static RunState& StartRun(int _seed) {
        PlayForAMinute();
        GameState::StartNewRun(_seed, false);
        RunState& run = *GameState::CurrentRunState();
        run.SetBattleShip("player-empire", {});
        run.Initialize();
        // The sector map screen puts the player at the entrance when it first opens.
        run.ResetPlayerPosition(true);
        return run;
    }

    Velmora::TestSupport::LogCapture log;
    TestSupport::RunGame game;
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
    log.Expect(MISSING_FIGHT_FACTORY, MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP);
    log.Verify();
    ASSERT_TRUE(GameState::LoadFromFiles());
    // The battleship read back has its four docks and six deployables (the reward added two).
    // The deployable lists are rebuilt once after the load: one line per unit kept.
    log.Expect(MISSING_FIGHT_FACTORY, MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP);
    log.Verify();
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
    PlayForAMinute();
    GameState::EndRun(RunState::GameOverType::victory);
    EXPECT_FALSE(GameState::HasCurrentRunState());
    EXPECT_TRUE(game.Profile().hasWonLastRun);
    EXPECT_EQ(game.Profile().sectorDone, sectorDone + 2);
    EXPECT_FALSE(GameState::RunStateFileExists());
    EXPECT_TRUE(GameState::SaveStateFileExists());
}

TEST_F(RunJourney, OneSeedPlaysTheSameRunTwice) {
    // Units carry fresh identifiers and the run its number among the profile's runs; everything
    // else comes from the seed.
    auto play = [](int _seed) {
        RunState& run = StartRun(_seed);
        run.NextSector();
        const std::string json =
            std::regex_replace(run.ToSerializableData().ToJson(), std::regex("\"guid\": \"[^\"]*\""), "");
        return std::regex_replace(json, std::regex("\"runNumber\": [0-9]+"), "");
    };
    const std::string first = play(31337);
    const std::string second = play(31337);
    EXPECT_EQ(first, second);
    EXPECT_NE(play(31338), first);
    log.Expect(MISSING_FIGHT_FACTORY, 3 * MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP);
}

// A dialog simulation walks a scratch profile: a save asked for meanwhile must not write it over
// the player's files.
TEST_F(RunJourney, NothingIsSavedWhileADialogSimulationWalks) {
    StartRun(5);
    game.Profile().SetLaunchCount(4);
    ASSERT_TRUE(GameState::Save());
    SaveFiles::WaitForSaves();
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
    SaveFiles::WaitForSaves();
    EXPECT_EQ(Engine::Files::ReadAllText(GameState::GetSaveStateFullPath()), profileBefore);
    EXPECT_TRUE(GameState::Save());
    // The run's battleship and the scratch run's.
    log.Expect(MISSING_FIGHT_FACTORY, 2 * MISSING_FIGHT_FACTORY_LINES_PER_BATTLESHIP);
}

}  // namespace
}  // namespace Velmora
