/*
 * Runs input through the engine frame by frame and compares what game code sees with expected
 * lines, then checks the script format itself. In the replay tests a source or pushed events feed
 * Input, the mapping turns them into actions, and a watcher component writes one line per frame
 * into the fixture's list. A session can thus be recorded, written as text, parsed and played
 * again, and both lists of lines must match. The later tests need no engine loop: they parse short
 * texts and look at the entries, steps, clock and errors that come out.
 */
#include "EngineFixture.h"

#include "engine/EngineSystems.h"
#include "engine/Input.h"
#include "engine/InputMapper.h"
#include "engine/InputRecorder.h"
#include "engine/InputScript.h"
#include "engine/InputScriptPlayer.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

// Writes down, in its Update, what the game's code sees of the input that frame.
class InputWatcher : public ComponentOf<InputWatcher> {
public:
    // Owned by the fixture, which must set it before the first frame, as Update uses it unchecked.
    std::vector<std::string>* lines = nullptr;

protected:
    // Adds exactly one line per frame, empty when nothing happened, so an index in the list is a
    // frame number.
    void Update() override {
        const InputPlayer& p = *InputMapper::GetPlayer(0);
        std::string line;
        // Puts a space only between words. The pointer, touch and text parts below bring their own
        // leading space, so a frame with just a pointer reads " @100,200".
        const auto add = [&](bool on, const char* text) {
            if (on) line += std::string(line.empty() ? "" : " ") + text;
        };
        add(p.GetButtonDown("Validate"), "Validate+");
        add(p.GetButton("Validate"), "Validate");
        add(p.GetButtonUp("Validate"), "Validate-");
        add(p.GetButtonDown("Back"), "Back+");
        add(p.GetButtonUp("Back"), "Back-");
        add(Input::GetMouseButtonDown(0), "Left+");
        add(Input::GetMouseButtonUp(0), "Left-");
        add(p.GetButtonDown("LStickRight"), "LStickRight+");
        add(p.GetButtonUp("LStickRight"), "LStickRight-");
        const Vector2 m = Input::MousePosition();
        // A pointer at the origin prints nothing, which keeps the lines empty until the first
        // move.
        if (m != Vector2{})
            line +=
                " @" + std::to_string(static_cast<int>(m.x)) + "," + std::to_string(static_cast<int>(m.y));
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch& t = Input::GetTouch(i);
            // Indexed by the phase's numeric value, so the names must stand in the order of the
            // enum.
            static const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
            line += " touch" + std::to_string(t.fingerId) + ":" + phases[static_cast<int>(t.phase)] + "@" +
                    std::to_string(static_cast<int>(t.position.x)) + "," +
                    std::to_string(static_cast<int>(t.position.y));
        }
        if (!Input::InputString().empty()) line += " text:" + std::string(Input::InputString());
        lines->push_back(line);
    }
};

// Gives each test a scene with one watcher, fresh input state and the game's own mapping. The
// systems are installed on the loop of the base fixture, so StepFrames drives the input and the
// watcher together.
class InputScriptTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        // The content root is set before the mapping is loaded, and a failed load stops the setup
        // here.
        ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        ASSERT_TRUE(InputMapper::Load());
        systems = EngineSystems::Install(loop);
        Scene& scene = SceneManager::CreateScene("Input");
        scene.CreateGameObject("watcher").AddComponent<InputWatcher>().lines = &lines;
    }
    void TearDown() override {
        // The subscriptions go first, while the loop they were installed on still exists.
        systems.clear();
        Input::Reset();
        InputMapper::Reset();
        EngineFixture::TearDown();
    }

    // Holds the installed systems for the length of a test.
    std::vector<Subscription> systems;
    // What the watcher saw, indexed by frame; a test that runs two sessions must empty it in
    // between.
    std::vector<std::string> lines;
};

