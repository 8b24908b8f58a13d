#include "8_program/app/LessonsEnded.h"
#include "8_program/app/ScriptedPlay.h"
#include "8_program/app/StoryEnded.h"

#include "1_foundation/engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// The star system behind the bridge glass, in the executable, on the committed fixture
// "AtNormalSun" (a run waiting at the sun of Maia Prime, a normal system of five points). The run is
// continued from the menu at frame 200 (Continue.json); the space camera flies to the sun's anchor
// in 4 s. SystemMapMove.json then moves to the first planet (its station behind the planet) with
// the system map at 1000: the camera's flight swaps the content halfway and lands 4 s later.
class SpaceSceneFlowTest : public ScriptedPlayTest {
protected:
    SpaceSceneFlowTest() : ScriptedPlayTest("velmora-space-") {}

    RunResult Play(int _frames, const std::string& _script, const std::filesystem::path& _shot) {
        CopyFixture("AtNormalSun");
        return PlayWith(_frames, {.script = TestDataPath(_script), .shot = _shot});
    }
    Engine::Json RunDocument() const { return Engine::Json::parse(ReadWhole(RunFile())); }
    static void ExpectCleanLog(const RunResult& _run) {
        std::istringstream lines(_run.err);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("[Error]") != std::string::npos || line.find("[Assert]") != std::string::npos)
                ADD_FAILURE() << line;
        }
    }
};

TEST_F(SpaceSceneFlowTest, TheSunAndThenAPlanetStandBehindTheGlass) {
    struct Shot {
        int frame;
        const char* script;
        const char* reference;
        int poi;
    };
    const Shot shots[] = {
        {700, "Continue.json", "SpaceAtTheSun.png", 0},
        {1400, "SystemMapMove.json", "SpaceAtAPlanet.png", 1},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.reference);
        const std::filesystem::path file = folder / shot.reference;
        const RunResult run = Play(shot.frame, shot.script, file);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectCleanLog(run);
        EXPECT_EQ(RunDocument()["currentPOIIndex"].get<int>(), shot.poi);
        ExpectLooksLike(file, shot.reference);
    }
}

// A jump to a neighbour on the star map of a new run (the shipped content with the run seed fixed,
// StarMapJump.json as StarMapFlowTests plays it: Return jumps at 1440, the system view opens in the
// neighbour, whose arrival event waits for the player from about 1900), with every lesson ended so
// none covers the view. The space scene jumps into the space between systems while the map shows,
// re-initialises behind the swirl and comes out at the neighbour's arrival point: one run draws the
// swirl on the way out and the arrival.
class SpaceJumpFlowTest : public ScriptedPlayTest {
protected:
    // Coming out at the neighbour: the swirl's haze clearing from the centre outward, the scan
    // banner still opening.
    static constexpr int MID_SWIRL_FRAME = 1690;

    SpaceJumpFlowTest() : ScriptedPlayTest("velmora-spacejump-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        content = CopyContent();
        const std::filesystem::path root = content / "scenes" / "Root.json";
        std::string text = ReadWhole(root);
        const std::size_t at = text.find("\"specificSeed\": -1");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string("\"specificSeed\": -1").size(), "\"specificSeed\": 2024");
        std::ofstream(root, std::ios::trunc) << text;
        ASSERT_EQ(Run(900 + kFirstStartAwakeningFrames, TestDataPath("FirstLaunch.json")).exitCode, 0);
        Engine::Json document = Engine::Json::parse(ReadWhole(Profile()));
        document["storyEventsData"]["storyEventsEnded"] = StoryOpeningEnded();
        document["endedTutorialKeys"] = EveryOfferedLessonEnded();
        std::ofstream(Profile(), std::ios::trunc) << document.dump(2);
    }
    // Plays the script to `_frames`, drawing the last frame to `_shot` and each frame of `_shots` on
    // the way to ShotAt(frame).
    RunResult Run(int _frames, const std::filesystem::path& _script, const std::filesystem::path& _shot = {},
                  const std::vector<int>& _shots = {}) {
        std::vector<std::string> shots;
        for (const int frame : _shots)
            shots.insert(shots.end(), {"--shot", std::to_string(frame) + ":" + ShotAt(frame).string()});
        return PlayWith(_frames, {.script = _script, .content = content, .shot = _shot, .args = shots});
    }

    std::filesystem::path content;
};

TEST_F(SpaceJumpFlowTest, AJumpComesOutAtTheNeighboursArrivalPoint) {
    const std::filesystem::path shot = folder / "SpaceAfterAJump.png";
    const RunResult run = Run(1900, TestDataPath("StarMapJump.json"), shot, {MID_SWIRL_FRAME});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.err);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("[Error]") != std::string::npos || line.find("[Assert]") != std::string::npos)
            ADD_FAILURE() << line;
    }
    const Engine::Json document = Engine::Json::parse(ReadWhole(RunFile()));
    EXPECT_NE(document["currentSystemIndex"], 0);
    ExpectLooksLike(ShotAt(MID_SWIRL_FRAME), "SpaceJumpMidSwirl.png");
    ExpectLooksLike(shot, "SpaceAfterAJump.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
