/*
 * Drives Timer by hand with fixed steps and checks when its loop event fires and what time is left
 * over. A timer is started with a duration and an optional loop count, and each Update adds time
 * and fires the event for loops that were completed. The fixture collects log messages, so tests
 * can tell whether a call reported a problem. The cases cover long steps, handlers that change the
 * timer while it is firing, odd durations, copies, and the minutes and seconds text.
 */
#include "1_foundation/tools/Timer.h"

#include "1_foundation/engine/PlatformLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlatformLog::SetEcho(false);
        sub = Engine::PlatformLog::OnMessage().Subscribe(
            [this](const Engine::LogMessage& m) { asserts.push_back(m.text); });
    }
    void TearDown() override { Engine::PlatformLog::Reset(); }

    // Declared before sub, so it is destroyed after it and the handler that writes here does not
    // outlast its target.
    std::vector<std::string> asserts;
    Engine::Subscription sub;
};

TEST_F(TimerTest, OneLoopTimerFiresOnceThenKeepsCounting) {
    Timer timer;
    int fired = 0;
    auto s = timer.OnTimerLoopElapsed().Subscribe([&] { ++fired; });
    timer.Start(1.0f, 1);
    timer.Update(0.4f);
    timer.Update(0.4f);
    EXPECT_EQ(fired, 0);
    // The third step brings the total to 1.2 s: one loop of 1 s is spent and 0.2 s carries over.
    timer.Update(0.4f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.CurrentLoop(), 1);
    EXPECT_TRUE(timer.HasReachedEnd());
    EXPECT_NEAR(timer.ElapsedTime(), 0.2f, 1e-6f);
    // The timer still counts after its only loop, from 0.2 s to 0.6 s, but fires no more.
    timer.Update(0.4f);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(timer.ElapsedTime(), 0.6f, 1e-6f);
    EXPECT_LT(timer.TimeLeft(), 1.0f);
    EXPECT_GT(timer.Percent(), 0.5f);  // nothing clamps after the end
}

TEST_F(TimerTest, OneLongStepCompletesSeveralLoopsAndHandlersMayReenter) {
    Timer timer;
    int fired = 0;
    auto s = timer.OnTimerLoopElapsed().Subscribe([&] { ++fired; });
    timer.Start(1.0f);
    // One step of 3.5 s holds three loops of 1 s, and the remaining 0.5 s stays as elapsed time.
    timer.Update(3.5f);
    EXPECT_EQ(fired, 3);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.5f);

    // A handler that prolongs the running timer is seen by the same step.
    Timer hazard;
    int hazardLoops = 0;
    auto h = hazard.OnTimerLoopElapsed().Subscribe([&] {
        ++hazardLoops;
        // The duration is read afresh for each loop: 3.5 - 1 leaves 2.5, then 2.5 - 2 leaves 0.5,
        // which is less than 3.
        hazard.Prolongate(1.0f);  // each loop lasts one second longer than the last
    });
    hazard.Start(1.0f);
    hazard.Update(3.5f);  // loops of 1 and 2 seconds fit, the third (3 s) does not
    EXPECT_EQ(hazardLoops, 2);
    EXPECT_FLOAT_EQ(hazard.ElapsedTime(), 0.5f);

    // A handler that restarts it ends the step's loops.
    Timer restarted;
    int restarts = 0;
    auto r = restarted.OnTimerLoopElapsed().Subscribe([&] {
        ++restarts;
        restarted.Restart();
    });
    restarted.Start(1.0f);
    restarted.Update(3.5f);
    EXPECT_EQ(restarts, 1);
    // The 2.5 s still unspent when the handler restarts the timer are dropped, not carried into
    // the new run.
    EXPECT_FLOAT_EQ(restarted.ElapsedTime(), 0.0f);

    // So does a handler that pauses it (a boss power waiting out its warning), whatever is left.
    Timer paused;
    int pauses = 0;
    auto p = paused.OnTimerLoopElapsed().Subscribe([&] {
        ++pauses;
        paused.Pause();
    });
    paused.Start(1.0f);
    paused.Update(3.5f);
    EXPECT_EQ(pauses, 1);
}

