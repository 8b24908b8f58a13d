#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Velmora::App::Testing {
namespace {

// Chapter three's first steps after chapter two's end ("ChapterThreeStart": a profile past
// chapters one and two, their stories ended, the Salvager and the Cathedral unlocked, no run).
// ScriptedChapterThreeStart.json: the main menu's "New run" by the pad goes straight to run
// customisation; two roster officers and the launch by the pad; the houses' arrival over the star
// map, its question asked by the pad (who owns the lanes: Marquise Serac), then left by keys for
// the way out; a jump chosen by the mouse to a neighbour whose forgotten cache is opened by keys
// and its salvage taken by the pad; then the game menu opened by the mouse and left by its save
// and quit key. Each step the script names is checked by the game when it holds.
class ScriptedChapterThreeTest : public ScriptedPlayTest {
protected:
    ScriptedChapterThreeTest() : ScriptedPlayTest("velmora-chapterthree-") {}

    // Frames asked of the process, which quits before (its save and quit comes near frame 3490).
    static constexpr int kQuitBefore = 4500;
};

// Played twice from a fresh copy of the fixture, the leg saves the same documents byte for byte
// (the first time it also draws the screens it passes): a run of chapter three one jump into its
// first sector with the cache's salvage aboard, the arrival's story ended after the two chapters'
// before it.
TEST_F(ScriptedChapterThreeTest, TheHousesFirstSectorOpensOnItsStoryTheSameEachTimeAndLooksAsDesigned) {
    const std::vector<ScriptShot> shots = {{2750, "ScriptedChapterThreeCache.png"},
                                           {3000, "ScriptedChapterThreeOutcome.png"}};
    LegDocuments saved;
    PlayLegTwice("ChapterThreeStart", kQuitBefore,
                 ScriptWriter::Read(TestDataPath("ScriptedChapterThreeStart.json")), shots, saved);
    if (HasFatalFailure()) return;

    const Engine::Json run = Engine::Json::parse(saved.run);
    EXPECT_EQ(run["chapterNumber"], 3);
    EXPECT_EQ(run["sectorNumber"], 1);
    EXPECT_EQ(run["fuelAmount"], 19) << "one jump";
    EXPECT_GT(run["scrapAmount"].get<int>(), 80) << "the cache's salvage";
    EXPECT_EQ(run["officers"].size(), 2u);
    const Engine::Json profile = Engine::Json::parse(saved.profile);
    EXPECT_EQ(profile["chapterNumber"], 3);
    const Engine::Json& ended = profile["storyEventsData"]["storyEventsEnded"];
    ASSERT_EQ(ended.size(), 18u) << ended;
    EXPECT_EQ(ended.back(), "story-c3-arrival");
}

}  // namespace
}  // namespace Velmora::App::Testing
