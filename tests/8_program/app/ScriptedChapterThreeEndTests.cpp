#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter three's end, from "ChapterThreeLastSector" (the bot's run at Arbor, one jump from the final
// gate, both its squadrons wrecked and 1267 scrap in the hold). ScriptedChapterThreeEnd.json: the
// main menu's continue by keys; the star map, by the pad, jumps back to Sadira, whose army depot's
// station the system map (pad, then mouse) moves to; the depot opened by keys sells a Cruiser Mk III,
// Fighters Mk III and a Missile rack Mk III, each bought by the mouse. The pad jumps back to Arbor,
// where a police checkpoint is submitted to by keys and its outcome taken by the pad, then on to the
// final gate: the warlord Strand's dialog is read by keys and the battle stations taken by the pad.
// The last fight opens paused: the mouse docks the bought cruiser, fighters and missile rack, launches
// the two squadrons at the warlord's squadron room, resumes the fight by Space and orders the laser
// and both missile racks at his hull room until his flagship breaks. The chapter's end unlocks the
// Sovereign (its popup closed by keys), the end-chapter screen follows and its "Main menu" is taken by
// the pad: the main menu opens on chapter four with no run. Each step the script names is checked by
// the game at its frame, and each wait ends the moment its checks hold.
class ScriptedChapterThreeEndTest : public ScriptedPlayTest {
protected:
    ScriptedChapterThreeEndTest() : ScriptedPlayTest("velmora-chapter-three-end-") {}

    // Frames asked of the process, which stands on the main menu at the end (its wait holds at
    // frame 10698).
    static constexpr int kFrames = 10900;

    static ScriptWriter Script() { return ScriptWriter::Read(TestDataPath("ScriptedChapterThreeEnd.json")); }
};

// Played twice from a fresh copy of the folder, the chapter ends the same way byte for byte (the first
// time it also draws the screens it passes): the run is over, last saved at the final gate with what
// the depot sold; the profile is in chapter four with House AS's battleship unlocked, chapter three's
// badges and the third run closed as won.
TEST_F(ScriptedChapterThreeEndTest, TheWarlordsDefeatEndsChapterThreeTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{2431, "ScriptedChapterThreeDepot.png"},
                                           {4900, "ScriptedChapterThreeWarlord.png"},
                                           {6786, "ScriptedChapterThreeLastFight.png"},
                                           {10150, "ScriptedChapterThreeUnlock.png"},
                                           {10330, "ScriptedChapterThreeChapterEnd.png"}};
    ChapterEndDocuments saved;
    PlayToTheChapterEndTwice("ChapterThreeLastSector", kFrames, Script(), shots, saved);
    ASSERT_FALSE(HasFatalFailure());

    const Engine::Json profile = Engine::Json::parse(saved.profile);
    EXPECT_EQ(profile["chapterNumber"], 4);
    const Engine::Json& unlocks = profile["unlocksData"]["items"];
    ASSERT_EQ(unlocks.size(), 4u);
    EXPECT_EQ(unlocks[3]["unlockKey"], "battleship-player-houseas");
    EXPECT_EQ(profile["recentlyUnlockedBattleshipIds"],
              Engine::Json::array({"player-church", "player-houseas"}));
    const Engine::Json& achievements = profile["achievements"];
    for (const char* badge :
         {"achievement_win_chapter_3_empire_normal", "achievement_win_chapter_3_empire_easy"})
        EXPECT_NE(std::find(achievements.begin(), achievements.end(), badge), achievements.end()) << badge;
    EXPECT_EQ(profile["hasWonLastRun"], true);
    EXPECT_EQ(profile["lastClosedRunNumber"], 3) << "the won run is closed";
    const Engine::Json ended = Engine::Json::parse(saved.endedRun);
    EXPECT_EQ(ended["chapterNumber"], 3);
    EXPECT_EQ(ended["currentSystemIndex"], 15) << "the run last saved at the final gate";
    EXPECT_EQ(ended["squadrons"][2]["squadronKey"], "cruiser-mk3") << "the depot's cruiser";
    EXPECT_EQ(ended["weapons"][2]["weaponKey"], "missile-mk3") << "the depot's missile rack";
}

}  // namespace
}  // namespace Velmora::App::Testing
