/*
 * Checks how routines end: through their handle, with their runner, through StopAll or by an
 * exception, often while the scheduler is in the middle of a tick. The small coroutines report
 * through references to counters and logs owned by the test, and a FrameGuard inside a coroutine
 * shows when its frame is freed. The fixture steps Time and RoutineScheduler by hand, so the order
 * in which routines are started and frames are ticked decides each expected number.
 */
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineRunner.h"
#include "1_foundation/engine/RoutineScheduler.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/WaitForEndOfFrame.h"
#include "1_foundation/engine/WaitFrames.h"
#include "1_foundation/engine/WaitUntil.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

// Time, RoutineScheduler and PlatformLog are used through static calls, so their state would leak
// from one test to the next without the resets on both sides.
class RoutineLifetime : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        RoutineScheduler::Reset();
    }
    void TearDown() override {
        RoutineScheduler::Reset();
        Time::Reset();
        PlatformLog::Reset();
    }
    static void BeginFrame() { Time::BeginFrame(0.25f, 0.25); }
    // Advances the clock before ticking, because a one-frame wait does not resume in the frame it
    // was awaited in. The end-of-frame tick must come after the update tick.
    static void Frame() {
        BeginFrame();
        RoutineScheduler::TickUpdate();
        RoutineScheduler::TickEndOfFrame();
    }

    // Fails the test on an error, assertion or exception line it does not expect.
    TestSupport::LogCapture logCapture_;
};

// Counts its destruction: shows a routine's frame was freed.
struct FrameGuard {
    int& destroyed;
    ~FrameGuard() { ++destroyed; }
};

// Steps once per frame until stopped, counting steps; holds a guard in its frame.
Routine Ticker(int& steps, int& destroyed) {
    // The guard is a local of the coroutine, so it lives in the frame across waits. The loop has
    // no exit, so its destructor runs when the suspended frame is destroyed from outside.
    FrameGuard guard{destroyed};
    while (true) {
        co_await WaitFrames(1);
        ++steps;
    }
}

Routine InnerTicker(int& steps, int& destroyed) {
    FrameGuard guard{destroyed};
    // The awaited Ticker has a frame and guard of its own, so one InnerTicker accounts for two
    // destructions.
    co_await Ticker(steps, destroyed);
}

TEST_F(RoutineLifetime, StoppingFreesTheFramesOfNestedRoutinesAtOnce) {
    RoutineRunner runner;
    int steps = 0;
    int destroyed = 0;
    RoutineHandle handle = runner.Start(InnerTicker(steps, destroyed));
    Frame();
    Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    // Checked before another tick, so both the outer and the inner frame must be freed within Stop
    // itself.
    EXPECT_EQ(destroyed, 2);
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();  // again: nothing
    Frame();
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(RoutineHandle().IsRunning());
    RoutineHandle().Stop();
}

TEST_F(RoutineLifetime, RunnerDeathEndsItsRoutinesAndLeavesHandlesEmpty) {
    int steps = 0;
    int destroyed = 0;
    RoutineHandle handle;
    {
        RoutineRunner runner;
        handle = runner.Start(Ticker(steps, destroyed));
        runner.Start(InnerTicker(steps, destroyed));
        Frame();
        EXPECT_EQ(steps, 2);
    }
    // One frame from the plain Ticker and two from the nested pair. The handle was declared
    // outside the block so that it outlives the runner.
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
    Frame();
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineLifetime, StartingAnEmptyOrEndedRoutineGivesAnEmptyHandle) {
    RoutineRunner runner;
    Routine empty;
    EXPECT_FALSE(runner.Start(std::move(empty)).IsRunning());
    EXPECT_FALSE(runner.Start(Routine()).IsRunning());
}

Routine StopSelf(RoutineHandle& self, std::vector<std::string>& log, int& destroyed) {
    FrameGuard guard{destroyed};
    // This wait lets Start return first, so that the caller's handle is assigned before the
    // routine uses it.
    co_await WaitFrames(1);
    // Stopping a routine that is currently running does not unwind it on the spot: the body
    // carries on to its next co_await and ends there.
    self.Stop();
    log.push_back("goes on to its next wait");
    co_await WaitFrames(1);
    log.push_back("never");
}

