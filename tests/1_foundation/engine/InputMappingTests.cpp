/*
 * Checks how device input turns into a player's actions: button edges, axes, repeats, rule sets,
 * scripted actions and device axes. Most tests run on InputMappingTest, which configures player 0
 * from the JSON constants below; a test then pushes events, steps a frame, and reads the player or
 * InputMapper. The numbers in the tests follow from those constants and from the fixture's step of
 * 0.125 s, so a change to either moves the expected values. The last test uses the bare fixture,
 * to see the mapper before it is configured.
 */
#include "InputFixture.h"

#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputMapper.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::Engine {
namespace {

using Testing::InputFixture;

// The tests lean on these values: a stick counts for an axis past 0.2 and for a button past 0.5,
// and a held button repeats after 0.5 s, then 4 times a second. The device axis "Horizontal" binds
// keys and stick directly, apart from the controller maps.
constexpr std::string_view kConfig = R"({
  "behaviours": [{"id": 0, "buttonRepeatDelay": 0.5, "buttonRepeatRate": 4, "axisDeadZone": 0.2, "buttonDeadZone": 0.5}],
  "actions": [
    {"name": "Validate"}, {"name": "MainAxisH", "type": "Axis"}, {"name": "MainAxisV", "type": "Axis"},
    {"name": "LStickRight"}, {"name": "LStickLeft"}, {"name": "Back"}
  ],
  "deviceAxes": [
    {"name": "Horizontal", "bindings": [
      {"controller": "Keyboard", "element": "RightArrow"},
      {"controller": "Keyboard", "element": "LeftArrow", "pole": "Negative"},
      {"controller": "Gamepad", "element": "LeftX"}
    ]}
  ]
})";

// Two keys share Validate, so the tests can release one while the other is held. MainAxisV has
// just its positive key here.
constexpr std::string_view kKeyboard = R"({
  "name": "Keys", "controller": "Keyboard", "category": "Menu", "bindings": [
    {"element": "Return", "action": "Validate"}, {"element": "KeypadEnter", "action": "Validate"},
    {"element": "RightArrow", "action": "MainAxisH"}, {"element": "LeftArrow", "action": "MainAxisH", "pole": "Negative"},
    {"element": "UpArrow", "action": "MainAxisV"}, {"element": "Escape", "action": "Back"}
  ]})";

// Puts Validate on a key the menu map does not use, and starts off. Whether Space or Return
// presses Validate therefore tells which map is on.
constexpr std::string_view kFightKeys = R"({
  "name": "FightKeys", "controller": "Keyboard", "category": "Fight", "enabled": false, "bindings": [
    {"element": "Space", "action": "Validate"}
  ]})";

// One stick axis feeds three actions: its whole range drives MainAxisH and each half its own
// button. A half reads as a positive amount, so -0.3 gives LStickLeft 0.3.
constexpr std::string_view kPad = R"({
  "name": "Pad", "controller": "Gamepad", "category": "Menu", "bindings": [
    {"element": "A", "action": "Validate"},
    {"element": "LeftX", "action": "MainAxisH"},
    {"element": "LeftX", "action": "LStickRight", "range": "Positive"},
    {"element": "LeftX", "action": "LStickLeft", "range": "Negative"}
  ]})";

// MenuMode and FightMode are mirror images of each other. The rule of DisableAll names no category
// and is expected to reach every map, even while another rule set is enabled.
constexpr std::string_view kRuleSets = R"([
  {"tag": "MenuMode", "enabled": true, "rules": [
    {"enable": true, "categories": ["Menu", "Default"]}, {"enable": false, "categories": ["Fight"]}]},
  {"tag": "FightMode", "enabled": false, "rules": [
    {"enable": true, "categories": ["Fight"]}, {"enable": false, "categories": ["Menu"]}]},
  {"tag": "DisableAll", "enabled": false, "rules": [{"enable": false}]}
])";

// The three reads of one button, compared as a whole, so a stray edge fails a step as surely as a
// missing one.
struct Edges {
    bool down;
    bool held;
    bool up;
    bool operator==(const Edges&) const = default;
};

Edges ValidateEdges(const InputPlayer& p) {
    return {p.GetButtonDown("Validate"), p.GetButton("Validate"), p.GetButtonUp("Validate")};
}

