#include "app/ExecutableRun.h"
#include "app/ScriptedPlay.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace Velmora::App::Testing {
namespace {

// The system view's keys and pad at the shipyard of "AtAShop" (a run waiting at the launch point,
// its event done; it continues at frame 200 and waits at the point from about 700): cycling the
// bridge's officers. The crew is written into the copied run document before the run.
class SystemViewPadFlowTest : public ScriptedPlayTest {
protected:
    SystemViewPadFlowTest() : ScriptedPlayTest("velmora-systempad-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        CopyFixture("AtAShop");
    }
    void PatchRunDocument(const std::function<void(Engine::Json&)>& _patch) const {
        Engine::Json run = ReadJson(RunFile());
        _patch(run);
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
    static Engine::Json CrewMember(const char* _key) {
        return {{"officerKey", _key}, {"isInjured", false}, {"seed", 0}, {"dockIndex", -1},
                {"dockType", 0},      {"growingLevel", 0},  {"abilityOverrideIndex", -1}};
    }
};

// Three officers on the bridge: "." twice picks the second, Escape closes its card and clears the
// selection, so "." starts again from the first, whose card shows (the executable's last line
// names it).
TEST_F(SystemViewPadFlowTest, TheKeysCycleTheOfficersAndTheBackClearsTheChoice) {
    PatchRunDocument([](Engine::Json& _run) {
        _run["officers"] = {CrewMember("mara-voss"), CrewMember("ilan-dresk"), CrewMember("sable-orin")};
    });
    ScriptWriter script = Continue();
    script.Key(760, "Period").Key(790, "Period").Key(820, "Escape").Key(850, "Period");
    const RunResult run = Play(900, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const ScreenReached reached = ScreenReached::From(run);
    EXPECT_EQ(reached.main, "Exploration");
    EXPECT_TRUE(reached.HasOpen("officer card mara-voss")) << reached;
}

// "," from nothing picks the last officer; the pad's right stick then wraps to the first.
TEST_F(SystemViewPadFlowTest, TheKeysAndTheStickCycleBothWays) {
    PatchRunDocument([](Engine::Json& _run) {
        _run["officers"] = {CrewMember("mara-voss"), CrewMember("ilan-dresk"), CrewMember("sable-orin")};
    });
    ScriptWriter script = Continue();
    script.Key(760, "Comma");
    RunResult run = Play(800, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    EXPECT_TRUE(ScreenReached::From(run).HasOpen("officer card sable-orin")) << ScreenReached::From(run);
    script.Stick(800, "RightX", 1.0f, 10);
    run = Play(860, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    EXPECT_TRUE(ScreenReached::From(run).HasOpen("officer card mara-voss")) << ScreenReached::From(run);
}

}  // namespace
}  // namespace Velmora::App::Testing
