#include "4_game/gamestate/RunTestSupport.h"

#include "4_game/bot/BotRun.h"

#include "1_foundation/engine/DateTime.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SaveFileContainer.h"
#include "2_rules/save/SaveFiles.h"
#include "4_game/fight/flow/FightSideFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Bot {
namespace {

// Twenty seeds in the ordinary build. The sanitizer build plays every run several times slower, so
// it keeps to eight seeds to stay near a minute.
#if defined(__SANITIZE_ADDRESS__)
constexpr int RUN_SEEDS = 8;
#else
constexpr int RUN_SEEDS = 20;
#endif

// Whole runs of chapter one at Normal, each from a fresh profile past the tutorial's two fights.
class BotRunTest : public TestSupport::SavedRunTest {
protected:
    static BotRunRecord PlayRun(int _seed) {
        TestSupport::RunGame game;
        Fight::FightSideFactory::Register();
        game.Profile().fightWonCount = 2;
        Engine::Time::BeginFrame(60.0f, 60.0);
        BotRunSettings settings;
        settings.seed = _seed;
        return BotRun::Play(settings);
    }

    // The lines a headless run logs, each for a known reason.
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

TEST_F(BotRunTest, EveryRunOfChapterOneEndsAndLeavesNoEventHalfDone) {
    int fights = 0;
    int upgrades = 0;
    int expeditions = 0;
    for (int seed = 1; seed <= RUN_SEEDS; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TestSupport::LogCapture log;
        AllowKnownLines(log);
        const BotRunRecord record = PlayRun(seed);
        EXPECT_TRUE(record.end == "chapter end" || record.end == "defeat" || record.end == "cap")
            << record.end << "\n"
            << record.journal;
        EXPECT_TRUE(record.noChoiceAt.empty()) << record.noChoiceAt.front();
        EXPECT_TRUE(record.unfinishedEvents.empty()) << record.unfinishedEvents.front();
        for (const BotRunFight& fight : record.fights)
            EXPECT_NE(fight.outcome, "unfinished") << fight.enemyId;
        ASSERT_FALSE(record.sectors.empty());
        EXPECT_EQ(record.sectors.front().sector, 1);
        // A defeat ends the run in a fight it lost; a chapter's end comes after its last boss won.
        if (record.end == "defeat") {
            ASSERT_FALSE(record.fights.empty());
            EXPECT_EQ(record.fights.back().outcome, "defeat");
        }
        if (record.end == "chapter end") {
            ASSERT_FALSE(record.fights.empty());
            EXPECT_TRUE(record.fights.back().boss) << record.journal;
        }
        fights += static_cast<int>(record.fights.size());
        upgrades += record.upgrades;
        expeditions += record.expeditions;
        // Every run starts with a crew of two, as run customization asks of a player.
        const std::string lines = "\n" + record.journal;
        std::size_t officers = 0;
        for (std::size_t at = lines.find("\nofficer "); at != std::string::npos;
             at = lines.find("\nofficer ", at + 1))
            ++officers;
        EXPECT_EQ(officers, 2u) << record.journal;
    }
    // The runs travel and fight, and spend what they earn on upgrades and what the map offers on
    // expeditions (outcomes are the bench table's, not a test's).
    EXPECT_GT(fights, RUN_SEEDS);
    EXPECT_GT(upgrades, 0);
    EXPECT_GT(expeditions, 0);
}

TEST_F(BotRunTest, OneSeedPlaysTheSameRunTwice) {
    TestSupport::LogCapture log;
    AllowKnownLines(log);
    for (const int seed : {5, 13}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const BotRunRecord first = PlayRun(seed);
        const BotRunRecord second = PlayRun(seed);
        EXPECT_EQ(first.journal, second.journal);
        EXPECT_NE(first.journal.find("jump to"), std::string::npos) << first.journal;
    }
}

}  // namespace
}  // namespace Velmora::Bot
