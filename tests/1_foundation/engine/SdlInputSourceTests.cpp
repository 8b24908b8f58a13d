/*
 * Feeds hand-built SDL events to an SdlInputSource and checks the game events that come out: kind,
 * code, position, value and device. The screen is set to 1000 by 500 before each test, because
 * mouse positions are flipped against its height and finger positions are scaled by its size. One
 * source lives through a whole test, so what an event leaves behind, such as which fingers are
 * down, shapes how the next is translated.
 */
#include "1_foundation/engine/Device.h"
#include "1_foundation/engine/HardwareCursor.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/SdlInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include <vector>

namespace Velmora::Engine {
namespace {

using Kind = InputEvent::Kind;

class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Device::SetScreenSize(1000, 500); }
    // These settings sit behind static calls and outlive a test, so they are reset to keep one
    // test's screen and input from reaching the next.
    void TearDown() override {
        Device::Reset();
        Input::Reset();
        HardwareCursor::Reset();
    }

    std::vector<InputEvent> Translate(const SDL_Event& e) {
        std::vector<InputEvent> out;
        source.Translate(e, out);
        return out;
    }

    SdlInputSource source;
};

TEST_F(SdlInputSourceTest, KeysAndMouseBecomeGameEventsFromTheBottomLeft) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    auto out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::Key);
    EXPECT_EQ(out[0].code, static_cast<int>(KeyCode::Return));
    EXPECT_TRUE(out[0].pressed);
    e.key.repeat = 1;
    EXPECT_TRUE(Translate(e).empty()) << "the system's key repeat is not a press";
    e.key.repeat = 0;
    e.key.keysym.sym = SDLK_KP_7;
    EXPECT_EQ(Translate(e).at(0).code, static_cast<int>(KeyCode::Keypad7));
    e.key.keysym.sym = SDLK_7;
    EXPECT_EQ(Translate(e).at(0).code, static_cast<int>(KeyCode::Alpha7));
    e.key.keysym.sym = SDLK_MENU;
    EXPECT_TRUE(Translate(e).empty());

    // The key and button fields share memory in an SDL_Event, so the whole event is cleared before
    // it takes another type.
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_RIGHT;
    e.button.x = 100;
    e.button.y = 120;
    out = Translate(e);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, Kind::MouseMove);
    // The y is flipped against the screen height: 500 - 120 = 380. The move comes ahead of the
    // button, so the pointer is already in place when the button event is read.
    EXPECT_EQ(out[0].position, Vector2(100, 380));
    EXPECT_EQ(out[1].kind, Kind::MouseButton);
    EXPECT_EQ(out[1].code, static_cast<int>(MouseButton::Right));
    EXPECT_FALSE(out[1].pressed);

    e = SDL_Event{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = 1.5f;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_EQ(Translate(e).at(0).position, Vector2(0.0f, -1.5f));

    // Typed characters come as they were composed, the layout's accents included.
    e = SDL_Event{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s",
                  "\xC3\xA9"
                  "a");
    out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].kind, Kind::Text);
    EXPECT_EQ(out[0].name,
              "\xC3\xA9"
              "a");
}

TEST_F(SdlInputSourceTest, FingersGetSmallIdsThatAreReused) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 5;
    e.tfinger.fingerId = 991;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    auto first = Translate(e);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, Kind::TouchBegan);
    EXPECT_EQ(first[0].code, 0);
    // SDL gives finger positions from 0 to 1 with y downwards: 0.5 * 1000 = 500 and (1 - 0.25) *
    // 500 = 375.
    EXPECT_EQ(first[0].position, Vector2(500, 375));
    e.tfinger.fingerId = 17;
    EXPECT_EQ(Translate(e).at(0).code, 1);
    e.type = SDL_FINGERUP;
    e.tfinger.fingerId = 991;
    EXPECT_EQ(Translate(e).at(0).kind, Kind::TouchEnded);
    e.type = SDL_FINGERMOTION;
    EXPECT_TRUE(Translate(e).empty()) << "a lifted finger moves nothing";
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 4;
    // Finger 17 still holds id 1, while 0 came free when finger 991 lifted, so the new finger gets
    // 0 and not 2.
    EXPECT_EQ(Translate(e).at(0).code, 0);
}

TEST_F(SdlInputSourceTest, ControllerSticksReadUpwardsPositive) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 3;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y grows downwards, so the sign turns, and the lowest 16-bit value must give
    // exactly 1. The trigger below keeps its sign, and its 32767 gives exactly 1 too.
    e.caxis.value = -32768;
    auto out = Translate(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].device, 3);
    EXPECT_EQ(out[0].code, static_cast<int>(GamepadAxis::LeftY));
    EXPECT_EQ(out[0].value, 1.0f);
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    e.caxis.value = 32767;
    EXPECT_EQ(Translate(e).at(0).value, 1.0f);

    e = SDL_Event{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    EXPECT_EQ(Translate(e).at(0).code, static_cast<int>(GamepadButton::DPadLeft));
    e.cbutton.button = SDL_CONTROLLER_BUTTON_PADDLE1;
    EXPECT_TRUE(Translate(e).empty());
}

}  // namespace
}  // namespace Velmora::Engine
