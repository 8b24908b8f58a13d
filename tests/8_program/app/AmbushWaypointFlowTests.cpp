#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;

// A squadron given a path of waypoints in play, from the committed "AtAnAmbushSeated" run continued
// into its ambush (AmbushWaypointPath.json, which the coverage run plays too): an officer takes the
// squadrons room's seat, a squadron is launched, the fight runs and is paused, and the squadron is
// given two waypoints by the keys. The script's step check names the path's control points, drawn
// on the battlefield.
class AmbushWaypointFlowTest : public ScriptedPlayTest {
protected:
    AmbushWaypointFlowTest() : ScriptedPlayTest("velmora-waypoints-") {}
};

TEST_F(AmbushWaypointFlowTest, TheCommittedWaypointReplayDrawsThePathsControlPoints) {
    CopyFixture("AtAnAmbushSeated");
    const RunResult run = PlayWith(2240, {.script = TestDataPath("AmbushWaypointPath.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectEveryStepMatched(run);
    EXPECT_THAT(run.out, HasSubstr("waypoints 2")) << run.out;
    EXPECT_EQ(ScreenReached::From(run).main, "Fight");
}

}  // namespace
}  // namespace Velmora::App::Testing
