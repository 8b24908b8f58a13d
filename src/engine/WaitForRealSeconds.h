#pragma once

#include "engine/Routine.h"
#include "engine/RoutineWait.h"

#include <coroutine>

namespace Velmora::Engine {

// Waits the given seconds of wall time, whatever the time scale or a frame's clamped game delta.
// Counted from the frame after the one the wait begins in, so 0 seconds resumes on the next frame.
// Negative or NaN seconds count as 0.
class WaitForRealSeconds {
public:
    explicit WaitForRealSeconds(float seconds) noexcept : seconds_(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineWait wait;
        wait.kind = RoutineWaitKind::RealSeconds;
        wait.seconds = seconds_;
        routine.promise().BeginWait(wait);
    }
    void await_resume() const noexcept {}

private:
    float seconds_;
};

}  // namespace Velmora::Engine
