#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter five's first start after a relaunch ("ChapterFiveStart": the profile chapter four's end
// leaves, made by the bot's fixture tool, in chapter five with its first start still ahead and no
// run). ScriptedChapterFiveStart.json: the main menu's "New run" by the pad; the awakening tells
// chapter five's recap (the truth Dididod tells is kept for the start that follows chapter four's
// ending in the same sitting), read on by the pad, keys and the mouse; run customisation opens with
// the first start marked done, two roster officers and the launch by the pad; the core worlds'
// arrival read by the pad, its question asked by keys (Carrow's loyalists) and left by keys for
// "Then we find them."; the star map, then the game menu opened by the mouse and left by its save
// and quit key. Each step the script names is checked by the game when it holds.
class ScriptedChapterFiveTest : public ScriptedPlayTest {
protected:
    ScriptedChapterFiveTest() : ScriptedPlayTest("velmora-chapterfive-") {}

    // Frames asked of the process, which quits before (its save and quit comes near frame 5180).
    static constexpr int kQuitBefore = 6200;
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the recap and Marrow's word over the star map): a run of chapter five at its
// first sector's entrance, and a profile whose chapter-five first start is done, the arrival's story
// ended after the four chapters' before it.
TEST_F(ScriptedChapterFiveTest, ChapterFivesFirstStartIsMarkedDoneTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{2400, "ScriptedChapterFiveRecap.png"},
                                           {3990, "ScriptedChapterFiveArrival.png"}};
    LegDocuments saved;
    PlayLegTwice("ChapterFiveStart", kQuitBefore,
                 ScriptWriter::Read(TestDataPath("ScriptedChapterFiveStart.json")), shots, saved);
    if (HasFatalFailure()) return;

    const Engine::Json run = Engine::Json::parse(saved.run);
    const Engine::Json profile = Engine::Json::parse(saved.profile);
    ExpectChapterFivesFirstStart(run, profile);
    EXPECT_EQ(profile["firstStartDone"], true);
    const Engine::Json& ended = profile["storyEventsData"]["storyEventsEnded"];
    ASSERT_EQ(ended.size(), 25u) << ended;
    EXPECT_EQ(ended.back(), "story-c5-arrival");
    EXPECT_EQ(profile["storyEventsData"]["storyEventsInProgress"], Engine::Json::array());
}

}  // namespace
}  // namespace Velmora::App::Testing
