#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Lt;

// The end of chapter one as a player meets it, in two processes on one data folder
// ("InChaptersLastSector": the first run, in the chapter's last sector at Beta Garnet, two jumps
// from the exit, its profile past the story of sectors 1 and 2). ScriptedChapterEnd.json: the
// main menu's continue by keys, the star map by the pad (the neighbour towards the exit, jumped
// to), the pirates' call at Gallus answered by keys (left to their own), then the game menu opened
// and its save and quit clicked by the mouse: the executable ends by itself. The relaunch,
// ScriptedChapterEndRelaunch.json: the main menu's continue by the pad, which stands at Gallus
// again, the star map by the pad (the sector's exit, jumped to), the dive into the exit's sun and
// the chapter's end: the unlock popup announces the Salvager (M, pressed over it, does not open the
// ended run's star map; Escape closes it instead of opening the game menu), the end-chapter
// screen follows and its "Main menu" is taken by the pad; the main menu opens on chapter two with
// no run. Each step the scripts name is checked by the game at its frame.
class ScriptedChapterEndTest : public ScriptedPlayTest {
protected:
    ScriptedChapterEndTest() : ScriptedPlayTest("velmora-chapterend-") {}

    // Frames asked of the first process, which quits before; and of the relaunch.
    static constexpr int kQuitBefore = 2400;
    static constexpr int kRelaunchFrames = 3401;

    static ScriptWriter FirstLeg() { return ScriptWriter::Read(TestDataPath("ScriptedChapterEnd.json")); }
    static ScriptWriter Relaunch() {
        return ScriptWriter::Read(TestDataPath("ScriptedChapterEndRelaunch.json"));
    }
    std::filesystem::path Saves() const { return data / "saves" / "save0"; }
};

// The two processes played twice from a fresh copy of the fixture save the same documents byte for
// byte (the first time each process also draws the screens it passes): the run saved by the save
// and quit stands at Gallus with its event done and one jump's fuel spent, and the continued run
// ends the chapter: the run is gone, the profile is in chapter two with the Salvager unlocked, the
// chapter badges of the empire's battleship and its story as it was.
TEST_F(ScriptedChapterEndTest, TheChaptersEndAfterASaveAndQuitIsTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> firstLegShots = {{1961, "ScriptedChapterEndGameMenu.png"}};
    const std::vector<ScriptShot> relaunchShots = {{2001, "ScriptedChapterEndUnlock.png"},
                                                   {2481, "ScriptedChapterEndScreen.png"},
                                                   {3401, "ScriptedChapterEndMainMenu.png"}};
    std::string savedRuns[2];
    std::string profiles[2];
    std::string endedRuns[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const bool drawn = round == 0;
        CopyFixture("InChaptersLastSector");

        const RunResult first =
            drawn ? PlayTakingShots(kQuitBefore, FirstLeg(), firstLegShots) : Play(kQuitBefore, FirstLeg());
        ASSERT_EQ(first.exitCode, 0) << first.err;
        ExpectEveryStepMatched(first);
        EXPECT_THAT(ScreenReached::From(first).frame, Lt(kQuitBefore)) << "save and quit ends the game";
        EXPECT_THAT(first.err, HasSubstr("User SaveAndQuit"));
        if (drawn) ExpectShotsLookAsDesigned(firstLegShots);
        savedRuns[round] = ReadWhole(RunFile());
        const Engine::Json saved = Engine::Json::parse(savedRuns[round]);
        EXPECT_EQ(saved["currentSystemIndex"], 4) << "at Gallus";
        EXPECT_EQ(saved["currentPOIIndex"], 0) << "at its sun";
        EXPECT_EQ(saved["fuelAmount"], 5);
        EXPECT_EQ(saved["sectorNumber"], 3);
        const Engine::Json& gallus = saved["sectorNavigationModel"]["graph"]["systems"][4];
        EXPECT_EQ(gallus["isVisited"], true);
        EXPECT_EQ(gallus["pointsOfInterest"][0]["eventId"], "poi-pirate-distress");
        EXPECT_EQ(gallus["pointsOfInterest"][0]["eventWasDone"], true);

        const RunResult relaunch = drawn ? PlayTakingShots(kRelaunchFrames, Relaunch(), relaunchShots)
                                         : Play(kRelaunchFrames, Relaunch());
        ASSERT_EQ(relaunch.exitCode, 0) << relaunch.err;
        ExpectEveryStepMatched(relaunch);
        const ScreenReached reached = ScreenReached::From(relaunch);
        EXPECT_EQ(reached.main, "Menu") << reached;
        if (drawn) ExpectShotsLookAsDesigned(relaunchShots);
        EXPECT_FALSE(std::filesystem::exists(RunFile())) << "the chapter's run is over";
        profiles[round] = ReadWhole(Profile());
        endedRuns[round] = ReadWhole(Saves() / "runstate_data_unobfuscated_previous");
    }
    ASSERT_FALSE(savedRuns[0].empty());
    ASSERT_FALSE(profiles[0].empty());
    ASSERT_FALSE(endedRuns[0].empty());
    EXPECT_EQ(savedRuns[0], savedRuns[1]);
    EXPECT_EQ(profiles[0], profiles[1]);
    EXPECT_EQ(endedRuns[0], endedRuns[1]);

    const Engine::Json profile = Engine::Json::parse(profiles[0]);
    EXPECT_EQ(profile["chapterNumber"], 2);
    ASSERT_EQ(profile["unlocksData"]["items"].size(), 1u);
    EXPECT_EQ(profile["unlocksData"]["items"][0]["unlockKey"], "battleship-player-scrapper");
    EXPECT_EQ(profile["recentlyUnlockedBattleshipIds"], Engine::Json::array({"player-scrapper"}));
    EXPECT_EQ(profile["achievements"], Engine::Json::array({"achievement_win_chapter_1_empire_normal",
                                                            "achievement_win_chapter_1_empire_easy"}))
        << "the normal badge brings the easy one";
    EXPECT_EQ(profile["storyEventsData"]["storyEventsEnded"],
              Engine::Json::array({"story-c1-beacon", "story-c1-arrival", "story-c1-star", "story-c1-signal",
                                   "story-c1-outpost", "story-c1-raiders", "story-c1-survivors"}));
    EXPECT_EQ(profile["storyEventsData"]["storyEventsInProgress"], Engine::Json::array());
    EXPECT_EQ(profile["hasWonLastRun"], true);
    EXPECT_EQ(profile["sectorDone"], 1);
    EXPECT_EQ(profile["lastClosedRunNumber"], 1) << "the won run is closed";
    const Engine::Json ended = Engine::Json::parse(endedRuns[0]);
    EXPECT_EQ(ended["currentSystemIndex"], 15) << "the run last saved at the sector's exit";
}

}  // namespace
}  // namespace Velmora::App::Testing
