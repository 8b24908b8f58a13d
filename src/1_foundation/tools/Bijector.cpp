/*
 * Joins two power curves at x = a, where both reach mainValue with the same exponent.
 */
#include "1_foundation/tools/Bijector.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Tools {

float Bijector::DoubleOddPolynomialSeat(float x, float mainValue, float mainValueWeight, float a) {
    // Keeps seat and 1 - seat above zero, as both are divisors below.
    const float seat = std::min(0.99999f, std::max(0.00001f, a));
    const float m = std::clamp(mainValue, 0.0f, 1.0f);
    const float power = 2.0f * mainValueWeight + 1.0f;
    if (x <= seat) return m - m * std::pow(1.0f - x / seat, power);
    return m + (1.0f - m) * std::pow((x - seat) / (1.0f - seat), power);
}

}  // namespace Velmora::Tools
