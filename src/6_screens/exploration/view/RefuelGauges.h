#pragma once

namespace Velmora::Exploration {

// How the refuel panel sets one of its two gauges up for a level of the battleship's refuel
// upgrade: the gauge's fuel range, whether it is the upgrade's gauge, and whether it is in use.
struct GaugeSetup {
    bool active = true;
    int minFuel = 0;
    int maxFuel = 3;
    bool isFromUpgrade = false;
};

struct RefuelGaugeSetups {
    GaugeSetup normal;
    GaugeSetup upgrade;
};

// Level 0: the base gauge from 0 to 3, no upgrade gauge; level 1: from 1 (a roll of 0 becomes 1),
// still no upgrade gauge; level 2: an upgrade gauge of 0 to 1; level 3: an upgrade gauge of 0 to 3.
RefuelGaugeSetups GaugeSetupsForRefuelLevel(int _refuelLevel);

// What each gauge shows of the fuel a sun gave (G in all, U of it from the upgrade's roll).
struct VisualFuel {
    int normal = 0;
    int upgrade = 0;
};

// normal = G - U and upgrade = U; an amount forced above the base range (normal 4 or more with
// no upgrade share) shows 3 on the base gauge and the rest on the upgrade one; a base share of 0
// with an upgrade share takes one unit over from the upgrade gauge.
VisualFuel ComputeVisualFuel(int _generatedFuel, int _fuelFromUpgrade);

}  // namespace Velmora::Exploration
