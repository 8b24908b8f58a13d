#include "app/ScriptedPlay.h"

#include "engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The step checks of a replay script, on the main menu of "FirstStart" (consent given, nothing
// saved): the intro's skip key at frame 30 brings the menu, which is up and still by frame 230.
class ReplayStepTest : public ScriptedPlayTest {
protected:
    ReplayStepTest() : ScriptedPlayTest("velmora-steps-") {}

    static constexpr int kMenuUp = 230;
    static ScriptWriter SkippingTheIntro() {
        ScriptWriter script;
        script.Key(30, "Escape");
        return script;
    }
};

TEST_F(ReplayStepTest, StepsThatMatchLetTheReplayPlayToItsLastFrame) {
    CopyFixture("FirstStart");
    ScriptWriter script = SkippingTheIntro();
    script.Step(kMenuUp, "the main menu is up",
                {{"main", "Menu"},
                 {"screen", "Menu"},
                 {"open", Engine::Json::array()},
                 {"text", Engine::Json::array({"New run", "Options"})},
                 {"selected", "NewRun"},
                 {"run", nullptr}})
        .Hover(kMenuUp + 10, 0, 0)
        .Step(kMenuUp + 20, "the menu stays up under the pointer", {{"screen", "Menu"}});
    const RunResult run = Play(kMenuUp + 40, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("Replay step")));
    EXPECT_EQ(ScreenReached::From(run).frame, kMenuUp + 40) << run.out;
    ExpectAClearLog(run);
}

// A replay drawn for a screenshot and one that draws nothing have the same screen, so the pointer
// rests on the same control in both.
TEST_F(ReplayStepTest, ThePointerRestsOnTheSameControlWhetherTheFramesAreDrawnOrNot) {
    ScriptWriter script = SkippingTheIntro();
    script.Hover(kMenuUp, -440, -44).Step(kMenuUp + 10, "the pointer rests on Options", {{"hovered", "Options"}});
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "drawn" : "not drawn");
        CopyFixture("FirstStart");
        const RunResult run = drawn ? Play(kMenuUp + 20, script) : PlayUndrawn(kMenuUp + 20, script);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
    }
}

// Each check that does not hold ends the replay at its step's frame with a line naming the step,
// what it expected and what it found; a step past the last frame played is reported too.
TEST_F(ReplayStepTest, TheFirstStepThatDoesNotMatchEndsTheReplayWithItsNameAndWhatWasFound) {
    struct Case {
        Engine::Json expect;
        std::string line;
    };
    const Case cases[] = {
        {{{"screen", "Shop"}}, "expected screen Shop, found screens Menu"},
        {{{"main", "Fight"}}, "expected main screen Fight, found main screen Menu"},
        {{{"open", "options"}}, "expected open: options, found open: nothing"},
        {{{"text", "Buy the shield"}}, "expected the text \"Buy the shield\", found no such text among the"},
        {{{"selected", "OptionsButton"}}, "expected OptionsButton selected, found NewRun, Buttons, Menu"},
        {{{"run", {{"/fuelAmount", 3}}}}, "expected the saved run {\"/fuelAmount\":3}, found no saved run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CopyFixture("FirstStart");
        ScriptWriter script = SkippingTheIntro();
        script.Step(kMenuUp - 100, "the menu comes up", {{"main", "Menu"}}).Step(kMenuUp, "buy the shield at the shop", c.expect);
        const RunResult run = Play(kMenuUp + 200, script);
        EXPECT_EQ(run.exitCode, 3) << run.err;
        EXPECT_THAT(run.err, HasSubstr("Replay step 'buy the shield at the shop' (frame 230) did not match: " + c.line)) << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("the menu comes up")));
        EXPECT_EQ(ScreenReached::From(run).frame, kMenuUp + 1) << "the replay stops at the step: " << run.out;
    }

    CopyFixture("FirstStart");
    ScriptWriter late;
    late.Step(kMenuUp + 500, "open the shop", {{"screen", "Shop"}});
    const RunResult run = Play(kMenuUp, late);
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_THAT(run.err, HasSubstr("Replay step 'open the shop' (frame 730) was not reached: the replay stopped after frame"));
}

TEST_F(ReplayStepTest, AStepTheGameCannotCheckIsRefusedBeforeTheGameStarts) {
    for (const Engine::Json& expect : {Engine::Json{{"scene", "Menu"}}, Engine::Json{{"text", 3}},
                                       Engine::Json{{"profile", {{"fuel", 3}}}}}) {
        SCOPED_TRACE(expect.dump());
        CopyFixture("FirstStart");
        ScriptWriter script;
        script.Step(10, "look at the menu", expect);
        const RunResult run = Play(20, script);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_THAT(run.err, HasSubstr("events[0].expect.")) << run.err;
        EXPECT_FALSE(ScreenReached::From(run).frame >= 0) << "no frame was played";
    }
}

}  // namespace
}  // namespace Velmora::App::Testing
