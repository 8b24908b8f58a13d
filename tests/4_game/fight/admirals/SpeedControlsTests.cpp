/*
 * Checks the fight speed buttons and the pause hint against a running fight. The fixture builds a
 * speed controller with three image children and starts the fight; the button test then presses
 * each button from a known speed and reads back the speed mode, the selected object and the image
 * colours. The hint test pauses twice on the same component, because its behaviour depends on the
 * pauses it has already seen.
 */
#include "4_game/fight/admirals/PlayerInputTestSupport.h"

#include "4_game/fight/admirals/player/FightSpeedController.h"
#include "4_game/fight/admirals/player/PauseHint.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/ui/Colorifier.h"

namespace Velmora::Fight::PlayerInput {
namespace {

using Speed = Battlefield::FightSpeedModeType;

class SpeedControlsTest : public PlayerInputTest {
protected:
    void SetUp() override {
        PlayerInputTest::SetUp();
        Engine::GameObject& object = scene->CreateGameObject("SpeedControls");
        speed = &object.AddComponent<FightSpeedController>();
        // The loop goes over the addresses of the three members to fill them, so it must run
        // before they are handed to the controller below.
        for (auto* image : {&pause, &play, &fast})
            *image = &object.CreateChild("Image").AddComponent<UI::Colorifier>();
        speed->pauseImage = pause;
        speed->playImage = play;
        speed->fastForwardImage = fast;
        StartFight();
    }

    FightSpeedController* speed = nullptr;
    UI::Colorifier* pause = nullptr;
    UI::Colorifier* play = nullptr;
    UI::Colorifier* fast = nullptr;
};

TEST_F(SpeedControlsTest, ButtonsAskForTheSpeedOnlyWhenItMayChangeAndTheCurrentOneIsHighlighted) {
    struct Case {
        const char* name;
        Speed before;
        bool mayChange;
        std::function<void(FightSpeedController&)> button;
        Speed after;
    };
    const Case cases[] = {
        {"pause", Speed::Play, true, [](FightSpeedController& _c) { _c.BUTTON_pause(); }, Speed::Pause},
        {"pause behind a panel", Speed::Play, false, [](FightSpeedController& _c) { _c.BUTTON_pause(); },
         Speed::Play},
        {"fast forward", Speed::Play, true, [](FightSpeedController& _c) { _c.BUTTON_fastForward(); },
         Speed::FastForward},
        {"play", Speed::Pause, true, [](FightSpeedController& _c) { _c.BUTTON_play(); }, Speed::Play},
        {"toggle while fast", Speed::FastForward, true, [](FightSpeedController& _c) { _c.BUTTON_toggle(); },
         Speed::Pause},
        {"toggle while paused", Speed::Pause, true, [](FightSpeedController& _c) { _c.BUTTON_toggle(); },
         Speed::Play},
    };
    const ColorsConfiguration& colors = GameConfig::Configuration()->ColorsConfiguration();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Battlefield::SetSpeedMode(test.before);
        view.canChangeSpeed = test.mayChange;
        // A speed button is selected beforehand so that the check after the press can see the
        // selection move to the controller. That must happen even when the speed may not change.
        UI::EventSystemTools::SetCurrentSelectedObject(&pause->gameObject());
        test.button(*speed);
        EXPECT_EQ(Battlefield::CurrentSpeedMode(), test.after);
        EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), &speed->gameObject())
            << "no speed button stays selected";
        // The colours are read only after a frame has passed, giving the controller the chance to
        // update them.
        Frame();
        UI::Colorifier* lit = test.after == Speed::Pause ? pause : test.after == Speed::Play ? play : fast;
        for (UI::Colorifier* image : {pause, play, fast}) {
            // Compares two truths, so it fails both when the right image is not lit and when
            // another one is.
            EXPECT_EQ(image->Color() == colors.PrimaryColor(), image == lit);
        }
    }
}

TEST_F(SpeedControlsTest, TheFirstPauseShowsTheSplashBeforeTheHintLaterPausesShowTheHintAtOnce) {
    Engine::GameObject& object = scene->CreateGameObject("PauseHint");
    auto& hint = object.AddComponent<PauseHint>();
    hint.delaySplashDisapear = 1.0f;
    hint.mainHint = &object.CreateChild("Hint").AddComponent<Engine::CanvasGroup>();
    hint.splashPauseIcon = &object.CreateChild("Icon").AddComponent<Engine::CanvasGroup>();
    Frame();
    // Both rounds use the same hint: the first must still hide it when checked, the second must
    // already show it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first pause" : "second pause");
        Battlefield::Pause(false);
        // Half a second is shorter than the one second splash delay set above, so in the first
        // round the hint is still at zero.
        Frame(30);  // half a second of real time while the fight is paused
        EXPECT_EQ(hint.mainHint.Get()->alpha > 0.0f, round == 1);
        Battlefield::SetNormalSpeed();
        // At the same frame rate this is one second, after which the hint must have faded out
        // completely.
        Frame(60);
        EXPECT_EQ(hint.mainHint.Get()->alpha, 0.0f);
    }
    EXPECT_EQ(hint.PauseCount(), 2);
}

}  // namespace
}  // namespace Velmora::Fight::PlayerInput
