/*
 * Holds an ordered list of plain cell pointers and offers search, insertion, removal and sorting
 * on it. Uniqueness is a matter of the call used: the adding methods refuse null and repeated
 * cells, while the constructors and insertion at an index take what they are given. Lookups scan
 * from the front, so order decides between equal candidates.
 */
#include "2_rules/fight/model/HexCellGroup.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/engine/PlatformLog.h"

#include <algorithm>
#include <limits>

namespace Velmora::Fight {

// Joins the sequences in the order given, keeping repeated and null entries.
HexCellGroup::HexCellGroup(std::initializer_list<std::span<HexCell* const>> _sequences) {
    for (const std::span<HexCell* const>& sequence : _sequences)
        groupCells.insert(groupCells.end(), sequence.begin(), sequence.end());
}

HexCellGroup::HexCellGroup(std::span<HexCell* const> _cells) : groupCells(_cells.begin(), _cells.end()) {}

void HexCellGroup::Add(HexCell* _cell) {
    if (_cell != nullptr && !Contains(_cell)) groupCells.push_back(_cell);
}

// Repeats within the input are dropped too: adding A, B, A to a group holding B gives B, A.
void HexCellGroup::AddUnique(std::span<HexCell* const> _cells) {
    for (HexCell* cell : _cells) Add(cell);
}

// The index is clamped to the list: in a group of four, -3 inserts at the front and 9 appends.
// Neither null nor a repeated cell is refused.
void HexCellGroup::Insert(int _index, HexCell* _cell) {
    groupCells.insert(groupCells.begin() + std::clamp<std::ptrdiff_t>(
                                               _index, 0, static_cast<std::ptrdiff_t>(groupCells.size())),
                      _cell);
}

bool HexCellGroup::Contains(const HexCell* _cell) const {
    return std::find(groupCells.begin(), groupCells.end(), _cell) != groupCells.end();
}

int HexCellGroup::IndexOf(const HexCell* _cell) const {
    const auto found = std::find(groupCells.begin(), groupCells.end(), _cell);
    return found == groupCells.end() ? -1 : static_cast<int>(found - groupCells.begin());
}

// Stops at the end of the group or of the array, whichever comes first: five cells copied to index
// 4 of a six-element array write two. A negative index becomes a huge unsigned value, so nothing
// is written.
void HexCellGroup::CopyTo(std::span<HexCell*> _array, int _arrayIndex) const {
    for (std::size_t i = 0;
         i < groupCells.size() && static_cast<std::size_t>(_arrayIndex) + i < _array.size(); ++i)
        _array[static_cast<std::size_t>(_arrayIndex) + i] = groupCells[i];
}

// Erases the first match only and keeps the order of the rest.
bool HexCellGroup::Remove(HexCell* _cell) {
    const auto found = std::find(groupCells.begin(), groupCells.end(), _cell);
    if (found == groupCells.end()) return false;
    groupCells.erase(found);
    return true;
}

bool HexCellGroup::Remove(std::span<HexCell* const> _cells) {
    return std::any_of(_cells.begin(), _cells.end(), [this](HexCell* _cell) { return Remove(_cell); });
}

// On equal distances the earlier cell wins, because only a strictly smaller distance replaces the
// best. An empty group gives null.
HexCell* HexCellGroup::GetNearestCell(const HexCell* _from) const {
    if (_from == nullptr) {
        Engine::PlatformLog::Assert("Should not try to find the nearest cell from a null cell");
        return nullptr;
    }
    HexCell* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (HexCell* cell : groupCells) {
        const int distance = HexGrid::Distance(_from, cell);
        if (distance < best) {
            nearest = cell;
            best = distance;
        }
    }
    return nearest;
}

// The sort isn't stable, so cells at the same distance may change places.
void HexCellGroup::SortByDistanceFrom(const HexCell* _origin) {
    std::sort(groupCells.begin(), groupCells.end(), [_origin](const HexCell* _a, const HexCell* _b) {
        return HexGrid::Distance(_origin, _a) < HexGrid::Distance(_origin, _b);
    });
}

// The predicate must be a strict weak ordering, as `std::sort` requires; one that returns true for
// equal cells breaks it.
void HexCellGroup::Sort(const std::function<bool(const HexCell*, const HexCell*)>& _less) {
    std::sort(groupCells.begin(), groupCells.end(), _less);
}

// Cells are joined by commas without spaces, as in "HexCell_2_3,null"; an empty group gives an
// empty string.
std::string HexCellGroup::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < groupCells.size(); ++i) {
        if (i > 0) text += ",";
        text += groupCells[i] != nullptr ? groupCells[i]->ToString() : "null";
    }
    return text;
}

}  // namespace Velmora::Fight
