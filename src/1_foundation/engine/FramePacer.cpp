/*
 * Paces a loop against a moving deadline on a steady clock, which changes to the system time do
 * not disturb.
 */
#include "1_foundation/engine/FramePacer.h"

#include <algorithm>
#include <thread>

namespace Velmora::Engine {

void FramePacer::SetFrameRate(int framesPerSecond) {
    rate_ = std::max(framesPerSecond, 1);
    frame_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_));
    started_ = false;
}

void FramePacer::Wait() {
    const Clock::time_point now = Clock::now();
    if (!started_ || now > next_ + frame_) {
        started_ = true;
        next_ = now + frame_;
        return;
    }
    if (now < next_) std::this_thread::sleep_until(next_);
    // Advances from the deadline, not from the wake-up time, so a late wake-up shortens the next
    // frame instead of adding up as drift.
    next_ += frame_;
}

}  // namespace Velmora::Engine
