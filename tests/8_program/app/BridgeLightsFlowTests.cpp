#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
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
class BridgeLightsFlowTest : public ScriptedPlayTest {
protected:
    // The frame of the alarm's screenshot.
    static constexpr int ALARM_FRAME = 2300;
    BridgeLightsFlowTest() : ScriptedPlayTest("velmora-bridgelights-") {}

    // Plays a committed script on a copy of a committed fixture for `_frames`, the last one drawn to
    // `_shot`; the run's log names no missing renderer.
    RunResult PlayScript(const std::string& _fixture, const std::string& _script, int _frames,
                         const std::filesystem::path& _shot) {
        CopyFixture(_fixture);
        RunResult run = PlayWith(_frames, {.script = TestDataPath(_script), .shot = _shot});
        EXPECT_EQ((run.out + run.err).find("Renderer is null for"), std::string::npos);
        return run;
    }
};

TEST_F(BridgeLightsFlowTest, TheCrewAtTheBeaconIsLitByTheInteriorLights) {
    const std::filesystem::path file = folder / "BridgeLitAtTheBeacon.png";
    const RunResult run = PlayScript("CrewAtNormalSun", "BridgeCrewEvent.json", 1560, file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& line : UnexplainedFaults(run)) ADD_FAILURE() << line;
    ExpectLooksLike(file, "BridgeLitAtTheBeacon.png");
}

// The alarm of a broken bridge, on the committed fixture "RelayAtTheBeacon" (the crew's run with
// the story event of the overloaded relay waiting at the beacon QC-47) and its script
// (RelayBreaksTheBridge.json): the run is continued at frame 200, the beacon is chosen on the
// system map (F at 960, its line clicked at 1200); arrived, the relay hails the bridge, 1 answers
// it at 1620 and Return reads on from 1800. The relay's surge ends the event and its aftermath
// breaks the bridge: the glass goes dark red, the failure frame lights up, the central pod light
// turns red and pulses and the officers' figures are gone from the bridge; the battleship's run
// achievement is kept in the profile and the saved run keeps its bridge broken.
TEST_F(BridgeLightsFlowTest, TheRelaysSurgeBreaksTheBridgeAndSoundsTheAlarm) {
    const std::filesystem::path file = folder / "BridgeBrokenAlarm.png";
    const RunResult run = PlayScript("RelayAtTheBeacon", "RelayBreaksTheBridge.json", ALARM_FRAME, file);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& line : UnexplainedFaults(run)) ADD_FAILURE() << line;
    std::string error;
    const auto image = Engine::PngFile::Read(file, error);
    ASSERT_TRUE(image) << error;
    // The failure frame's left edge glows red, and the bridge behind the glass is dark red.
    const std::uint8_t* edge = image->Pixel(4, 360);
    EXPECT_GT(edge[0], 150);
    EXPECT_LT(edge[1], 110);
    const std::uint8_t* glass = image->Pixel(640, 200);
    EXPECT_GT(glass[0], 2 * glass[1]);
    EXPECT_GT(glass[0], 2 * glass[2]);
    ExpectLooksLike(file, "BridgeBrokenAlarm.png");
    // The profile keeps the relay's event among those seen.
    const Engine::Json profile = Engine::Json::parse(ReadWhole(Profile()));
    const Engine::Json& seen = profile["lastSeenEvents"];
    EXPECT_NE(std::find(seen.begin(), seen.end(), Engine::Json("story-overloaded-relay")), seen.end());
    const Engine::Json saved = Engine::Json::parse(ReadWhole(RunFile()));
    EXPECT_EQ(saved.value("commandCenterBroken", false), true);
}

}  // namespace
}  // namespace Velmora::App::Testing
