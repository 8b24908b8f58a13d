#include "app/ExecutableRun.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The star system behind the bridge glass, in the executable, on the committed fixture
// "AtNormalSun" (a run waiting at the sun of Maia Prime, a normal system of five points). The run is
// continued from the menu at frame 200 (Continue.json); the space camera flies to the sun's anchor
// in 4 s. SystemMapMove.json then moves to the first planet (its station behind the planet) with
// the system map at 1000: the camera's flight swaps the content halfway and lands 4 s later.
class SpaceSceneFlowTest : public GameFolderTest {
protected:
    SpaceSceneFlowTest() : GameFolderTest("velmora-space-") {}

    RunResult Play(int _frames, const std::string& _script, const std::filesystem::path& _shot) {
        CopyFixture("AtNormalSun");
        RunRequest request;
        request.args = {"--headless", "--frames",  std::to_string(_frames), "--data-dir", data.string(),
                        "--replay",   TestDataPath(_script).string()};
        AddScreenshotArgs(request.args, _shot);
        request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        return RunVelmora(request, folder);
    }
    Engine::Json RunDocument() const {
        return Engine::Json::parse(ReadWhole(data / "saves" / "save0" / "runstate_data_unobfuscated"));
    }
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

}  // namespace
}  // namespace Velmora::App::Testing
