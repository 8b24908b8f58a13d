/*
 * Checks input scripts, the JSON files that replay input frame by frame: reading and writing them,
 * recording a session into one, and playing one back. The first tests run a whole engine loop, in
 * which a watcher component writes down what game code sees in each frame, and compare those
 * lines. The later ones need no loop: they parse text and pump an InputScriptPlayer by hand, one
 * Pump for each frame. Scripts are often written back with ToText and parsed again, so reader and
 * writer have to change together.
 */
#include "EngineFixture.h"

#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"
#include "1_foundation/engine/InputRecorder.h"
#include "1_foundation/engine/InputScript.h"
#include "1_foundation/engine/InputScriptPlayer.h"
#include "1_foundation/engine/Scene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

// Writes down, in its Update, what the game's code sees of the input that frame.
class InputWatcher : public ComponentOf<InputWatcher> {
public:
    // Points at the fixture's list and is not owned. It has to be set before the first Update,
    // which writes through it unchecked.
    std::vector<std::string>* lines = nullptr;

protected:
    void Update() override {
        // Adds exactly one line for each frame, an empty one if nothing happened, so an index into
        // lines is a frame number.
        const InputPlayer& p = *InputMapper::GetPlayer(0);
        std::string line;
        const auto add = [&](bool on, const char* text) {
            // Puts a space between words but not before the first. The pointer, touch and text
            // parts below bring their own leading space, so a frame with just the pointer reads "
            // @100,200".
            if (on) line += std::string(line.empty() ? "" : " ") + text;
        };
        // "+" marks a down edge, "-" an up edge and the bare name a held button. The held state is
        // written for Validate alone.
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
        // A pointer at the origin is left out. Fractions are cut off by the cast, so 40.5 is
        // written as 40.
        if (m != Vector2{})
            line +=
                " @" + std::to_string(static_cast<int>(m.x)) + "," + std::to_string(static_cast<int>(m.y));
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch& t = Input::GetTouch(i);
            // The phase is the index, so the names have to stand in the order of the TouchPhase
            // values.
            static const char* phases[] = {"began", "moved", "stationary", "ended", "canceled"};
            line += " touch" + std::to_string(t.fingerId) + ":" + phases[static_cast<int>(t.phase)] + "@" +
                    std::to_string(static_cast<int>(t.position.x)) + "," +
                    std::to_string(static_cast<int>(t.position.y));
        }
        if (!Input::InputString().empty()) line += " text:" + std::string(Input::InputString());
        lines->push_back(line);
    }
};

class InputScriptTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Input::Reset();
        // Load needs the content root, so the root is set first. These tests use the mapping in
        // that folder, not inline JSON, so a change to the bindings there can change the lines
        // they expect.
        ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        ASSERT_TRUE(InputMapper::Load());
        // The subscriptions are kept in a member so that they last for the whole test.
        systems = EngineSystems::Install(loop);
        Scene& scene = SceneManager::CreateScene("Input");
        scene.CreateGameObject("watcher").AddComponent<InputWatcher>().lines = &lines;
    }
    void TearDown() override {
        // The subscriptions go first, before the input state and the mapping are reset under them
        // and before the base fixture tears down.
        systems.clear();
        Input::Reset();
        InputMapper::Reset();
        EngineFixture::TearDown();
    }

    std::vector<Subscription> systems;
    std::vector<std::string> lines;
};

// What the watcher must see while MenuWalk.json plays, one string for each frame, counted from 0.
// The position outlives the click, so it stays on the later lines. The touch is listed in the
// frame it ends in and is gone in the next. The length also sets how many frames the test steps,
// so a line added here adds a frame.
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
    // A script that fails to load comes back empty with its reasons in errors, which is why the
    // message can use front().
    ASSERT_TRUE(script) << errors.front();
    InputScriptPlayer player(std::move(*script));
    // The player is declared before its subscription, so it is destroyed after it and is still
    // there while it is registered as a source.
    const Subscription source = Input::AddSource(player);
    StepFrames(static_cast<int>(kMenuWalk.size()));
    EXPECT_EQ(lines, kMenuWalk);
    EXPECT_TRUE(player.Finished());
}

