#pragma once

#include "1_foundation/definitions/BattlegroundPatternItem.h"
#include "1_foundation/definitions/BattlegroundRandomItem.h"
#include "1_foundation/definitions/GenericDefinition.h"

#include <span>
#include <vector>

namespace Velmora {

// The obstacles and neutral structures that stand on the battlefield when a fight starts: a fixed
// pattern, then randomly counted items. Laying them out comes with the fight set-up.
class BattlegroundDefinition : public GenericDefinition {
public:
    static constexpr int MINIMAL_DISTANCE_TO_BATTLESHIP_CELL = 2;
    static constexpr float MAX_FULL_SAFEST_PATH_RISK_FACTOR = 2.0f;
    static constexpr float MAX_ONE_CELL_SAFEST_PATH_RISK_FACTOR = 10.0f;

    std::string_view ClassName() const override { return "BattlegroundDefinition"; }

    std::span<const BattlegroundPatternItem> Pattern() const { return pattern; }
    std::span<const BattlegroundRandomItem> AdditionalRandomItems() const { return additionalRandomItems; }

    template <class V>
    void Visit(V& _v) {
        VisitDefinition(_v);
        _v("pattern", pattern);
        _v("additionalRandomItems", additionalRandomItems);
    }

private:
    std::vector<BattlegroundPatternItem> pattern;
    std::vector<BattlegroundRandomItem> additionalRandomItems;
};

}  // namespace Velmora
