#pragma once

#include "definitions/Coords.h"
#include "definitions/HexGabaritItem.h"
#include "engine/Json.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Velmora::Tools {
class SeededRandomizer;
}

namespace Velmora::Fight {

class IHexCell;
class IHexGrid;

// A shape of cells around a centre: hull shapes, area templates, dispersion zones. In content it
// is written as a plain list of offsets, [{"x": 0, "y": 0}, {"x": 1, "y": 0}].
class HexGabarit {
public:
    HexGabarit() = default;
    explicit HexGabarit(std::vector<HexGabaritItem> _positions) : positions(std::move(_positions)) {}

    const HexGabaritItem& Item(int _index) const { return positions.at(static_cast<std::size_t>(_index)); }
    int CellCount() const { return static_cast<int>(positions.size()); }
    bool Empty() const { return positions.empty(); }
    std::span<const HexGabaritItem> Positions() const { return positions; }
    // Clears the offsets; with `_withInitialCell`, keeps the centre offset (0, 0) alone.
    void Reset(bool _withInitialCell);

    // A test a candidate cell must pass; a cell outside the grid is tested as nothing.
    using CellTester = std::function<bool(const IHexCell*)>;
    // With no offsets, the cell at `_coords` when it exists and passes every test. Otherwise one of
    // the cells around `_coords` that pass every test, picked with one draw of `_randomizer`; nothing,
    // without a draw, when none passes. Tests run in order and stop at the first failure.
    IHexCell* GetCellWithDispersion(Coords _coords, const IHexGrid& _grid, std::span<const CellTester> _cellTesters,
                                    Tools::SeededRandomizer& _randomizer) const;

    Engine::Json ToJsonValue() const;
    static bool FromJsonValue(const Engine::Json& _json, HexGabarit& _out, std::string& _error);

private:
    std::vector<HexGabaritItem> positions;
};

}  // namespace Velmora::Fight
