#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineFixture.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/engine/UIText.h"
#include "8_program/app/ReplaySteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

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
    script
        .Step(kMenuUp, "the main menu is up",
              {{"main", "Menu"},
               {"screen", "Menu"},
               {"open", Engine::Json::array()},
               {"text", Engine::Json::array({"New run", "Options"})},
               {"selected", "NewRun"},
               {"objects",
                Engine::Json::array({"NewRun", "Menu:MainMenuControllerBehaviour", ":StateMachine"})},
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
    script.Hover(kMenuUp, -440, -44)
        .Step(kMenuUp + 10, "the pointer rests on Options", {{"hovered", "Options"}});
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
        {{{"fight", "officers seated 1"}}, "expected the fight's \"officers seated 1\", found no fight"},
        {{{"hints", Engine::Json::array()}}, "expected no hints, found hints: "},
        {{{"objects", "WaveWarningPanel"}}, "expected the object WaveWarningPanel, found none active"},
        {{{"objects", "NewRun:MainMenuControllerBehaviour"}},
         "expected the object NewRun:MainMenuControllerBehaviour, found none active"},
        {{{"objects", ":Swaying"}}, "expected the object :Swaying, found no component type 'Swaying'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CopyFixture("FirstStart");
        ScriptWriter script = SkippingTheIntro();
        script.Step(kMenuUp - 100, "the menu comes up", {{"main", "Menu"}})
            .Step(kMenuUp, "buy the shield at the shop", c.expect);
        const RunResult run = Play(kMenuUp + 200, script);
        EXPECT_EQ(run.exitCode, 3) << run.err;
        EXPECT_THAT(
            run.err,
            HasSubstr("Replay step 'buy the shield at the shop' (frame 230) did not match: " + c.line))
            << run.err;
        EXPECT_THAT(run.err, Not(HasSubstr("the menu comes up")));
        EXPECT_EQ(ScreenReached::From(run).frame, kMenuUp + 1) << "the replay stops at the step: " << run.out;
    }

    CopyFixture("FirstStart");
    ScriptWriter late;
    late.Step(kMenuUp + 500, "open the shop", {{"screen", "Shop"}});
    const RunResult run = Play(kMenuUp, late);
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_THAT(
        run.err,
        HasSubstr("Replay step 'open the shop' (frame 730) was not reached: the replay stopped after frame"));
}

TEST_F(ReplayStepTest, AStepTheGameCannotCheckIsRefusedBeforeTheGameStarts) {
    for (const Engine::Json& expect :
         {Engine::Json{{"scene", "Menu"}}, Engine::Json{{"text", 3}},
          Engine::Json{{"profile", {{"fuel", 3}}}}, Engine::Json{{"objects", "Menu:"}}}) {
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

// A script clicks, hovers and focuses the menu's controls by name, waits for the menu instead of
// padding frames, and takes its opening from an included file: the intro's skip key, in a file of
// its own beside the script. The entries after a wait count from the frame after the one it held
// in, which the executable prints: the pointer is put on Options by name as soon as the menu is
// there, a wait holds once the menu takes input (its click blocker gone, Options under the
// pointer), the focus by name moves the keys' selection there and a click by name opens the options.
TEST_F(ReplayStepTest, AClickByNameAWaitAndAnIncludePlayInTheGame) {
    CopyFixture("FirstStart");
    ScriptWriter opening = SkippingTheIntro();
    opening.Save(folder / "opening.json");
    ScriptWriter script;
    script.Include("opening.json")
        .Wait("the main menu comes up", {{"main", "Menu"}, {"selected", "NewRun"}}, 400)
        .Add(0, {{"hover", "Options"}})
        .Wait("the pointer rests on Options once the menu takes input", {{"hovered", "Options"}}, 400)
        .Add(0, {{"focus", "Options"}})
        .Step(5, "the keys' selection is on Options", {{"selected", "Options"}})
        .Add(10, {{"click", "Options"}})
        .Wait("the options open", {{"open", "options"}}, 300)
        .Step(10, "the options stay open", {{"open", "options"}});
    const RunResult run = Play(kMenuUp + 300, script);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("Replay ")));
    ExpectAClearLog(run);
    std::smatch held;
    const std::string out = run.out;
    ASSERT_TRUE(std::regex_search(
        out, held, std::regex(R"(velmora: wait 'the main menu comes up' held at frame (\d+))")))
        << out;
    EXPECT_GT(std::stoi(held[1].str()), 30) << "not before the intro's key";
    EXPECT_LT(std::stoi(held[1].str()), kMenuUp) << "as soon as the menu is up";
    ASSERT_TRUE(std::regex_search(
        out, held,
        std::regex(
            R"(velmora: wait 'the pointer rests on Options once the menu takes input' held at frame (\d+))")))
        << out;
    EXPECT_LT(std::stoi(held[1].str()), kMenuUp)
        << "the menu takes input before the frame the other tests wait for";
    EXPECT_THAT(out, HasSubstr("velmora: wait 'the options open' held at frame"));
}

// What a replay fails on, named with the last input it played before: a click by name on an
// object that is not there, a wait whose checks do not hold within its timeout, a step after a
// hover by name. Each ends the replay with exit status 3.
TEST_F(ReplayStepTest, AFailureNamesWhatDidNotHoldAndTheLastInputBeforeIt) {
    struct Case {
        const char* what;
        Engine::Json entry;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a click on a control that is not there",
         {{"frame", 0}, {"click", "NoSuchButton"}},
         {R"(Replay input )", R"(events[4] {"frame":0,"click":"NoSuchButton"})",
          R"(did not play: no active object is named "NoSuchButton")"}},
        {"a wait that times out",
         {{"wait", {{"main", "Shop"}}}, {"step", "the shop opens"}, {"timeout", 30}},
         {"Replay wait 'the shop opens' (frames ",
          "did not hold: expected main screen Shop, found main screen Menu",
          R"(Replay wait 'the shop opens' (frames )", R"(the last input before it was )",
          R"(events[3] {"hover":"Options","frame":0})"}},
        {"a step after a hover",
         {{"frame", 20}, {"step", "the shop is open"}, {"expect", {{"screen", "Shop"}}}},
         {"Replay step 'the shop is open' (frame ", "did not match: expected screen Shop",
          R"(the last input before it was )", R"(events[3] {"hover":"Options","frame":0})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CopyFixture("FirstStart");
        ScriptWriter script = SkippingTheIntro();
        script.Wait("the main menu comes up", {{"main", "Menu"}, {"selected", "NewRun"}}, 400)
            .Add(0, {{"hover", "Options"}})
            .Add(c.entry);
        const RunResult run = Play(kMenuUp + 300, script);
        EXPECT_EQ(run.exitCode, 3) << run.err;
        for (const std::string& line : c.lines) EXPECT_THAT(run.err, HasSubstr(line)) << run.err;
        EXPECT_LT(ScreenReached::From(run).frame, kMenuUp + 300) << "the replay stops there: " << run.out;
    }
}

// The texts a "text" check looks among, in a scene of its own: what the frame draws, as it reads.
class ShownTextsTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = &Engine::SceneManager::CreateScene("Screen");
    }
    Engine::GameObject& Canvas(const std::string& _name) {
        Engine::GameObject& object = scene->CreateGameObject(_name);
        object.UseTransform<Engine::RectTransform>();
        object.AddComponent<Engine::Canvas>();
        return object;
    }
    static Engine::UIText& Label(Engine::GameObject& _parent, const std::string& _name,
                                 std::string_view _text) {
        Engine::GameObject& object = _parent.CreateChild(_name);
        object.UseTransform<Engine::RectTransform>();
        auto& label = object.AddComponent<Engine::UIText>();
        label.SetText(_text);
        return label;
    }

    Engine::Scene* scene = nullptr;
};

