#pragma once

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/HexGabaritItem.h"
#include "1_foundation/engine/Json.h"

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

// A shape of cells around a centre: hull shapes, blast and ability areas, dispersion zones, the
// hexagons of every radius up to 10. Items are axial offsets, so a shape keeps its form on even and
// odd rows alike, and their order is the order cells are produced in. In content it is written as
// a plain list of offsets, [{"x": 0, "y": 0}, {"x": 1, "y": 0}].
class HexGabarit {
public:
    // Whether coordinates belong to the shape; consulted by the membership tests only.
    using CellFilter = std::function<bool(Coords)>;
    // The radii of the shared hexagons.
    static constexpr int MAX_NEIGHBOUR_RANGE = 10;

    HexGabarit() = default;
    explicit HexGabarit(std::vector<HexGabaritItem> _positions) : positions(std::move(_positions)) {}

    // Every item (x, y) with |x|, |y| and |x + y| at most `_range`, centre first, then ring by ring.
    static HexGabarit BuildNeighborGabarit(int _range);
    // The shared hexagon of that radius (0 to 10), built once; read-only.
    static const HexGabarit& GetNeighbourGabaritForRange(int _range);

    const HexGabaritItem& Item(int _index) const { return positions.at(static_cast<std::size_t>(_index)); }
    HexGabaritItem& Item(int _index) { return positions.at(static_cast<std::size_t>(_index)); }
    const HexGabaritItem& FirstItem() const { return Item(0); }
    int CellCount() const { return static_cast<int>(positions.size()); }
    bool Empty() const { return positions.empty(); }
    std::span<const HexGabaritItem> Positions() const { return positions; }
    void Add(std::span<const HexGabaritItem> _items) {
        positions.insert(positions.end(), _items.begin(), _items.end());
    }
    void Add(const HexGabaritItem& _item) { positions.push_back(_item); }
    void SetGabaritPosition(std::vector<HexGabaritItem> _items) { positions = std::move(_items); }
    // Clears the offsets; with `_withInitialCell`, keeps the centre offset (0, 0) alone.
    void Reset(bool _withInitialCell);
    // The declared radius, set by whoever builds the shape.
    int Range() const { return range; }
    void SetRange(int _range) { range = _range; }
    const CellFilter& Filter() const { return cellfilterOnGabarit; }
    // Orders the items by their distance from the centre, nearest first; equal distances keep
    // their order.
    void SortByDist();
    // "HexGabarit:" then " " and each item's text.
    std::string ToString() const;

    // The items placed on a centre, in shape order; neither filtered nor cut to the grid.
    void FillWithPositionsFrom(Coords _center, std::vector<HexGabaritItem>& _out) const;
    void FillWithCoordsFrom(Coords _center, std::vector<Coords>& _out) const;

    // The shape placed on `_origin` covers `_coords` (and the filter accepts them).
    bool Contains(Coords _coords, Coords _origin) const;
    // Some item has those offsets (and the filter accepts them).
    bool Contains(const HexGabaritItem& _item) const;

    // The point reflection through the centre (the enemy's side of a layout), without range or filter.
    HexGabarit Inverted() const;
    // This shape's items that `_other` does not contain, with this shape's range.
    HexGabarit Substract(const HexGabarit& _other) const;
    HexGabarit CloneWithFilter(CellFilter _filter) const;

    // Keeps `_toKeep` items: the centre first when the shape holds it, the rest drawn one by one.
    void FilterRandomPositions(int _toKeep, Tools::SeededRandomizer& _randomizer);

    // A test a candidate cell must pass; a cell outside the grid is tested as nothing.
    using CellTester = std::function<bool(const IHexCell*)>;
    // One of the cells under the shape placed on `_coords` that pass every test, picked with one
    // draw of `_randomizer`; nothing, without a draw, when none passes. Tests run in order and stop
    // at the first failure.
    IHexCell* GetRandomWithCondition(Coords _coords, const IHexGrid& _grid,
                                     std::span<const CellTester> _cellTesters,
                                     Tools::SeededRandomizer& _randomizer) const;
    // With no offsets, the cell at `_coords` when it exists and passes every test; otherwise
    // GetRandomWithCondition.
    IHexCell* GetCellWithDispersion(Coords _coords, const IHexGrid& _grid,
                                    std::span<const CellTester> _cellTesters,
                                    Tools::SeededRandomizer& _randomizer) const;

    Engine::Json ToJsonValue() const;
    static bool FromJsonValue(const Engine::Json& _json, HexGabarit& _out, std::string& _error);

private:
    int range = 0;
    std::vector<HexGabaritItem> positions;
    CellFilter cellfilterOnGabarit;
};

}  // namespace Velmora::Fight
