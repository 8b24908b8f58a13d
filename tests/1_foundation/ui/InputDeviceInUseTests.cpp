/*
 * Feeds lists of input events to the record of the device in use and checks which device it names
 * afterwards. Take goes through the events of one frame, Current and IsPad read the result, and
 * OnChanged tells subscribers of a change. The record is static, so it is reset around every test
 * and again before every table row.
 */
#include "1_foundation/ui/InputDeviceInUse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

using Device = InputDeviceInUse::Device;
using Kind = Engine::InputEvent::Kind;

// The defaults describe a press. Rows for pointer, wheel and stick events pass false, to show that
// those kinds count without the pressed flag.
Engine::InputEvent Event(Kind _kind, bool _pressed = true, float _value = 0.0f) {
    Engine::InputEvent event;
    event.kind = _kind;
    event.pressed = _pressed;
    event.value = _value;
    return event;
}

class InputDeviceInUseTest : public ::testing::Test {
protected:
    // Reset on both sides, so that neither an earlier test nor this one leaves a device or its
    // state behind for the next.
    void SetUp() override { InputDeviceInUse::Reset(); }
    void TearDown() override { InputDeviceInUse::Reset(); }
};

// What one frame's events make of the device in use, starting from each device: a press or a
// push past half way names its device, a release, a small push or what names no device leaves
// it, and the frame's last telling event decides.
TEST_F(InputDeviceInUseTest, TheLastTellingEventOfTheFrameNamesTheDevice) {
    struct Case {
        std::string name;
        Device from;
        std::vector<Engine::InputEvent> events;
        Device expected;
    };
    // A stick is judged by the size of its value, and the limit itself does not count: -0.8 names
    // the pad, while 0.3 and exactly 0.5 leave the device as it was. In the mixed rows a later
    // telling event overrules an earlier one, but a key release after a pad button changes
    // nothing.
    const std::vector<Case> cases = {
        {"a pad button pressed", Device::KeysAndMouse, {Event(Kind::GamepadButton)}, Device::Pad},
        {"a pad button released",
         Device::KeysAndMouse,
         {Event(Kind::GamepadButton, false)},
         Device::KeysAndMouse},
        {"a stick pushed past half way",
         Device::KeysAndMouse,
         {Event(Kind::GamepadAxis, false, -0.8f)},
         Device::Pad},
        {"a stick barely pushed",
         Device::KeysAndMouse,
         {Event(Kind::GamepadAxis, false, 0.3f)},
         Device::KeysAndMouse},
        {"a stick at exactly half way",
         Device::KeysAndMouse,
         {Event(Kind::GamepadAxis, false, 0.5f)},
         Device::KeysAndMouse},
        {"a pad plugged in", Device::KeysAndMouse, {Event(Kind::GamepadAdded)}, Device::KeysAndMouse},
        {"a key pressed", Device::Pad, {Event(Kind::Key)}, Device::KeysAndMouse},
        {"a key released", Device::Pad, {Event(Kind::Key, false)}, Device::Pad},
        {"a mouse button pressed", Device::Pad, {Event(Kind::MouseButton)}, Device::KeysAndMouse},
        {"the pointer moved", Device::Pad, {Event(Kind::MouseMove, false)}, Device::KeysAndMouse},
        {"the wheel turned", Device::Pad, {Event(Kind::Scroll, false)}, Device::KeysAndMouse},
        {"text typed", Device::Pad, {Event(Kind::Text)}, Device::Pad},
        {"a scripted action", Device::Pad, {Event(Kind::Action)}, Device::Pad},
        {"a key, then a pad button",
         Device::KeysAndMouse,
         {Event(Kind::Key), Event(Kind::GamepadButton)},
         Device::Pad},
        {"a pad button, then the pointer",
         Device::KeysAndMouse,
         {Event(Kind::GamepadButton), Event(Kind::MouseMove, false)},
         Device::KeysAndMouse},
        {"a pad button, then a key released",
         Device::KeysAndMouse,
         {Event(Kind::GamepadButton), Event(Kind::Key, false)},
         Device::Pad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputDeviceInUse::Reset();
        // Reset leaves keys and mouse as the device, so a row that starts from the pad gets there
        // through a pad button first. The assertion below confirms the start before the row's
        // events are taken.
        if (c.from == Device::Pad) InputDeviceInUse::Take(std::vector{Event(Kind::GamepadButton)});
        ASSERT_EQ(InputDeviceInUse::Current(), c.from);
        InputDeviceInUse::Take(c.events);
        EXPECT_EQ(InputDeviceInUse::Current(), c.expected);
        EXPECT_EQ(InputDeviceInUse::IsPad(), c.expected == Device::Pad);
    }
}

// The change is told once, when it happens, with the new device; a frame that keeps the device
// tells nothing.
TEST_F(InputDeviceInUseTest, AChangeIsToldOnceWithTheNewDevice) {
    std::vector<Device> told;
    // The handle is kept for the whole test so that the subscription lasts through all four
    // frames.
    const Engine::Subscription listening =
        InputDeviceInUse::OnChanged().Subscribe([&told](Device _device) { told.push_back(_device); });
    // The key keeps the starting device and tells nothing. The two pad buttons tell Pad once, the
    // full stick push keeps the pad, and the pointer move tells KeysAndMouse, which makes two
    // entries from four frames.
    InputDeviceInUse::Take(std::vector{Event(Kind::Key)});
    InputDeviceInUse::Take(std::vector{Event(Kind::GamepadButton), Event(Kind::GamepadButton)});
    InputDeviceInUse::Take(std::vector{Event(Kind::GamepadAxis, false, 1.0f)});
    InputDeviceInUse::Take(std::vector{Event(Kind::MouseMove, false)});
    EXPECT_EQ(told, (std::vector<Device>{Device::Pad, Device::KeysAndMouse}));
}

}  // namespace
}  // namespace Velmora::UI
