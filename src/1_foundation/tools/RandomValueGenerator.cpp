/*
 * Bends one uniform draw through a curve and stretches the result linearly between two bounds.
 */
#include "1_foundation/tools/RandomValueGenerator.h"

#include "1_foundation/engine/UnseededRandom.h"

namespace Velmora::Tools {

float RandomValueGenerator::GetValue() const {
    return GetValueAt(Engine::UnseededRandom::Value());
}

float RandomValueGenerator::GetValueAt(float _uniform) const {
    const float factor = distributionCurve.Evaluate(_uniform);
    const float range = maxValue - minValue;
    const float scaled = factor * range;
    // With bounds 10 and 30, a factor of 0.25 gives 15; nothing clamps a factor outside 0..1.
    return minValue + scaled;
}

}  // namespace Velmora::Tools
