#include "app/ExecutableRun.h"
#include "app/ScriptedPlay.h"

#include "engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace Velmora::App::Testing {
namespace {

using ::testing::IsEmpty;

// A first expedition in the executable, from "AtAShop" turned into a planet with an expedition (its
// event done, one officer aboard, ten commandos): Return continues the run, F on the point's card
// opens the expedition, F scans, Right selects the officer's figure once the predictions are done,
// F starts; Return then reads the briefing, continues after each artefact and predicament, answers
// the final signal and acknowledges the outcome; the run is back in the system view.
class ExpeditionFlowTest : public ScriptedPlayTest {
protected:
    ExpeditionFlowTest() : ScriptedPlayTest("velmora-expedition-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        PrepareExpeditionFixture();
    }
    void PrepareExpeditionFixture() {
        CopyFixture("AtAShop");
        Engine::Json run = ReadJson(RunFile());
        Engine::Json& poi = run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0];
        poi["hasShop"] = false;
        poi["shop"] = nullptr;
        poi["hasExpedition"] = true;
        poi["expeditionModel"] = {{"expeditionType", "artefact-relic"},
                                  {"randomizer", {{"generationCount", 0}, {"seed", 522912217}}},
                                  {"expeditionModifiers", {"artefact-relic"}},
                                  {"skillsBought", Engine::Json::array()}};
        run["commandoAmount"] = 10;
        run["officers"] = {{{"officerKey", "mara-voss"}, {"isInjured", false}, {"seed", 0}, {"dockIndex", -1},
                            {"dockType", 0}, {"growingLevel", 0}, {"abilityOverrideIndex", -1}}};
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
    static ScriptWriter FirstExpedition() {
        ScriptWriter script;
        script.Key(200, "Return").Key(750, "F").Key(850, "F").Key(1120, "RightArrow").Key(1180, "F");
        for (int frame = 1600; frame <= 5800; frame += 120) script.Key(frame, "Return");
        return script;
    }
};

TEST_F(ExpeditionFlowTest, AFirstExpeditionRunsFromTheCardToTheOutcomeTwiceAlike) {
    const RunResult first = Play(6000, FirstExpedition());
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_THAT(UnexplainedFaults(first), IsEmpty()) << first.err;
    const Engine::Json saved = ReadJson(RunFile());
    const Engine::Json& poi = saved["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0];
    EXPECT_TRUE(poi["expeditionIsDone"].get<bool>()) << poi.dump();
    EXPECT_TRUE(ReadJson(Profile())["hasDoneFirstExpedition"].get<bool>());
    EXPECT_EQ(ScreenReached::From(first).main, "Exploration");
    const std::string firstRun = ReadWhole(RunFile());

    // The same script on the same fixture gives the same run, byte for byte.
    PrepareExpeditionFixture();
    const RunResult second = Play(6000, FirstExpedition());
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(ReadWhole(RunFile()), firstRun);
}

}  // namespace
}  // namespace Velmora::App::Testing
