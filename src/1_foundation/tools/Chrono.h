#pragma once

#include <string_view>

namespace Velmora::Tools {

// Debugging stopwatches by name: Start records the moment, Stop logs the milliseconds since then.
// Wall-clock time, for measuring code while developing; game logic never reads it.
class Chrono {
public:
    // Starts (or starts again) the stopwatch of that name.
    static void Start(std::string_view name = {});
    // Logs "<label> <milliseconds>ms" and forgets the name; the label defaults to name + " took: ".
    static void Stop(std::string_view name = {}, std::string_view optionalLabel = {});
    // Kept for callers that used it; does nothing.
    static void StopAndStart(std::string_view name, std::string_view optionalLabel = {});
    // Forgets every stopwatch.
    static void Clear();
    static void Reset() { Clear(); }
};

}  // namespace Velmora::Tools
