/*
 * Computes the bound in long long and clamps it to the int range at the end, so large parameters
 * do not wrap around.
 */
#include "definitions/SectorMapLimits.h"

#include "definitions/NavigationConfiguration.h"

#include <algorithm>
#include <limits>

namespace Velmora {

int MaxSectorMapSystemCount(const NavigationConfiguration& _parameters) {
    constexpr long long kEntranceAndExit = 2;
    const long long paths = std::max(_parameters.pathCount, 0);
    // The larger count is used even if the two are swapped: 3 paths with counts 5 and 4 give 3 * 5
    // + 2 = 17.
    const long long perPath =
        std::max(_parameters.maxAverageSystemCountByPath, _parameters.minAverageSystemCountByPath);
    // Negative counts act as zero, so the result is at least 2.
    const long long largest = paths * std::max(perPath, 0LL) + kEntranceAndExit;
    return static_cast<int>(std::min<long long>(largest, std::numeric_limits<int>::max()));
}

}  // namespace Velmora
