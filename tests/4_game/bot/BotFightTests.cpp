#include "4_game/gamestate/RunTestSupport.h"

#include "4_game/bot/BotFight.h"

#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/FightDescriptor.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "4_game/gamestate/GameState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Bot {
namespace {

// No fight of the first sector lasts ten minutes of fight clock.
constexpr float FIGHT_CAP_SECONDS = 600.0f;
constexpr int SEEDS = 20;

// Fights of chapter one's first sector, drawn by a new run of each seed as the command centre
// draws them, played to their end by the bot against the enemy admiral.
class BotFightTest : public TestSupport::SavedRunTest {
protected:
    // A new profile with `_fightsWon` fights won (the first two of a profile are the tutorial's)
    // starts a run of the seed; its first fight is played by the bot.
    static BotFightRecord PlayFirstFight(int _seed, int _fightsWon) {
        TestSupport::RunGame game;
        // The battleship's docks and deployables are the fight's, made from the run's start.
        Fight::FightSideFactory::Register();
        game.Profile().fightWonCount = _fightsWon;
        Engine::Time::BeginFrame(60.0f, 60.0);
        GameState::StartNewRun(_seed, false);
        RunState& run = *GameState::CurrentRunState();
        run.SetBattleShip("player-empire", {});
        run.Initialize();
        run.ResetPlayerPosition(true);
        Tools::SeededRandomizer randomizer = run.CurrentRunRandomizer().CreateChild();
        GameState::PlayerState()->SetCurrentFightDescriptor(
            std::make_shared<PlayerStatus::FightDescriptor>(randomizer, ""));
        return BotFight::Play(_seed, FIGHT_CAP_SECONDS);
    }

    // The lines every headless fight logs, each for a known reason.
    static void AllowKnownLines(TestSupport::LogCapture& _log) {
        // No sound bank is loaded headless.
        _log.Allow("Wwise/WwiseEventLinks");
        // The top-view rig is a HUD component, not known below the screens: the fight goes on
        // without it.
        _log.Allow("unknown component type \"BattleshipTopVizRig\"").Allow("has no battleship view");
        // A squadron back at its battleship of its own accord finds no undeploy under way.
        _log.Allow("The undeployment was complete but no event callback is registered");
    }
};

TEST_F(BotFightTest, EveryFightEndsWithinItsCapAndLogsNothingUnexplained) {
    std::vector<std::string> outcomes;
    for (int seed = 1; seed <= SEEDS; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestSupport::LogCapture log;
        AllowKnownLines(log);
        const BotFightRecord record = PlayFirstFight(seed, seed % 3);
        EXPECT_TRUE(record.outcome == "victory" || record.outcome == "surrender" ||
                    record.outcome == "defeat")
            << record.outcome << "\n"
            << record.journal;
        EXPECT_LT(record.clock, FIGHT_CAP_SECONDS);
        EXPECT_FALSE(record.enemyId.empty());
        // No unit is ever ordered to move without the speed to do it.
        EXPECT_FALSE(log.Contains("Trying to move an hco without speed"));
        outcomes.push_back(record.outcome);
    }
    // The bot is a player, not a script that always loses: some fights are won.
    EXPECT_NE(std::count(outcomes.begin(), outcomes.end(), "defeat"), SEEDS);
}

// A fight plays on a clock of its own, and the run's clock goes on after it by the fight's length:
// started again from zero, it came back to the moment of the run's last save a while later, and a
// save then found one "less than half a second" before it.
TEST_F(BotFightTest, TheRunsClockGoesOnAfterAFight) {
    TestSupport::LogCapture log;
    AllowKnownLines(log);
    const BotFightRecord record = PlayFirstFight(4, 2);
    ASSERT_GT(record.clock, 0.0f);
    // PlayFirstFight starts the fight a minute into the run's clock.
    EXPECT_GT(Engine::Time::RealtimeSinceStartup(), 60.0);
}

// Run by the test below in a process of its own: writes the journal of seed 7's fight to the file
// $VELMORA_BOT_JOURNAL names, and does nothing without it.
TEST_F(BotFightTest, WriteTheJournalOfASeedForAnotherProcess) {
    const char* path = std::getenv("VELMORA_BOT_JOURNAL");
    if (path == nullptr || *path == '\0') GTEST_SKIP() << "played by SeparateProcessesWriteTheSameJournal";
    TestSupport::LogCapture log;
    AllowKnownLines(log);
    std::ofstream(path) << PlayFirstFight(7, 2).journal;
}

// Nothing a process leaves behind (statics, counters, caches) shapes the journal: two fresh
// processes and this one, after other fights, write the same.
TEST_F(BotFightTest, SeparateProcessesWriteTheSameJournal) {
    Engine::Testing::ScratchDir scratch;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> journals;
    for (const char* name : {"first.txt", "second.txt"}) {
        const std::string file = (scratch.Path() / name).string();
        const std::string command =
            "VELMORA_BOT_JOURNAL='" + file + "' '" + self +
            "' --gtest_filter=BotFightTest.WriteTheJournalOfASeedForAnotherProcess > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(file);
        journals.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    TestSupport::LogCapture log;
    AllowKnownLines(log);
    PlayFirstFight(3, 0);
    const std::string here = PlayFirstFight(7, 2).journal;
    ASSERT_FALSE(here.empty());
    EXPECT_EQ(journals[0], here);
    EXPECT_EQ(journals[1], here);
}

TEST_F(BotFightTest, OneSeedPlaysTheSameFightTwice) {
    TestSupport::LogCapture log;
    AllowKnownLines(log);
    for (const int seed : {4, 11}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const BotFightRecord first = PlayFirstFight(seed, 2);
        const BotFightRecord second = PlayFirstFight(seed, 2);
        EXPECT_EQ(first.journal, second.journal);
        EXPECT_NE(first.journal.find("order"), std::string::npos) << "the bot gave orders";
    }
}

}  // namespace
}  // namespace Velmora::Bot
