/*
 * Drives the cinema bars and the user speed-up of tweens frame by frame through the widget
 * fixture. A transition is asked for, frames of a chosen length are stepped, and pose, state and
 * event count are read back. The time manager is a shared instance, so its fixture resets it after
 * each test.
 */
#include "1_foundation/ui/CinemaMode.h"
#include "1_foundation/ui/TimeManager.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"

namespace Velmora::UI {
namespace {

class CinemaModeTest : public Testing::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        cinema = &NewObject("Bars").AddComponent<CinemaMode>();
        subs.push_back(cinema->OnCinemaModeActivated.Subscribe([this] { ++activated; }));
        // One frame passes before the test body, so that the transitions under test begin on a
        // component that has already been through a frame.
        StepFrames(1);
    }
    CinemaMode* cinema = nullptr;
    std::vector<Engine::Subscription> subs;
    int activated = 0;
};

TEST_F(CinemaModeTest, TransitionsRunOnGameTimeAndRaiseOnlyWhenAsked) {
    cinema->ActivateCinemaMode(true);
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(cinema->Pose(), 0.5f);
    cinema->ActivateCinemaMode(true);  // already on its way: raised at once, and again at the end
    EXPECT_EQ(activated, 1);
    StepFrames(2, 0.25f);
    EXPECT_EQ(cinema->State(), CinemaModeState::activated);
    EXPECT_EQ(activated, 2);
    EXPECT_FLOAT_EQ(cinema->Pose(), 1.0f);

    cinema->DeactivateCinemaMode(false);
    Engine::Time::SetTimeScale(0.0f);
    StepFrames(4, 0.25f);
    EXPECT_EQ(cinema->State(), CinemaModeState::deactivating);  // paused: no progress
    Engine::Time::SetTimeScale(1.0f);
    // The reversal starts from a pose still at its end because the pause allowed no progress. The
    // event count therefore stays at 2 even though the activated state is reached again.
    cinema->ActivateCinemaMode(false);  // reversed before any progress, then run to the end silently
    StepFrames(4, 0.25f);
    EXPECT_EQ(cinema->State(), CinemaModeState::activated);
    EXPECT_EQ(activated, 2);
}

TEST_F(CinemaModeTest, ALongerTransitionSpreadsThePoseAndEndsOnItsFinalPose) {
    // Two steps of 0.5 s are half of the 2 s duration, hence pose 0.5; two more complete it.
    cinema->activationDuration = 2.0f;
    cinema->ActivateCinemaMode(false);
    StepFrames(2, 0.5f);
    EXPECT_FLOAT_EQ(cinema->Pose(), 0.5f);
    StepFrames(2, 0.5f);
    EXPECT_FLOAT_EQ(cinema->Pose(), 1.0f);
}

TEST_F(CinemaModeTest, BarsGrowWithTheScreensAspectRatio) {
    EXPECT_FLOAT_EQ(cinema->BarHeight(4.0f / 3.0f), 20.0f);
    EXPECT_FLOAT_EQ(cinema->BarHeight(1.25f), 20.0f);
    EXPECT_FLOAT_EQ(cinema->BarHeight(16.0f / 9.0f), 80.0f);
    EXPECT_FLOAT_EQ(cinema->BarHeight(21.0f / 9.0f), 80.0f);
    // Between 4:3 and 16:9 the height is linear: (1.5 - 1.3333) / (1.7778 - 1.3333) = 0.375, and
    // 20 + 0.375 * 60 = 42.5. Outside that range it is clamped, as 1.25 and 21:9 show.
    EXPECT_NEAR(cinema->BarHeight(1.5f), 42.5f, 1e-3f);
}

class TimeManagerTest : public Testing::WidgetFixture {
protected:
    void TearDown() override {
        // Reset while the fixture's engine state still exists, before the base class tears it
        // down.
        TimeManager::Reset();
        WidgetFixture::TearDown();
    }
};

TEST_F(TimeManagerTest, RegisteredTweensRunAtTheSpeedUpAndFinishedOnesDropOut) {
    TimeManager& time = TimeManager::Instance();
    EXPECT_FLOAT_EQ(time.UserSpeedupTimeFactor(), 1.0f);
    float a = 0.0f, b = 0.0f;
    // Ten units in ten seconds, linear, make one unit per second, so at factor 3 a 0.1 s frame
    // must add about 0.3.
    auto running = Engine::Tweens::To([&] { return a; }, [&](float v) { a = v; }, 10.0f, 10.0f);
    running.SetEase(Engine::Ease::Linear);
    auto finished = Engine::Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.01f);
    time.RegisterUserSpeedUpTween(TweenOrigin::expedition, running);
    time.RegisterUserSpeedUpTween(TweenOrigin::expedition, finished);
    StepFrames(3);
    time.SetUserSpeedupTimeFactor(3.0f);
    EXPECT_TRUE(time.IsUserSpedup());
    EXPECT_EQ(time.TweenCount(TweenOrigin::expedition), 1u);
    const float before = a;
    StepFrames(1, 0.1f);
    EXPECT_NEAR(a - before, 3.0f * 0.1f, 0.05f);
    time.CleanUserSpeedUpTweens(TweenOrigin::expedition);
    EXPECT_EQ(time.TweenCount(TweenOrigin::expedition), 0u);
    time.CleanUserSpeedUpTweens(TweenOrigin::commandCenter);  // no list: nothing happens
}

}  // namespace
}  // namespace Velmora::UI
