#include "app/ScriptedPlay.h"

#include "engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one as a player meets it, played by a committed script with its step checks from a fresh
// data folder ("FreshProfile", run seed 11). ScriptedChapterRun.json opens as the defeat script
// does, with the same frames, up to the beacon's fight: consent by keys, the intro skipped, a new
// run, run customisation by the mouse, the arrival's story dialog, the star map by the pad, the
// patrol's call at the sun, the fuel lesson, the system map by the mouse and the beacon's story
// dialog into its fight, whose officers' lesson is read by keys. There the admiral fights through
// the HUD with the mouse: a click on the first squadron dock brings the squadrons' lesson, then the
// weapons' and the pause's (answered by keys); the dock's hangar sends out the fighter on a cell of
// the launch zone, the two weapon docks' hangars arm the laser and the missile rack, Space resumes
// the fight, both weapons are ordered to fire at the enemy's hull room and the fighter, clicked on
// the battlefield, is ordered onto the enemy's battleship: the pointer resting on it before the click
// shows its card. Tab, held, fast-forwards while the fighter strikes the hull, and
// Space pauses the fight again.
class ScriptedChapterRunTest : public ScriptedPlayTest {
protected:
    ScriptedChapterRunTest() : ScriptedPlayTest("velmora-chapter-") {}

    static constexpr int kLastStep = 7960;

    // The committed script, every step of it, on a fresh copy of the fixture.
    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterRun.json")); }
    std::filesystem::path Saves() const { return data / "saves" / "save0"; }
};

// Two processes play the same script from the same fresh folder and save the same profile and run,
// byte for byte. The run on disk is the one saved at the beacon as its fight began; the profile
// holds the story so far and every lesson the fight has answered.
TEST_F(ScriptedChapterRunTest, TheChapterScriptPlayedTwiceSavesTheSameProfileAndRunByteForByte) {
    std::string profiles[2];
    std::string runs[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CopyFixture("FreshProfile");
        const RunResult run = Play(kLastStep + 1, Script());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectEveryStepMatched(run);
        const ScreenReached reached = ScreenReached::From(run);
        EXPECT_EQ(reached.main, "Fight") << reached;
        EXPECT_TRUE(reached.HasOpen("fight paused")) << reached;
        profiles[round] = ReadWhole(Saves() / "saved_data_unobfuscated");
        runs[round] = ReadWhole(Saves() / "runstate_data_unobfuscated");
    }
    ASSERT_FALSE(profiles[0].empty());
    ASSERT_FALSE(runs[0].empty());
    EXPECT_EQ(profiles[0], profiles[1]);
    EXPECT_EQ(runs[0], runs[1]);
    const Engine::Json saved = Engine::Json::parse(runs[0]);
    EXPECT_EQ(saved.value("fuelAmount", 0), 18) << "one jump and one move in the system";
    EXPECT_EQ(saved.value("currentPOIIndex", -1), 1) << "at the beacon";
    EXPECT_EQ(saved.value("fightWonCount", -1), 0) << "the beacon's fight is under way";
    EXPECT_EQ(saved["squadrons"].size(), 2u);
    EXPECT_EQ(saved["weapons"].size(), 2u);
    const Engine::Json profile = Engine::Json::parse(profiles[0]);
    EXPECT_EQ(profile["storyEventsData"]["storyEventsEnded"],
              Engine::Json::array({"story-c1-arrival", "story-c1-star"}));
    EXPECT_EQ(profile["storyEventsData"]["storyEventsInProgress"][0]["eventId"], "story-c1-signal");
    EXPECT_EQ(profile.value("firstGameOver", true), false);
    EXPECT_EQ(profile["endedTutorialKeys"],
              Engine::Json::array({"refuel", "officer_deploy", "squadron_deploy", "weapon_deploy", "pause"}));
}

// The fight's screens the script passes, drawn at their frames by one play of the script: the
// squadrons' hangar of the first dock, the launched fighter's card under the resting pointer, and
// the fight paused again after the fast-forward, the fighter at the enemy's hull.
TEST_F(ScriptedChapterRunTest, TheFightTheChapterScriptPlaysThroughTheHudLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{7240, "ScriptedChapterHangar.png"},
                                           {7679, "ScriptedChapterUnitCard.png"},
                                           {7960, "ScriptedChapterFightPaused.png"}};
    CopyFixture("FreshProfile");
    const RunResult run = PlayTakingShots(kLastStep + 1, Script(), shots);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
    ExpectShotsLookAsDesigned(shots);
}

}  // namespace
}  // namespace Velmora::App::Testing
