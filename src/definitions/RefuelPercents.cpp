/*
 * Treats four percentages as relative weights for gaining 0 to 3 fuel, and derives the average,
 * the maximum and a random roll from them. They need not add up to 100, because the roll is scaled
 * by their total and the average is divided by it.
 */
#include "definitions/RefuelPercents.h"

#include "engine/PlatformLog.h"
#include "tools/SeededRandomizer.h"

#include <string>

namespace Velmora::Exploration {

float RefuelPercents::TotalWeight() const {
    return zeroFuelPercent + oneFuelPercent + twoFuelPercent + threeFuelPercent;
}

float RefuelPercents::ComputeAverageRefuel(bool _convertZeroToOne) const {
    float weighted = oneFuelPercent + 2.0f * twoFuelPercent + 3.0f * threeFuelPercent;
    // Weights of 10, 20, 30 and 40 average 200 / 100 = 2.0, or 210 / 100 = 2.1 when a zero counts
    // as one.
    if (_convertZeroToOne) weighted += zeroFuelPercent;
    return weighted / TotalWeight();
}

int RefuelPercents::MaxPossible() const {
    if (threeFuelPercent > 0.0f) return 3;
    if (twoFuelPercent > 0.0f) return 2;
    if (oneFuelPercent > 0.0f) return 1;
    return 0;
}

int RefuelPercents::RollFuel(Tools::SeededRandomizer& _randomizer) const {
    return FuelForScaledDraw(_randomizer.Value() * TotalWeight());
}

// Compares the draw with running sums whose upper ends are inclusive: with weights 10, 20, 30 and
// 40, a draw of 30 gives 1 and 30.5 gives 2.
int RefuelPercents::FuelForScaledDraw(float _scaledValue) const {
    const float sum = TotalWeight();
    const float v = _scaledValue;
    if (v <= zeroFuelPercent) return 0;
    if (v <= zeroFuelPercent + oneFuelPercent) return 1;
    if (v <= zeroFuelPercent + oneFuelPercent + twoFuelPercent) return 2;
    if (v <= sum) return 3;
    // A draw above the total fits no band; it is reported and yields no fuel.
    Engine::PlatformLog::Assert("RefuelPercents roll should be returned before: " + std::to_string(v) + " > " +
                                std::to_string(sum));
    return 0;
}

}  // namespace Velmora::Exploration
