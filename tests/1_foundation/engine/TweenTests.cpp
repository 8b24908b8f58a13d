/*
 * Drives the tween engine by hand, one frame at a time, and compares the values and callback order
 * that come out. Tweens are built from getter and setter lambdas over local variables, so nothing
 * may tick once a test body has returned and its locals are gone. The clock, the tween pool and
 * the platform log are global state, which the fixture clears around each test. Within a step the
 * clock must move first, since the tick then reads the frame's delta from it. Later tests cover
 * dead handles, changes made from inside callbacks, pool growth and bad input.
 */
#include "1_foundation/engine/Color.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

using ::testing::ElementsAre;

// A vector type of the kind the engine's own vectors are: the tweens only need + - and * float.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Tweens::Reset();
        // The handler captures this and writes into log. Since logSub_ is declared after log, it
        // is also destroyed before it.
        logSub_ = PlatformLog::OnMessage().Subscribe([this](const LogMessage& m) { log.push_back(m.text); });
    }
    void TearDown() override {
        Tweens::Reset();
        Time::Reset();
        PlatformLog::Reset();
    }

    // One frame on the manual clock.
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Both arguments get the same dt. A time scale set through Time::SetTimeScale is
            // applied on top, so scaled and unscaled tweens can still move by different amounts in
            // one step.
            Time::BeginFrame(dt, dt);
            Tweens::Tick();
        }
    }

    // Holds value by reference, so the variable must outlive the tween. Linear replaces the
    // default curve to keep expected numbers plain fractions: towards 10 over 1 s, 0.25 s gives
    // 2.5.
    TweenHandle FloatTween(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    std::vector<std::string> log;

    // Fails the test on an error, assertion or exception line it does not expect.
    TestSupport::LogCapture logCapture_;

private:
    Subscription logSub_;
};

TEST(Ease, CurvesHitTheirEndsExactlyAndShapeTheMiddle) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in-out curves are checked once in each half, where their formulas differ. InOutQuad at
    // 0.25 is 2 * 0.25² = 0.125, and at 0.75 it is 1 - 2 * 0.25² = 0.875. OutBack is above 1 at
    // its middle because that curve overshoots before it settles.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-6f);
        // The ends are compared exactly, not within a tolerance: a finished tween has to land on
        // its end value with no rounding left over, even on a curve that overshoots.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(c.ease, -2.0f), 0.0f);  // progress is clamped
        EXPECT_EQ(EvaluateEase(c.ease, 3.0f), 1.0f);
    }
}

