#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter six's last stand and the story's end, from "ChapterSixLastSector" (made by the bot's
// fixture tool: chapters three to five won, chapter six at Normal one jump from the final gate).
// ScriptedChapterSixLastStand.json: the main menu's continue by keys; the star map, by the pad,
// jumps to the final gate, where the last stand's dialog is read by keys and each of its three
// fights is taken by the pad. In each fight the fight is resumed by Space and the mouse fires the
// laser and the missile rack from their docks on cooldown: at the marquise's and then the Pragmah
// flagship's hull room, and at the sentinels' weapons room (their frigates come for the hull, so
// the shots there break their guns first), the third fight's lost officer's notice taken by the
// mouse as it comes. The last order, chosen by keys, takes the fleet home: the Earth ending's
// scene tells its dialog, the credits follow and are left by the pad for the main menu, which
// opens chapter selection (its notice taken by the pad). Each step the script names is checked by
// the game when it holds.
class ScriptedChapterSixLastStandTest : public ScriptedPlayTest {
protected:
    ScriptedChapterSixLastStandTest() : ScriptedPlayTest("velmora-laststand-") {}

    // Frames asked of the process, which stands on the main menu at the end (its last wait holds
    // near frame 18870).
    static constexpr int kFrames = 19100;

    static ScriptWriter Script() {
        return ScriptWriter::Read(TestDataPath("ScriptedChapterSixLastStand.json"));
    }
};

// Played twice from a fresh copy of the fixture, the story ends the same way byte for byte with a
// clear log (the first time it also draws the first and the last fight and the ending):
// the run is over, last saved at the final gate; the profile keeps the Earth ending's achievement,
// chapter six won, and chapter selection unlocked.
TEST_F(ScriptedChapterSixLastStandTest, TheLastStandEndsTheStoryOnItsEndingTheSameEachTime) {
    const std::vector<ScriptShot> shots = {{5500, "ScriptedLastStandFirstFight.png"},
                                           {14500, "ScriptedLastStandSentinels.png"},
                                           {17800, "ScriptedLastStandEarthEnding.png"}};
    ChapterEndDocuments saved;
    PlayToTheChapterEndTwice(
        "ChapterSixLastSector", kFrames, Script(), shots, saved, [](const RunResult& run) {
            // The three fights, one after the other, then the ending's dialog in its scene.
            const std::size_t first = run.err.find("Start Dialog: boss-last-stand");
            const std::size_t ending = run.err.find("Start Dialog: earth-ending_localizer");
            ASSERT_NE(first, std::string::npos) << run.err;
            ASSERT_NE(ending, std::string::npos) << run.err;
            EXPECT_LT(first, ending);
        });
    ASSERT_FALSE(HasFatalFailure());

    const Engine::Json profile = Engine::Json::parse(saved.profile);
    const auto has = [](const Engine::Json& _list, const std::string& _id) {
        for (const Engine::Json& entry : _list)
            if (entry == _id) return true;
        return false;
    };
    EXPECT_TRUE(has(profile["achievements"], "achievement_story_ending_earth")) << profile["achievements"];
    EXPECT_TRUE(has(profile["achievements"], "achievement_win_chapter_6_empire_normal"))
        << profile["achievements"];
    EXPECT_FALSE(has(profile["achievements"], "achievement_story_ending_emperor")) << "one ending only";
    EXPECT_FALSE(has(profile["achievements"], "achievement_story_ending_dedirir")) << "one ending only";
    const Engine::Json& unlocks = profile["unlocksData"]["items"];
    ASSERT_FALSE(unlocks.empty());
    EXPECT_EQ(unlocks.back()["unlockKey"], "chapter-selection");
    EXPECT_EQ(profile["hasWonLastRun"], true);
    EXPECT_EQ(profile["lastClosedRunNumber"], 6) << "the won run is closed";
    EXPECT_EQ(profile["chapterNumber"], 6) << "the last chapter stays the one reached";
    const Engine::Json ended = Engine::Json::parse(saved.endedRun);
    EXPECT_EQ(ended["chapterNumber"], 6);
    EXPECT_EQ(ended["currentSystemIndex"], 15) << "the run last saved at the final gate";
}

}  // namespace
}  // namespace Velmora::App::Testing
