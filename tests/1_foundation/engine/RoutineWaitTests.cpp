/*
 * Checks when each kind of wait resumes, measured in frame numbers and log order. A test begins a
 * frame, starts a routine between BeginFrame and the update tick as a component's Update would,
 * then ticks on and compares the frame stamps the routine wrote through references. Start runs a
 * routine up to its first real wait before returning, so a routine started in frame 1 with a
 * one-frame wait resumes in frame 2. Time and RoutineScheduler are shared static state, which the
 * fixture resets around each test.
 */
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineRunner.h"
#include "1_foundation/engine/RoutineScheduler.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/engine/WaitForSeconds.h"
#include "1_foundation/engine/WaitFrames.h"
#include "1_foundation/engine/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

// Frames are stepped as the loop does: BeginFrame, (components' Update), TickUpdate, (LateUpdate),
// TickEndOfFrame. Routines started right after BeginFrame start "during Update".
class RoutineWaits : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        RoutineScheduler::Reset();
    }
    void TearDown() override {
        RoutineScheduler::Reset();
        Time::Reset();
    }
    // Steps of 0.25 are exact in binary, so four of them make exactly one second and the expected
    // frames do not hinge on rounding.
    static void BeginFrame(float delta = 0.25f, double realDelta = 0.25) {
        Time::BeginFrame(delta, realDelta);
    }
    // Kept apart from BeginFrame so that a test can start routines or change state in between,
    // before the update tick.
    static void EndFrame() {
        RoutineScheduler::TickUpdate();
        RoutineScheduler::TickEndOfFrame();
    }
    static void Frame(float delta = 0.25f, double realDelta = 0.25) {
        BeginFrame(delta, realDelta);
        EndFrame();
    }
};

// Takes the wait by value, so it is stored in the coroutine frame and stays alive while the
// routine is suspended on it.
template <typename Wait>
Routine AwaitThenStamp(Wait wait, std::int64_t& resumedAt) {
    co_await wait;
    resumedAt = Time::FrameCount();
}