class InputMappingTest : public InputFixture {
protected:
    void SetUp() override {
        // The base comes first because it resets the mapper; run after Configure it would wipe the
        // configuration.
        InputFixture::SetUp();
        Configure(kConfig, {kKeyboard, kFightKeys, kPad}, kRuleSets);
    }
};

TEST_F(InputMappingTest, ButtonEdgesAreWorkedOutOncePerFrame) {
    struct Step {
        std::vector<InputEvent> events;
        Edges expected;
    };
    // The steps are one continuous run, each starting from the keys the one before left held, so
    // they cannot be reordered or cut on their own. With Return held, for example, pressing
    // KeypadEnter gives no new down edge, and the up edge waits until the second of the two keys
    // is released.
    const Step steps[] = {
        {{}, {false, false, false}},
        {{Key(KeyCode::Return, true)}, {true, true, false}},
        {{}, {false, true, false}},
        // A second key on the same action neither presses it again nor, released first, lets it go.
        {{Key(KeyCode::KeypadEnter, true)}, {false, true, false}},
        {{Key(KeyCode::Return, false)}, {false, true, false}},
        {{Key(KeyCode::KeypadEnter, false)}, {false, false, true}},
        {{}, {false, false, false}},
        // Pressed and released within one frame: down and up both, never held.
        {{Key(KeyCode::Return, true), Key(KeyCode::Return, false)}, {true, false, true}},
        {{}, {false, false, false}},
        {{PadButton(GamepadButton::A, true), PadButton(GamepadButton::A, false)}, {true, false, true}},
        {{}, {false, false, false}},
        // Let go and pressed again within one frame: the new press counts, and it stays held.
        {{Key(KeyCode::Return, true)}, {true, true, false}},
        {{Key(KeyCode::Return, false), Key(KeyCode::Return, true)}, {true, true, true}},
        {{}, {false, true, false}},
        {{Key(KeyCode::Return, false)}, {false, false, true}},
        // Two presses of one frame (a tap, then a press held) read down and held.
        {{Key(KeyCode::Return, true), Key(KeyCode::Return, false), Key(KeyCode::Return, true)},
         {true, true, true}},
        {{Key(KeyCode::Return, false)}, {false, false, true}},
        // Keyboard and pad together are one action.
        {{PadButton(GamepadButton::A, true), Key(KeyCode::Return, true)}, {true, true, false}},
        {{PadButton(GamepadButton::A, false)}, {false, true, false}},
        {{Key(KeyCode::Return, false)}, {false, false, true}},
    };
    int frame = 0;
    for (const Step& step : steps) {
        // Frame takes an initializer list and a step holds a vector, so the events are pushed here
        // and the empty Frame picks them up.
        for (const InputEvent& e : step.events) Input::Push(e);
        Frame();
        EXPECT_EQ(ValidateEdges(Player()), step.expected) << "frame " << frame;
        // Every reader in the frame sees the same edges.
        EXPECT_EQ(ValidateEdges(Player()), step.expected) << "frame " << frame;
        ++frame;
    }
}