// The expected line of each frame, counted from 0. Frame 3 shows a press and a release falling in
// the same frame: both edges are seen. The pointer keeps its last position, so "@300,400" stays
// from frame 5 to the end, while an ended touch is gone in the next frame.
const std::vector<std::string> kMenuWalk = {
    "",
    "Validate+ Validate",
    "Validate-",
    "Back+ Back-",
    " @100,200",
    "Left+ @300,400",
    "Left- @300,400",
    " @300,400 touch0:began@10,20",
    " @300,400 touch0:moved@15,30",
    "LStickRight+ @300,400 touch0:ended@15,30",
    "LStickRight- @300,400",
    " @300,400",
};

TEST_F(InputScriptTest, AScriptReplaysThroughTheMappingFrameByFrame) {
    std::vector<std::string> errors;
    auto script =
        InputScript::Load(std::string(VELMORA_TEST_DATA_DIR) + "/input/scripts/MenuWalk.json", errors);
    ASSERT_TRUE(script) << errors.front();
    InputScriptPlayer player(std::move(*script));
    // Declared after the player, so the subscription is destroyed before the player it feeds from.
    const Subscription source = Input::AddSource(player);
    // One frame per expected line, since a step too few or too many would change the size of the
    // list.
    StepFrames(static_cast<int>(kMenuWalk.size()));
    EXPECT_EQ(lines, kMenuWalk);
    EXPECT_TRUE(player.Finished());
}

// Plays a session by hand while the recorder listens, then feeds the recorded text back through
// the parser and the player. Comparing the watcher's lines proves that nothing game code can see
// was lost on the way.
TEST_F(InputScriptTest, ARecordedSessionReplaysTheSame) {
    InputRecorder recorder;
    recorder.Start();
    const auto key = [](KeyCode k, bool pressed) {
        InputEvent e;
        e.kind = InputEvent::Kind::Key;
        e.code = static_cast<int>(k);
        e.pressed = pressed;
        return e;
    };
    InputEvent move;
    move.kind = InputEvent::Kind::MouseMove;
    InputEvent button;
    button.kind = InputEvent::Kind::MouseButton;
    // A live session: what the window would push between frames.
    std::vector<std::vector<InputEvent>> live(8);
    live[1] = {key(KeyCode::Return, true)};
    // Three events in one frame: Return is released, and Escape goes down and up again before the
    // frame is stepped.
    live[2] = {key(KeyCode::Return, false), key(KeyCode::Escape, true), key(KeyCode::Escape, false)};
    move.position = {5, 6};
    live[3].push_back(move);
    // The second move of the frame replaces (5, 6) in the recording and gives the position at
    // which the button goes down.
    move.position = {40.5f, 60.25f};
    live[3].push_back(move);
    button.pressed = true;
    live[3].push_back(button);
    move.position = {41, 61};
    live[4].push_back(move);
    button.pressed = false;
    live[5].push_back(button);
    // Text typed in two pieces within a frame reads as one string that frame, and only then.
    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    // The bytes C3 A9 are one character in UTF-8, so the text must pass through recording and JSON
    // beyond plain ASCII.
    typed.name = "Cr\xC3\xA9";
    live[6].push_back(typed);
    typed.name = "w";
    live[6].push_back(typed);
    for (const auto& frame : live) {
        // Events are pushed before the step, so they belong to the frame about to run.
        for (const InputEvent& e : frame) Input::Push(e);
        StepFrames(1);
    }
    recorder.Stop();
    // Takes the live lines and leaves the list empty, as the watcher writes the replay into the
    // same list.
    const std::vector<std::string> liveLines = std::exchange(lines, {});

    // Moves within a frame are kept once, at the frame's last position before the press.
    const std::string text = recorder.Script().ToText();
    // Both fractions are exact in binary, so the written numbers can be compared as text.
    EXPECT_NE(text.find(R"({"frame":3,"pointer":[40.5,60.25]})"), std::string::npos) << text;
    // The two typed pieces stay separate entries in the script, although game code reads them as
    // one string.
    EXPECT_NE(text.find(R"({"frame":6,"text":"w"})"), std::string::npos) << text;
    std::vector<std::string> errors;
    auto script = InputScript::Parse(text, "recorded.json", errors);
    ASSERT_TRUE(script) << errors.front();
    // Parsing the written text gives back equal entries, so a difference in the replay below would
    // come from playing, not from the format.
    EXPECT_EQ(script->entries, recorder.Script().entries);

    // The live run left the pointer at (41, 61). Carried over, it would show in the replay's first
    // line, where the live one is empty; the player's actions are cleared for the same reason.
    Input::Reset();
    InputMapper::GetPlayer(0)->ClearActions();
    InputScriptPlayer player(std::move(*script));
    const Subscription source = Input::AddSource(player);
    StepFrames(static_cast<int>(live.size()));
    EXPECT_EQ(lines, liveLines);
    // Guards the two indexed reads below, which would run past a shorter list.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_NE(lines[6].find("text:Cr\xC3\xA9w"), std::string::npos) << lines[6];
    EXPECT_EQ(lines[7].find("text:"), std::string::npos) << lines[7];
}