// Takes the handle by reference because the routine it will stop is started later; the handle is
// read only after the wait.
Routine StopOther(RoutineHandle& other, std::vector<std::string>& log) {
    co_await WaitFrames(1);
    other.Stop();
    log.push_back("stopped other");
}

// The text is taken by value so that it is kept in the coroutine frame; a reference to the
// caller's temporary would dangle after the first wait.
Routine Record(std::vector<std::string>& log, std::string text, int& destroyed) {
    FrameGuard guard{destroyed};
    co_await WaitFrames(1);
    log.push_back(text);
}

TEST_F(RoutineLifetime, StoppingFromInsideATickIsSafe) {
    RoutineRunner runner;
    RoutineRunner laterRunner;
    std::vector<std::string> log;
    int destroyed = 0;
    BeginFrame();
    // The routine receives a reference to the very handle being initialised here, which works
    // because it touches it one frame later.
    RoutineHandle self = runner.Start(StopSelf(self, log, destroyed));
    RoutineHandle sameRunner;
    RoutineHandle otherRunner;
    runner.Start(StopOther(sameRunner, log));
    runner.Start(StopOther(otherRunner, log));
    sameRunner = runner.Start(Record(log, "same runner: never", destroyed));  // due in the same tick
    otherRunner = laterRunner.Start(Record(log, "other runner: never", destroyed));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"goes on to its next wait", "stopped other", "stopped other"}));
    // StopSelf and the two Record routines hold guards; the StopOther routines do not.
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(self.IsRunning());
}

Routine StopEverything(RoutineRunner& runner, int& steps) {
    co_await WaitFrames(1);
    runner.StopAll();
    // Still runs after StopAll, since the calling routine ends at its next wait. The second
    // increment is not reached.
    ++steps;
    co_await WaitFrames(1);
    ++steps;
}

TEST_F(RoutineLifetime, StopAllFromInsideOneOfTheRunnersRoutines) {
    RoutineRunner runner;
    int steps = 0;
    int destroyed = 0;
    runner.Start(StopEverything(runner, steps));
    RoutineHandle ticker = runner.Start(Ticker(steps, destroyed));
    Frame();
    Frame();
    EXPECT_EQ(steps, 1);
    // Only the Ticker carries a guard. It was started second, so it is stopped before taking its
    // first step.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(ticker.IsRunning());
}

// Kills its own owner, as a component whose routine destroys its object would.
Routine DestroyOwner(std::unique_ptr<RoutineRunner>& owner, int framesFirst, bool atEndOfFrame, int& steps,
                     int& destroyed) {
    FrameGuard guard{destroyed};
    if (atEndOfFrame) {
        co_await WaitForEndOfFrame();
    } else {
        // With 0 there is no wait, so the owner is destroyed while its Start call is still
        // running.
        co_await WaitFrames(framesFirst);
    }
    // The runner goes away while this routine's body is executing, yet the frame has to survive
    // until the next wait, because the next line still uses it.
    owner.reset();
    ++steps;
    co_await WaitFrames(1);
    ++steps;
}

TEST_F(RoutineLifetime, DestroyingTheRunnerFromInsideItsOwnRoutine) {
    struct Case {
        const char* name;
        int framesFirst;  // 0: during Start itself
        bool atEndOfFrame;
    };
    for (const Case& c : {Case{"while starting", 0, false}, Case{"in the update tick", 1, false},
                          Case{"at the end of the frame", 0, true}}) {
        SCOPED_TRACE(c.name);
        RoutineScheduler::Reset();
        auto owner = std::make_unique<RoutineRunner>();
        RoutineRunner bystander;
        int steps = 0;
        int destroyed = 0;
        int bystanderSteps = 0;
        BeginFrame();
        RoutineHandle handle =
            owner->Start(DestroyOwner(owner, c.framesFirst, c.atEndOfFrame, steps, destroyed));
        // In the first case the owner is already null at this point, hence the test.
        if (owner) owner->Start(Ticker(steps, destroyed));  // due in the same tick, after it: must not run
        bystander.Start(Ticker(bystanderSteps, destroyed));
        // The frame was begun above, so the ticks are called directly; Frame would begin another
        // one.
        RoutineScheduler::TickUpdate();
        RoutineScheduler::TickEndOfFrame();
        Frame();
        Frame();
        EXPECT_EQ(owner, nullptr);
        EXPECT_EQ(steps, 1);
        // The first case frees just the DestroyOwner frame, as no Ticker was started on the dead
        // owner. The other two also free that Ticker.
        EXPECT_EQ(destroyed, c.framesFirst == 0 && !c.atEndOfFrame ? 1 : 2);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(bystanderSteps, 2);  // a runner made later still ticks
    }
}

