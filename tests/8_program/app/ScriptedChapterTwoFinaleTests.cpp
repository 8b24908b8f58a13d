#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter two's end, from Enif ("ChapterTwoLastSector": the bot's chapter-two run, one jump from the
// Cathedral Reach's last exit). ScriptedChapterTwoFinale.json: the main menu's continue by keys; the
// star map, by the pad, jumps to the final gate, where a cathedral ship bars the exit; the
// inquisitor's dialog is heard out by keys and the battle stations taken by the pad. The last fight
// opens paused: the mouse launches the frigate and sends it at the cathedral ship's hull room, aims the
// laser and the missile rack there, Space lets the fight run, and the mouse fires both weapons at the
// hull room as they come off their cooldown, through the holy freezes. The run's last fight ends
// without an outcome panel; the chapter's end unlocks the Cathedral (its OK clicked), the end-chapter
// screen follows and its "Main menu" is taken by the pad: the main menu opens on chapter three with
// no run. Each step the script names is checked by the game at its frame.
class ScriptedChapterTwoFinaleTest : public ScriptedPlayTest {
protected:
    ScriptedChapterTwoFinaleTest() : ScriptedPlayTest("velmora-chaptertwofinale-") {}

    // Frames asked of the process, which stands on the main menu at the end (its wait holds at
    // frame 9419).
    static constexpr int kFrames = 9600;

    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterTwoFinale.json")); }
};

// Played twice from a fresh copy of the fixture, the chapter ends the same way byte for byte (the
// first time it also draws the screens it passes): the run is over; the profile is in chapter three
// with the Cathedral unlocked after chapter one's unlocks, chapter two's badges and its stories kept.
TEST_F(ScriptedChapterTwoFinaleTest, TheCathedralShipEndsChapterTwoTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{2600, "ScriptedChapterTwoBossDialog.png"},
                                           {8500, "ScriptedChapterTwoLastBossFight.png"},
                                           {8850, "ScriptedChapterTwoUnlock.png"},
                                           {9100, "ScriptedChapterTwoEndScreen.png"}};
    ChapterEndDocuments saved;
    PlayToTheChapterEndTwice("ChapterTwoLastSector", kFrames, Script(), shots, saved);
    ASSERT_FALSE(HasFatalFailure());

    const Engine::Json profile = Engine::Json::parse(saved.profile);
    EXPECT_EQ(profile["chapterNumber"], 3);
    ASSERT_EQ(profile["unlocksData"]["items"].size(), 3u);
    EXPECT_EQ(profile["unlocksData"]["items"][2]["unlockKey"], "battleship-player-church");
    EXPECT_EQ(profile["recentlyUnlockedBattleshipIds"],
              Engine::Json::array({"player-scrapper", "player-church"}));
    EXPECT_THAT(profile["achievements"].get<std::vector<std::string>>(),
                ::testing::IsSupersetOf({"achievement_win_chapter_2_empire_normal"}));
    const Engine::Json& stories = profile["storyEventsData"]["storyEventsEnded"];
    EXPECT_THAT(stories.get<std::vector<std::string>>(),
                ::testing::IsSupersetOf({"story-c1-arrival", "story-c2-arrival", "story-c2-last-sector"}))
        << "chapter one's and chapter two's stories kept";
    EXPECT_EQ(profile["hasWonLastRun"], true);
    EXPECT_EQ(profile["lastClosedRunNumber"], 2) << "the won run is closed";
    const Engine::Json ended = Engine::Json::parse(saved.endedRun);
    EXPECT_EQ(ended["chapterNumber"], 2);
    EXPECT_EQ(ended["currentSystemIndex"], 15) << "the run last saved at the chapter's exit";
}

}  // namespace
}  // namespace Velmora::App::Testing
