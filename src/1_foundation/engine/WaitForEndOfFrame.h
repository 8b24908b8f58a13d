#pragma once

#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineWait.h"

#include <coroutine>

namespace Velmora::Engine {

// Waits for the end of the frame (RoutineScheduler::TickEndOfFrame, after LateUpdate): the current
// frame's when awaited during the frame, the next frame's when awaited at the end of a frame, so
// awaiting it ten times in a row takes ten frames.
class WaitForEndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const {
        RoutineWait wait;
        wait.kind = RoutineWaitKind::EndOfFrame;
        routine.promise().BeginWait(wait);
    }
    void await_resume() const noexcept {}
};

}  // namespace Velmora::Engine
