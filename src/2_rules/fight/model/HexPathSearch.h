#pragma once

#include "1_foundation/definitions/Team.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Velmora::Fight {

class HexCell;
class HexGrid;
class IHexCellObject;

// The grid's path search: a label-correcting search over a first-in first-out queue, neighbours
// taken in the fixed neighbour order and costs summed in single precision, so that of two routes
// of equal cost the one found first stays. Its per-cell table is kept between searches and made
// fresh by a generation stamp, the cost of entering a cell is worked out once per search, and a
// queued cell whose cost has not changed since it was last expanded is passed over (expanding it
// again could change nothing); so a warm search allocates nothing and gives exactly the paths and
// costs of the plain search.
class HexPathSearch {
public:
    using AdditionalWeights = std::unordered_map<const HexCell*, float>;

    // Fills `_path` (emptied first) from the origin to the destination and returns the
    // destination's cost. `_unit` is the moving unit, when the owner is one; `_team` its side.
    // An unreachable destination gives an empty path and the starting cost 2 to the power 31.
    float Run(HexGrid& _grid, HexCell& _orig, HexCell& _dest, std::vector<HexCell*>& _path,
              float _cellRiskFactor, const IHexCellObject* _unit, PlayerStatus::Team _team,
              const AdditionalWeights* _additionalWeights);

    // Cells expanded by the last search (counted for the benchmarks).
    int LastExpansions() const { return lastExpansions; }

private:
    struct Entry {
        std::uint32_t stamp = 0;
        bool entryCostKnown = false;
        float cost = 0.0f;
        float expandedCost = -1.0f;  // the cost the cell had when it was last expanded
        float entryCost = 0.0f;      // the cost of entering the cell, weights included
        int previous = -1;
    };

    Entry& Touch(int _index);

    std::vector<Entry> entries;
    std::vector<int> queue;
    std::uint32_t generation = 0;
    int lastExpansions = 0;
};

}  // namespace Velmora::Fight
