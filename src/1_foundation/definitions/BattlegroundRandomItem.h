#pragma once

#include "1_foundation/definitions/BattlegroundItemType.h"
#include "1_foundation/definitions/DistributionCurve.h"

#include <string>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora {

// A randomly counted item of a battleground: between min and max copies, shaped by a curve.
struct BattlegroundRandomItem {
    std::string name;
    int min = 0;
    int max = 0;
    DistributionCurve distributionCurve;
    Fight::BattlegroundItemType itemType = Fight::BattlegroundItemType::Nothing;

    // How many copies to place: one draw through the curve, min + floor(curve(v) * (max - min + 1)).
    // A curve reaching exactly 1 gives max + 1.
    int Roll(Tools::SeededRandomizer& _randomizer) const;
    // Rebuilds the label "<type> [min-max]"; true when it changed.
    bool UpdateEditorName();
    // The label, refreshed first.
    const std::string& Name();

    template <class V>
    void Visit(V& _v) {
        _v("name", name);
        _v("min", min);
        _v("max", max);
        _v("distributionCurve", distributionCurve);
        _v("itemType", itemType);
    }
};

}  // namespace Velmora