TEST_F(InputMappingTest, AxesComeFromActionPairsKeysAndSticks) {
    Frame({Key(KeyCode::RightArrow, true)});
    EXPECT_EQ(Player().GetAxis2D("MainAxisH", "MainAxisV"), Vector2(1.0f, 0.0f));
    // RightArrow is still held from the frame before. The pair reads (1, 1), so a diagonal is not
    // scaled down to length 1.
    Frame({Key(KeyCode::UpArrow, true)});
    EXPECT_EQ(Player().GetAxis2D("MainAxisH", "MainAxisV"), Vector2(1.0f, 1.0f));
    // Opposite keys cancel out, and the axis button lets go.
    Frame({Key(KeyCode::LeftArrow, true)});
    EXPECT_EQ(Player().GetAxis("MainAxisH"), 0.0f);
    EXPECT_TRUE(Player().GetButtonUp("MainAxisH"));
    // Lets go of the keys so that the stick values below stand alone.
    Frame({Key(KeyCode::LeftArrow, false), Key(KeyCode::RightArrow, false), Key(KeyCode::UpArrow, false)});

    // A stick within the dead zone reads nothing.
    Frame({PadAxis(GamepadAxis::LeftX, 0.15f)});
    // 0.15 is under the axis dead zone of 0.2.
    EXPECT_EQ(Player().GetAxis("MainAxisH"), 0.0f);
    EXPECT_FALSE(Player().GetButton("LStickRight"));
    // Half a stick is a button past the button dead zone.
    Frame({PadAxis(GamepadAxis::LeftX, 0.6f)});
    // Past the dead zone the value is passed on as it is: 0.6 stays 0.6 and is not stretched over
    // the range that is left.
    EXPECT_FLOAT_EQ(Player().GetAxis("MainAxisH"), 0.6f);
    EXPECT_TRUE(Player().GetButtonDown("LStickRight"));
    EXPECT_FALSE(Player().GetButton("LStickLeft"));
    // A light push the other way moves the axis but presses no button.
    Frame({PadAxis(GamepadAxis::LeftX, -0.3f)});
    EXPECT_FLOAT_EQ(Player().GetAxis("MainAxisH"), -0.3f);
    // MainAxisH, an action of type Axis, reads held at 0.3. LStickLeft gets the same push but
    // stays released, as 0.3 is under the button dead zone of 0.5, though its axis value can still
    // be read.
    EXPECT_TRUE(Player().GetButton("MainAxisH"));
    EXPECT_TRUE(Player().GetButtonUp("LStickRight"));
    EXPECT_FALSE(Player().GetButton("LStickLeft"));
    EXPECT_FLOAT_EQ(Player().GetAxis("LStickLeft"), 0.3f);
}

// A key tapped within one frame moves what it is bound to for that frame: the device axis and
// the axis action read its value, and their buttons go down and up at once without being held, so
// a quick arrow press moves a selection like a longer one.
TEST_F(InputMappingTest, ATapMovesAxesForItsFrame) {
    // The device axis and the action bound to the same keys, side by side, so one comparison shows
    // whether the two agree.
    struct Axes {
        float raw;
        Edges button;
        float action;
        Edges actionButton;
        bool operator==(const Axes&) const = default;
    };
    const auto read = [this] {
        // The first half comes from InputMapper and needs no player; the second goes through
        // player 0 and its controller maps.
        return Axes{InputMapper::GetAxisRaw("Horizontal"),
                    {InputMapper::GetAxisButtonDown("Horizontal"), InputMapper::GetAxisButton("Horizontal"),
                     InputMapper::GetAxisButtonUp("Horizontal")},
                    Player().GetAxis("MainAxisH"),
                    {Player().GetButtonDown("MainAxisH"), Player().GetButton("MainAxisH"),
                     Player().GetButtonUp("MainAxisH")}};
    };
    struct Step {
        const char* what;
        std::vector<InputEvent> events;
        Axes expected;
    };
    // The run shares its state from step to step. In the tap the key is already up when the frame
    // is read, yet both values are -1 for that frame and fall to 0 in the next.
    const Step steps[] = {
        {"a tap to the left",
         {Key(KeyCode::LeftArrow, true), Key(KeyCode::LeftArrow, false)},
         {-1.0f, {true, false, true}, -1.0f, {true, false, true}}},
        {"the frame after", {}, {0.0f, {false, false, false}, 0.0f, {false, false, false}}},
        {"a press held",
         {Key(KeyCode::RightArrow, true)},
         {1.0f, {true, true, false}, 1.0f, {true, true, false}}},
        {"still held", {}, {1.0f, {false, true, false}, 1.0f, {false, true, false}}},
        {"let go and pressed again",
         {Key(KeyCode::RightArrow, false), Key(KeyCode::RightArrow, true)},
         {1.0f, {true, true, true}, 1.0f, {true, true, true}}},
        {"let go",
         {Key(KeyCode::RightArrow, false)},
         {0.0f, {false, false, true}, 0.0f, {false, false, true}}},
    };
    for (const Step& step : steps) {
        for (const InputEvent& e : step.events) Input::Push(e);
        Frame();
        const Axes got = read();
        // Axes has no printer of its own, so the message spells out the two values.
        EXPECT_EQ(got, step.expected) << step.what << ": raw " << got.raw << ", action " << got.action;
    }
}

