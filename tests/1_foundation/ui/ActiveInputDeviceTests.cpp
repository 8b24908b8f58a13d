/*
 * Checks how input events decide which device the player is using, and how that device picks the
 * variant of a text key. The fixture resets the static device state, installs the listener and
 * records the changes announced. One test pushes events frame by frame and compares the current
 * device after each frame; the other sets the device by hand and looks keys up against the English
 * texts.
 */
#include "1_foundation/ui/ActiveInputDevice.h"

#include "1_foundation/ui/UIInputFixture.h"

#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/i18n.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

using Engine::InputEvent;
using Testing::UIInputFixture;

class ActiveInputDeviceTest : public UIInputFixture {
protected:
    // The reset comes before the subscription, so a change it might announce is not noted in seen,
    // and each test starts from the mouse whatever ran before it.
    void SetUp() override {
        UIInputFixture::SetUp();
        ActiveInputDevice::Reset();
        listening = ActiveInputDevice::Install();
        changes = ActiveInputDevice::OnChanged().Subscribe(
            [this](InputDeviceKind _kind) { seen.push_back(_kind); });
    }
    // The subscriptions go first, since the lambda holds this and writes to seen; the reset after
    // them then finds no listener of this fixture.
    void TearDown() override {
        changes.Reset();
        listening.Reset();
        ActiveInputDevice::Reset();
        UIInputFixture::TearDown();
    }

    // With pressed set to true, a row that expects no switch, such as typed text, cannot pass
    // merely because its event looks like a release.
    static InputEvent Of(InputEvent::Kind _kind) {
        InputEvent e;
        e.kind = _kind;
        e.pressed = true;
        return e;
    }
    static InputEvent Scripted(const char* _action) {
        InputEvent e;
        e.kind = InputEvent::Kind::Action;
        e.name = _action;
        e.pressed = true;
        return e;
    }

    std::vector<InputDeviceKind> seen;
    Engine::Subscription listening;
    Engine::Subscription changes;
};

// Each frame's events, played from the start (the mouse), and the device the player is using after
// it: presses, pushes and moves past their thresholds count; releases, small moves, a pad plugged
// in, typed text and the scripted controller's actions do not.
TEST_F(ActiveInputDeviceTest, ThePressesPushesAndMovesOfAFrameSayWhichDeviceIsInUse) {
    struct Row {
        const char* what;
        std::vector<InputEvent> events;
        InputDeviceKind after;
    };
    // The rows share one running state, so a row that switches nothing expects the device of the
    // row above. The pointer rows also build on each other: (100, 100) is its first sighting,
    // (102, 101) a nudge, and (140, 100) lies 38 px further right and counts as a move. Reordering
    // rows shifts later expectations and the list of changes at the end.
    const std::vector<Row> rows = {
        {"a key pressed", {Key(Engine::KeyCode::Return, true)}, InputDeviceKind::Keyboard},
        {"the pointer first seen", {PointerTo(100, 100)}, InputDeviceKind::Keyboard},
        {"the pointer nudged", {PointerTo(102, 101)}, InputDeviceKind::Keyboard},
        {"the pointer moved", {PointerTo(140, 100)}, InputDeviceKind::Mouse},
        {"a pad plugged in", {PadAdded()}, InputDeviceKind::Mouse},
        {"a stick barely pushed", {PadAxis(Engine::GamepadAxis::LeftX, 0.3f)}, InputDeviceKind::Mouse},
        {"a stick at exactly half way", {PadAxis(Engine::GamepadAxis::LeftX, 0.5f)}, InputDeviceKind::Mouse},
        {"a stick pushed", {PadAxis(Engine::GamepadAxis::LeftX, -0.8f)}, InputDeviceKind::Pad},
        {"a key released", {Key(Engine::KeyCode::Return, false)}, InputDeviceKind::Pad},
        {"a scripted action", {Scripted("Validate")}, InputDeviceKind::Pad},
        {"text typed", {Of(InputEvent::Kind::Text)}, InputDeviceKind::Pad},
        {"a pad button released", {PadButton(Engine::GamepadButton::A, false)}, InputDeviceKind::Pad},
        {"the wheel turned", {Of(InputEvent::Kind::Scroll)}, InputDeviceKind::Mouse},
        {"a mouse button released", {LeftButton(false)}, InputDeviceKind::Mouse},
        {"a pad button then the pointer moved",
         {PadButton(Engine::GamepadButton::A, true), PointerTo(180, 120)},
         InputDeviceKind::Mouse},
        {"a pad button then a key released",
         {PadButton(Engine::GamepadButton::A, true), Key(Engine::KeyCode::Return, false)},
         InputDeviceKind::Pad},
        {"a mouse button", {LeftButton(true)}, InputDeviceKind::Mouse},
        {"a pad button", {PadButton(Engine::GamepadButton::A, true)}, InputDeviceKind::Pad},
        // Within one frame, the last event that says a device wins.
        {"a key then the pad",
         {Key(Engine::KeyCode::Escape, true), PadButton(Engine::GamepadButton::B, true)},
         InputDeviceKind::Pad},
        {"the pad then a key",
         {PadButton(Engine::GamepadButton::B, false), Key(Engine::KeyCode::F, true)},
         InputDeviceKind::Keyboard},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A row's events go in together before a single frame runs. When a pad button is followed
        // by a pointer move, the device is the mouse before and after the frame, so the pad press
        // adds nothing to seen.
        for (const InputEvent& event : row.events) Engine::Input::Push(event);
        Frame();
        EXPECT_EQ(ActiveInputDevice::Current(), row.after);
    }
    // One change announced per switch, none for a frame that kept the device.
    EXPECT_EQ(seen, (std::vector<InputDeviceKind>{InputDeviceKind::Keyboard, InputDeviceKind::Mouse,
                                                  InputDeviceKind::Pad, InputDeviceKind::Mouse,
                                                  InputDeviceKind::Pad, InputDeviceKind::Mouse,
                                                  InputDeviceKind::Pad, InputDeviceKind::Keyboard}));
}