TEST_F(TweenTest, FloatTweenFollowsItsEaseOnTheManualClockAndDiesAtTheEnd) {
    float linear = 0, outQuad = 0;
    std::vector<std::string> events;
    TweenHandle a = FloatTween(linear, 10, 1)
                        .OnStart([&] { events.push_back("start"); })
                        .OnComplete([&] { events.push_back("complete"); })
                        .OnKill([&] { events.push_back("kill"); });
    Tweens::To([&] { return outQuad; }, [&](float v) { outQuad = v; }, 10.0f, 1.0f);  // default ease

    Step(0.25f);
    EXPECT_FLOAT_EQ(linear, 2.5f);
    // OutQuad at 0.25 is 1 - 0.75² = 0.4375, so the value is 4.375, already well ahead of the
    // linear 2.5.
    EXPECT_FLOAT_EQ(outQuad, 10 * EvaluateEase(Ease::OutQuad, 0.25f));
    Step(0.25f, 2);
    EXPECT_FLOAT_EQ(linear, 7.5f);
    EXPECT_TRUE(a.IsActive());
    EXPECT_THAT(events, ElementsAre("start"));
    Step(0.25f);
    EXPECT_EQ(linear, 10.0f);
    EXPECT_EQ(outQuad, 10.0f);
    // Start fires once, on the first step, and completion is reported before the kill that frees
    // the tween.
    EXPECT_THAT(events, ElementsAre("start", "complete", "kill"));
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(Tweens::LiveTweenCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    float x = 0;
    int starts = 0;
    FloatTween(x, 10, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(0.25f);
    x = 4;  // changed by someone else during the delay
    // The second 0.25 s uses up the delay exactly. The tween starts in this step, reads 4 as its
    // start value and has no time left to move.
    Step(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(x, 4);
    // Half of the 1 s duration: 4 + (10 - 4) * 0.5 = 7.
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 7);  // halfway from 4, not from 0
    Step(0.5f);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        int loops;
        LoopType type;
        std::vector<float> expected;  // every 0.5 s of a 1 s tween from 0 to 10
        bool activeAfter;
    };
    // On a loop boundary the value already belongs to the next loop, so a restart shows 0 at 1 s,
    // while the last loop rests on its end. A yoyo with an even loop count therefore finishes at
    // 0, its start. The finite rows have one extra step to show that a dead tween writes nothing
    // more.
    const Case cases[] = {
        {2, LoopType::Restart, {5, 0, 5, 10, 10}, false},
        {2, LoopType::Yoyo, {5, 10, 5, 0, 0}, false},
        {3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10}, false},
        {-1, LoopType::Restart, {5, 0, 5, 0, 5, 0, 5}, true},
        {-1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        // Endless tweens from the case before would otherwise keep reading and writing an x that
        // has gone out of scope.
        Tweens::Reset();
        float x = 0;
        int completes = 0;
        TweenHandle t = FloatTween(x, 10, 1).SetLoops(c.loops, c.type).OnComplete([&] { ++completes; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Step(0.5f);
            seen.push_back(x);
        }
        EXPECT_EQ(seen, c.expected);
        EXPECT_EQ(t.IsActive(), c.activeAfter);
        EXPECT_EQ(completes, c.activeAfter ? 0 : 1);
    }
}

TEST_F(TweenTest, ClocksScaledUnscaledPausedAndSpedUp) {
    float scaled = 0, unscaled = 0, fast = 0, paused = 0;
    int scaledCalls = 0, unscaledCalls = 0;
    FloatTween(scaled, 1, 1);
    FloatTween(unscaled, 1, 1).SetUpdate(true);
    // The tween's own time scale works on top of the clock it follows: 0.25 s of unscaled time
    // counts as 0.5 s here.
    FloatTween(fast, 1, 1).SetUpdate(true).SetTimeScale(2);
    TweenHandle p = FloatTween(paused, 1, 1).SetUpdate(true).Pause();
    Tweens::DelayedCall(0.5f, [&] { ++scaledCalls; });
    Tweens::DelayedCall(
        0.5f, [&] { ++unscaledCalls; }, true);

    Time::SetTimeScale(0);  // the fight is paused
    Step(0.25f);
    EXPECT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    EXPECT_FLOAT_EQ(fast, 0.5f);
    EXPECT_EQ(paused, 0);
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsActive());
    Step(0.25f);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_EQ(unscaledCalls, 1);

    Time::SetTimeScale(2);
    p.Play();
    // Scaled time now advances by 0.25 * 2 = 0.5 s, enough to bring the scaled tween to 0.5 and to
    // fire the scaled call. The resumed tween gains just 0.25, as the time spent paused is not
    // made up.
    Step(0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    EXPECT_FLOAT_EQ(paused, 0.25f);
    EXPECT_EQ(scaledCalls, 1);
}

TEST_F(TweenTest, VectorColourAndAlphaTargets) {
    Vec3 position{1, 2, 3};
    Color tint{1, 0, 0, 1};
    Color sprite{0, 0, 0, 1};
    Tweens::To([&] { return position; }, [&](Vec3 v) { position = v; }, Vec3{3, 2, -1}, 1)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return tint; }, [&](Color c) { tint = c; }, Color{0, 1, 0, 0}, 1).SetEase(Ease::Linear);
    Tweens::ToAlpha([&] { return sprite; }, [&](Color c) { sprite = c; }, 0.0f, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(position.x, 2);
    EXPECT_FLOAT_EQ(position.y, 2);
    EXPECT_FLOAT_EQ(position.z, 1);
    EXPECT_EQ(tint, (Color{0.5f, 0.5f, 0, 0.5f}));
    sprite.r = 0.8f;  // another tween owns the colour channels: the alpha tween leaves them alone
    // The setter receives a whole Color, so red can survive this step only if the tween starts
    // from what the getter returns now and replaces alpha, not from a colour remembered at the
    // start.
    Step(0.5f);
    EXPECT_EQ(sprite, (Color{0.8f, 0, 0, 0}));
    EXPECT_EQ(tint, (Color{0, 1, 0, 0}));
    // A factor beyond 1 is clamped, so Lerp does not run past its second colour.
    EXPECT_EQ(Color::Lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 2.0f), (Color{1, 1, 1, 1}));
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> events;
    // The callbacks copy name because the parameter dies when track returns, but hold events by
    // reference so that they all write into one list.
    auto track = [&](TweenHandle h, const std::string& name) {
        h.OnStart([&events, name] { events.push_back(name + ".start"); })
            .OnUpdate([&events, name] { events.push_back(name + ".update"); })
            .OnComplete([&events, name] { events.push_back(name + ".complete"); })
            .OnKill([&events, name] { events.push_back(name + ".kill"); });
        return h;
    };
    TweenHandle ha = track(FloatTween(a, 10, 1), "a");
    TweenHandle hb = track(FloatTween(b, 10, 1).SetDelay(5), "b");
    TweenHandle hc = track(FloatTween(c, 10, 1), "c");
    Step(0.5f);
    // Drops the start and update entries of the first half second, so each check below sees just
    // what its own call caused.
    events.clear();

    ha.Kill();
    EXPECT_FLOAT_EQ(a, 5);  // stays where it was
    EXPECT_THAT(events, ElementsAre("a.kill"));
    events.clear();

    hb.Kill(true);  // still in its delay: starts, jumps to the end, completes
    EXPECT_EQ(b, 10);
    EXPECT_THAT(events, ElementsAre("b.start", "b.update", "b.complete", "b.kill"));
    events.clear();

    // This tween has already started, so completing it reports an update but no second start.
    hc.Complete();
    EXPECT_EQ(c, 10);
    EXPECT_THAT(events, ElementsAre("c.update", "c.complete", "c.kill"));
    events.clear();

    Step(0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ha.IsActive() || hb.IsActive() || hc.IsActive());
}