// A card over the battlefield, as the unit card is while the pointer rests on a squadron: its
// name, coloured numbers and a word in capitals, on a canvas of its own inside the screen's canvas,
// read without their markup; beside it what the frame does not show: a panel faded out by its
// group, a transparent label, a switched-off one, and the world's texts likewise.
TEST_F(ShownTextsTest, TheTextsShownAreTheLabelsAndWorldTextsDrawnAsTheyRead) {
    Engine::GameObject& screen = Canvas("FightCanvas");
    Engine::GameObject& card = screen.CreateChild("UnitCard");
    card.UseTransform<Engine::RectTransform>();
    card.AddComponent<Engine::Canvas>();
    card.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
    Label(card, "Name", "Fighters Mk I");
    Label(card, "Speed", "<color=#C8D2DCFF>1.8 cells/s</color>");
    Label(card, "Damage", "<color=#5BD18BBF>5</color> per hit (<b>5</b>/s)");
    Label(card, "Badge", "Shielded").EditSettings().upperCase = true;
    Engine::GameObject& paused = screen.CreateChild("PauseBanner");
    paused.UseTransform<Engine::RectTransform>();
    paused.AddComponent<Engine::CanvasGroup>().alpha = 0.0f;
    Label(paused, "Title", "PAUSED");
    Label(screen, "Faded", "Click to select this unit.").color.a = 0.0f;
    Label(screen, "Off", "Hotkey: 7").gameObject().SetActive(false);
    Engine::GameObject& counter = scene->CreateGameObject("Counter");
    counter.AddComponent<Engine::TextRenderer>().SetText("turn before the alert reaches the entry");
    Engine::GameObject& hidden = scene->CreateGameObject("Delayed");
    hidden.AddComponent<Engine::TextRenderer>().SetText("turns delayed");
    hidden.GetComponent<Engine::TextRenderer>()->color.a = 0.0f;

    EXPECT_THAT(ReplaySteps::TextsShown(),
                UnorderedElementsAre("Fighters Mk I", "1.8 cells/s", "5 per hit (5/s)", "SHIELDED",
                                     "turn before the alert reaches the entry"));
}

}  // namespace
}  // namespace Velmora::App::Testing
