#pragma once

#include <cstdint>

namespace Velmora::Engine {

// What a suspended routine waits for.
enum class RoutineWaitKind : std::uint8_t {
    None,             // not waiting (running, finished, or never started)
    ScaledSeconds,    // game time, follows the time scale
    UnscaledSeconds,  // game time, ignores the time scale
    RealSeconds,      // wall time
    Frames,           // a number of later frames
    EndOfFrame,       // the next end-of-frame tick
    Until,            // a condition checked once per frame
};

// One wait of a routine, as the awaitables describe it. The routine fills in the start stamps when
// the wait begins; the scheduler reads them to decide when the wait is over.
struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::None;
    double seconds = 0.0;
    std::int64_t frames = 0;
    bool (*until)(void* context) = nullptr;
    void* untilContext = nullptr;

    // Stamped when the wait begins.
    std::int64_t startFrame = 0;
    double startClock = 0.0;
    std::uint64_t endOfFrameTick = 0;
};

}  // namespace Velmora::Engine