// Step checks are kept beside the input, in frame order, with their place in the file; the text of
// the script holds them again, each before the input of its frame.
TEST(InputScript, StepsAreKeptApartFromTheInputAndWrittenBack) {
    // The events are deliberately out of frame order, with the step for frame 40 first.
    const std::string text = R"({"events": [
        {"frame": 40, "step": "the shop is open", "expect": {"screen": "Shop"}},
        {"frame": 10, "key": "Return", "state": "tap"},
        {"frame": 10, "step": "the menu is up", "expect": {"main": "Menu", "text": "New run"}}]})";
    std::vector<std::string> errors;
    const auto script = InputScript::Parse(text, "walk.json", errors);
    ASSERT_TRUE(script) << errors.front();
    // The single tap makes both entries; the steps are not among them.
    ASSERT_EQ(script->entries.size(), 2u);
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->steps[0].name, "the menu is up");
    EXPECT_EQ(script->steps[0].frame, 10);
    // Steps are sorted by frame, but "where" keeps the place in the source text: the step of frame
    // 10 comes first and was the third event.
    EXPECT_EQ(script->steps[0].where, "events[2]");
    EXPECT_EQ(script->steps[0].expect.value("text", ""), "New run");
    EXPECT_EQ(script->steps[1].frame, 40);
    // The length is the last frame plus one, and steps count: the last input is at frame 10, the
    // last step at 40.
    EXPECT_EQ(script->Length(), 41);
    const auto again = InputScript::Parse(script->ToText(), "again.json", errors);
    ASSERT_TRUE(again) << errors.front();
    EXPECT_EQ(again->entries, script->entries);
    ASSERT_EQ(again->steps.size(), 2u);
    EXPECT_EQ(again->steps[0].name, script->steps[0].name);
    EXPECT_EQ(again->steps[0].expect, script->steps[0].expect);
    // Writing back puts the step of frame 10 ahead of the tap in that frame, so its place is now
    // the first.
    EXPECT_EQ(again->steps[0].where, "events[0]");
    EXPECT_EQ(again->steps[1].expect, script->steps[1].expect);
}

// The moment a replay's calendar clock starts at is read in any zone, kept as a moment and
// written back in universal time; a script without one names none.
TEST(InputScript, TheClockOfAReplayIsReadAndWrittenBack) {
    std::vector<std::string> errors;
    const auto script = InputScript::Parse(R"({"clock": "2027-01-01T10:00:00+01:00", "events": []})", "walk.json", errors);
    ASSERT_TRUE(script) << errors.front();
    ASSERT_TRUE(script->clock.has_value());
    // 10:00 at one hour ahead of universal time is the same moment as 09:00Z.
    EXPECT_EQ(*script->clock, *DateTime::ParseIso("2027-01-01T09:00:00Z"));
    const auto again = InputScript::Parse(script->ToText(), "again.json", errors);
    ASSERT_TRUE(again) << errors.front();
    EXPECT_EQ(again->clock, script->clock);
    // Only the start of the value is matched, leaving the form of anything after the seconds open.
    EXPECT_NE(script->ToText().find("\"clock\": \"2027-01-01T09:00:00"), std::string::npos) << script->ToText();
    const auto plain = InputScript::Parse(R"({"events": []})", "plain.json", errors);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->clock.has_value());
    // An absent clock is left out of the text altogether, not written as an empty or null value.
    EXPECT_EQ(plain->ToText().find("clock"), std::string::npos);
}

