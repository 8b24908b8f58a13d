/*
 * Turns four weights into an average, a maximum and a random amount of fuel. RollFuel scales a
 * draw by the total weight and leaves the choice to RefuelFuelForScaledDraw, so the weights need
 * not add up to 100.
 */
#include "1_foundation/definitions/RefuelPercents.h"
#include "1_foundation/definitions/RefuelPercentsRoll.h"

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <string>

namespace Velmora::Exploration {

float RefuelTotalWeight(const RefuelPercents& _percents) {
    return _percents.zeroFuelPercent + _percents.oneFuelPercent + _percents.twoFuelPercent +
           _percents.threeFuelPercent;
}

// Weights 1, 1, 1, 1 give 6 / 4 = 1.5, or 7 / 4 = 1.75 when zero counts as one; the total must not
// be zero.
float RefuelPercents::ComputeAverageRefuel(bool _convertZeroToOne) const {
    float weighted = oneFuelPercent + 2.0f * twoFuelPercent + 3.0f * threeFuelPercent;
    if (_convertZeroToOne) weighted += zeroFuelPercent;
    return weighted / RefuelTotalWeight(*this);
}

int RefuelPercents::MaxPossible() const {
    if (threeFuelPercent > 0.0f) return 3;
    if (twoFuelPercent > 0.0f) return 2;
    if (oneFuelPercent > 0.0f) return 1;
    return 0;
}

int RefuelPercents::RollFuel(Tools::SeededRandomizer& _randomizer) const {
    return RefuelFuelForScaledDraw(*this, _randomizer.Value() * RefuelTotalWeight(*this));
}

int RefuelFuelForScaledDraw(const RefuelPercents& _percents, float _scaledValue) {
    const float sum = RefuelTotalWeight(_percents);
    const float v = _scaledValue;
    // Weights 10, 20, 30, 40 put a draw of 30 at 1 and one of 31 at 2.
    if (v <= _percents.zeroFuelPercent) return 0;
    if (v <= _percents.zeroFuelPercent + _percents.oneFuelPercent) return 1;
    if (v <= _percents.zeroFuelPercent + _percents.oneFuelPercent + _percents.twoFuelPercent) return 2;
    if (v <= sum) return 3;
    Engine::PlatformLog::Assert("RefuelPercents roll should be returned before: " + std::to_string(v) +
                                " > " + std::to_string(sum));
    return 0;
}

}  // namespace Velmora::Exploration
