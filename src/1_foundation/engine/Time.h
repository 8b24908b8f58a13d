#pragma once

#include <cstdint>

namespace Velmora::Engine {

// The game's frame time. A clock advances it once per frame (BeginFrame); everything else reads it.
// Scaled time follows the global time scale (0 pauses a fight, 3 fast-forwards it); unscaled and
// real time do not. Process-wide, like the engine clock it stands for; Reset() is for tests.
class Time {
public:
    // Scaled delta of the current frame, in seconds.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Real seconds elapsed during the current frame (equal to the unscaled delta on a manual clock).
    static double RealDeltaTime();
    // Scaled seconds since start; stands still while the time scale is 0.
    static double TimeSinceStart();
    static double UnscaledTime();
    static double RealtimeSinceStartup();
    // Number of frames begun so far; the first frame is frame 1.
    static std::int64_t FrameCount();

    static float TimeScale();
    // Negative or non-finite scales are refused and leave the scale unchanged.
    static void SetTimeScale(float scale);

    // Starts a new frame that lasted `unscaledDelta` game seconds and `realDelta` wall seconds.
    static void BeginFrame(float unscaledDelta, double realDelta);
    static void Reset();
};

}  // namespace Velmora::Engine
