/*
 * Builds, places, tests, edits and serializes cell shapes kept as a list of offsets. Offsets stay
 * relative to the centre until a method places them with ToGlobalCoords or ToGlobalItem, which
 * handle the row parity. List order matters throughout: it sets the order of candidates and
 * outputs, so reordering a shape can change what a seeded draw returns.
 */
#include "1_foundation/definitions/HexGabarit.h"

#include "1_foundation/definitions/IHexGrid.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Velmora::Fight {

// The declared range and the filter stay as they were; only the offsets are replaced.
void HexGabarit::Reset(bool _withInitialCell) {
    positions.clear();
    if (_withInitialCell) positions.push_back(HexGabaritItem{});
}

namespace {

// An empty list of tests passes everything. The cell may be null, so a tester has to cope with
// that itself.
bool PassesAll(const IHexCell* _cell, std::span<const HexGabarit::CellTester> _cellTesters) {
    for (const HexGabarit::CellTester& test : _cellTesters) {
        if (!test(_cell)) return false;
    }
    return true;
}

}  // namespace

IHexCell* HexGabarit::GetRandomWithCondition(Coords _coords, const IHexGrid& _grid,
                                             std::span<const CellTester> _cellTesters,
                                             Tools::SeededRandomizer& _randomizer) const {
    // The list is borrowed from a pool and must go back through Free on the way out, so an early
    // return added below would have to free it too. An offset present twice enters its cell twice,
    // which doubles its weight in the draw.
    const auto candidates = Tools::PoolList<IHexCell*>::Reserve();
    for (const HexGabaritItem& item : positions) {
        IHexCell* cell = _grid.GetCellAt(item.ToGlobalCoords(_coords));
        if (PassesAll(cell, _cellTesters)) candidates->push_back(cell);
    }
    IHexCell* picked = nullptr;
    if (!candidates->empty()) picked = _randomizer.PickFrom(*candidates);
    Tools::PoolList<IHexCell*>::Free(candidates);
    return picked;
}

IHexCell* HexGabarit::GetCellWithDispersion(Coords _coords, const IHexGrid& _grid,
                                            std::span<const CellTester> _cellTesters,
                                            Tools::SeededRandomizer& _randomizer) const {
    // Here a null cell is refused before the tests run, whereas the path through
    // GetRandomWithCondition hands it to them.
    if (positions.empty()) {
        IHexCell* cell = _grid.GetCellAt(_coords);
        return cell != nullptr && PassesAll(cell, _cellTesters) ? cell : nullptr;
    }
    return GetRandomWithCondition(_coords, _grid, _cellTesters, _randomizer);
}

HexGabarit HexGabarit::BuildNeighborGabarit(int _range) {
    HexGabarit shape;
    shape.range = _range;
    for (int x = -_range; x <= _range; ++x) {
        for (int y = -_range; y <= _range; ++y) {
            // Trims the square of pairs to a hexagon. For range 1 there are nine pairs; (1, 1) and
            // (-1, -1) have sums of 2 and -2 and drop out, leaving seven cells.
            if (std::abs(x + y) <= _range) shape.positions.emplace_back(x, y);
        }
    }
    // The loops run by x, so for range 1 the centre comes fourth; sorting brings it to the front,
    // as FirstItem callers may expect of a hexagon.
    shape.SortByDist();
    return shape;
}

const HexGabarit& HexGabarit::GetNeighbourGabaritForRange(int _range) {
    // Built on the first call and kept until the program ends, so returned references stay valid.
    static const std::array<HexGabarit, MAX_NEIGHBOUR_RANGE + 1> neighbourGabarits = [] {
        std::array<HexGabarit, MAX_NEIGHBOUR_RANGE + 1> built;
        for (int r = 0; r <= MAX_NEIGHBOUR_RANGE; ++r)
            built[static_cast<std::size_t>(r)] = BuildNeighborGabarit(r);
        return built;
    }();
    // `at` throws for a radius above 10, and for a negative one too, since the cast turns it into
    // a huge index.
    return neighbourGabarits.at(static_cast<std::size_t>(_range));
}

void HexGabarit::SortByDist() {
    // The sort has to be stable to keep equal distances in their order. The distance counts hex
    // steps: (2, -1) gives (2 + 1 + 1) / 2 = 2.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const HexGabaritItem& _a, const HexGabaritItem& _b) {
                         return HexGabaritItem::DistanceFromCentre(_a.x, _a.y) <
                                HexGabaritItem::DistanceFromCentre(_b.x, _b.y);
                     });
}

std::string HexGabarit::ToString() const {
    std::string text = "HexGabarit:";
    for (const HexGabaritItem& item : positions) text += " " + item.ToString();
    return text;
}

void HexGabarit::FillWithPositionsFrom(Coords _center, std::vector<HexGabaritItem>& _out) const {
    _out.clear();
    // Parity of the centre row shifts the result: offset (0, 1) lands on (4, 4) from centre (3,
    // 3), but on (3, 3) from centre (3, 2). Each placed item keeps its distance from the centre.
    for (const HexGabaritItem& item : positions) _out.push_back(item.ToGlobalItem(_center.x, _center.y));
}