TEST_F(InputMappingTest, HeldButtonsRepeatAfterTheDelayAtTheRate) {
    // 1/8 s frames; delay 0.5 s, then 4 a second.
    Frame();
    std::vector<bool> repeats;
    // The press itself counts as the first repeat, at index 0 of the list.
    Frame({Key(KeyCode::Return, true)});
    repeats.push_back(Player().GetButtonRepeating("Validate"));
    for (int i = 0; i < 8; ++i) {
        Frame();
        repeats.push_back(Player().GetButtonRepeating("Validate"));
    }
    // The delay of 0.5 s is four frames, so the second repeat is at index 4. At 4 a second the gap
    // is then 0.25 s, or two frames, which gives 6 and 8.
    EXPECT_EQ(repeats, (std::vector<bool>{true, false, false, false, true, false, true, false, true}));
    const InputBehaviour& behaviour = Player().GetInputBehaviour(0);
    EXPECT_FLOAT_EQ(behaviour.buttonRepeatDelay, 0.5f);
    EXPECT_FLOAT_EQ(behaviour.buttonRepeatRate, 4.0f);

    // A long frame gives one repeat, not a burst to catch up.
    Frame({}, 2.0f);
    EXPECT_TRUE(Player().GetButtonRepeating("Validate"));
    // The next repeat is timed from the long frame: 0.125 s later is too early, 0.25 s later it is
    // due.
    Frame();
    EXPECT_FALSE(Player().GetButtonRepeating("Validate"));
    Frame();
    EXPECT_TRUE(Player().GetButtonRepeating("Validate"));

    // A release ends the run of repeats, and the next press starts one at once without waiting for
    // the delay.
    Frame({Key(KeyCode::Return, false)});
    EXPECT_FALSE(Player().GetButtonRepeating("Validate"));
    Frame({Key(KeyCode::Return, true)});
    EXPECT_TRUE(Player().GetButtonRepeating("Validate"));

    // A tap repeats once, in its frame; a new press within a frame starts the delay again.
    Frame({Key(KeyCode::Return, false)});
    Frame({Key(KeyCode::Return, true), Key(KeyCode::Return, false)});
    EXPECT_TRUE(Player().GetButtonRepeating("Validate"));
    Frame();
    EXPECT_FALSE(Player().GetButtonRepeating("Validate"));
    Frame({Key(KeyCode::Return, true)});
    Frame();
    Frame();
    // The first press is three frames old here, so its own delay would run out one frame later.
    Frame({Key(KeyCode::Return, false), Key(KeyCode::Return, true)});
    EXPECT_TRUE(Player().GetButtonRepeating("Validate"));
    repeats.clear();
    for (int i = 0; i < 4; ++i) {
        Frame();
        repeats.push_back(Player().GetButtonRepeating("Validate"));
    }
    // The repeat comes four frames after the new press. A true in the first place would mean the
    // delay was still counted from the old one.
    EXPECT_EQ(repeats, (std::vector<bool>{false, false, false, true}));
}

TEST_F(InputMappingTest, RuleSetsSwitchControllerMaps) {
    // The rule sets are changed through their flags and Apply takes them to the maps. The actions
    // follow when the next Frame ticks the mapper, which is why each switch below is followed by a
    // Frame.
    MapEnabler& enabler = Player().MapEnabler();
    Frame({Key(KeyCode::Space, true)});
    EXPECT_FALSE(Player().GetButton("Validate")) << "the fight keys start off";
    Frame({Key(KeyCode::Space, false), Key(KeyCode::Return, true)});
    EXPECT_TRUE(Player().GetButtonDown("Validate"));

    // To the fight: the menu keys go off, so the held key lets the action go.
    enabler.Find("MenuMode")->enabled = false;
    enabler.Find("FightMode")->enabled = true;
    enabler.Apply();
    Frame();
    EXPECT_TRUE(Player().GetButtonUp("Validate"));
    // Return has been down all along and is released while its map is off. Space now presses
    // Validate through the fight map.
    Frame({Key(KeyCode::Return, false), Key(KeyCode::Space, true)});
    EXPECT_TRUE(Player().GetButtonDown("Validate"));
    Frame({Key(KeyCode::Space, false)});

    // "DisableAll" leaves no map active, the scripted controller's included.
    enabler.Find("DisableAll")->enabled = true;
    enabler.Apply();
    for (const ControllerMap& map : Player().Maps()) EXPECT_FALSE(map.enabled) << map.name;
    InputEvent scripted;
    scripted.kind = InputEvent::Kind::Action;
    scripted.name = "Validate";
    scripted.pressed = true;
    // Validate is pressed in three ways at once, by key, by scripted action and by pad button, and
    // none of them may get through.
    Frame({Key(KeyCode::Space, true), scripted, PadButton(GamepadButton::A, true)});
    EXPECT_FALSE(Player().GetButton("Validate"));

    // Enabled again, the buttons still held read held.
    enabler.Find("DisableAll")->enabled = false;
    enabler.Apply();
    // No event is pushed here. Space is still down and FightMode is still enabled, so its map
    // comes back and the action goes from released to held, which reads as a down edge.
    Frame();
    EXPECT_TRUE(Player().GetButtonDown("Validate"));
}

