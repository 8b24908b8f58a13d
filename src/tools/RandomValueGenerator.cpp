/*
 * Maps a uniform random number through distributionCurve onto the span from minValue to maxValue.
 */
#include "tools/RandomValueGenerator.h"

#include <random>

namespace Velmora::Tools {

float RandomValueGenerator::GetValue() const {
    // Seeded once, on the first call, and shared by all instances.
    static std::mt19937 source{std::random_device{}()};
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    return GetValueAt(uniform(source));
}

float RandomValueGenerator::GetValueAt(float _uniform) const {
    const float factor = distributionCurve.Evaluate(_uniform);
    const float range = maxValue - minValue;
    // With minValue 2 and maxValue 6, a curve result of 0.25 gives 2 + 0.25 * 4 = 3; a result
    // above 1 exceeds maxValue.
    const float scaled = factor * range;
    return minValue + scaled;
}

}  // namespace Velmora::Tools
