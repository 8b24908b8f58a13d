#pragma once

#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/RoutineWait.h"

#include <coroutine>

namespace Velmora::Engine {

// Waits `frames` frames: resumes at the update tick of the frame `frames` after the one it begins
// in, so WaitFrames(1) resumes on the next frame. 0 or fewer frames does not wait at all.
class WaitFrames {
public:
    explicit WaitFrames(int frames) noexcept : frames_(frames) {}

    bool await_ready() const noexcept { return frames_ <= 0; }
    void await_suspend(Routine::Handle routine) const {
        RoutineWait wait;
        wait.kind = RoutineWaitKind::Frames;
        wait.frames = frames_;
        routine.promise().BeginWait(wait);
    }
    void await_resume() const noexcept {}

private:
    int frames_;
};

}  // namespace Velmora::Engine