// A lesson's text key for each device: its ".pad", ".keys" or ".mouse" variant where the language has
// one, the plain key where it has none (a step worded alike for every device).
TEST_F(ActiveInputDeviceTest, ATextKeyIsTheVariantOfTheDeviceInUseElseThePlainKey) {
    using Tools::Internationalization::i18n;
    // The expected keys depend on which variants the English texts under this root contain: adding
    // a .mouse text for the pause hint would change that row's result.
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    Engine::Assets::Reset();
    i18n::Reset();
    i18n::SetLang("EN");
    struct Row {
        const char* key;
        InputDeviceKind device;
        std::string expected;
    };
    // These keys stand for three cases: a variant for each device, one for the pad alone, and a
    // .keys text with no .mouse text.
    const std::string every = "velx.tutorial.navigation_control.0";
    const std::string padOnly = "velx.tutorial.pause.0.recap";
    const std::string keysAndPad = "velx.fight.pause.hint";
    const std::vector<Row> rows = {
        {"velx.tutorial.navigation_control.0", InputDeviceKind::Pad, every + ".pad"},
        {"velx.tutorial.navigation_control.0", InputDeviceKind::Keyboard, every + ".keys"},
        {"velx.tutorial.navigation_control.0", InputDeviceKind::Mouse, every + ".mouse"},
        {"velx.tutorial.pause.0.recap", InputDeviceKind::Pad, padOnly + ".pad"},
        {"velx.tutorial.pause.0.recap", InputDeviceKind::Keyboard, padOnly},
        {"velx.tutorial.pause.0.recap", InputDeviceKind::Mouse, padOnly},
        // The mouse takes the keys' wording where it has none of its own.
        {"velx.fight.pause.hint", InputDeviceKind::Mouse, keysAndPad + ".keys"},
        {"velx.ui.ok", InputDeviceKind::Pad, "velx.ui.ok"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " with the " + std::string(ActiveInputDevice::Name(row.device)));
        ActiveInputDevice::Set(row.device);
        EXPECT_EQ(ActiveInputDevice::TextKey(row.key), row.expected);
    }
    // Clears what was loaded here, so later tests do not start from these texts.
    i18n::Reset();
    Engine::Assets::Reset();
}

}  // namespace
}  // namespace Velmora::UI
