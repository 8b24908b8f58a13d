#pragma once

#include "1_foundation/tools/CardinalDirection.h"

namespace Velmora::Tools {

// Helpers on navigation directions.
class CardinalDirectionExtensions {
public:
    // The opposite direction. Anything but the four directions asserts and gives Down.
    static CardinalDirection EGetInverse(CardinalDirection direction);
};

}  // namespace Velmora::Tools
