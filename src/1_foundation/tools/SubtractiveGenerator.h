#pragma once

#include <array>
#include <cstdint>

namespace Velmora::Tools {

// The game's seeded number generator: a subtractive generator whose exact sequence is part of the
// save format (a saved randomizer is its seed and a count of draws, replayed on load), so every
// step below is fixed bit for bit. All integer arithmetic wraps as 32-bit two's complement.
class SubtractiveGenerator {
public:
    static constexpr std::int32_t kModulus = 2147483647;
    static constexpr std::int32_t kSeedConstant = 161803398;

    explicit SubtractiveGenerator(std::int32_t _seed);

    // One raw sample in 0 .. 2147483646.
    std::int32_t Sample();
    // A real in [0, 1): one sample times the double nearest to 1/2147483647.
    double NextDouble();
    // An integer in [_min, _max); the caller guarantees _min <= _max. One sample, or two when the
    // span does not fit in 31 bits.
    std::int32_t Next(std::int32_t _min, std::int32_t _max);
    // Whether Next(_min, _max) takes the two-sample path.
    static bool IsWideRange(std::int32_t _min, std::int32_t _max);

private:
    std::array<std::int32_t, 56> table{};
    int first = 0;
    int second = 21;
};

}  // namespace Velmora::Tools