TEST_F(TimerTest, PauseRestartZeroDurationAndUnstarted) {
    Timer never;
    int neverFired = 0;
    auto n = never.OnTimerLoopElapsed().Subscribe([&] { ++neverFired; });
    never.Update(5.0f);
    EXPECT_EQ(neverFired, 0);
    EXPECT_FLOAT_EQ(never.ElapsedTime(), 0.0f);
    EXPECT_TRUE(never.HasReachedEnd());  // both counts are 0: users test IsInitialized first
    // Restarting a timer that was not started leaves it uninitialized.
    never.Restart();
    EXPECT_FALSE(never.IsInitialized());

    Timer timer;
    timer.Start(2.0f);
    timer.Update(1.0f);
    timer.Pause();
    // Time that passes during a pause is not added, so the elapsed second stays as it was.
    timer.Update(5.0f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 1.0f);
    timer.Restart();
    timer.Update(0.5f);
    EXPECT_FLOAT_EQ(timer.ElapsedTime(), 0.5f);

    Timer zero;
    int zeroFired = 0;
    auto z = zero.OnTimerLoopElapsed().Subscribe([&] { ++zeroFired; });
    zero.Start(0.0f, 1);
    // A zero duration fires once per Update, so the step does not loop forever. Three steps fire
    // three times although one loop was asked for, and the end is still not reported.
    for (int i = 0; i < 3; ++i) zero.Update(0.25f);
    EXPECT_EQ(zeroFired, 3);
    EXPECT_FALSE(zero.HasReachedEnd());
    EXPECT_FLOAT_EQ(zero.ElapsedTime(), 0.0f);

    Timer noLoops;
    int noLoopsFired = 0;
    auto l = noLoops.OnTimerLoopElapsed().Subscribe([&] { ++noLoopsFired; });
    // With no loops to run, the timer is at its end from the start, and 5 s of updates fire
    // nothing.
    noLoops.Start(1.0f, 0);
    noLoops.Update(5.0f);
    EXPECT_EQ(noLoopsFired, 0);
    EXPECT_TRUE(noLoops.HasReachedEnd());
    // Neither the zero duration nor the zero loop count logs a message.
    EXPECT_TRUE(asserts.empty());
}

TEST_F(TimerTest, ProlongateAndNegativeDuration) {
    Timer timer;
    timer.Start(5.0f);
    timer.Update(4.0f);
    timer.Prolongate(2.0f);
    // Prolonging adds to the duration and keeps the elapsed time: 5 + 2 - 4 = 3.
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 3.0f);

    Timer negative;
    negative.Start(-1.5f, 1);
    ASSERT_EQ(asserts.size(), 1u);
    EXPECT_EQ(asserts[0], "Timer duration must be greater than zero, it's equal to -1.5");
    EXPECT_FLOAT_EQ(negative.Duration(), -1.5f);  // kept all the same
    EXPECT_TRUE(negative.IsInitialized());
}

TEST_F(TimerTest, CopiesShareOnlyTheHandlersSubscribedBeforeTheCopy) {
    Timer original;
    std::vector<char> seen;
    auto a = original.OnTimerLoopElapsed().Subscribe([&] { seen.push_back('a'); });
    original.Start(1.0f);
    // The copy takes the running state and the handlers present now; later subscriptions on either
    // timer stay with that timer.
    Timer copy = original;
    auto b = copy.OnTimerLoopElapsed().Subscribe([&] { seen.push_back('b'); });
    original.Update(1.0f);
    EXPECT_EQ(seen, (std::vector<char>{'a'}));
    seen.clear();
    copy.Update(1.0f);
    EXPECT_EQ(seen, (std::vector<char>{'a', 'b'}));
    seen.clear();
    a.Reset();  // the listener is gone: none of the copies calls it any more
    original.Update(1.0f);
    copy.Update(1.0f);
    EXPECT_EQ(seen, (std::vector<char>{'b'}));
}

// Minutes and seconds are rounded separately with no carry. For 119.5 the minutes round down to 1
// and the remaining 59.5 seconds round up to 60, giving "01:60". Hours are not split off, so 3600
// reads "60:00".
TEST(TimerFormat, MinutesDownSecondsUp) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{125.0f, "02:05"}, {0.0f, "00:00"}, {9.5f, "00:10"},   {754.0f, "12:34"},  {119.5f, "01:60"},
                 {9.0f, "00:09"},   {8.2f, "00:09"}, {600.0f, "10:00"}, {3600.0f, "60:00"}, {59.9f, "00:60"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Timer::toFormatedStringMinutes(c.seconds), c.text) << c.seconds;
    }
}

}  // namespace
}  // namespace Velmora::Tools
