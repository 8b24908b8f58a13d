#pragma once

#include "1_foundation/definitions/RefuelPercents.h"

#include <array>

namespace Velmora::Exploration {

// The layout of a fuel gauge: up to four stacked sections, one per amount of 0 to 3 fuel, sized
// by the chances of finding that amount, with a floor so that a possible amount stays readable.
class NeonUnitSections {
public:
    static constexpr int MAX_FUEL = 4;
    static constexpr float MIN_PERCENT = 0.2f;

    // Shows the sections from `_minFuel` to `_maxFuel`; spacing ends at the shown count plus one.
    void Init(int _minFuel = 0, int _maxFuel = 3);
    // Each section's share of the bar from the four weights (normalised, floored, normalised again).
    void SetSizeFromPercent(const RefuelPercents& _basePercent);
    // The fill at which the bar stops for `_fuelGenerated`: 20 % to 90 % into its section, by `_r`
    // in [0, 1].
    float FillTarget(int _fuelGenerated, float _r) const;
    // The amount the counter shows for a fill of the bar.
    int CounterFor(float _fill) const;

    bool SectionShown(int _index) const { return shown[static_cast<std::size_t>(_index)]; }
    float StepPercent(int _index) const { return baseStepPercent[static_cast<std::size_t>(_index)]; }
    int Spacing() const { return spacing; }
    int StoredMaxFuel() const { return maxFuel; }
    int StoredMinFuel() const { return minFuel; }

private:
    std::array<bool, MAX_FUEL> shown{true, true, true, true};
    std::array<float, MAX_FUEL> baseStepPercent{0.25f, 0.25f, 0.25f, 0.25f};
    int spacing = 0;
    int maxFuel = MAX_FUEL;
    int minFuel = 0;
};

}  // namespace Velmora::Exploration
