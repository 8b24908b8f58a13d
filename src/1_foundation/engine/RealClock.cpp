/*
 * Measures the steady-clock time between calls, returning it capped while lastReal_ keeps the full
 * length.
 */
#include "1_foundation/engine/RealClock.h"

#include <algorithm>

namespace Velmora::Engine {

RealClock::RealClock(float maxDelta) : maxDelta_(maxDelta) {}

float RealClock::NextDelta() {
    const Clock::time_point now = Clock::now();
    // The first call has no earlier time to measure from, so it returns 0.
    if (!started_) {
        started_ = true;
        last_ = now;
        lastReal_ = 0.0;
        return 0.0f;
    }
    lastReal_ = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::min(static_cast<float>(lastReal_), maxDelta_);
}

}  // namespace Velmora::Engine