// Pairs a faulty script with a fragment its report must hold. Text that is not valid JSON is
// placed by line, and a fault in valid JSON by its path, such as events[1].key.
TEST(InputScript, FaultsAreReportedWithFileAndPlace) {
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"{\"events\": [\n  {\"frame\": 1, \"key\": \"Return\" \"state\": \"down\"}\n]}", "walk.json:2:"},
        {R"({"events": {}})", "walk.json: top level: an input script is"},
        {R"({"events": [], "speed": 2})", "walk.json: speed: unknown key"},
        {R"({"events": [], "clock": "tomorrow"})", "walk.json: clock: a date and time"},
        {R"({"events": [], "clock": 20270101})", "walk.json: clock: a date and time"},
        {R"({"events": [{"key": "Return", "state": "down"}]})", "walk.json: events[0]: needs \"frame\""},
        {R"({"events": [{"frame": -1, "key": "Return", "state": "down"}]})",
         "walk.json: events[0].frame: needs"},
        {R"({"events": [{"frame": 0}, {"frame": 1, "key": "Retrun", "state": "down"}]})",
         "walk.json: events[1].key: no key is named \"Retrun\""},
        {R"({"events": [{"frame": 0}]})", "walk.json: events[0]: says nothing to do"},
        {R"({"events": [{"frame": 0, "key": "Return", "state": "pressed"}]})",
         "walk.json: events[0].state: should be \"down\", \"up\" or \"tap\""},
        {R"({"events": [{"frame": 0, "key": "Return", "click": [1, 2]}]})", "more than one kind of input"},
        {R"({"events": [{"frame": 0, "click": [1]}]})", "walk.json: events[0].click: should be [x, y]"},
        {R"({"events": [{"frame": 0, "click": [1, 2], "button": "Thumb"}]})",
         "events[0].button: no mouse button"},
        {R"({"events": [{"frame": 0, "touch": 0, "phase": "lifted", "position": [1, 2]}]})",
         "events[0].phase"},
        {R"({"events": [{"frame": 0, "gamepadAxis": "LeftX", "value": 3}]})", "events[0].value: needs"},
        {R"({"events": [{"frame": 0, "pointer": [1, 2], "state": "down"}]})", "events[0].state: unknown key"},
        {R"({"events": [{"frame": 0, "text": ""}]})", "events[0].text: needs at least one character"},
        {R"({"events": [{"frame": 0, "text": 3}]})", "events[0].text: needs \"text\" as a string"},
        {R"({"events": [{"frame": 0, "text": "a", "state": "tap"}]})", "events[0].state: unknown key"},
        {R"({"events": [{"frame": 5, "step": "open the shop"}]})", "events[0]: needs \"expect\""},
        {R"({"events": [{"frame": 5, "step": "open the shop", "expect": {}}]})", "events[0].expect: needs"},
        {R"({"events": [{"frame": 5, "step": "", "expect": {"main": "Menu"}}]})", "events[0].step: needs a few"},
        {R"({"events": [{"frame": 5, "step": "go", "expect": {"main": "Menu"}, "key": "Return"}]})",
         "events[0].key: unknown key"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // One fault is enough for Parse to return no script, even if other entries are sound.
        EXPECT_FALSE(InputScript::Parse(c.text, "walk.json", errors)) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        // Searches all the errors, as one text can hold several faults: in the "Retrun" case the
        // entry before it has nothing to do, which is a fault of its own.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.error) != std::string::npos;
        });
        EXPECT_TRUE(found) << errors.front();
    }
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Load("/nonexistent/walk.json", errors));
    // An unreadable file gives this one error and no parse errors after it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/walk.json: cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace Velmora::Engine
