#pragma once

#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineWait.h"

#include <coroutine>

namespace Velmora::Engine {

// Waits a number of seconds on one of the game's clocks (see the aliases below). Counted from the
// frame after the one the wait begins in, so 0 seconds resumes on the next frame. Negative or NaN
// seconds count as 0.
template <RoutineWaitKind Clock>
class SecondsWait {
public:
    explicit SecondsWait(float seconds) noexcept : seconds_(seconds) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineWait wait;
        wait.kind = Clock;
        wait.seconds = seconds_;
        routine.promise().BeginWait(wait);
    }
    void await_resume() const noexcept {}

private:
    float seconds_;
};

// Scaled game time: stands still while the time scale is 0 and runs three times as fast at scale 3.
using WaitForSeconds = SecondsWait<RoutineWaitKind::ScaledSeconds>;
// Game time whatever the time scale (menus, popups over a paused fight).
using WaitForUnscaledSeconds = SecondsWait<RoutineWaitKind::UnscaledSeconds>;
// Wall time, whatever the time scale or a frame's clamped game delta.
using WaitForRealSeconds = SecondsWait<RoutineWaitKind::RealSeconds>;

}  // namespace Velmora::Engine
