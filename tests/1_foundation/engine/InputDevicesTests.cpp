/*
 * Checks device-level input as game code reads it: touches, pointer, wheel, keys, mouse and pad
 * buttons, and with them the hardware cursor and the names of input elements. The input tests push
 * events through the fixture's Frame and then read Input or Input::Devices(), so an assertion sees
 * the state left by the frames stepped so far. That state carries over from one Frame to the next
 * within a test, which makes the order of the calls part of what is expected. The cursor and
 * element-name tests step no frames and use no fixture.
 */
#include "InputFixture.h"

#include "1_foundation/engine/HardwareCursor.h"
#include "1_foundation/engine/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace Velmora::Engine {
namespace {

using Kind = InputEvent::Kind;
using Testing::InputFixture;

TEST_F(InputFixture, TouchesLiveFromBeganToTheFrameTheyEnd) {
    Frame({Touch(Kind::TouchBegan, 0, 10, 20)});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetTouch(0).pressedThisFrame);

    // Finger 0 goes from (10, 20) to (14, 23), so its delta is (4, 3), while pressPosition stays
    // where the finger went down.
    Frame({Touch(Kind::TouchMoved, 0, 14, 23), Touch(Kind::TouchBegan, 1, 50, 50)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, 3));
    EXPECT_EQ(Input::GetTouch(0).pressPosition, Vector2(10, 20));
    EXPECT_FALSE(Input::GetTouch(0).pressedThisFrame);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    // The ended finger is still listed in this frame so that its release can be read. Finger 1
    // gets no event and turns Stationary.
    Frame({Touch(Kind::TouchEnded, 0, 14, 23)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetTouch(0).releasedThisFrame);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    // With finger 0 dropped, finger 1 moves to index 0: an index into the list is not a finger id.
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);

    // A tap within one frame is listed for that frame, pressed and released.
    Frame({Touch(Kind::TouchCanceled, 1, 50, 50), Touch(Kind::TouchBegan, 2, 5, 5),
           Touch(Kind::TouchEnded, 2, 6, 5)});
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetTouch(1).pressedThisFrame && Input::GetTouch(1).releasedThisFrame);
    EXPECT_TRUE(Input::TouchSupported());
    // Both touches of the frame before have ended, so a count of 0 shows that the stray move
    // opened no touch.
    Frame({Touch(Kind::TouchMoved, 7, 1, 1)});
    EXPECT_EQ(Input::TouchCount(), 0) << "a finger that never touched down is ignored";
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0) << "out of range reads a default touch";
}

TEST_F(InputFixture, PointerWheelAndButtonsBelongToTheirFrame) {
    InputEvent scroll;
    scroll.kind = Kind::Scroll;
    scroll.position = {0, 1};
    // The delta runs from the position before the frame, (0, 0), to the last move, so it is (30,
    // 15) and not the step from (10, 10). The two scrolls add up to (0, 2).
    Frame({Move(10, 10), Move(30, 15), scroll, scroll, Mouse(MouseButton::Right, true)});
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 15));
    EXPECT_EQ(Input::Devices().MouseDelta(), Vector2(30, 15));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Frame();
    // The position and the held button outlast the frame; the delta, the scroll and the down edge
    // do not.
    EXPECT_EQ(Input::MousePosition(), Vector2(30, 15));
    EXPECT_EQ(Input::Devices().MouseDelta(), Vector2());
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2());
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    // Buttons and keys the game does not know are ignored.
    InputEvent stray = Mouse(MouseButton::Left, true);
    stray.code = 9;
    // Q comes last on purpose: its press must still get through after the two events that are
    // ignored.
    Frame({stray, Key(KeyCode::Count, true), Key(KeyCode::Q, true)});
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
}

// Every press of a key, a mouse button or a pad button shows in its frame, whatever else the
// frame's events did to it: a tap reads down and up though never held, a release and a new press
// read down and up and held.
TEST_F(InputFixture, EveryPressShowsInItsFrame) {
    struct Read {
        bool down;
        bool held;
        bool up;
        bool operator==(const Read&) const = default;
    };
    const auto keyRead = [] {
        return Read{Input::GetKeyDown(KeyCode::Return), Input::GetKey(KeyCode::Return),
                    Input::GetKeyUp(KeyCode::Return)};
    };
    const auto mouseRead = [] {
        return Read{Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
    };
    const auto padRead = [] {
        // This test pushes no GamepadAdded, so the pad has to appear from its button event alone.
        // With no pad listed the read is all false instead of indexing an empty list.
        const auto pads = Input::Devices().Gamepads();
        if (pads.empty()) return Read{};
        const InputDevices::ButtonEdges& b = pads[0].buttons[static_cast<int>(GamepadButton::A)];
        return Read{b.down, b.held, b.up};
    };
    struct Case {
        const char* device;
        std::function<InputEvent(bool)> event;
        std::function<Read()> read;
    };
    const Case cases[] = {
        {"key", [](bool p) { return Key(KeyCode::Return, p); }, keyRead},
        {"mouse", [](bool p) { return Mouse(MouseButton::Left, p); }, mouseRead},
        {"pad", [](bool p) { return PadButton(GamepadButton::A, p); }, padRead},
    };
    // Each device goes through the same frames and ends released, so the next one starts with
    // nothing held.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Frame({c.event(true), c.event(false)});
        EXPECT_EQ(c.read(), (Read{true, false, true})) << "a tap";
        Frame();
        EXPECT_EQ(c.read(), (Read{false, false, false}));
        Frame({c.event(true)});
        Frame({c.event(false), c.event(true)});
        EXPECT_EQ(c.read(), (Read{true, true, true})) << "let go and pressed again";
        Frame();
        EXPECT_EQ(c.read(), (Read{false, true, false}));
        Frame({c.event(false)});
        EXPECT_EQ(c.read(), (Read{false, false, true}));
    }
}