TEST_F(InputScriptTest, ARecordedSessionReplaysTheSame) {
    InputRecorder recorder;
    // Recording starts before the first push, so live[0] is frame 0 of the recorded script.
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
    // The index is the frame. Frames 0 and 7 stay empty: the first gives the watcher a quiet
    // start, the last shows that typed text is gone one frame later.
    live[1] = {key(KeyCode::Return, true)};
    live[2] = {key(KeyCode::Return, false), key(KeyCode::Escape, true), key(KeyCode::Escape, false)};
    move.position = {5, 6};
    // Frame 3 holds two moves and then a press. The recorder keeps one pointer entry for them, at
    // (40.5, 60.25), which is where the press has to land in the replay.
    live[3].push_back(move);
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
    // The name ends in a character of two bytes, so the recorder, the writer and the parser all
    // have to carry text that is not ASCII.
    typed.name = "Cr\xC3\xA9";
    live[6].push_back(typed);
    typed.name = "w";
    live[6].push_back(typed);
    for (const auto& frame : live) {
        for (const InputEvent& e : frame) Input::Push(e);
        StepFrames(1);
    }
    recorder.Stop();
    // Takes the live lines and leaves the list empty, so the replay writes from index 0 again.
    const std::vector<std::string> liveLines = std::exchange(lines, {});

    // Moves within a frame are kept once, at the frame's last position before the press.
    const std::string text = recorder.Script().ToText();
    // The fractions .5 and .25 are exact in binary, so the written text can be compared literally.
    EXPECT_NE(text.find(R"({"frame":3,"pointer":[40.5,60.25]})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"frame":6,"text":"w"})"), std::string::npos) << text;
    std::vector<std::string> errors;
    auto script = InputScript::Parse(text, "recorded.json", errors);
    ASSERT_TRUE(script) << errors.front();
    EXPECT_EQ(script->entries, recorder.Script().entries);

    // The replay has to start where the live session started. This clears the devices, and
    // ClearActions drops what player 0 still holds from the session.
    Input::Reset();
    InputMapper::GetPlayer(0)->ClearActions();
    InputScriptPlayer player(std::move(*script));
    const Subscription source = Input::AddSource(player);
    StepFrames(static_cast<int>(live.size()));
    EXPECT_EQ(lines, liveLines);
    ASSERT_GE(lines.size(), 8u);
    // The two pieces were recorded as separate entries of frame 6 and must join up again in the
    // replay.
    EXPECT_NE(lines[6].find("text:Cr\xC3\xA9w"), std::string::npos) << lines[6];
    EXPECT_EQ(lines[7].find("text:"), std::string::npos) << lines[7];
}

// Step checks are kept beside the input, in frame order, with their place in the file; the text of
// the script holds them again, each before the input of its frame.
TEST(InputScript, StepsAreKeptApartFromTheInputAndWrittenBack) {
    // The entries stand out of order on purpose: frame 40 comes first in the file, and frame 10
    // has its key before its step.
    const std::string text = R"({"events": [
        {"frame": 40, "step": "the shop is open", "expect": {"screen": "Shop"}},
        {"frame": 10, "key": "Return", "state": "tap"},
        {"frame": 10, "step": "the menu is up", "expect": {"main": "Menu", "text": "New run"}}]})";
    std::vector<std::string> errors;
    const auto script = InputScript::Parse(text, "walk.json", errors);
    ASSERT_TRUE(script) << errors.front();
    ASSERT_EQ(script->entries.size(), 2u);
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->steps[0].name, "the menu is up");
    EXPECT_EQ(script->steps[0].frame, 10);
    // The steps are sorted by frame, but the place is the one in the file: the step of frame 10
    // comes first and is still events[2].
    EXPECT_EQ(script->steps[0].where, "events[2]");
    EXPECT_EQ(script->steps[0].expect.value("text", ""), "New run");
    EXPECT_EQ(script->steps[1].frame, 40);
    // The length is a count of frames: the last one used is 40, counted from 0, which makes 41.
    EXPECT_EQ(script->Length(), 41);
    const auto again = InputScript::Parse(script->ToText(), "again.json", errors);
    ASSERT_TRUE(again) << errors.front();
    EXPECT_EQ(again->entries, script->entries);
    ASSERT_EQ(again->steps.size(), 2u);
    EXPECT_EQ(again->steps[0].name, script->steps[0].name);
    EXPECT_EQ(again->steps[0].expect, script->steps[0].expect);
    // The place is new after writing. Frame 10 now comes first, with its step ahead of its key, so
    // the step moves from events[2] to events[0].
    EXPECT_EQ(again->steps[0].where, "events[0]");
    EXPECT_EQ(again->steps[1].expect, script->steps[1].expect);
}