TEST_F(TweenTest, KillByTargetIdAndAll) {
    float x = 0, y = 0, z = 0;
    int owner = 0;
    int completes = 0;
    FloatTween(x, 1, 1).SetTarget(&owner).OnComplete([&] { ++completes; });
    // The target is set on the sequence and not on the tween inside it.
    Tweens::Sequence().Append(FloatTween(y, 1, 1)).SetTarget(&owner);
    TweenHandle byId = FloatTween(z, 1, 1).SetId(7);
    TweenHandle untouched = FloatTween(z, 1, 5);

    EXPECT_EQ(Tweens::Kill(nullptr), 0);  // tweens without a target are not "the null target"
    EXPECT_EQ(Tweens::Kill(0), 0);
    // Two are counted, the x tween and the sequence. The y tween goes along with its sequence: it
    // reaches its end but is not counted on its own.
    EXPECT_EQ(Tweens::Kill(&owner, true), 2);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::Kill(7), 1);
    EXPECT_FALSE(byId.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::LiveTweenCount(), 0);
    EXPECT_EQ(Tweens::LiveSequenceCount(), 0);
}

TEST_F(TweenTest, DelayedCallFiresOnceCancelsAndFinishes) {
    int fired = 0, cancelled = 0, finished = 0;
    Tweens::DelayedCall(0.5f, [&] { ++fired; });
    TweenHandle cancel = Tweens::DelayedCall(0.5f, [&] { ++cancelled; });
    TweenHandle finish = Tweens::DelayedCall(10.0f, [&] { ++finished; });
    Step(0.25f);
    cancel.Kill();
    EXPECT_EQ(fired, 0);
    // Completing early runs the callback at once, although 10 s have not passed.
    finish.Complete();
    EXPECT_EQ(finished, 1);
    // Runs on to 1.25 s, well past the 0.5 s mark, to show that the first call does not repeat and
    // the killed one stays silent.
    Step(0.25f, 4);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Tweens::LiveTweenCount(), 0);
}