TEST_F(RoutineWaits, OneSecondAtTimeScalesZeroOneAndThree) {
    // Frame numbers start at 1 here, so -1 cannot be mistaken for a real stamp.
    constexpr std::int64_t never = -1;
    struct Case {
        std::string name;
        float timeScale;
        double realDelta;  // game delta is 0.25 s every frame
        std::function<Routine(std::int64_t&)> make;
        std::int64_t resumedAt;  // started during frame 1
    };
    // Time counts from the frame after the start. At scale 1, frames 2 to 5 add 0.25 each and
    // reach one second in frame 5; at scale 3 they add 0.75 each, giving 1.5 in frame 3. Zero,
    // negative and NaN waits still take one frame and resume in frame 2, even when the time scale
    // is 0.
    const std::vector<Case> cases = {
        {"scaled at 0", 0.0f, 0.25, [](auto& at) { return AwaitThenStamp(WaitForSeconds(1), at); }, never},
        {"scaled at 1", 1.0f, 0.25, [](auto& at) { return AwaitThenStamp(WaitForSeconds(1), at); }, 5},
        {"scaled at 3", 3.0f, 0.25, [](auto& at) { return AwaitThenStamp(WaitForSeconds(1), at); }, 3},
        {"unscaled at 0", 0.0f, 0.25, [](auto& at) { return AwaitThenStamp(WaitForUnscaledSeconds(1), at); },
         5},
        {"unscaled at 3", 3.0f, 0.25, [](auto& at) { return AwaitThenStamp(WaitForUnscaledSeconds(1), at); },
         5},
        // Real time runs twice as fast as game time here, as after a clamped stall.
        {"real at 0", 0.0f, 0.5, [](auto& at) { return AwaitThenStamp(WaitForRealSeconds(1), at); }, 3},
        {"real at 3", 3.0f, 0.5, [](auto& at) { return AwaitThenStamp(WaitForRealSeconds(1), at); }, 3},
        {"zero scaled at 0", 0.0f, 0.25, [](auto& at) { return AwaitThenStamp(WaitForSeconds(0), at); }, 2},
        {"negative", 1.0f, 0.25, [](auto& at) { return AwaitThenStamp(WaitForSeconds(-5), at); }, 2},
        {"NaN", 1.0f, 0.25,
         [](auto& at) { return AwaitThenStamp(WaitForSeconds(std::numeric_limits<float>::quiet_NaN()), at); },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the frame count, so that each case begins in frame 1 and its expected stamp
        // holds.
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        // The runner belongs to one case, so a wait that never finishes is dropped with it before
        // the next case.
        RoutineRunner runner;
        std::int64_t resumedAt = never;
        BeginFrame(0.25f, c.realDelta);
        runner.Start(c.make(resumedAt));
        EndFrame();
        // The limit of 20 ends the case whose wait never finishes; the others leave as soon as
        // they are stamped.
        for (int i = 0; i < 20 && resumedAt == never; ++i) Frame(0.25f, c.realDelta);
        EXPECT_EQ(resumedAt, c.resumedAt);
    }
}

TEST_F(RoutineWaits, ScaledWaitStandsStillWhilePausedAndHurriesWhenFastForwarded) {
    RoutineRunner runner;
    std::int64_t resumedAt = -1;
    BeginFrame();
    runner.Start(AwaitThenStamp(WaitForSeconds(1.25f), resumedAt));
    EndFrame();
    Frame();  // 0.25
    Frame();  // 0.5
    Time::SetTimeScale(0.0f);
    // At scale 0 these frames add nothing, so the wait stays at 0.5 of its 1.25 seconds.
    for (int i = 0; i < 50; ++i) Frame();
    EXPECT_EQ(resumedAt, -1);
    Time::SetTimeScale(3.0f);
    // One frame at scale 3 adds 0.75 to the 0.5 already waited, which meets the target exactly.
    Frame();  // 1.25
    EXPECT_EQ(resumedAt, Time::FrameCount());
}

Routine CountFrames(std::vector<std::int64_t>& frames, int count) {
    for (int i = 0; i < count; ++i) {
        co_await WaitFrames(1);
        frames.push_back(Time::FrameCount());
    }
    co_await WaitFrames(3);
    frames.push_back(Time::FrameCount());
    co_await WaitFrames(0);  // no wait
    frames.push_back(Time::FrameCount());
}

TEST_F(RoutineWaits, WaitFramesResumesOnLaterFramesOnlyAndOncePerFrame) {
    RoutineRunner runner;
    std::vector<std::int64_t> frames;
    BeginFrame();
    runner.Start(CountFrames(frames, 3));
    EndFrame();
    // Ten frames run past the routine's last wait in frame 7, so a surplus resume would show up in
    // the list.
    for (int i = 0; i < 10; ++i) {
        BeginFrame();
        RoutineScheduler::TickUpdate();
        RoutineScheduler::TickUpdate();  // a second tick in the same frame resumes nothing more
        RoutineScheduler::TickEndOfFrame();
    }
    // Started in frame 1, the three single waits resume in frames 2, 3 and 4. The wait of three
    // frames then ends in frame 7, and the wait of zero stamps 7 again.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{2, 3, 4, 7, 7}));
}

Routine EndOfFrameThenUpdate(std::vector<std::string>& log) {
    log.push_back("start");
    co_await WaitForEndOfFrame();
    log.push_back("eof A");
    co_await WaitForEndOfFrame();  // awaited at the end of a frame: the next frame's end
    log.push_back("eof B");
    co_await WaitFrames(1);
    log.push_back("update");
    co_await WaitForEndOfFrame();  // awaited during the update tick: this frame's end
    log.push_back("eof C");
    // Awaited at the end of frame 3, so it resumes in the update tick of frame 4.
    co_await WaitForSeconds(0);
    log.push_back("zero seconds");
}

TEST_F(RoutineWaits, EndOfFrameComesAfterTheUpdateTickOfTheSameFrame) {
    RoutineRunner runner;
    std::vector<std::string> log;
    for (int frame = 1; frame <= 4; ++frame) {
        BeginFrame();
        // Started before the tick entry is logged, so "start" comes first and shows that the body
        // runs within Start.
        if (frame == 1) runner.Start(EndOfFrameThenUpdate(log));
        log.push_back("tick " + std::to_string(frame));
        RoutineScheduler::TickUpdate();
        log.push_back("late " + std::to_string(frame));
        RoutineScheduler::TickEndOfFrame();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"start", "tick 1", "late 1", "eof A", "tick 2", "late 2",
                                             "eof B", "tick 3", "update", "late 3", "eof C", "tick 4",
                                             "zero seconds", "late 4"}));
}

Routine TenEndsOfFrame(int& ends) {
    for (int i = 0; i < 10; ++i) {
        co_await WaitForEndOfFrame();
        ++ends;
    }
}

