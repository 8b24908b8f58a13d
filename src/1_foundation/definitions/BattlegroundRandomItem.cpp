/*
 * Turns one seeded draw into a copy count and keeps the item's label in step with its type and
 * range.
 */
#include "1_foundation/definitions/BattlegroundRandomItem.h"

#include "1_foundation/definitions/BattlegroundItemTypeExtension.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <cmath>

namespace Velmora {

int BattlegroundRandomItem::Roll(Tools::SeededRandomizer& _randomizer) const {
    const float value = _randomizer.Value();
    // The + 1 lets max come up while the curve stays below 1: with min 2 and max 5 the spread is
    // 4, so a curve value of 0.6 gives 2.4, floored to 2, and the count is 4.
    const float spread = static_cast<float>(max - min + 1);
    const float shaped = distributionCurve.Evaluate(value) * spread;
    return min + static_cast<int>(std::floor(shaped));
}

bool BattlegroundRandomItem::UpdateEditorName() {
    const std::string label = std::string(Fight::BattlegroundItemTypeExtension::TypeName(itemType)) + " [" +
                              std::to_string(min) + "-" + std::to_string(max) + "]";
    if (label == name) return false;
    name = label;
    return true;
}

const std::string& BattlegroundRandomItem::Name() {
    UpdateEditorName();
    return name;
}

}  // namespace Velmora
