#pragma once

#include <chrono>

namespace Velmora::Engine {

// Holds a loop to a frame rate by sleeping out what is left of each frame, so a game that runs
// until it quits (headless, or a window with nothing to wait on) leaves the processor idle
// between frames. After a stall (a frame that took longer than two frames) it starts afresh
// rather than rushing frames to catch up.
class FramePacer {
public:
    explicit FramePacer(int framesPerSecond = 60) { SetFrameRate(framesPerSecond); }

    // Frames a second (values below 1 become 1).
    void SetFrameRate(int framesPerSecond);
    int FrameRate() const { return rate_; }
    // Sleeps until the next frame may start.
    void Wait();
    // Forgets the last frame, so the next Wait returns at once.
    void Restart() { started_ = false; }

private:
    using Clock = std::chrono::steady_clock;
    int rate_ = 60;
    Clock::duration frame_{};
    Clock::time_point next_{};
    bool started_ = false;
};

}  // namespace Velmora::Engine
