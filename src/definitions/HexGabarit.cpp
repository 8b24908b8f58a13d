/*
 * Picks a grid cell from a shape of offsets and converts the shape to and from JSON. Picking moves
 * each offset to grid coordinates, filters the cells through the caller's tests and draws among
 * those left.
 */
#include "definitions/HexGabarit.h"

#include "definitions/IHexGrid.h"
#include "engine/JsonRecord.h"
#include "tools/PoolList.h"
#include "tools/SeededRandomizer.h"

#include <vector>

namespace Velmora::Fight {

void HexGabarit::Reset(bool _withInitialCell) {
    positions.clear();
    if (_withInitialCell) positions.push_back(HexGabaritItem{});
}

namespace {

// An empty list of tests accepts the cell, even a null one.
bool PassesAll(const IHexCell* _cell, std::span<const HexGabarit::CellTester> _cellTesters) {
    for (const HexGabarit::CellTester& test : _cellTesters) {
        if (!test(_cell)) return false;
    }
    return true;
}

}  // namespace

IHexCell* HexGabarit::GetCellWithDispersion(Coords _coords, const IHexGrid& _grid,
                                            std::span<const CellTester> _cellTesters,
                                            Tools::SeededRandomizer& _randomizer) const {
    if (positions.empty()) {
        IHexCell* cell = _grid.GetCellAt(_coords);
        return cell != nullptr && PassesAll(cell, _cellTesters) ? cell : nullptr;
    }
    const auto candidates = Tools::PoolList<IHexCell*>::Reserve();
    for (const HexGabaritItem& item : positions) {
        // Row parity matters: offset (0, 1) around (2, 3) gives (3, 4), but around (2, 2) it gives
        // (2, 3).
        const HexGabaritItem global = item.ToGlobalItem(_coords.x, _coords.y);
        IHexCell* cell = _grid.GetCellAt(Coords(global.x, global.y));
        // Offsets beyond the grid edge reach the tests as null, so each test must cope with a null
        // cell.
        if (PassesAll(cell, _cellTesters)) candidates->push_back(cell);
    }
    IHexCell* picked = nullptr;
    if (!candidates->empty()) {
        picked = (*candidates)[static_cast<std::size_t>(_randomizer.Range(0, static_cast<int>(candidates->size())))];
    }
    // The pick is copied out first, since the list goes back to the pool here.
    Tools::PoolList<IHexCell*>::Free(candidates);
    return picked;
}

Engine::Json HexGabarit::ToJsonValue() const {
    Engine::Json array = Engine::Json::array();
    for (const HexGabaritItem& item : positions) array.push_back(Engine::JsonRecord::ToJson(item));
    return array;
}

bool HexGabarit::FromJsonValue(const Engine::Json& _json, HexGabarit& _out, std::string& _error) {
    if (!_json.is_array()) {
        _error = "expected a list of {x, y} offsets";
        return false;
    }
    // Entries are gathered aside, so a bad one leaves _out unchanged.
    std::vector<HexGabaritItem> items;
    items.reserve(_json.size());
    for (std::size_t i = 0; i < _json.size(); ++i) {
        HexGabaritItem item;
        std::vector<std::string> errors;
        if (!Engine::JsonRecord::FromJson(_json[i], item, &errors)) {
            // Only the entry's first error is passed on, with its index: a bad third entry reads
            // "[2]: ...".
            _error = "[" + std::to_string(i) + "]: " + errors.front();
            return false;
        }
        items.push_back(item);
    }
    _out.positions = std::move(items);
    return true;
}

}  // namespace Velmora::Fight
