#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Velmora::App::Testing {
namespace {

// The data folders scripts/make-fixture writes from runs the bot plays (tests/support/MakeFixture.cpp
// holds their recipes), each run's profile and run saved by the game's own save code:
// - "ChapterTwoLastSector": from ChapterTwoStart's profile, a chapter-two run at Normal (seed 20) at
//   Enif in the last sector, one jump from its final gate, the sector's boss still ahead;
// - "ChapterThreeLastSector": from ChapterThreeStart's, chapter three at Normal (seed 17), likewise;
// - "ChapterFourLastSector": from ChapterThreeStart's, chapter three won at Normal (seed 17) and
//   closed as the game closes a won chapter, then chapter four at Normal (seed 5, whose squadrons
//   reach the marshal whole), likewise;
// - "ChapterFiveStart": the same, chapter four won too (seed 3): the profile in chapter five, no
//   run, chapter five's first start still to come;
// - "ChapterSixLastSector": the same, chapter five won at Easy (seed 8; no seed of the first forty
//   won it at Normal) and chapter six at Normal (seed 17), one jump from the last stand's exit.
// Each stopping run is one the bot wins when it plays on. A leg starts from each, so each must load
// in the game as a player's own saves do: its run continued from the main menu, its star map opened
// over the system it stands in, one jump from the sector's exit, with no error logged; and the
// chapter-five start offers a new run of that chapter before its first start.
struct BotMadeFixture {
    const char* folder;
    int chapter;
    const char* chapterTitle;  // as the main menu writes it
};

class BotMadeFixtureTest : public ScriptedPlayTest, public ::testing::WithParamInterface<BotMadeFixture> {
protected:
    BotMadeFixtureTest() : ScriptedPlayTest("velmora-botfixture-") {}
};

const BotMadeFixture kRunFixtures[] = {
    {"ChapterTwoLastSector", 2, "CHAPTER TWO"},
    {"ChapterThreeLastSector", 3, "CHAPTER THREE"},
    {"ChapterFourLastSector", 4, "CHAPTER FOUR"},
    {"ChapterSixLastSector", 6, "CHAPTER SIX"},
};

TEST_P(BotMadeFixtureTest, ItsRunContinuesToTheStarMapOneJumpFromTheLastExit) {
    const BotMadeFixture& fixture = GetParam();
    CopyFixture(fixture.folder);
    const Engine::Json saved = ReadJson(RunFile());
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["chapterNumber"], fixture.chapter);
    EXPECT_EQ(saved["sectorNumber"], 3) << "the chapter's last sector";
    EXPECT_GT(saved["fuelAmount"].get<int>(), 0) << "fuel for the jump to the exit";
    // The exit (its system type 2) is a neighbour of the system the run stands in.
    const Engine::Json& graph = saved["sectorNavigationModel"]["graph"];
    const int at = saved["currentSystemIndex"].get<int>();
    bool nextToTheExit = false;
    for (const Engine::Json& link : graph["systemConnections"]) {
        const int from = link["fromSystem"].get<int>();
        const int to = link["toSystem"].get<int>();
        const int other = from == at ? to : to == at ? from : -1;
        if (other >= 0 && graph["systems"][other]["type"] == 2) nextToTheExit = true;
    }
    EXPECT_TRUE(nextToTheExit) << "at system " << at;

    ScriptWriter script;
    script
        .Wait("the main menu offers the saved run",
              {{"main", "Menu"},
               {"text", {"Continue", fixture.chapterTitle}},
               {"profile", {{"/chapterNumber", fixture.chapter}}}},
              1500)
        .Key(60, "Return")
        .Wait("the run goes on in its system", {{"main", "Exploration"}}, 1500)
        .Key(120, "M")
        .Wait("its star map opens on the chapter's last sector",
              {{"main", "Navigation"}, {"text", "Sector 3 of 3"}}, 600)
        .Step(60, "the star map stays", {{"main", "Navigation"}});
    const RunResult run = PlayUndrawn(2600, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
}

INSTANTIATE_TEST_SUITE_P(RunFixtures, BotMadeFixtureTest, ::testing::ValuesIn(kRunFixtures),
                         [](const ::testing::TestParamInfo<BotMadeFixture>& _info) {
                             return std::string(_info.param.folder);
                         });

class BotMadeChapterStartTest : public ScriptedPlayTest {
protected:
    BotMadeChapterStartTest() : ScriptedPlayTest("velmora-botfixture-") {}
};

// Chapter four's end leaves the profile in chapter five with no run and the chapter's first start
// still to come.
TEST_F(BotMadeChapterStartTest, ChapterFiveStartOpensOnANewRunOfChapterFive) {
    CopyFixture("ChapterFiveStart");
    ScriptWriter script;
    script
        .Wait("the main menu opens on chapter five with no run",
              {{"main", "Menu"},
               {"text", {"New run", "CHAPTER FIVE"}},
               {"run", nullptr},
               {"profile", {{"/chapterNumber", 5}, {"/firstStartChapter5Done", false}}}},
              1500)
        .Step(60, "the menu stays", {{"main", "Menu"}});
    const RunResult run = PlayUndrawn(1700, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
}

}  // namespace
}  // namespace Velmora::App::Testing
