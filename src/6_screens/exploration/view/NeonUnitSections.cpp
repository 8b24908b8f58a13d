/*
 * Turns four refuel weights into shares of the bar, and converts between an amount and a fill.
 * Init must precede SetSizeFromPercent, which reads the stored range.
 */
#include "6_screens/exploration/view/NeonUnitSections.h"

#include <algorithm>

namespace Velmora::Exploration {

namespace {

void NormalizeSections(std::array<float, NeonUnitSections::MAX_FUEL>& _values) {
    float sum = 0.0f;
    for (const float v : _values) sum += v;
    // All-zero weights stay zero instead of being divided by zero.
    if (sum == 0.0f) return;
    for (float& v : _values) v /= sum;
}

}  // namespace

void NeonUnitSections::Init(int _minFuel, int _maxFuel) {
    spacing = 2;
    for (int i = 0; i < MAX_FUEL; ++i) {
        const bool visible = _minFuel <= i && i <= _maxFuel;
        shown[static_cast<std::size_t>(i)] = visible;
        if (visible) ++spacing;
    }
    --spacing;
    // Stores how many amounts the range has, not the highest: 0..3 gives 4, 1..3 gives 3.
    maxFuel = _maxFuel - _minFuel + 1;
    minFuel = _minFuel;
}

void NeonUnitSections::SetSizeFromPercent(const RefuelPercents& _basePercent) {
    std::array<float, MAX_FUEL> p{_basePercent.zeroFuelPercent, _basePercent.oneFuelPercent,
                                  _basePercent.twoFuelPercent, _basePercent.threeFuelPercent};
    NormalizeSections(p);
    // An integer divisor, as the stored range is: 4 for 0..3, 2 for 1..3 and for 0..1.
    const int divisor = maxFuel - minFuel;
    const float floor = divisor != 0 ? MIN_PERCENT / static_cast<float>(divisor) : MIN_PERCENT;
    // When zero fuel is impossible, its weight joins that of one fuel and its section shrinks to
    // nothing.
    if (minFuel == 1) {
        p[1] += p[0];
        p[0] = 0.0f;
    } else {
        p[0] = floor + 0.8f * p[0];
    }
    p[1] = floor + 0.8f * p[1];
    // Two and three fuel get the floor only if they have a weight. For 0..3, weights 0.7, 0.2,
    // 0.1, 0 become 0.61, 0.21, 0.13, 0, then about 0.64, 0.22, 0.14, 0.
    if (p[2] != 0.0f) p[2] = floor + 0.8f * p[2];
    if (p[3] != 0.0f) p[3] = floor + 0.8f * p[3];
    NormalizeSections(p);
    baseStepPercent = p;
}

float NeonUnitSections::FillTarget(int _fuelGenerated, float _r) const {
    const int g = std::clamp(_fuelGenerated, 0, MAX_FUEL - 1);
    float target = 0.0f;
    for (int i = 0; i < g; ++i) target += baseStepPercent[static_cast<std::size_t>(i)];
    const float section = baseStepPercent[static_cast<std::size_t>(g)];
    // With equal shares, two fuel and _r = 0.5 this is 0.5 + 0.05 + 0.0875 = 0.6375, which
    // CounterFor reads as 2.
    return target + section * 0.2f + section * 0.7f * _r;
}

int NeonUnitSections::CounterFor(float _fill) const {
    const float p0 = baseStepPercent[0];
    const float p1 = baseStepPercent[1];
    const float p2 = baseStepPercent[2];
    // A fill exactly on a border counts for the upper section.
    if (_fill < p0) return minFuel;
    if (_fill < p0 + p1) return 1;
    return std::min(maxFuel, _fill < p0 + p1 + p2 ? 2 : 3);
}

}  // namespace Velmora::Exploration
