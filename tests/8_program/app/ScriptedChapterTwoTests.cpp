#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter two's first steps as a player meets them after chapter one's end ("ChapterTwoStart": the
// profile chapter one's end leaves, ScriptedChapterEnd.json and its relaunch played from
// "InChaptersLastSector", in chapter two with the Salvager unlocked and no run).
// ScriptedChapterTwoStart.json: the main menu's "New run" by keys goes straight to run customisation
// (the last run was won, so the awakening is not told again); two roster officers and the launch by
// keys; the Reach's arrival over the star map read by keys; a jump by the pad to a neighbour whose
// signal anomaly, a forgotten cache, is left sealed by the mouse; then the game menu's save and
// quit by the mouse. Each step the script names is checked by the game when it holds.
class ScriptedChapterTwoTest : public ScriptedPlayTest {
protected:
    ScriptedChapterTwoTest() : ScriptedPlayTest("velmora-chaptertwo-") {}

    // Frames asked of the process, which quits before (its save and quit comes near frame 2680).
    static constexpr int kQuitBefore = 4500;
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the screens it passes): a run of chapter two one jump into its first
// sector, the arrival's story ended in the profile after chapter one's, the cache left as it was.
TEST_F(ScriptedChapterTwoTest, TheReachsFirstSectorOpensOnItsStoryTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{1090, "ScriptedChapterTwoArrival.png"},
                                           {2280, "ScriptedChapterTwoCache.png"}};
    LegDocuments saved;
    PlayLegTwice("ChapterTwoStart", kQuitBefore,
                 ScriptWriter::Read(TestDataPath("ScriptedChapterTwoStart.json")), shots, saved);
    if (HasFatalFailure()) return;

    const Engine::Json run = Engine::Json::parse(saved.run);
    EXPECT_EQ(run["chapterNumber"], 2);
    EXPECT_EQ(run["sectorNumber"], 1);
    EXPECT_EQ(run["fuelAmount"], 19) << "one jump";
    EXPECT_EQ(run["scrapAmount"], 80) << "the cache left sealed";
    EXPECT_EQ(run["officers"].size(), 2u);
    const Engine::Json profile = Engine::Json::parse(saved.profile);
    EXPECT_EQ(profile["chapterNumber"], 2);
    const Engine::Json& ended = profile["storyEventsData"]["storyEventsEnded"];
    ASSERT_EQ(ended.size(), 8u) << ended;
    EXPECT_EQ(ended.back(), "story-c2-arrival") << "chapter one's story kept, the Reach's begun";
    EXPECT_EQ(profile["runsStarted"], 2);
}

}  // namespace
}  // namespace Velmora::App::Testing
