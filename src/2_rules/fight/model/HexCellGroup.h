#pragma once

#include "1_foundation/tools/Pool.h"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Fight {

class HexCell;

// An ordered list of distinct cells (an area, the cells a unit threatens) with hex-distance helpers.
// Adding skips null cells and cells already present. Pooled through PoolHexCellGroup.
class HexCellGroup {
public:
    HexCellGroup() = default;
    // The sequences appended in turn, duplicates kept.
    explicit HexCellGroup(std::initializer_list<std::span<HexCell* const>> _sequences);
    explicit HexCellGroup(std::span<HexCell* const> _cells);

    HexCell* operator[](int _index) const { return groupCells.at(static_cast<std::size_t>(_index)); }
    int Count() const { return static_cast<int>(groupCells.size()); }
    bool IsReadOnly() const { return true; }
    auto begin() const { return groupCells.begin(); }
    auto end() const { return groupCells.end(); }
    const std::vector<HexCell*>& Cells() const { return groupCells; }

    void Add(HexCell* _cell);
    void AddUnique(std::span<HexCell* const> _cells);
    void Insert(int _index, HexCell* _cell);
    bool Contains(const HexCell* _cell) const;
    int IndexOf(const HexCell* _cell) const;
    void CopyTo(std::span<HexCell*> _array, int _arrayIndex) const;
    void Clear() { groupCells.clear(); }
    // Removes one cell; whether it was there.
    bool Remove(HexCell* _cell);
    // Removes the given cells in order until one removal succeeds; whether one did.
    bool Remove(std::span<HexCell* const> _cells);

    // The cell at the smallest hex distance from `_from`, the earliest on ties; null when empty.
    HexCell* GetNearestCell(const HexCell* _from) const;
    // Nearest first; cells at equal distance in no fixed order.
    void SortByDistanceFrom(const HexCell* _origin);
    void Sort(const std::function<bool(const HexCell*, const HexCell*)>& _less);
    // The cells' texts joined with ",".
    std::string ToString() const;

private:
    std::vector<HexCell*> groupCells;
};

}  // namespace Velmora::Fight

// A freed group always comes back empty, whichever pool accessor made the shared pool.
template <>
inline constexpr bool Velmora::Tools::EmptiedOnFree<Velmora::Fight::HexCellGroup> = true;
