/*
 * Steps tweens and sequences by hand and compares the recorded "<frame> <name>" events with the
 * expected order of starts, completions and callbacks. Step feeds Time a fixed delta, ticks Tweens
 * and only then raises the frame number, so events within a tick carry that tick's frame, and
 * events caused between steps carry the number of the next one. Tweens, Time and PlatformLog are
 * global and are reset around each test.
 */
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

using ::testing::ElementsAre;

class TweenSequenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Tweens::Reset();
        // Subscribed after the resets, so `log` holds only what the test itself causes.
        logSub_ = PlatformLog::OnMessage().Subscribe([this](const LogMessage& m) { log.push_back(m.text); });
    }
    void TearDown() override {
        Tweens::Reset();
        Time::Reset();
        PlatformLog::Reset();
    }

    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The frame must begin first, because the tick moves the tweens by the delta that Time
            // holds.
            Time::BeginFrame(dt, dt);
            Tweens::Tick();
            ++frame;
        }
    }

    // A linear float tween that writes "<frame> <name>.start/.complete" into `2_rules/events`.
    TweenHandle Traced(const std::string& name, float& value, float end, float duration) {
        // `value` is captured by reference and must outlive the ticks that move it. `name` is
        // copied, since the callbacks run after this function has returned.
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Record(name + ".start"); })
            .OnComplete([this, name] { Record(name + ".complete"); });
    }
    std::function<void()> Recorder(const std::string& name) {
        return [this, name] { Record(name); };
    }
    // The frame number is read when the event happens, not when the callback is built.
    void Record(const std::string& what) { events.push_back(std::to_string(frame) + " " + what); }

    int frame = 1;  // the frame about to be stepped
    std::vector<std::string> events;
    std::vector<std::string> log;

    // Fails the test on an error, assertion or exception line it does not expect.
    TestSupport::LogCapture logCapture_;

private:
    Subscription logSub_;
};

TEST_F(TweenSequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
    float a = 0, b = 0, c = 0, d = 0;
    SequenceHandle seq = Tweens::Sequence();
    seq.Append(Traced("a", a, 1, 1))               // 0 .. 1
        .Join(Traced("b", b, 1, 0.5f))             // 0 .. 0.5
        .Insert(0.25f, Traced("c", c, 1, 0.25f))   // 0.25 .. 0.5
        .AppendInterval(0.5f)                      // to 1.5
        .AppendCallback(Recorder("callback"))      // at 1.5
        .InsertCallback(0.75f, Recorder("early"))  // at 0.75
        .Append(Traced("d", d, 1, 0.5f))           // 1.5 .. 2
        .OnStart(Recorder("seq.start"))
        .OnComplete(Recorder("seq.complete"));
    // 1 for "a", 0.5 for the interval and 0.5 for "d". The joined and inserted items end within
    // the first second and add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2);

    Step(0.25f, 2);  // frames 1 and 2: t = 0.25, 0.5
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    Step(0.25f, 3);  // to t = 1.25
    d = 0.5f;        // the last tween reads its start value only when it starts
    // "d" starts at t = 1.5 from the 0.5 set above and is halfway to 1 at t = 1.75, giving 0.75. A
    // start value read at creation would give 0.5.
    Step(0.25f, 2);  // t = 1.75
    EXPECT_FLOAT_EQ(d, 0.75f);
    Step(0.25f);
    EXPECT_EQ(d, 1);
    // Frame n ends at t = 0.25 * n. An item due exactly at that time runs in that frame, as "c"
    // does in frame 1, and at t = 1.5 the callback runs before "d" starts, in the order they were
    // added.
    EXPECT_THAT(events, ElementsAre("1 seq.start", "1 a.start", "1 b.start", "1 c.start", "2 b.complete",
                                    "2 c.complete", "3 early", "4 a.complete", "6 callback", "6 d.start",
                                    "8 d.complete", "8 seq.complete"));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::LiveTweenCount(), 0);
}

