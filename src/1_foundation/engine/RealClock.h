#pragma once

#include <chrono>

#include "1_foundation/engine/IFrameClock.h"

namespace Velmora::Engine {

// The wall clock of the windowed game. A frame never counts more than `maxDelta` game seconds, so a
// stall (a breakpoint, a dragged window) does not make the game jump.
class RealClock final : public IFrameClock {
public:
    explicit RealClock(float maxDelta = 1.0f / 3.0f);

    float NextDelta() override;
    double LastRealDelta() const override { return lastReal_; }

private:
    using Clock = std::chrono::steady_clock;
    float maxDelta_;
    Clock::time_point last_;
    bool started_ = false;
    double lastReal_ = 0.0;
};

}  // namespace Velmora::Engine
