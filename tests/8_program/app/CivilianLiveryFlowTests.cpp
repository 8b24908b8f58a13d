#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The civilian cargo ship behind the bridge glass, in the executable from "AtAShop" with the
// launch point's foreground made that ship: the point's foreground randomizer picks its livery
// (the containers strapped on its deck), the same one every time the run is continued.
class CivilianLiveryFlowTest : public ScriptedPlayTest {
protected:
    CivilianLiveryFlowTest() : ScriptedPlayTest("velmora-civilian-livery-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        CopyFixture("AtAShop");
        Engine::Json run = ReadJson(RunFile());
        run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]
           ["foregroundItemPrefabDefId"] = "foreground-civilianship-cargo";
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
};

TEST_F(CivilianLiveryFlowTest, TheCargoShipShowsItsPointsLivery) {
    ScriptWriter script;
    script.Key(200, "Return");
    const RunResult run = Play(700, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty()) << run.err;
    EXPECT_EQ(ScreenReached::From(run).main, "Exploration");
    ExpectLooksLike(LastFrame(), "CivilianCargoLivery.png");
}

}  // namespace
}  // namespace Velmora::App::Testing
