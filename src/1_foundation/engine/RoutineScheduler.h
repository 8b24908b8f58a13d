#pragma once

#include <cstdint>

namespace Velmora::Engine {

class RoutineRunner;

// Resumes the routines of every live RoutineRunner whose wait is over. The frame steps it twice:
// TickUpdate after the components' Update (seconds, frames and until-waits), TickEndOfFrame at the
// very end of the frame (end-of-frame waits). Runners are visited in the order they were made, and
// each runner's routines in the order they were started. A routine that begins a wait during a tick
// is not resumed again by that tick. Ticking allocates nothing.
// Process-wide; Reset() is for tests.
class RoutineScheduler {
public:
    static void TickUpdate();
    static void TickEndOfFrame();
    // Number of end-of-frame ticks so far; an end-of-frame wait remembers it to skip the tick it
    // began in.
    static std::uint64_t EndOfFrameTickCount();
    // Stops every routine of every live runner and forgets the tick count. Runners stay registered.
    static void Reset();

private:
    friend class RoutineRunner;
    static void Register(RoutineRunner* runner);
    static void Unregister(RoutineRunner* runner);

    enum class Tick { Update, EndOfFrame };
    static void Walk(Tick tick, std::int64_t frame, std::uint64_t endOfFrameTick);
};

}  // namespace Velmora::Engine
