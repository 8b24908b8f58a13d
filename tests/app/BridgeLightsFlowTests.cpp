#include "app/ExecutableRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The bridge lights in the executable, on the committed fixture "CrewAtNormalSun" (three officers
// aboard, waiting at the sun of Maia Prime) with the crew's script (BridgeCrewEvent.json). At the
// sun the figures stand in its light, the sun covering a share of the screen that dims the
// bridge's interior lights (the crew's own reference "BridgeCrewThreeOfficers.png", frame 900,
// BridgeCrewFlowTests); at the beacon QC-47 (frame 1560) the sun is far off and the interior
// lights shine full.
class BridgeLightsFlowTest : public GameFolderTest {
protected:
    BridgeLightsFlowTest() : GameFolderTest("velmora-bridgelights-") {}
};

TEST_F(BridgeLightsFlowTest, TheCrewAtTheBeaconIsLitByTheInteriorLights) {
    CopyFixture("CrewAtNormalSun");
    const std::filesystem::path file = folder / "BridgeLitAtTheBeacon.png";
    RunRequest request;
    request.args = {"--headless", "--frames", "1560", "--data-dir", data.string(),
                    "--replay", TestDataPath("BridgeCrewEvent.json").string()};
    AddScreenshotArgs(request.args, file);
    request.unsetEnvironment = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    const RunResult run = RunVelmora(request, folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ((run.out + run.err).find("Renderer is null for"), std::string::npos);
    for (const std::string& line : UnexplainedFaults(run)) ADD_FAILURE() << line;
    ExpectLooksLike(file, "BridgeLitAtTheBeacon.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
