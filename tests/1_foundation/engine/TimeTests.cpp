/*
 * Drives the global Time state through three half-second frames at scales 1, 0 and 3, resetting it
 * before and after so the scale does not leak into other tests.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/Time.h"

namespace Velmora::Engine {
namespace {

TEST(Time, ScaledTimeFollowsTheScaleAndStandsStillAtZero) {
    Time::Reset();
    ManualClock clock(0.5f);
    Time::BeginFrame(clock.NextDelta(), clock.LastRealDelta());
    Time::SetTimeScale(0.0f);
    Time::BeginFrame(clock.NextDelta(), clock.LastRealDelta());
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    Time::SetTimeScale(3.0f);
    Time::BeginFrame(clock.NextDelta(), clock.LastRealDelta());
    // Scaled time adds 0.5 * 1, 0.5 * 0 and 0.5 * 3; the unscaled clocks add 0.5 per frame.
    EXPECT_DOUBLE_EQ(Time::TimeSinceStart(), 0.5 + 0.0 + 1.5);
    EXPECT_DOUBLE_EQ(Time::UnscaledTime(), 1.5);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 1.5);
    EXPECT_EQ(Time::FrameCount(), 3);
    Time::SetTimeScale(-1.0f);  // refused
    EXPECT_FLOAT_EQ(Time::TimeScale(), 3.0f);
    Time::Reset();
}

}  // namespace
}  // namespace Velmora::Engine
