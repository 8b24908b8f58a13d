#pragma once

#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineWait.h"

#include <cstdint>

namespace Velmora::Engine {

// One started routine: owns the outermost coroutine frame (nested routines are owned by the frames
// that await them), knows the innermost frame to resume and what it waits for. Runners own tasks,
// handles observe them, the scheduler steps them.
// A frame is never destroyed while it runs: stopping a task from inside its own code (or from code
// it calls) marks it, and the frame is destroyed as soon as control comes back to whoever resumed it.
//
// When a wait is over, checked at the scheduler's update tick of frame F (Time::FrameCount()):
// - seconds: F is later than the frame the wait began in, and the matching clock (scaled, unscaled
//   or real time since start) has moved on by at least the wait's seconds since the wait began.
//   The frame the wait began in therefore adds nothing, and 0 seconds resumes on the next frame.
//   Negative or NaN seconds count as 0.
// - frames(n): F is at least n frames after the frame the wait began in.
// - until: F is later than the frame the wait began in and the condition holds.
// An end-of-frame wait is over at the first end-of-frame tick that begins after the wait began: the
// same frame's when it began during the frame, the next frame's when it began in an end-of-frame tick.
class RoutineTask {
public:
    explicit RoutineTask(Routine::Handle root) noexcept : root_(root), current_(root) {}
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;
    ~RoutineTask();

    // Runs the routine up to its next wait. Ends the task when the routine returns, throws (the
    // exception is logged), or was stopped while it ran.
    void Resume();

    // Ends the routine: its frames are destroyed now, or right after it stops running if it is running.
    void Stop();

    // Started, not ended and not stopped.
    bool IsRunning() const noexcept { return root_ && !stopped_; }
    // The frames are gone; a runner may drop the task.
    bool IsFinished() const noexcept { return !root_; }

    // Whether the update tick of `frame` should step this task (an until-wait still has to test
    // its condition: StepUpdate does that).
    bool IsDueOnUpdate(std::int64_t frame) const noexcept;
    // Steps a task that IsDueOnUpdate: tests an until-condition, then resumes if the wait is over.
    void StepUpdate();
    bool IsDueAtEndOfFrame(std::uint64_t endOfFrameTick) const noexcept;

    // Called from inside the routine.
    void BeginWait(const RoutineWait& wait) noexcept;
    void SetCurrent(Routine::Handle current) noexcept { current_ = current; }

private:
    void DestroyFrames() noexcept;
    void EndAfterRun();

    Routine::Handle root_;
    Routine::Handle current_;
    RoutineWait wait_;
    bool stopped_ = false;
    bool running_ = false;
};

}  // namespace Velmora::Engine
