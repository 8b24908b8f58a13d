/*
 * Holds the arithmetic behind the refuel panel: one function turns an upgrade level into two gauge
 * ranges, the other splits an amount of fuel between them.
 */
#include "6_screens/exploration/view/RefuelGauges.h"

namespace Velmora::Exploration {

RefuelGaugeSetups GaugeSetupsForRefuelLevel(int _refuelLevel) {
    RefuelGaugeSetups setups;
    setups.normal = {true, _refuelLevel >= 1 ? 1 : 0, 3, false};
    if (_refuelLevel >= 3) {
        setups.upgrade = {true, 0, 3, true};
    } else if (_refuelLevel == 2) {
        setups.upgrade = {true, 0, 1, true};
    } else {
        setups.upgrade = {false, 0, 3, true};
    }
    return setups;
}

VisualFuel ComputeVisualFuel(int _generatedFuel, int _fuelFromUpgrade) {
    VisualFuel visual{_generatedFuel - _fuelFromUpgrade, _fuelFromUpgrade};
    // Five units with no upgrade share show as 3 and 2; two units, both from the upgrade, show as
    // 1 and 1.
    if (visual.normal >= 4 && _fuelFromUpgrade == 0) {
        visual.normal = 3;
        visual.upgrade = _generatedFuel - 3;
    } else if (visual.normal == 0 && _fuelFromUpgrade > 0) {
        visual.normal = 1;
        visual.upgrade = _fuelFromUpgrade - 1;
    }
    return visual;
}

}  // namespace Velmora::Exploration
