#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter one's end, from Regulus ("AtRegulus": the run as ScriptedChapterBlockade.json saves it,
// byte for byte, which that script's test checks). ScriptedChapterFinale.json: the main menu's
// continue by keys; the star map, by the pad, jumps to Alpha Argent Major, where the pilgrims are
// given fuel by keys and three of their faithful come aboard (the outcome taken by the pad): six
// officers for five places, so the drop panel opens, a volunteer's card is read by hovering and he is
// left behind by the mouse. The system map, by the pad, and the mouse move the fleet to a beacon, whose
// quiet orbit runs repairs (keys) and shows the omni-forge, opened by keys: the wrecked fighter is
// forged by keys and the cruiser by the mouse, a mark each. The star map, by the pad, jumps to the
// chapter's last exit, where the Scrapper Queen's fortress fills the sky behind the glass; her dialog is read
// by keys and the battle stations taken by the pad. In the last fight the mouse launches the forged cruiser
// at her squadron room and orders the missile rack at her hull room; the run's last fight ends without an
// outcome panel, her word after it and Marrow's are read by keys, the chapter's end unlocks the
// Salvager (OK clicked), the end-chapter screen follows
// and its "Main menu" is taken by the pad: the main menu opens on chapter two with no run. Each step
// the script names is checked by the game at its frame. The script waits for each screen, dialog and fight it
// needs (a wait ends the moment its checks hold) rather than padding frames, and clicks its controls
// by name where they have one.
class ScriptedChapterFinaleTest : public ScriptedPlayTest {
protected:
    ScriptedChapterFinaleTest() : ScriptedPlayTest("velmora-finale-") {}

    // Frames asked of the process, which stands on the main menu at the end (its wait holds at
    // frame 11776).
    static constexpr int kFrames = 12050;

    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterFinale.json")); }
};

// Played twice from a fresh copy of the fixture, the chapter ends the same way byte for byte (the
// first time it also draws the screens it passes): the run is over, last saved at the exit; the
// profile is in chapter two with the Salvager unlocked after the pod's officer, the chapter's badges
// and all the stories of chapter one's run ended.
TEST_F(ScriptedChapterFinaleTest, TheLastBossEndsChapterOneTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {
        {2705, "ScriptedHoldOverfull.png"},  {5943, "ScriptedLastForge.png"},
        {7600, "ScriptedQueenFortress.png"}, {9250, "ScriptedLastBossFight.png"},
        {11249, "ScriptedFinaleUnlock.png"}, {11459, "ScriptedFinaleChapterEnd.png"}};
    ChapterEndDocuments saved;
    PlayToTheChapterEndTwice("AtRegulus", kFrames, Script(), shots, saved);
    ASSERT_FALSE(HasFatalFailure());

    const Engine::Json profile = Engine::Json::parse(saved.profile);
    EXPECT_EQ(profile["chapterNumber"], 2);
    ASSERT_EQ(profile["unlocksData"]["items"].size(), 2u);
    EXPECT_EQ(profile["unlocksData"]["items"][0]["unlockKey"], "officer-scraper-crazy-mac-giver");
    EXPECT_EQ(profile["unlocksData"]["items"][1]["unlockKey"], "battleship-player-scrapper");
    EXPECT_EQ(profile["recentlyUnlockedBattleshipIds"], Engine::Json::array({"player-scrapper"}));
    EXPECT_EQ(profile["achievements"], Engine::Json::array({"achievement_win_chapter_1_empire_normal",
                                                            "achievement_win_chapter_1_empire_easy"}));
    EXPECT_EQ(profile["storyEventsData"]["storyEventsEnded"],
              Engine::Json::array({"story-c1-arrival", "story-c1-star", "story-c1-signal", "story-c1-outpost",
                                   "story-c1-raiders", "story-c1-survivors", "story-c1-beacon",
                                   "story-jail-cell"}));
    EXPECT_EQ(profile["hasWonLastRun"], true);
    EXPECT_EQ(profile["sectorDone"], 3) << "all three sectors of the chapter";
    EXPECT_EQ(profile["lastClosedRunNumber"], 1) << "the won run is closed";
    EXPECT_EQ(profile["fightWonCount"], 7) << "the queen's fight counts";
    const Engine::Json ended = Engine::Json::parse(saved.endedRun);
    EXPECT_EQ(ended["currentSystemIndex"], 15) << "the run last saved at the chapter's exit";
    EXPECT_EQ(ended["squadrons"][1]["squadronKey"], "empire-cruiser-mk3") << "the forged cruiser";
    ASSERT_EQ(ended["officers"].size(), 5u) << "one of the pilgrims' three volunteers left behind";
    EXPECT_EQ(ended["officers"][3]["officerKey"], "officer-procedural-1");
    EXPECT_EQ(ended["officers"][4]["officerKey"], "officer-procedural-1");
}

}  // namespace
}  // namespace Velmora::App::Testing
