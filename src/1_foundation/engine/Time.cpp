/*
 * Keeps one process-wide set of clocks that BeginFrame moves forward and the getters read. Values
 * stay fixed between two BeginFrame calls, so all readers within a frame see the same time.
 */
#include "1_foundation/engine/Time.h"

#include <cmath>

namespace Velmora::Engine {

namespace {

struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double realDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() {
    return State().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
double Time::RealDeltaTime() {
    return State().realDeltaTime;
}
double Time::TimeSinceStart() {
    return State().time;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return State().realtime;
}
std::int64_t Time::FrameCount() {
    return State().frameCount;
}
float Time::TimeScale() {
    return State().timeScale;
}

// Takes effect at the next BeginFrame; the current frame's scaled delta is already worked out.
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) return;
    State().timeScale = scale;
}

void Time::BeginFrame(float unscaledDelta, double realDelta) {
    TimeState& s = State();
    // A negative or non-finite delta counts as 0, so the clocks never run backwards, yet the frame
    // is still counted.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) unscaledDelta = 0.0f;
    if (!std::isfinite(realDelta) || realDelta < 0.0) realDelta = 0.0;
    s.unscaledDeltaTime = unscaledDelta;
    // At scale 3, a delta of 0.02 gives 0.06 scaled seconds.
    s.deltaTime = unscaledDelta * s.timeScale;
    s.realDeltaTime = realDelta;
    s.time += s.deltaTime;
    s.unscaledTime += unscaledDelta;
    s.realtime += realDelta;
    ++s.frameCount;
}

void Time::Reset() {
    State() = TimeState{};
}

}  // namespace Velmora::Engine