// The moment a replay's calendar clock starts at is read in any zone, kept as a moment and
// written back in universal time; a script without one names none.
TEST(InputScript, TheClockOfAReplayIsReadAndWrittenBack) {
    std::vector<std::string> errors;
    const auto script =
        InputScript::Parse(R"({"clock": "2027-01-01T10:00:00+01:00", "events": []})", "walk.json", errors);
    ASSERT_TRUE(script) << errors.front();
    ASSERT_TRUE(script->clock.has_value());
    // 10:00 in a zone one hour ahead is 09:00 in universal time.
    EXPECT_EQ(*script->clock, *DateTime::ParseIso("2027-01-01T09:00:00Z"));
    const auto again = InputScript::Parse(script->ToText(), "again.json", errors);
    ASSERT_TRUE(again) << errors.front();
    EXPECT_EQ(again->clock, script->clock);
    // The text is matched up to the seconds and no further, which leaves open how the writer ends
    // it.
    EXPECT_NE(script->ToText().find("\"clock\": \"2027-01-01T09:00:00"), std::string::npos)
        << script->ToText();
    const auto plain = InputScript::Parse(R"({"events": []})", "plain.json", errors);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->clock.has_value());
    // A missing clock is left out of the text altogether, not written as an empty value.
    EXPECT_EQ(plain->ToText().find("clock"), std::string::npos);
}

