#pragma once

#include "1_foundation/engine/IFrameClock.h"

namespace Velmora::Engine {

// A clock that gives every frame the same step: headless runs and tests. Real time moves with it.
class ManualClock final : public IFrameClock {
public:
    explicit ManualClock(float step = 1.0f / 60.0f) : step_(step) {}

    void SetStep(float step) { step_ = step; }
    float Step() const { return step_; }

    float NextDelta() override { return step_; }
    double LastRealDelta() const override { return step_; }

private:
    float step_;
};

}  // namespace Velmora::Engine
