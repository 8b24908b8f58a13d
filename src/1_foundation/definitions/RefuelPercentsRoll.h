#pragma once

#include "1_foundation/definitions/RefuelPercents.h"

namespace Velmora::Exploration {

// w0 + w1 + w2 + w3 of a refuel table.
float RefuelTotalWeight(const RefuelPercents& _percents);
// The amount a roll gives for a value already scaled to [0, total weight]: the first amount whose
// running total reaches it, bounds included (so 0 gives 0 even when 0 weighs nothing). A value
// past the total is reported and gives 0.
int RefuelFuelForScaledDraw(const RefuelPercents& _percents, float _scaledValue);

}  // namespace Velmora::Exploration
