/*
 * Produces a repeatable number sequence from a table of 55 entries and two indices that move round
 * it. The constructor fills and mixes the table from the seed; after that each Sample rewrites one
 * entry and advances both indices, and NextDouble and Next draw through it. The number and order
 * of draws are therefore part of the state.
 */
#include "1_foundation/tools/SubtractiveGenerator.h"

#include <cstdint>
#include <limits>

namespace Velmora::Tools {

namespace {

constexpr double kInverseModulus = 4.656612875245797e-10;

// Subtracts as unsigned because signed overflow is undefined in C++.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t _seed) {
    // The minimum has no positive counterpart in 32 bits, so kModulus stands in. Seeds 5 and -5
    // give the same sequence.
    const std::int32_t d =
        _seed == std::numeric_limits<std::int32_t>::min() ? kModulus : (_seed < 0 ? -_seed : _seed);
    std::int32_t x = WrapSub(kSeedConstant, d);
    table[55] = x;
    std::int32_t y = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 reaches each slot 1 to 54 once: 21, 42, 8
        // and so on. Slot 0 stays unused.
        const int j = (21 * i) % 55;
        table[j] = y;
        y = WrapSub(x, y);
        if (y < 0) y = WrapAdd(y, kModulus);
        x = table[j];
    }
    for (int k = 0; k < 4; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Works in place, so order matters: from i = 25 on, the entry read, starting with slot
            // 1, was already changed in this pass.
            table[i] = WrapSub(table[i], table[1 + (i + 30) % 55]);
            if (table[i] < 0) table[i] = WrapAdd(table[i], kModulus);
        }
    }
    first = 0;
    second = 21;
}

std::int32_t SubtractiveGenerator::Sample() {
    if (++first >= 56) first = 1;
    if (++second >= 56) second = 1;
    std::int32_t v = WrapSub(table[first], table[second]);
    // Lowers the top value by one so that NextDouble stays below 1.
    if (v == kModulus) --v;
    if (v < 0) v = WrapAdd(v, kModulus);
    table[first] = v;
    return v;
}

double SubtractiveGenerator::NextDouble() {
    return Sample() * kInverseModulus;
}

bool SubtractiveGenerator::IsWideRange(std::int32_t _min, std::int32_t _max) {
    return static_cast<std::int64_t>(_max) - _min > kModulus;
}

std::int32_t SubtractiveGenerator::Next(std::int32_t _min, std::int32_t _max) {
    const std::int64_t span = static_cast<std::int64_t>(_max) - _min;
    if (span <= kModulus) {
        return static_cast<std::int32_t>(static_cast<std::int64_t>(NextDouble() * static_cast<double>(span)) +
                                         _min);
    }
    // Two samples in a fixed order: the first gives the size, the second's parity the sign. The
    // sum below then runs from 0 to 4294967292 over a divisor of 4294967293, so d stays below 1.
    std::int32_t a = Sample();
    const std::int32_t b = Sample();
    if (b % 2 == 0) a = -a;
    const double d = (static_cast<double>(a) + 2147483646.0) / (2.0 * 2147483647.0 - 1.0);
    const std::int64_t wide = static_cast<std::int64_t>(d * static_cast<double>(span)) + _min;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}

}  // namespace Velmora::Tools
