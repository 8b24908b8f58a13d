/*
 * Finds the lowest-cost route between two cells by relaxing costs outward from the origin until
 * the queue runs dry, then follows the previous links back from the destination and reverses them.
 * Run raises the generation and Touch resets a table slot when a search first reaches it, so a
 * slot with another stamp holds leftovers and its costs and links must not be read. Table, queue
 * and counter are members, so one object can run one search at a time.
 */
#include "2_rules/fight/model/HexPathSearch.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>

namespace Velmora::Fight {

// The returned reference holds as long as the table is not resized, which Run does only before its
// first call. The old entryCost may stay, since the cleared entryCostKnown keeps it from being
// used.
HexPathSearch::Entry& HexPathSearch::Touch(int _index) {
    Entry& entry = entries[static_cast<std::size_t>(_index)];
    if (entry.stamp != generation) {
        entry.stamp = generation;
        entry.entryCostKnown = false;
        entry.cost = HexGrid::UNREACHED_COST;
        // Differs from the origin's cost of 0, so the origin is not passed over as already
        // expanded.
        entry.expandedCost = -1.0f;
        entry.previous = -1;
    }
    return entry;
}

float HexPathSearch::Run(HexGrid& _grid, HexCell& _orig, HexCell& _dest, std::vector<HexCell*>& _path,
                         float _cellRiskFactor, const IHexCellObject* _unit, PlayerStatus::Team _team,
                         const AdditionalWeights* _additionalWeights) {
    _path.clear();
    const std::vector<std::array<int, 6>>& links = _grid.NeighbourTable();
    const int count = static_cast<int>(links.size());
    if (entries.size() < links.size()) entries.resize(links.size());
    // When the counter wraps to 0, old stamps are wiped, or a slot from a long past search could
    // match again. 0 is also the stamp of new slots, so no search may run under it.
    if (++generation == 0) {
        for (Entry& entry : entries) entry.stamp = 0;
        generation = 1;
    }
    lastExpansions = 0;
    // What entering a cell without units or risks costs, worked out as for any other cell.
    const float quietCost = HexGrid::MoveCost(0.0f, _cellRiskFactor, false);
    const std::vector<std::uint8_t>& quiet = _grid.quietSlots;

    const int origIndex = _orig.CellIndex();
    const int destIndex = _dest.CellIndex();
    const bool origOnGrid = origIndex >= 0 && origIndex < count;
    if (origOnGrid) {
        Touch(origIndex).cost = 0.0f;
        queue.clear();
        queue.push_back(origIndex);
    }
    // Walks by index because the loop appends to the queue, which may move its storage.
    for (std::size_t head = 0; head < queue.size() && origOnGrid; ++head) {
        const int current = queue[head];
        Entry& expanded = entries[static_cast<std::size_t>(current)];
        // A cell lowered from 5 to 4 while waiting sits in the queue twice: the first turn expands
        // it at 4, the second finds 4 again and stops here.
        if (expanded.cost == expanded.expandedCost) continue;
        expanded.expandedCost = expanded.cost;
        const HexCell* cell = _grid.cells[static_cast<std::size_t>(current)].get();
        if (cell == nullptr) {
            Engine::PlatformLog::Assert("Null cell found in FillWithPathBetween current=" +
                                        HexGrid::IndexToCoords(current, _grid.NbCellX()).ToString() +
                                        " origin=" + _orig.Coords().ToString() +
                                        " dest=" + _dest.Coords().ToString());
            continue;
        }
        ++lastExpansions;
        const float base = expanded.cost;
        for (const int next : links[static_cast<std::size_t>(current)]) {
            if (next < 0) continue;
            Entry& entry = Touch(next);
            // The entry cost depends on the cell entered and not on the side it is entered from,
            // so its neighbours can share one result.
            if (!entry.entryCostKnown) {
                const HexCell* neighbour = _grid.cells[static_cast<std::size_t>(next)].get();
                float moveCost = quietCost;
                if (quiet[static_cast<std::size_t>(next)] == 0) {
                    const bool blocking =
                        _unit != nullptr ? neighbour->IsBlockingFor(_unit) : neighbour->IsBlockingFor(_team);
                    moveCost = HexGrid::MoveCost(neighbour->GetRiskFor(_team), _cellRiskFactor, blocking);
                }
                float weight = 0.0f;
                if (_additionalWeights != nullptr) {
                    const auto found = _additionalWeights->find(neighbour);
                    if (found != _additionalWeights->end()) weight = found->second;
                }
                // The extra weight scales with the risk factor: a weight of 3 at factor 0.5 adds
                // 1.5, and at factor 0 it adds nothing.
                entry.entryCost = moveCost + weight * _cellRiskFactor;
                entry.entryCostKnown = true;
            }
            const float candidate = entry.entryCost + base;
            // With a base of 2 and an entry cost of 1.5 the candidate is 3.5: a neighbour at 4 is
            // lowered and queued, one at 3.5 is left alone.
            if (candidate < entry.cost) {
                entry.cost = candidate;
                entry.previous = current;
                queue.push_back(next);
            }
        }
    }
    queue.clear();

    if (&_orig == &_dest) {
        _path.push_back(&_dest);
        return 0.0f;
    }
    const bool destOnGrid = destIndex >= 0 && destIndex < count;
    const Entry* destEntry = destOnGrid && entries[static_cast<std::size_t>(destIndex)].stamp == generation
                                 ? &entries[static_cast<std::size_t>(destIndex)]
                                 : nullptr;
    if (destEntry == nullptr || destEntry->previous < 0) return HexGrid::UNREACHED_COST;

    _path.push_back(&_dest);
    // Stops short of the origin, which is added after the loop. For a route A, B, C, D the path is
    // gathered as D, C, B, then A.
    for (int at = destEntry->previous; at != origIndex && at >= 0;
         at = entries[static_cast<std::size_t>(at)].previous) {
        _path.push_back(_grid.cells[static_cast<std::size_t>(at)].get());
        if (static_cast<int>(_path.size()) > count) break;  // a broken chain cannot loop forever
    }
    _path.push_back(&_orig);
    std::reverse(_path.begin(), _path.end());
    return destEntry->cost;
}

}  // namespace Velmora::Fight