TEST_F(TweenSequenceTest, SequenceDelayAndInnerDelaysShiftTheTimeline) {
    float x = 0;
    SequenceHandle seq = Tweens::Sequence()
                             .Append(Traced("x", x, 1, 0.5f).SetDelay(0.25f))
                             .AppendCallback(Recorder("end"))
                             .SetDelay(0.5f)
                             .OnStart(Recorder("seq.start"));
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);  // the sequence's own delay is not part of it
    // The sequence's delay ends at 0.5 (frame 2), the tween's own at 0.75 (frame 3), and the tween
    // runs until 1.25 (frame 5).
    Step(0.25f, 5);
    EXPECT_THAT(events, ElementsAre("2 seq.start", "3 x.start", "5 x.complete", "5 end"));
}

TEST_F(TweenSequenceTest, UnscaledSequencePlaysAtTimeScaleZeroAndScaledOneHolds) {
    float unscaled = 0, scaled = 0;
    Tweens::Sequence().Append(Traced("u", unscaled, 1, 1)).SetUpdate(true);
    // A tween's own clock setting does not matter inside a sequence: the sequence's does.
    Tweens::Sequence().Append(Traced("s", scaled, 1, 1));
    // Step still passes 0.5 as the real delta, so only the sequence with SetUpdate(true) moves.
    Time::SetTimeScale(0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_EQ(scaled, 0);
}

TEST_F(TweenSequenceTest, RestartLoopsRewindAndReplayCallbacks) {
    float x = 0;
    Tweens::Sequence()
        .InsertCallback(0, Recorder("top"))
        .Append(Traced("x", x, 1, 1))
        .SetLoops(2)
        .OnComplete(Recorder("seq.complete"));
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        Step(0.5f);
        seen.push_back(x);
    }
    // The second sample is 0 and not 1: the tick that ends the first loop also rewinds x for the
    // next. The last loop keeps its end value. In the events below, "top" and "x.complete" repeat
    // per loop, but "x.start" does not.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0, 0.5f, 1, 1}));
    EXPECT_THAT(events,
                ElementsAre("1 top", "1 x.start", "2 x.complete", "2 top", "4 x.complete", "4 seq.complete"));

    Tweens::Sequence().AppendInterval(1).SetLoops(2, LoopType::Yoyo);
    ASSERT_EQ(log.size(), 1u);  // yoyo on a sequence is played as restart, with a warning
}

TEST_F(TweenSequenceTest, KillWithoutCompletionStopsEverythingQuietly) {
    float a = 0, b = 0;
    int killed = 0;
    TweenHandle inner = Traced("a", a, 1, 1).OnKill([&] { ++killed; });
    SequenceHandle seq = Tweens::Sequence()
                             .Append(inner)
                             .AppendCallback(Recorder("callback"))
                             .Append(Traced("b", b, 1, 1))
                             .OnComplete(Recorder("seq.complete"))
                             .OnKill([&] { ++killed; });
    Step(0.5f);
    events.clear();
    seq.Kill();
    // Three more seconds go past the sequence's whole length of 2, so anything left running would
    // show.
    Step(1, 3);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(killed, 2);  // the sequence and its tween
    EXPECT_FALSE(inner.IsActive());
    EXPECT_EQ(Tweens::LiveTweenCount(), 0);
}

TEST_F(TweenSequenceTest, KillWithCompletionRunsPendingItemsInOrder) {
    float a = 0, b = 0;
    SequenceHandle seq = Tweens::Sequence()
                             .Append(Traced("a", a, 1, 1))
                             .AppendCallback(Recorder("first"))
                             .Append(Traced("b", b, 1, 1).SetDelay(0.5f))
                             .AppendCallback(Recorder("second"))
                             .OnComplete(Recorder("seq.complete"))
                             .OnKill(Recorder("seq.kill"));
    // 1 for "a", then 0.5 of delay and 1 for "b"; a delay inside a sequence counts towards its
    // length.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    Step(0.5f);
    events.clear();
    // The remaining two seconds are played out inside this call, without a tick. The events carry
    // frame 2 because Step had already raised the number, and the kill callback comes after
    // completion.
    seq.Kill(true);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_THAT(events, ElementsAre("2 a.complete", "2 first", "2 b.start", "2 b.complete", "2 second",
                                    "2 seq.complete", "2 seq.kill"));
    EXPECT_FALSE(seq.IsActive());

    SequenceHandle unstarted = Tweens::Sequence().AppendCallback(Recorder("late"));
    unstarted.Complete();  // never stepped: its callbacks still run
    EXPECT_EQ(events.back(), "2 late");
}

