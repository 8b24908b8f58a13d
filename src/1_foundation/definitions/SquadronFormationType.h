#pragma once

namespace Velmora::Fight {

// How the ships of one squadron are arranged around its centre.
enum class SquadronFormationType {
    allAtCenter = 0,
    arrowhead = 1,
    grid = 2,
    hexa = 3,
    line = 4,
    centerAndFixed = 5
};

}  // namespace Velmora::Fight
