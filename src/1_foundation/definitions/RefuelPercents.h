#pragma once

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Exploration {

// Weights of a refuel giving 0, 1, 2 or 3 fuel.
struct RefuelPercents {
    float zeroFuelPercent = 0.0f;
    float oneFuelPercent = 0.0f;
    float twoFuelPercent = 0.0f;
    float threeFuelPercent = 0.0f;

    // (w1 + 2·w2 + 3·w3, plus w0 when `convertZeroToOne`) / (w0 + w1 + w2 + w3).
    float ComputeAverageRefuel(bool _convertZeroToOne) const;
    // The largest amount with a positive weight, 0 when none has one.
    int MaxPossible() const;
    // One draw: the amount whose share of the total weight the drawn value falls in.
    int RollFuel(Tools::SeededRandomizer& _randomizer) const;

    template <class V>
    void Visit(V& _v) {
        _v("zeroFuelPercent", zeroFuelPercent);
        _v("oneFuelPercent", oneFuelPercent);
        _v("twoFuelPercent", twoFuelPercent);
        _v("threeFuelPercent", threeFuelPercent);
    }
};

}  // namespace Velmora::Exploration
