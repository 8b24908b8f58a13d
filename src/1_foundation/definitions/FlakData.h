#pragma once

namespace Velmora::Fight {

// A projectile's flak behaviour: whether its impact spreads over several cells, and over how many.
struct FlakData {
    bool hasFlakImpact = false;
    int numberOfImpactedCells = 0;

    bool HasFlakImpact() const { return hasFlakImpact; }
    int NumberOfImpactedCells() const { return numberOfImpactedCells; }

    template <class V>
    void Visit(V& _v) {
        _v("hasFlakImpact", hasFlakImpact);
        _v("numberOfImpactedCells", numberOfImpactedCells);
    }
};

}  // namespace Velmora::Fight