TEST_F(RoutineWaits, TenEndOfFrameWaitsInARowTakeTenFrames) {
    RoutineRunner runner;
    int ends = 0;
    BeginFrame();
    RoutineHandle handle = runner.Start(TenEndsOfFrame(ends));
    EndFrame();
    // The first wait ended in frame 1 itself, so these eight frames bring the count to nine.
    for (int frame = 2; frame <= 9; ++frame) Frame();
    EXPECT_EQ(ends, 9);
    EXPECT_TRUE(handle.IsRunning());
    Frame();
    EXPECT_EQ(ends, 10);
    EXPECT_FALSE(handle.IsRunning());
}

// The flag is taken by reference so that the predicate sees the test change it while the routine
// waits.
Routine UntilReady(const bool& ready, int& checks, std::int64_t& resumedAt) {
    co_await WaitUntil([&] {
        ++checks;
        return ready;
    });
    resumedAt = Time::FrameCount();
}

TEST_F(RoutineWaits, WaitUntilTestsAtOnceThenOncePerLaterFrame) {
    RoutineRunner runner;
    bool ready = false;
    int checks = 0;
    std::int64_t resumedAt = -1;
    BeginFrame();
    runner.Start(UntilReady(ready, checks, resumedAt));
    EndFrame();
    // The single check was made within Start; the update tick of that same frame does not test
    // again.
    EXPECT_EQ(checks, 1);
    Frame();
    Frame();
    EXPECT_EQ(checks, 3);
    BeginFrame();
    // Set after the frame began but before its tick, so the check in frame 4 already sees it.
    ready = true;
    EndFrame();
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(resumedAt, 4);

    // Already true: no wait at all.
    std::int64_t again = -1;
    runner.Start(UntilReady(ready, checks, again));
    // No frame or tick has passed since Start was called, so the routine must have run to its end
    // inside that call.
    EXPECT_EQ(again, 4);
}

Routine Inner(std::vector<std::string>& log, int frames) {
    log.push_back("inner " + std::to_string(Time::FrameCount()));
    co_await WaitFrames(frames);
    log.push_back("inner done " + std::to_string(Time::FrameCount()));
}

Routine Middle(std::vector<std::string>& log) {
    co_await Inner(log, 0);  // ends without waiting: goes straight on
    co_await Inner(log, 2);
    log.push_back("middle done " + std::to_string(Time::FrameCount()));
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer");
    co_await Middle(log);
    log.push_back("outer resumed " + std::to_string(Time::FrameCount()));
    co_await WaitFrames(1);
    log.push_back("outer done " + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineWaits, NestedRoutinesRunAtOnceAndResumeTheAwaiterWhenTheyEnd) {
    RoutineRunner runner;
    std::vector<std::string> log;
    BeginFrame();
    RoutineHandle handle = runner.Start(Outer(log));
    // Compared before any tick: all three levels have run within Start, up to the two-frame wait
    // of the second Inner.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner 1", "inner done 1", "inner 1"}));
    EndFrame();
    for (int i = 0; i < 4; ++i) Frame();
    // The wait from frame 1 ends in frame 3, and Middle and Outer both go on in that same tick.
    // Only Outer's own wait moves the last entry to frame 4.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner 1", "inner done 1", "inner 1", "inner done 3",
                                             "middle done 3", "outer resumed 3", "outer done 4"}));
    EXPECT_FALSE(handle.IsRunning());
}

Routine EndAtOnce(int& count) {
    ++count;
    // Makes this function a coroutine; without a co_ keyword it would be a plain function that
    // returns no Routine.
    co_return;
}

// Runs the loop once before the first wait, inside Start, and once after it, inside a tick, so
// that both ways of driving a routine are put under load.
Routine ManySteps(int& count, int steps) {
    for (int i = 0; i < steps; ++i) co_await EndAtOnce(count);
    co_await WaitFrames(1);
    for (int i = 0; i < steps; ++i) co_await EndAtOnce(count);
}

TEST_F(RoutineWaits, ALongLoopOverRoutinesThatEndAtOnceKeepsTheStackFlat) {
    RoutineRunner runner;
    int count = 0;
    constexpr int steps = 200'000;  // far more than a stack holds if each awaited routine added a level
    RoutineHandle handle = runner.Start(ManySteps(count, steps));
    EXPECT_EQ(count, steps);
    Frame();
    // The first loop finished within Start with 200,000 and the second adds as many in a single
    // tick.
    EXPECT_EQ(count, 2 * steps);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace Velmora::Engine