Routine DestroyOther(std::unique_ptr<RoutineRunner>& other) {
    co_await WaitFrames(1);
    other.reset();
}

TEST_F(RoutineLifetime, DestroyingALaterRunnerDuringATickSkipsIt) {
    RoutineRunner first;
    auto second = std::make_unique<RoutineRunner>();
    int steps = 0;
    int destroyed = 0;
    first.Start(DestroyOther(second));
    second->Start(Ticker(steps, destroyed));
    Frame();
    EXPECT_EQ(second, nullptr);
    // Both routines are due in this tick, but the first runner's routine removes the second runner
    // before its turn comes.
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(destroyed, 1);
}

Routine StartMany(RoutineRunner& runner, int count, int& steps, int& destroyed) {
    co_await WaitFrames(1);
    // Each Ticker runs up to its first wait inside Start, in the middle of the tick, and so is due
    // one frame later.
    for (int i = 0; i < count; ++i) runner.Start(Ticker(steps, destroyed));
}

TEST_F(RoutineLifetime, RoutinesStartedDuringATickWaitForTheNextFrame) {
    RoutineRunner runner;
    int steps = 0;
    int destroyed = 0;
    runner.Start(StartMany(runner, 100, steps, destroyed));  // grows the list being walked
    Frame();
    EXPECT_EQ(steps, 0);
    Frame();
    EXPECT_EQ(steps, 100);
}

Routine Throw(int framesFirst) {
    // With 0 the exception is thrown before any wait, while Start is still running the body.
    if (framesFirst > 0) co_await WaitFrames(framesFirst);
    throw std::runtime_error("hull breach");
}

Routine ThrowNested(int framesFirst) {
    // Nothing is caught here, so the exception passes through two routines and must still give a
    // single log line.
    co_await Throw(framesFirst);
}

Routine CatchNested(int& caught) {
    try {
        co_await Throw(1);
    } catch (const std::runtime_error&) {
        ++caught;
    }
    // Placed after the handler because C++ does not allow co_await inside a catch block. Reaching
    // the second increment shows that the routine lives on after catching.
    co_await WaitFrames(1);
    ++caught;
}

Routine ThrowFromCondition() {
    // Here the exception comes from the predicate that the wait calls, not from the routine's own
    // body.
    co_await WaitUntil([] {
        if (Time::FrameCount() >= 2) throw std::runtime_error("hull breach");
        return false;
    });
}

TEST_F(RoutineLifetime, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
    struct Case {
        const char* name;
        std::function<Routine()> make;
    };
    const std::vector<Case> cases = {
        {"while starting", [] { return Throw(0); }},
        {"after a wait", [] { return Throw(1); }},
        {"in a nested routine while starting", [] { return ThrowNested(0); }},
        {"in a nested routine after a wait", [] { return ThrowNested(1); }},
        {"in a wait condition", [] { return ThrowFromCondition(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoutineRunner runner;
        int steps = 0;
        int destroyed = 0;
        BeginFrame();
        RoutineHandle thrower = runner.Start(c.make());
        runner.Start(Ticker(steps, destroyed));
        RoutineScheduler::TickUpdate();
        Frame();
        Frame();
        EXPECT_FALSE(thrower.IsRunning());
        // The Ticker on the same runner steps in both later frames, undisturbed by the failed
        // routine.
        EXPECT_EQ(steps, 2);
        // Taking the errors also empties the capture, so each case sees just its own line.
        EXPECT_EQ(logCapture_.TakeErrors(),
                  (std::vector<std::string>{"Routine ended by an exception: hull breach"}));
    }

    RoutineRunner runner;
    int caught = 0;
    runner.Start(CatchNested(caught));
    Frame();
    Frame();
    EXPECT_EQ(caught, 2);
    EXPECT_TRUE(logCapture_.TakeErrors().empty());
}

}  // namespace
}  // namespace Velmora::Engine
