/*
 * Drives the boss super power widget through countdown, warning, strike and rest, and checks its
 * texts, flash, sounds and notifications. A test makes a power from a small JSON definition,
 * attaches it to the widget and then runs frames in which the power advances before the widget
 * draws. Sounds are read from the sound engine's recorder and notification requests from a
 * subscription on the battlefield. Several of the services used are global, so the fixture resets
 * them after each test.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "6_screens/fight/view/BossSuperPowerViz.h"

#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/engine/Canvas.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/NullSoundEngine.h"
#include "1_foundation/engine/PointerEventData.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SoundEngine.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "1_foundation/ui/AutoBlink.h"
#include "1_foundation/ui/ColorBlinker.h"
#include "4_game/fight/flow/BossSuperPower.h"
#include "5_kit/widgets/WidgetKit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmora::Fight {

using Widgets::WidgetKit;
namespace {

class BossSuperPowerVizTest : public TestSupport::FightViewTest {
protected:
    // The fight starts first because the subscription needs its battlefield. The recorder is
    // cleared after the widget is built, so sounds posted during setup don't enter a test's
    // counts.
    void SetUp() override {
        FightViewTest::SetUp();
        StartFight();
        Engine::GameObject& canvas = Engine::SceneManager::CreateScene("Hud").CreateGameObject("Canvas");
        canvas.UseTransform<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>();
        Engine::GameObject& hud = WidgetKit::Fill(canvas, "Hud");
        widget = &BossSuperPowerViz::Create(hud);
        audio = &canvas.CreateChild("Audio");
        Tools::Audio::WwiseEventLinks::SetDefaultObjectSources([this] { return audio; }, nullptr);
        Engine::SoundEngine::Recorder()->Clear();
        notifications = battlefield->OnNotificationRequired.Subscribe([this](NotificationType _type) {
            if (_type == NotificationType::BossSuperPower) ++bossNotifications;
        });
    }
    // The subscription's callback and the audio source both capture this fixture, so they are
    // dropped before the base class tears the fight down. The platform override, blink groups and
    // sound engine are global and would otherwise carry over into the next test.
    void TearDown() override {
        notifications.Reset();
        Tools::Audio::WwiseEventLinks::Reset();
        Engine::SoundEngine::Reset();
        Tools::PlatformOverride::Reset();
        UI::AutoBlink<Engine::Graphic>::ResetGroups();
        UI::ColorBlinker::Reset();
        FightViewTest::TearDown();
    }

    // Each call replaces `definition`, so name checks compare with the power made last. With
    // `_updating` false the power doesn't count down by itself; its charge is pushed with
    // `ForceAdvance`.
    std::shared_ptr<BossSuperPower> MakePower(float _duration, float _warn, bool _updating = true) {
        definition = Velmora::TestSupport::DefinitionFromJson<BossSuperPowerDefinition>(
            R"({"id": "boss-power-church-freeze", "bossSuperWeaponType": 0, "timerDuration": )" +
            std::to_string(_duration) + R"(, "warnDuration": )" + std::to_string(_warn) +
            R"(, "timerUpdating": )" + (_updating ? "true" : "false") + "}");
        return std::make_shared<BossSuperPower>(*definition, nullptr);
    }

    // Frames of `_dt`: the power charges as the boss battleship's pass would step it, then the
    // widget draws.
    void Run(BossSuperPower& _power, float _seconds, float _dt = 0.05f) {
        // Adding 0.5 rounds to the nearest frame count: 6.5 s at 0.05 s gives 130 frames even if
        // the float quotient falls just under 130, where a plain cast would give 129.
        const int frames = static_cast<int>(_seconds / _dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            _power.Update(_dt);
            StepFrames(1, _dt);
        }
    }

    // Counts posts since the recorder was last cleared. Events are recorded by id, so the name is
    // turned into its id for the comparison.
    int Posted(std::string_view _event) const {
        const auto& posted = Engine::SoundEngine::Recorder()->Posted();
        return static_cast<int>(
            std::count_if(posted.begin(), posted.end(), [&](const Engine::PostedSoundEvent& _p) {
                return _p.eventId == Engine::SoundEngine::IdFromName(_event);
            }));
    }
    std::string TimeText() const { return widget->remainingTimeText.Get()->Text(); }
    std::string NameText() const { return widget->bossPowerNameText.Get()->Text(); }
    Engine::Color Flash() const { return widget->powerActivatedIndicator.Get()->color; }

    BossSuperPowerViz* widget = nullptr;
    Engine::GameObject* audio = nullptr;
    std::shared_ptr<BossSuperPowerDefinition> definition;
    Engine::Subscription notifications;
    int bossNotifications = 0;
};

TEST_F(BossSuperPowerVizTest, TheCountdownWarnsOnceInItsLastSecondsAndAsksForTheNotificationInTheLastOne) {
    const auto power = MakePower(12.0f, 5.0f);
    widget->AttachTo(power);
    // A frame of zero length lets the widget take up the new power and draw it without using any
    // of the countdown.
    StepFrames(1, 0.0f);
    ASSERT_TRUE(widget->ContentActive());
    EXPECT_EQ(NameText(), definition->I18nName());
    EXPECT_EQ(TimeText(), "00:12");

    // 12 - 6.5 leaves 5.5 s, shown as 00:06, so the text rounds up to whole seconds. That is still
    // above the 5 s warning time.
    Run(*power, 6.5f);
    EXPECT_EQ(TimeText(), "00:06");
    EXPECT_NEAR(widget->GaugeValue(), 6.5f / 12.0f, 0.01f);
    EXPECT_FALSE(widget->IsWarningBlinking());
    EXPECT_EQ(Posted("Fight_Boss_Super_Weapon_Timeout"), 0);

    Run(*power, 1.0f);  // 4.5 s left: under the warning time
    EXPECT_TRUE(widget->IsWarningBlinking());
    EXPECT_TRUE(widget->WarnSound());
    // The blinking goes on through the warning, yet the sound must have been posted once, not once
    // per frame.
    Run(*power, 3.0f);  // 1.5 s left
    EXPECT_TRUE(widget->IsWarningBlinking());
    EXPECT_EQ(Posted("Fight_Boss_Super_Weapon_Timeout"), 1);
    EXPECT_EQ(bossNotifications, 0);

    // 18 frames of 0.05 s take the rest from 1.5 s to 0.6 s. Eight of them, 0.95 s down to 0.6 s,
    // lie clearly inside the last second; the one at 1.0 s may fall either way in float, hence a
    // lower bound.
    Run(*power, 0.9f);  // 0.6 s left: every refresh of the last second asks
    EXPECT_GE(bossNotifications, 8);
    EXPECT_EQ(Posted("Fight_Boss_Super_Weapon_Activation"), 0);
}

TEST_F(BossSuperPowerVizTest, TheStrikeRestsTheCountdownForTheWarningTimeWhileTheIndicatorFlashesAndDarkens) {
    struct Case {
        float warn;
        float darkening;  // max(0, min(2.15, warn / 2) - 0.15)
    };
    // A power of no kind strikes with nothing but its report.
    log.Allow("Unimplemented GetApplyFunctionFor for None");
    // For a warning of 10 s, min(2.15, 5) - 0.15 = 2.0, where the cap applies; for 2 s, min(2.15,
    // 1) - 0.15 = 0.85, where half the warning applies. A warning of 0 gives a negative value, cut
    // to 0.
    for (const Case c : {Case{0.0f, 0.0f}, Case{10.0f, 2.0f}, Case{2.0f, 0.85f}}) {
        SCOPED_TRACE(c.warn);
        const auto power = MakePower(12.0f, c.warn);
        widget->AttachTo(power);
        StepFrames(1, 0.0f);
        // Cleared for each case, so that the activation count of 1 below belongs to this strike
        // alone.
        Engine::SoundEngine::Recorder()->Clear();
        Run(*power, 11.99f, 0.01f);
        // 1199 frames leave about 0.01 s, and the summed float steps may reach the end a frame
        // early or late. Single frames are added until the strike begins, so the times below count
        // from that very frame.
        for (int i = 0; i < 4 && !widget->IsActivationRunning(); ++i) Run(*power, 0.01f, 0.01f);
        ASSERT_TRUE(widget->IsActivationRunning());
        EXPECT_TRUE(widget->PauseVisual());
        EXPECT_EQ(TimeText(), "00:00");
        EXPECT_FALSE(widget->IsWarningBlinking());
        EXPECT_EQ(Posted("Fight_Boss_Super_Weapon_Activation"), 1);

        // The flash reaches the neutral colour at 0.15 s, then darkens to half-transparent black.
        Run(*power, 0.13f, 0.01f);
        EXPECT_NEAR(Flash().a, 1.0f, 0.1f);
        // With the frame that began the strike, this makes 0.01 + 0.13 + 0.03 = 0.17 s plus the
        // darkening, just past the flash's end at 0.15 s plus the darkening.
        Run(*power, c.darkening + 0.03f, 0.01f);
        EXPECT_NEAR(Flash().r, 0.0f, 0.02f);
        EXPECT_NEAR(Flash().a, 0.5f, 0.02f);

        // The countdown comes back at the warning time plus 0.15 s, not before.
        const float rest = c.warn - c.darkening - 0.02f;  // from 0.17 s + the darkening
        // For a warning of 2 s the rest is 2 - 0.85 - 0.02 = 1.13 s. Running 1.11 s of it stops at
        // 2.13 s, short of the return at 2.15 s, and the next 0.05 s crosses it. With a warning of
        // 0 the rest is negative, so this check is skipped.
        if (rest > 0.02f) {
            Run(*power, rest - 0.02f, 0.01f);
            EXPECT_TRUE(widget->PauseVisual());
        }
        Run(*power, 0.05f, 0.01f);
        EXPECT_FALSE(widget->PauseVisual());
        EXPECT_FALSE(widget->WarnSound());
        EXPECT_NE(TimeText(), "00:00");
        ASSERT_NE(widget->BigVisualisation(), nullptr);
    }
}

// A strike that the fight's pause catches (a surrender offered as the boss's power goes off) plays
// its flash out on the screen's time instead of holding the neutral colour over the widget; the
// countdown still rests until the fight runs again. Let go mid-strike, as at the fight's end, the
// widget keeps no flash.
TEST_F(BossSuperPowerVizTest, AStrikeCaughtByThePauseEndsItsFlashAndAPowerLetGoLeavesNone) {
    log.Allow("Unimplemented GetApplyFunctionFor for None");
    const auto power = MakePower(12.0f, 2.0f);
    widget->AttachTo(power);
    StepFrames(1, 0.0f);
    Run(*power, 11.99f, 0.01f);
    for (int i = 0; i < 4 && !widget->IsActivationRunning(); ++i) Run(*power, 0.01f, 0.01f);
    ASSERT_TRUE(widget->IsActivationRunning());
    Battlefield::Pause(true);
    // 3 s of frames, longer than the 2.15 s the rest would last in a running fight. `StepFrames`
    // is called directly, so the power itself gets no update while the fight is paused.
    StepFrames(300, 0.01f);
    EXPECT_NEAR(Flash().a, 0.5f, 0.02f) << "darkened, not held at the neutral flash";
    EXPECT_NEAR(Flash().r, 0.0f, 0.02f);
    ASSERT_NE(widget->BigVisualisation(), nullptr);
    EXPECT_NEAR(widget->BigVisualisation()->alpha, 0.0f, 0.01f);
    EXPECT_TRUE(widget->PauseVisual()) << "the countdown rests on the fight's time";
    Battlefield::SetNormalSpeed();
    // 2.2 s at normal speed covers the whole rest of 2 + 0.15 s, none of which passed during the
    // pause.
    Run(*power, 2.2f, 0.01f);
    EXPECT_FALSE(widget->PauseVisual());

    // Caught at the flash's brightest, then let go.
    const auto next = MakePower(12.0f, 2.0f);
    widget->AttachTo(next);
    StepFrames(1, 0.0f);
    Run(*next, 11.99f, 0.01f);
    for (int i = 0; i < 4 && !widget->IsActivationRunning(); ++i) Run(*next, 0.01f, 0.01f);
    Run(*next, 0.12f, 0.01f);
    // Makes sure a bright flash is there to be removed; without it, the zero alpha expected at the
    // end would prove nothing.
    ASSERT_GT(Flash().a, 0.5f);
    widget->AttachTo(std::shared_ptr<BossSuperPower>());
    StepFrames(2, 0.01f);
    EXPECT_EQ(Flash().a, 0.0f);
}

TEST_F(BossSuperPowerVizTest, APushedChargeShowsItsShareAndTheConsoleShowsTheCountdownInPlaceOfTheName) {
    struct Case {
        const char* platform;
        bool updating;
        const char* name;  // empty: the power's name
        const char* time;
    };
    // A pushed charge is shown as a percentage and a running one as a time. On consoles that value
    // takes the name's place. Pushing 9 of 12 s gives 75%, or 3 s left.
    for (const Case c : {Case{"pg:desktop", false, "", "75%"}, Case{"pg:consoles", false, "75%", "00:00"},
                         Case{"pg:consoles", true, "00:03", "00:03"}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.updating ? " running" : " pushed"));
        Tools::PlatformOverride::ApplyOverrideText(c.platform);
        const auto power = MakePower(12.0f, 1.0f, c.updating);
        // Puts a known text in the time field, so nothing from the previous row can be mistaken
        // for this one's. The pushed console row expects just this text there, as its share goes
        // to the name.
        widget->remainingTimeText.Get()->SetText("00:00");
        widget->AttachTo(power);
        power->ForceAdvance(9.0f);
        StepFrames(1, 0.0f);
        EXPECT_EQ(NameText(), *c.name != '\0' ? std::string(c.name) : definition->I18nName());
        EXPECT_EQ(TimeText(), c.time);
        Tools::PlatformOverride::Reset();
    }
}

TEST_F(BossSuperPowerVizTest, WithoutAPowerNothingShowsAndInputDoesNothing) {
    // A power is attached first so there is a big visualisation to lose; starting without one
    // would not show that letting go removes it. The test keeps its own pointer, so `Hovered` can
    // still be read afterwards.
    const auto power = MakePower(12.0f, 5.0f);
    widget->AttachTo(power);
    StepFrames(1, 0.0f);
    ASSERT_NE(widget->BigVisualisation(), nullptr);
    widget->AttachTo(std::shared_ptr<BossSuperPower>());
    StepFrames(1, 0.0f);
    EXPECT_FALSE(widget->ContentActive());
    EXPECT_EQ(widget->BigVisualisation(), nullptr);
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    widget->Select();
    Engine::PointerEventData pointer;
    widget->OnPointerEnter(pointer);
    EXPECT_FALSE(power->Hovered());
    EXPECT_EQ(Posted("UI_Toggle_Light"), 0);
}

}  // namespace
}  // namespace Velmora::Fight
