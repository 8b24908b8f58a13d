#pragma once

#include "1_foundation/engine/UnseededRandom.h"

#include <climits>

namespace Velmora::Fight {

// The engine's shared cosmetic random source as a standard uniform random bit generator, so
// cosmetic shuffles (which module breaks first) can use the standard algorithms. Never seeded
// from the run: views never draw from the model's randomizers.
class CosmeticGenerator {
public:
    using result_type = unsigned int;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return static_cast<result_type>(INT_MAX - 1); }
    result_type operator()() const {
        return static_cast<result_type>(Engine::UnseededRandom::Range(0, INT_MAX));
    }
};

}  // namespace Velmora::Fight
