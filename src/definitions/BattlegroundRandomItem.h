#pragma once

#include "definitions/BattlegroundItemType.h"
#include "definitions/DistributionCurve.h"

#include <string>

namespace Velmora {

// A randomly counted item of a battleground: between min and max copies, shaped by a curve.
struct BattlegroundRandomItem {
    std::string name;
    int min = 0;
    int max = 0;
    DistributionCurve distributionCurve;
    Fight::BattlegroundItemType itemType = Fight::BattlegroundItemType::Nothing;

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