TEST_F(InputMappingTest, ScriptedActionsPassThroughTheMapping) {
    InputEvent e;
    e.kind = InputEvent::Kind::Action;
    e.name = "Back";
    e.pressed = true;
    // The event names the action itself and goes through no key or binding, so the test needs no
    // knowledge of what "Back" is bound to.
    Frame({e});
    EXPECT_TRUE(Player().GetButtonDown("Back"));
    // Kind and name are kept from the press; only the state changes.
    e.pressed = false;
    Frame({e});
    EXPECT_TRUE(Player().GetButtonUp("Back"));
}

TEST_F(InputMappingTest, UnknownActionsReadReleasedAndAreReportedOnce) {
    Frame({Key(KeyCode::Return, true)});
    // The name is misspelled on purpose. Three reads through three methods must leave a single
    // line in the log, so a game that asks in each frame does not flood it.
    EXPECT_FALSE(Player().GetButton("Validat"));
    EXPECT_FALSE(Player().GetButtonDown("Validat"));
    EXPECT_EQ(Player().GetAxis("Validat"), 0.0f);
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const std::string& m) { return m.find("\"Validat\"") != std::string::npos; }),
              1);
}

TEST_F(InputMappingTest, DeviceAxesReadRawValuesAndAxisButtons) {
    Frame({Key(KeyCode::LeftArrow, true)});
    EXPECT_EQ(InputMapper::GetAxisRaw("Horizontal"), -1.0f);
    EXPECT_TRUE(InputMapper::GetAxisButtonDown("Horizontal"));
    Frame();
    EXPECT_FALSE(InputMapper::GetAxisButtonDown("Horizontal"));
    EXPECT_TRUE(InputMapper::GetAxisButton("Horizontal"));
    // Device axes answer whatever the rule sets say.
    Player().MapEnabler().Find("DisableAll")->enabled = true;
    Player().MapEnabler().Apply();
    // The key goes up in the same frame as the stick moves, so 0.75 comes from the stick alone.
    Frame({Key(KeyCode::LeftArrow, false), PadAxis(GamepadAxis::LeftX, 0.75f)});
    EXPECT_FLOAT_EQ(InputMapper::GetAxisRaw("Horizontal"), 0.75f);
    // The configuration has no "Vertical"; a device axis that is not defined reads 0 and
    // unpressed.
    EXPECT_EQ(InputMapper::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_FALSE(InputMapper::GetAxisButtonDown("Vertical"));
}

TEST_F(InputFixture, ThereIsAlwaysAPlayerZero) {
    // Expected before the first lookup, since the fixture fails a test on an error line it did not
    // announce. Nothing has been configured at this point, yet player 0 must be there.
    logCapture.Expect("has no player 0");
    ASSERT_NE(InputMapper::GetPlayer(0), nullptr);
    EXPECT_EQ(InputMapper::GetPlayer(0)->Name(), "Player0");
    EXPECT_EQ(InputMapper::GetPlayer("Player0"), InputMapper::GetPlayer(0));

    InputConfiguration config;
    // A player with id 3 and neither maps nor rule sets. The count below is 2 because player 0 is
    // added beside it.
    config.players.push_back({3, "Player3", {}, {}});
    InputMapper::Configure(config);
    EXPECT_EQ(InputMapper::PlayerCount(), 2);
    ASSERT_NE(InputMapper::GetPlayer(0), nullptr);
    EXPECT_EQ(InputMapper::GetPlayer("Player3")->Id(), 3);
    // Player 0 is the exception: another id that is not configured gives null.
    EXPECT_EQ(InputMapper::GetPlayer(7), nullptr);
    EXPECT_FALSE(messages.empty());
}

}  // namespace
}  // namespace Velmora::Engine