TEST_F(InputFixture, AControllerThatGoesAwayLetsGoOfItsButtons) {
    InputEvent added;
    added.kind = Kind::GamepadAdded;
    added.device = 7;
    // The pad is device 7 but sits at index 0 of the list. The trigger is pushed as 2.0 and must
    // read 1.0, the top of its range.
    Frame({added, PadButton(GamepadButton::Start, true, 7), PadAxis(GamepadAxis::LeftTrigger, 2.0f, 7)});
    ASSERT_EQ(Input::Devices().Gamepads().size(), 1u);
    EXPECT_TRUE(Input::Devices().Gamepads()[0].buttons[static_cast<int>(GamepadButton::Start)].held);
    EXPECT_EQ(Input::Devices().Gamepads()[0].axes[static_cast<int>(GamepadAxis::LeftTrigger)], 1.0f);
    // The copy keeps device 7, so the removal is aimed at the pad just added.
    InputEvent removed = added;
    removed.kind = Kind::GamepadRemoved;
    Frame({removed});
    EXPECT_TRUE(Input::Devices().Gamepads().empty());
}

// Keeps the ShowCursor calls in order, so a test can check how many came and with what. The stored
// shared_ptr keeps the image alive.
class RecordingCursor final : public ICursorDriver {
public:
    void ShowCursor(const std::shared_ptr<const Image>& texture, Vector2 hotSpot) override {
        shown.push_back({texture, hotSpot});
    }
    std::vector<std::pair<std::shared_ptr<const Image>, Vector2>> shown;
};

TEST(HardwareCursor, IsRememberedWithoutADriverAndShownWhenOneComes) {
    // The cursor state is static, so the reset gives ChangeCount a known start.
    HardwareCursor::Reset();
    const auto arrow = std::make_shared<const Image>(32, 32);
    HardwareCursor::Set(arrow, {16, 16});
    EXPECT_EQ(HardwareCursor::Texture(), arrow);
    EXPECT_EQ(HardwareCursor::HotSpot(), Vector2(16, 16));
    RecordingCursor driver;
    HardwareCursor::SetDriver(&driver);
    ASSERT_EQ(driver.shown.size(), 1u);
    EXPECT_EQ(driver.shown[0].first, arrow);
    HardwareCursor::Set(nullptr, {});
    ASSERT_EQ(driver.shown.size(), 2u);
    EXPECT_EQ(driver.shown[1].first, nullptr);
    // The two Set calls count as changes; attaching the driver showed the arrow but is not
    // counted.
    EXPECT_EQ(HardwareCursor::ChangeCount(), 2);
    // Drops the pointer to the local driver before it goes out of scope; the static state would
    // otherwise keep a dangling one.
    HardwareCursor::Reset();
    EXPECT_EQ(HardwareCursor::Driver(), nullptr);
}

}  // namespace
}  // namespace Velmora::Engine

namespace Velmora::Engine {
namespace {

TEST(InputElements, EveryElementNameReadsBack) {
    // Starts at 1, leaving value 0 out, while buttons and axes below start at 0. The text "None"
    // must not parse as a key.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k) {
        const std::string_view name = InputElements::Name(static_cast<KeyCode>(k));
        EXPECT_FALSE(name.empty()) << k;
        EXPECT_EQ(InputElements::ParseKey(name), static_cast<KeyCode>(k)) << name;
    }
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
        EXPECT_EQ(InputElements::ParseGamepadButton(InputElements::Name(static_cast<GamepadButton>(b))),
                  static_cast<GamepadButton>(b));
    }
    for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
        EXPECT_EQ(InputElements::ParseGamepadAxis(InputElements::Name(static_cast<GamepadAxis>(a))),
                  static_cast<GamepadAxis>(a));
    }
    EXPECT_EQ(InputElements::ParseKey("None"), std::nullopt);
    EXPECT_EQ(InputElements::ParseKey("return"), std::nullopt) << "names are case-sensitive";
}

}  // namespace
}  // namespace Velmora::Engine