TEST_F(TweenSequenceTest, ItemsAddedToARunningSequenceFollowItsEnd) {
    float edge = 0, alpha = 1;
    int deactivated = 0;
    SequenceHandle flash = Tweens::Sequence().Append(Traced("flash", edge, 3, 0.15f));
    Step(0.1f);
    flash.Append(Traced("fade", alpha, 0, 0.25f)).AppendCallback([&] { ++deactivated; });
    // The new tween is placed at the old end, 0.15, and not at the current time, 0.1: 0.15 + 0.25
    // = 0.4.
    EXPECT_FLOAT_EQ(flash.Duration(), 0.4f);
    Step(0.1f);
    EXPECT_EQ(edge, 3);
    // The second frame reaches 0.2, past the joint at 0.15, so one tween completes and the next
    // starts in the same tick.
    EXPECT_THAT(events, ElementsAre("1 flash.start", "2 flash.complete", "2 fade.start"));
    Step(0.1f, 2);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(flash.IsActive());
}

TEST_F(TweenSequenceTest, EmptySequenceCompletesAtTheNextTick) {
    SequenceHandle seq = Tweens::Sequence().OnComplete(Recorder("done"));
    // It does not complete on creation, which leaves time to attach OnComplete.
    EXPECT_TRUE(seq.IsActive());
    Step(0.1f);
    EXPECT_THAT(events, ElementsAre("1 done"));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequenceTest, SequenceCallbacksMayBuildAndKillSequences) {
    float x = 0, y = 0;
    SequenceHandle next;
    // Declared before it is assigned, so that the callback can capture it by reference and find
    // the finished handle when it runs.
    SequenceHandle first;
    first = Tweens::Sequence().Append(Traced("x", x, 1, 0.5f)).AppendCallback([&] {
        first.Kill(true);  // completing itself from inside is safe
        next = Tweens::Sequence().Append(Traced("y", y, 1, 0.5f));
    });
    SequenceHandle fromTween;
    Traced("t", x, 1, 0.5f).OnComplete([&] {
        fromTween = Tweens::Sequence().AppendCallback(Recorder("made"));
    });
    Step(0.5f);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(next.IsActive());
    // A sequence built during a tick first moves in the next one, so y is still 0 here and 0.5
    // after the quarter-second step. "made" is recorded in frame 2 for the same reason.
    EXPECT_EQ(y, 0);  // made during the tick
    EXPECT_TRUE(fromTween.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    EXPECT_THAT(events, testing::Contains("2 made"));
}

TEST_F(TweenSequenceTest, MisuseIsReportedAndIgnored) {
    logCapture_.Expect("a tween that already started cannot be added to a sequence");
    logCapture_.Expect("a sequence cannot be placed inside another sequence");
    logCapture_.Expect("this tween already belongs to a sequence");
    float x = 0, y = 0;
    TweenHandle running = Traced("x", x, 1, 1);
    Step(0.25f);
    SequenceHandle seq = Tweens::Sequence();
    seq.Append(running);  // already started on its own
    seq.Append(Tweens::Sequence());
    TweenHandle inner = Traced("y", y, 1, 1);
    seq.Append(inner);
    seq.Append(inner);  // already in a sequence
    inner.Kill();       // the sequence owns it
    // One message for each misuse: the started tween, the nested sequence, the second append and
    // the Kill of an owned tween.
    EXPECT_EQ(log.size(), 4u);
    // Just the one accepted tween counts; the refused items add no length.
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    EXPECT_TRUE(inner.IsActive());
    Step(0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);  // still runs on its own
    EXPECT_FLOAT_EQ(y, 0.25f);
}

}  // namespace
}  // namespace Velmora::Engine