TEST(InputScript, FaultsAreReportedWithFileAndPlace) {
    // The error is a piece that must occur in a reported line, not the whole line.
    struct Case {
        std::string text;
        std::string error;
    };
    // Broken JSON is reported by file and line, so the first case puts its mistake on the second
    // line and looks for "walk.json:2:". Faults of content are reported by entry and key. The last
    // wait cases differ in one frame: a tap at frame 30 is over in that frame, while a click by
    // name is released in the next, so a wait after it can start at 31 at the earliest.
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
        {R"({"events": [{"frame": 5, "step": "", "expect": {"main": "Menu"}}]})",
         "events[0].step: needs a few"},
        {R"({"events": [{"frame": 5, "step": "go", "expect": {"main": "Menu"}, "key": "Return"}]})",
         "events[0].key: unknown key"},
        {R"({"events": [{"frame": 0, "hover": ""}]})", "events[0].hover: needs the name of a scene object"},
        {R"({"events": [{"frame": 0, "focus": 3}]})", "events[0].focus: needs \"focus\" as a string"},
        {R"({"events": [{"frame": 0, "click": "NewRun", "button": "Thumb"}]})",
         "events[0].button: no mouse button"},
        {R"({"events": [{"frame": 0, "hover": "NewRun", "button": "Left"}]})",
         "events[0].button: unknown key"},
        {R"({"events": [{"frame": 0, "click": {"name": "NewRun"}}]})", "events[0].click: should be [x, y]"},
        {R"({"events": [{"wait": "Menu", "step": "the menu", "timeout": 60}]})",
         "events[0].wait: should be an object"},
        {R"({"events": [{"wait": {}, "step": "the menu", "timeout": 60}]})",
         "events[0].wait: should be an object"},
        {R"({"events": [{"wait": {"main": "Menu"}, "timeout": 60}]})", "events[0]: needs \"step\""},
        {R"({"events": [{"wait": {"main": "Menu"}, "step": "the menu"}]})", "events[0]: needs \"timeout\""},
        {R"({"events": [{"wait": {"main": "Menu"}, "step": "the menu", "timeout": 0}]})",
         "events[0].timeout: needs"},
        {R"({"events": [{"wait": {"main": "Menu"}, "step": "the menu", "timeout": 9, "expect": {}}]})",
         "events[0].expect: unknown key"},
        {R"({"events": [{"frame": 30, "key": "Return", "state": "tap"},
                        {"frame": 10, "wait": {"main": "Menu"}, "step": "the menu", "timeout": 9}]})",
         "events[1].frame: a wait starts once the entries before it are played: frame 30 at least"},
        {R"({"events": [{"frame": 30, "click": "NewRun"},
                        {"frame": 30, "wait": {"main": "Menu"}, "step": "the menu", "timeout": 9}]})",
         "events[1].frame: a wait starts once the entries before it are played: frame 31 at least"},
        {R"({"events": [{"include": 3}]})", "events[0].include: needs \"include\" as a string"},
        {R"({"events": [{"include": ""}]})", "events[0].include: needs the path"},
        {R"({"events": [{"include": "Opening.json", "frame": 3}]})",
         "events[0].frame: unknown key for an include"},
        {R"({"events": [{"include": "no-such-script.json"}]})",
         "events[0].include: \"no-such-script.json\" cannot be read"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        EXPECT_FALSE(InputScript::Parse(c.text, "walk.json", errors)) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        // The reader goes on after a fault and may report several. In the case with "Retrun" the
        // entry before it is faulty too, so the line looked for need not be the first.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.error) != std::string::npos;
        });
        EXPECT_TRUE(found) << errors.front();
    }
    std::vector<std::string> errors;
    EXPECT_FALSE(InputScript::Load("/nonexistent/walk.json", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/nonexistent/walk.json: cannot be read"), std::string::npos);
}

// A wait ends a stretch: the entries after it count their frames from the frame after the one it
// held in, their steps too, and the player holds them until it is told the wait held.
TEST(InputScript, TheEntriesAfterAWaitPlayFromTheFrameItHeldIn) {
    // The wait at events[2] splits the script. The frames 5 and 3 after it count from the frame
    // after it holds, so they may be smaller than the 10 and 12 before it, and they need not be in
    // order.
    const std::string text = R"({"events": [
        {"frame": 10, "key": "Return", "state": "tap"},
        {"frame": 12, "step": "the menu opens", "expect": {"main": "Menu"}},
        {"wait": {"screen": "Shop"}, "step": "the shop is up", "timeout": 100},
        {"frame": 5, "step": "the shop stays up", "expect": {"screen": "Shop"}},
        {"frame": 3, "key": "Escape", "state": "tap"},
        {"frame": 50, "wait": {"open": []}, "step": "nothing is open", "timeout": 7}]})";
    std::vector<std::string> errors;
    const auto script = InputScript::Parse(text, "walk.json", errors);
    ASSERT_TRUE(script) << errors.front();
    ASSERT_EQ(script->waits.size(), 2u);
    EXPECT_EQ(script->waits[0].from, 12) << "from the last entry before it";
    EXPECT_EQ(script->waits[0].timeout, 100);
    EXPECT_EQ(script->waits[0].name, "the shop is up");
    EXPECT_EQ(script->waits[0].where, "events[2]");
    EXPECT_EQ(script->waits[1].from, 50) << "its own frame, later than the entries before it";
    ASSERT_EQ(script->steps.size(), 2u);
    EXPECT_EQ(script->steps[1].stretch, 1);
    // The last frame of the first stretch is 12, which makes 13. When the later stretches start is
    // not known until the waits hold, so they are not counted.
    EXPECT_EQ(script->Length(), 13) << "the first stretch's";

    InputScriptPlayer player(*script);
    // The player counts frames by its Pump calls, so each call is one frame. A tap gives two
    // events, the press and the release.
    const auto pump = [&] {
        std::vector<InputEvent> events;
        player.Pump(events);
        return events.size();
    };
    for (int frame = 0; frame < 40; ++frame) {
        const std::size_t played = pump();
        EXPECT_EQ(played, frame == 10 ? 2u : 0u) << frame;
        // The wait is pending from frame 12 on, and stays so for as long as nobody calls WaitHeld.
        EXPECT_EQ(player.PendingWait(frame) != nullptr, frame >= 12) << frame;
    }
    EXPECT_EQ(player.WaitStart(), 12);
    EXPECT_FALSE(player.StretchStart(1).has_value());
    // The wait holds in frame 39, so the second stretch begins at 40. Its key at frame 3 then
    // plays at 43, and its wait at frame 50 starts at 90.
    player.WaitHeld(39);
    EXPECT_EQ(player.StretchStart(1), 40);
    EXPECT_EQ(player.PendingWait(40), nullptr) << "the next wait polls from frame 50 of its stretch";
    for (int frame = 40; frame < 44; ++frame) EXPECT_EQ(pump(), frame == 43 ? 2u : 0u) << frame;
    ASSERT_NE(player.LastInput(), nullptr);
    // The place is the entry's index in the file, where Escape stands behind the step of frame 5,
    // even though it is the first input of its stretch.
    EXPECT_EQ(player.LastInput()->where, "walk.json: events[4]");
    EXPECT_EQ(player.LastInput()->what, R"({"frame":3,"key":"Escape","state":"tap"})");
    EXPECT_EQ(player.WaitStart(), 90);
    EXPECT_FALSE(player.Finished());
    // The last wait has no entries after it, so the replay ends as soon as it is told that the
    // wait held.
    player.WaitHeld(95);
    EXPECT_TRUE(player.Finished());

    // Written back, the waits are where they were and read the same.
    const auto again = InputScript::Parse(script->ToText(), "walk.json", errors);
    ASSERT_TRUE(again) << errors.front();
    EXPECT_EQ(again->entries, script->entries);
    // The first wait was written without a frame of its own, so its expectation is compared here;
    // the second must keep its frame 50.
    ASSERT_EQ(again->waits.size(), 2u);
    EXPECT_EQ(again->waits[0].expect, script->waits[0].expect);
    EXPECT_EQ(again->waits[1].from, 50);
}

