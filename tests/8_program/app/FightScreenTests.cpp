/*
 * Plays scripted key, mouse and pad events into a running fight and checks the speed they leave it
 * at and what the pause banner shows. Small helpers build the event text and fold the
 * battlefield's two flags into one value to compare. Each check follows the same path: queue
 * events or click, step enough frames for them to land, then read the state. The steps of the
 * speed test build on each other, since each one starts from the speed the last one left.
 */
#include "8_program/app/FightSceneFixture.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/PngFile.h"
#include "1_foundation/engine/ScreenshotCompare.h"
#include "1_foundation/engine/Sprite.h"
#include "1_foundation/engine/TextEngine.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/ui/ActiveInputDevice.h"
#include "4_game/fight/admirals/player/FightSpeedController.h"
#include "4_game/fight/admirals/player/PauseHint.h"
#include "4_game/root/IGameMenu.h"
#include "4_game/root/RootScene.h"
#include "6_screens/fight/screen/FightSceneViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace Velmora::App {
namespace {

using Testing::FightSceneViewsTest;

// Presses and releases a key, a pad button or the pad's right trigger over the next frames.
std::string Tap(const std::string& _kind, const std::string& _name, int _frames = 1) {
    // Gives bare events with no enclosing array, so callers can join more with a comma. Tap("key",
    // "Tab", 40) presses at frame 1 and releases at frame 41.
    return R"({"frame": 1, ")" + _kind + R"(": ")" + _name + R"(", "state": "down"}, {"frame": )" +
           std::to_string(1 + _frames) + R"(, ")" + _kind + R"(": ")" + _name + R"(", "state": "up"})";
}
// The trigger is an axis, so it is held by a value and let go by 0.0 instead of down and up
// states. With 40 frames it is pulled at frame 2 and released at frame 42.
std::string HoldTrigger(int _frames) {
    return R"({"frame": 1, "gamepadAdded": 0}, {"frame": 2, "gamepadAxis": "RightTrigger", "value": 1.0}, )"
           R"({"frame": )" +
           std::to_string(2 + _frames) + R"(, "gamepadAxis": "RightTrigger", "value": 0.0})";
}

enum class Speed { Pause, Play, FastForward };
Speed Current() {
    // Pause is asked first, so a paused fight reads as Pause whatever the fast-forward flag says.
    if (Fight::Battlefield::IsPaused()) return Speed::Pause;
    return Fight::Battlefield::IsFastForward() ? Speed::FastForward : Speed::Play;
}

float Alpha(const Engine::ObjectHandle<Engine::CanvasGroup>& _group) {
    // A group that is gone reads as -1, outside the normal 0 to 1: it fails a check for visible
    // and counts as hidden.
    return _group.Get() != nullptr ? _group.Get()->alpha : -1.0f;
}

// The fight opens paused, the pause banner shows its splash then its hint, and every input changes
// the speed: Space and pad Y toggle the pause, Tab and the pad's right trigger held fast-forward
// until released (back to the speed before), the on-screen buttons set each speed.
TEST_F(FightSceneViewsTest, TheFightOpensPausedWithItsHintAndKeysButtonsAndPadChangeItsSpeed) {
    FightScreen::FightSceneViews* wiring = EnterFight();
    ASSERT_NE(wiring, nullptr);
    ASSERT_NE(wiring->Speed(), nullptr);
    ASSERT_NE(wiring->PauseBanner(), nullptr);
    Fight::PauseHint& hint = *wiring->PauseBanner();
    EXPECT_EQ(Current(), Speed::Pause) << "every fight opens paused";
    StepFrames(150);
    EXPECT_EQ(hint.PauseCount(), 1) << "the first pause shows the hint";
    EXPECT_GT(Alpha(hint.mainHint), 0.99f);
    EXPECT_LT(Alpha(hint.splashPauseIcon), 0.01f) << "the splash has gone";

    // Keyboard.
    PlayEvents(Tap("key", "Space"));
    // Longer than the 3 frames a speed check gets, because the hint's alpha must also have
    // dropped.
    StepFrames(30);
    EXPECT_EQ(Current(), Speed::Play) << "Space resumes the fight";
    EXPECT_LT(Alpha(hint.mainHint), 0.01f) << "the hint goes with the pause";
    PlayEvents(Tap("key", "Space"));
    StepFrames(3);
    EXPECT_EQ(Current(), Speed::Pause) << "Space pauses it again";
    EXPECT_EQ(hint.PauseCount(), 2);
    PlayEvents(Tap("key", "Tab", 40));
    // Tab goes up at frame 41: after 30 frames it is still held, and the 15 below reach frame 45,
    // past the release.
    StepFrames(30);
    EXPECT_EQ(Current(), Speed::FastForward) << "Tab held fast-forwards";
    StepFrames(15);
    EXPECT_EQ(Current(), Speed::Pause) << "releasing Tab gives back the speed before";

    // Mouse, on the speed buttons.
    Engine::GameObject& buttons = wiring->Speed()->gameObject();
    struct Press {
        const char* button;
        Speed expected;
    };
    // Play comes last again so that the pad's first Y below has a running fight to pause.
    for (const Press& press :
         {Press{"PlayButton", Speed::Play}, Press{"FastForwardButton", Speed::FastForward},
          Press{"PauseButton", Speed::Pause}, Press{"PlayButton", Speed::Play}}) {
        Engine::GameObject* button = buttons.FindChild(press.button);
        ASSERT_NE(button, nullptr) << press.button;
        Click(CenterOf(*button));
        StepFrames(3);
        EXPECT_EQ(Current(), press.expected) << "a click on " << press.button;
    }

    // Pad.
    PlayEvents(R"({"frame": 1, "gamepadAdded": 0}, )" + Tap("gamepad", "Y"));
    StepFrames(4);
    EXPECT_EQ(Current(), Speed::Pause) << "pad Y pauses";
    // No gamepadAdded here: the pad connected by the events above is still in use.
    PlayEvents(Tap("gamepad", "Y"));
    StepFrames(3);
    EXPECT_EQ(Current(), Speed::Play) << "pad Y resumes";
    PlayEvents(HoldTrigger(40));
    StepFrames(30);
    EXPECT_EQ(Current(), Speed::FastForward) << "the right trigger held fast-forwards";
    StepFrames(15);
    // The fight was running before the trigger, so it returns to Play, where Tab above returned to
    // Pause.
    EXPECT_EQ(Current(), Speed::Play);

    // While the game menu is open the speed holds, whatever is pressed.
    struct OpenMenu : Root::IGameMenu {
        void Activate() override {}
        void Deactivate(bool) override {}
        void Show() override {}
        bool IsOpen() const override { return true; }
    } menu;
    Root::RootScene::SetGameMenu(&menu);
    // The fight is at Play here, so a Space or a pause click that got through would show as Pause.
    PlayEvents(Tap("key", "Space"));
    StepFrames(3);
    EXPECT_EQ(Current(), Speed::Play) << "Space while the menu is open";
    Engine::GameObject* pause = buttons.FindChild("PauseButton");
    ASSERT_NE(pause, nullptr);
    Click(CenterOf(*pause));
    StepFrames(3);
    EXPECT_EQ(Current(), Speed::Play) << "the pause button while the menu is open";
    Root::RootScene::SetGameMenu(nullptr);
}

// The pause banner names the inputs of the device in use and changes its words when the player
// switches device, the fight still paused.
TEST_F(FightSceneViewsTest, ThePauseBannerNamesTheInputsOfTheDeviceInUse) {
    FightScreen::FightSceneViews* wiring = EnterFight();
    ASSERT_NE(wiring, nullptr);
    ASSERT_NE(wiring->PauseBanner(), nullptr);
    Engine::GameObject* subtext = wiring->PauseBanner()->subtext.Get();
    ASSERT_NE(subtext, nullptr);
    // Fetched once and read after each switch, so the new words must appear in this same
    // component.
    const Engine::UIText* text = subtext->GetComponent<Engine::UIText>();
    ASSERT_NE(text, nullptr);
    struct Row {
        UI::InputDeviceKind device;
        const char* words;
    };
    // Pad rows alternate with keyboard and mouse ones, which share their words, so each row after
    // the first needs the text to change.
    for (const Row& row : {Row{UI::InputDeviceKind::Pad, "Y: resume \u00b7 hold RT: fast forward"},
                           Row{UI::InputDeviceKind::Keyboard, "Space: resume \u00b7 hold Tab: fast forward"},
                           Row{UI::InputDeviceKind::Pad, "Y: resume \u00b7 hold RT: fast forward"},
                           Row{UI::InputDeviceKind::Mouse, "Space: resume \u00b7 hold Tab: fast forward"}}) {
        SCOPED_TRACE(std::string(UI::ActiveInputDevice::Name(row.device)));
        UI::ActiveInputDevice::Set(row.device);
        StepFrames(1);
        EXPECT_EQ(text->Text(), row.words);
    }
    EXPECT_TRUE(Fight::Battlefield::IsPaused());
    // The device is set through static calls and would carry over into later tests.
    UI::ActiveInputDevice::Reset();
}

}  // namespace
}  // namespace Velmora::App
