#pragma once

#include <cstdint>

namespace Velmora::Engine {

// Where Guid::NewGuid draws from: the system's entropy by default. A replayed session seeds it, so
// the identifiers units keep in the saves come out the same every time the script is played (still
// distinct within the process); Reset goes back to the entropy source.
class GuidSource {
public:
    static void Seed(std::uint64_t _seed);
    static void Reset();
};

}  // namespace Velmora::Engine