TEST_F(TweenTest, DeadHandlesDoNothingEvenAfterTheirSlotIsReused) {
    float x = 0, y = 0;
    TweenHandle none;
    EXPECT_FALSE(none.IsActive());
    // Chained calls on an empty handle must each return something that can be called again, and
    // change nothing.
    none.SetEase(Ease::InQuad).SetDelay(1).Kill(true);

    TweenHandle old = FloatTween(x, 1, 0.25f);
    Step(0.25f);
    ASSERT_FALSE(old.IsActive());
    TweenHandle fresh = FloatTween(y, 1, 1);  // takes the slot the old tween left
    // Both handles carry the same index, so the index alone cannot tell them apart. The calls on
    // old below would reach the new tween if nothing else were compared.
    EXPECT_EQ(fresh.Ref().index, old.Ref().index);
    int calls = 0;
    old.OnComplete([&] { ++calls; }).SetLoops(-1).Pause();
    old.Complete();
    // A leaked Pause would show here, and a leaked Complete would have moved y to 1.
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(y, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_EQ(calls, 0);

    Tweens::Reset();  // handles from before a reset stay dead too
    TweenHandle afterReset = FloatTween(y, 1, 1);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_TRUE(afterReset.IsActive());
}

TEST_F(TweenTest, CallbacksMayCreateKillAndReplaceTweensDuringTick) {
    float a = 0, b = 0, c = 0, chained = 0;
    // Declared ahead of the tweens because the callbacks capture them by reference. The callbacks
    // first run in a tick, when all the handles have been assigned.
    TweenHandle hb, hc;
    TweenHandle ha = FloatTween(a, 1, 0.5f).OnUpdate([&] {
        hb.Kill();         // later in this tick's list: not stepped any more
        ha.OnUpdate([&] {  // replaces the running callback
            a += 100;
            FloatTween(chained, 1, 1);  // made during the tick: waits for the next one
        });
    });
    hb = FloatTween(b, 1, 1);
    // Completing a tween runs its update callback too, as the kill test shows, so a kill made from
    // inside that callback must not call itself without end.
    hc = FloatTween(c, 1, 1).OnUpdate([&] { hc.Kill(true); });  // completes itself from its update
    int completes = 0;
    TweenHandle hd;
    hd = FloatTween(c, 1, 0.25f).OnComplete([&] {
        ++completes;
        hd.Complete();  // already at its end: only kills
    });
    Step(0.25f);
    // The replacement must wait for the next update: had it run in this step, a would be 100.5.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 1);
    EXPECT_FALSE(hb.IsActive());
    EXPECT_FALSE(hc.IsActive());
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(hd.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(a, 101);  // the replacement ran on the last step
    EXPECT_EQ(chained, 0);
    Step(0.25f);
    EXPECT_FLOAT_EQ(chained, 0.25f);
}

TEST_F(TweenTest, CapacityIsReservedAndGrowsWithAWarning) {
    // Registered first, since logCapture_ fails the test on an error line that nobody announced.
    // The line itself comes from the refused SetCapacity at the end.
    logCapture_.Expect("capacities must be at least 1, got 0 and 5");
    Tweens::SetCapacity(2048, 2048);
    EXPECT_EQ(Tweens::TweenCapacity(), 2048);
    EXPECT_EQ(Tweens::SequenceCapacity(), 2048);

    Tweens::SetCapacity(2, 1);
    float x = 0;
    // Six tweens pass through two slots. Each pair fills the pool exactly and is finished within
    // the step, so no growth or warning may follow.
    for (int frame = 0; frame < 3; ++frame) {  // steady state: finished tweens give their slots back
        FloatTween(x, 1, 0.1f);
        FloatTween(x, 1, 0.1f);
        Step(0.25f);
    }
    EXPECT_EQ(Tweens::TweenCapacity(), 2);
    EXPECT_TRUE(log.empty());

    // The third tween no longer fits into 2 slots and doubles them to 4; the second sequence
    // likewise takes its pool from 1 to 2. Each growth logs once, which makes two lines.
    for (int i = 0; i < 3; ++i) FloatTween(x, 1, 1);
    Tweens::Sequence();
    Tweens::Sequence();
    EXPECT_EQ(Tweens::TweenCapacity(), 4);
    EXPECT_EQ(Tweens::SequenceCapacity(), 2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_THAT(log[0], testing::HasSubstr("capacity raised to 4"));
    EXPECT_EQ(Tweens::LiveTweenCount(), 3);

    Tweens::SetCapacity(0, 5);  // refused
    EXPECT_EQ(Tweens::TweenCapacity(), 4);
}

TEST_F(TweenTest, InvalidTimesFallBackToZeroWithAWarning) {
    float x = 0;
    int completes = 0;
    // NaN and -1 are each replaced by zero and each logs a line. With no delay and no duration,
    // the first step both starts and finishes the tween.
    FloatTween(x, 3, std::numeric_limits<float>::quiet_NaN()).SetDelay(-1).OnComplete([&] { ++completes; });
    Step(0.1f);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace Velmora::Engine
