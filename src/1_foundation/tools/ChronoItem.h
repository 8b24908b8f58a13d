#pragma once

#include <chrono>

namespace Velmora::Tools {

// One running stopwatch of Chrono: when it started.
struct ChronoItem {
    using Clock = std::chrono::steady_clock;
    ChronoItem() : startedAt(Clock::now()) {}
    Clock::time_point startedAt;
};

}  // namespace Velmora::Tools