// An entry aimed at an object by name is made into events by the player's aimer when it plays: a
// click by name goes down where the aimer puts the pointer and up at the next frame. An aimer that
// cannot find the object stops the replay with a line naming the entry and the reason.
TEST(InputScript, AnEntryAimedByNamePlaysWhereTheAimerFindsItsObject) {
    // The entries cover the three ways to aim, plus a name that cannot be found.
    const std::string text = R"({"events": [
        {"frame": 1, "hover": "Options"},
        {"frame": 3, "click": "NewRun", "button": "Right"},
        {"frame": 4, "focus": "Continue"},
        {"frame": 6, "click": "Gone"}]})";
    std::vector<std::string> errors;
    const auto script = InputScript::Parse(text, "menu.json", errors);
    ASSERT_TRUE(script) << errors.front();
    std::vector<std::string> aimed;
    InputScriptPlayer player(*script);
    // The aimer adds the events of one entry to the list, or returns false with a reason. It puts
    // the pointer at a fixed place here, since no scene exists.
    player.SetAimer(
        [&](const InputScriptEntry& _entry, std::vector<InputEvent>& _events, std::string& _reason) {
            aimed.push_back(_entry.target);
            if (_entry.target == "Gone") {
                _reason = "no active object is named \"Gone\"";
                return false;
            }
            // A focus succeeds without adding an event, which has to count as played and not as a
            // failure.
            if (_entry.aim == InputScriptAim::Focus) return true;
            InputEvent move;
            move.kind = InputEvent::Kind::MouseMove;
            move.position = {100, 200};
            _events.push_back(move);
            // The entry's own event is the press, with the button from the script. The aimer adds
            // no release; the player sends that itself in the next frame.
            if (_entry.aim == InputScriptAim::Click) _events.push_back(_entry.event);
            return true;
        });
    std::vector<std::vector<InputEvent>> frames;
    // Each Pump fills a new list, so an index into frames is the frame number.
    for (int frame = 0; frame < 8; ++frame) player.Pump(frames.emplace_back());
    // The aimer is asked once for each entry, in the order of their frames.
    EXPECT_EQ(aimed, (std::vector<std::string>{"Options", "NewRun", "Continue", "Gone"}));
    ASSERT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[1][0].kind, InputEvent::Kind::MouseMove);
    ASSERT_EQ(frames[3].size(), 2u);
    EXPECT_EQ(frames[3][1].kind, InputEvent::Kind::MouseButton);
    EXPECT_EQ(frames[3][1].code, static_cast<int>(MouseButton::Right));
    EXPECT_TRUE(frames[3][1].pressed);
    ASSERT_EQ(frames[4].size(), 1u) << "the button goes up at the next frame; the focus adds no event";
    // The click of frame 3 is released here, in the same frame as the focus entry.
    EXPECT_FALSE(frames[4][0].pressed);
    EXPECT_TRUE(frames[6].empty());
    ASSERT_TRUE(player.Failure().has_value());
    // The line names the file, the entry with its place and text, the frame and the aimer's
    // reason, so a failed replay can be traced from this one line.
    EXPECT_EQ(*player.Failure(),
              R"(Replay input menu.json: events[3] {"frame":6,"click":"Gone"} (frame 6) did not play: )"
              R"(no active object is named "Gone")");
    // The failed entry ends the replay, so a loop that waits for Finished does not hang.
    EXPECT_TRUE(player.Finished());
    // Written back, the names are kept and the click's release is not written twice.
    const auto again = InputScript::Parse(script->ToText(), "again.json", errors);
    ASSERT_TRUE(again) << errors.front();
    // If the release were written out as an entry of its own, the second parse would find more
    // entries than the first.
    EXPECT_EQ(again->entries, script->entries);
}