void HexGabarit::FillWithCoordsFrom(Coords _center, std::vector<Coords>& _out) const {
    _out.clear();
    for (const HexGabaritItem& item : positions) _out.push_back(item.ToGlobalCoords(_center));
}

bool HexGabarit::Contains(Coords _coords, Coords _origin) const {
    for (const HexGabaritItem& item : positions) {
        // The filter receives placed grid coordinates here, while the other overload gives it the
        // bare offset.
        if (item.ToGlobalCoords(_origin) == _coords)
            return !cellfilterOnGabarit || cellfilterOnGabarit(_coords);
    }
    return false;
}

bool HexGabarit::Contains(const HexGabaritItem& _item) const {
    for (const HexGabaritItem& item : positions) {
        if (item.x == _item.x && item.y == _item.y)
            return !cellfilterOnGabarit || cellfilterOnGabarit(Coords(_item.x, _item.y));
    }
    return false;
}

HexGabarit HexGabarit::Inverted() const {
    HexGabarit inverted;
    inverted.positions.reserve(positions.size());
    for (const HexGabaritItem& item : positions) inverted.positions.push_back(item.Invert());
    return inverted;
}

HexGabarit HexGabarit::Substract(const HexGabarit& _other) const {
    HexGabarit rest;
    rest.range = range;
    for (const HexGabaritItem& item : positions) {
        // Both shapes are compared as if they shared a centre. The filter of `_other` takes part:
        // an offset it rejects counts as not contained and stays in the result.
        if (!_other.Contains(item)) rest.positions.push_back(item);
    }
    return rest;
}

HexGabarit HexGabarit::CloneWithFilter(CellFilter _filter) const {
    // Copies the offsets only; the new filter replaces any filter this shape had instead of
    // combining with it.
    HexGabarit clone(positions);
    clone.range = range;
    clone.cellfilterOnGabarit = std::move(_filter);
    return clone;
}

void HexGabarit::FilterRandomPositions(int _toKeep, Tools::SeededRandomizer& _randomizer) {
    if (positions.empty())
        Engine::PlatformLog::Assert(" Filtering can only occur on gabarits containing items");
    // Bounds the request to what exists: asking for 9 of 7 items keeps 7, and a negative request
    // keeps none.
    const int keep = std::clamp(_toKeep, 0, static_cast<int>(positions.size()));
    std::vector<HexGabaritItem> kept;
    kept.reserve(static_cast<std::size_t>(keep));
    // Without this guard a request for zero items would still keep the centre.
    if (_toKeep > 0) {
        const auto centre = std::find_if(positions.begin(), positions.end(),
                                         [](const HexGabaritItem& _i) { return _i.x == 0 && _i.y == 0; });
        if (centre != positions.end()) {
            kept.push_back(*centre);
            positions.erase(centre);
        }
    }
    while (static_cast<int>(kept.size()) < keep && !positions.empty()) {
        // Held by value because the erase below shifts the list. Removing each drawn item keeps it
        // from being drawn again; keeping 3 items of a shape with a centre takes two draws.
        const HexGabaritItem drawn = _randomizer.PickFrom(positions);
        positions.erase(std::find_if(positions.begin(), positions.end(),
                                     [&drawn](const HexGabaritItem& _i) { return _i.IsEqual(drawn); }));
        kept.push_back(drawn);
    }
    // The kept items are now in draw order, not by distance, and the declared range is unchanged.
    positions = std::move(kept);
}

Engine::Json HexGabarit::ToJsonValue() const {
    Engine::Json array = Engine::Json::array();
    // Only x and y are written; range and filter do not survive a round trip.
    for (const HexGabaritItem& item : positions) array.push_back(Engine::Json{{"x", item.x}, {"y", item.y}});
    return array;
}

bool HexGabarit::FromJsonValue(const Engine::Json& _json, HexGabarit& _out, std::string& _error) {
    if (!_json.is_array()) {
        _error = "expected a list of {x, y} offsets";
        return false;
    }
    // Items gather in a local list so that a bad entry leaves `_out` untouched.
    std::vector<HexGabaritItem> items;
    items.reserve(_json.size());
    for (std::size_t i = 0; i < _json.size(); ++i) {
        HexGabaritItem item;
        std::vector<std::string> errors;
        if (!Engine::JsonRecord::FromJson(_json[i], item, &errors)) {
            // The index counts from zero, so a fault in the third entry is reported under "[2]: ".
            _error = "[" + std::to_string(i) + "]: " + errors.front();
            return false;
        }
        items.push_back(item);
    }
    // Replaces the offsets alone; `_out` keeps its earlier range and filter.
    _out.positions = std::move(items);
    return true;
}

}  // namespace Velmora::Fight