// An included script's entries are spliced in its place, from its own folder, in the stretch they
// land in; its faults name its own file and place; a file that includes itself, through another or
// not, is refused, and so is a clock in an included file.
TEST(InputScript, AnIncludedScriptIsSplicedInItsPlace) {
    // The process id keeps test runs at the same time out of each other's files.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmora-include-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "shared");
    const auto write = [&](const std::filesystem::path& _file, const std::string& _text) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a Load can read it.
        std::ofstream(folder / _file) << _text;
    };
    write("shared/Opening.json", R"({"events": [
        {"frame": 5, "key": "Return", "state": "down"},
        {"wait": {"main": "Menu"}, "step": "the menu", "timeout": 60},
        {"frame": 0, "key": "Escape", "state": "down"}]})");
    // Its last entry comes after the include and so after the wait inside it: frame 1 of Tab
    // counts from where that wait holds, not from the start of the run.
    write("Run.json", R"({"events": [
        {"frame": 2, "key": "Space", "state": "down"},
        {"include": "shared/Opening.json"},
        {"frame": 1, "key": "Tab", "state": "down"}]})");
    std::vector<std::string> errors;
    const auto script = InputScript::Load(folder / "Run.json", errors);
    ASSERT_TRUE(script) << errors.front();
    // The order is Space, Return, Escape, Tab, with the included pair in the middle. The wait is
    // not an entry and is kept apart.
    ASSERT_EQ(script->entries.size(), 4u);
    ASSERT_EQ(script->waits.size(), 1u);
    EXPECT_EQ(script->entries[0].frame, 2);
    EXPECT_EQ(script->entries[1].frame, 5);
    EXPECT_EQ(script->entries[2].stretch, 1);
    EXPECT_EQ(script->entries[3].stretch, 1);
    EXPECT_EQ(script->entries[2].frame, 0);
    EXPECT_EQ(script->entries[3].frame, 1);
    // A place inside an included file names that file first and then the entry that included it,
    // so a fault can be followed through both.
    EXPECT_EQ(script->sources[script->entries[1].source].where,
              (folder / "shared" / "Opening.json").string() + ": events[0] (included at " +
                  (folder / "Run.json").string() + ": events[1])");
    EXPECT_EQ(script->waits[0].file, (folder / "shared" / "Opening.json").string());

    struct Case {
        std::string included;
        std::string error;
    };
    // Run.json stays as it was and the included file is replaced for each case. "../Run.json" is
    // resolved from the shared folder and closes a loop through two files; "Opening.json" includes
    // itself directly.
    const Case cases[] = {
        {R"({"events": [{"frame": 0, "key": "Retrun", "state": "down"}]})",
         "Opening.json: events[0].key: no key is named"},
        {R"({"events": [{"include": "../Run.json"}]})", "events[0].include: \"../Run.json\" includes itself"},
        {R"({"events": [{"include": "Opening.json"}]})",
         "events[0].include: \"Opening.json\" includes itself"},
        {R"({"clock": "2027-01-01T09:00:00Z", "events": []})",
         "Opening.json: clock: an included script takes the clock"},
        {R"({"events": [}")", "Opening.json:1:"},
    };
    for (const Case& c : cases) {
        write("shared/Opening.json", c.included);
        // The list is shared by the cases, so a line left from an earlier one could pass for the
        // error looked for now.
        errors.clear();
        EXPECT_FALSE(InputScript::Load(folder / "Run.json", errors)) << c.included;
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.error) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.included << ": " << (errors.empty() ? "no error" : errors.front());
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace Velmora::Engine
