#pragma once

#include "1_foundation/definitions/Coords.h"

#include <cstdlib>
#include <string>

namespace Velmora::Fight {

// One cell of a shape, as an axial offset from the shape's centre (y negative is up), with its hex
// distance from the centre. In content only x and y are needed; the range is worked out.
struct HexGabaritItem {
    int x = 0;
    int y = 0;
    bool rangeHasBeenComputed = false;
    int range = -1;

    HexGabaritItem() = default;
    HexGabaritItem(int _x, int _y) : x(_x), y(_y) { ComputeRange(); }
    HexGabaritItem(int _x, int _y, int _range) : x(_x), y(_y), rangeHasBeenComputed(true), range(_range) {}

    int X() const { return x; }
    int Y() const { return y; }
    // The hex distance from the centre: the stored one once known, else worked out.
    int Range() const { return rangeHasBeenComputed && range != -1 ? range : DistanceFromCentre(x, y); }
    int ComputeRange() {
        rangeHasBeenComputed = true;
        range = DistanceFromCentre(x, y);
        return range;
    }
    // Same offsets and the same range.
    bool IsEqual(const HexGabaritItem& _other) const {
        return x == _other.x && y == _other.y && Range() == _other.Range();
    }
    // Same offsets (a placed item keeps the range of its offset, so ranges are left out here).
    friend bool operator==(const HexGabaritItem& _a, const HexGabaritItem& _b) {
        return _a.x == _b.x && _a.y == _b.y;
    }

    // The grid cell of this offset around (baseX, baseY): half of Y is rounded up on odd base rows
    // and down on even ones, since odd rows sit half a cell to the right. It keeps the range.
    HexGabaritItem ToGlobalItem(int _baseX, int _baseY) const {
        const bool oddBase = (_baseY % 2) != 0;
        const int half = oddBase ? CeilHalf(y) : FloorHalf(y);
        return HexGabaritItem(_baseX + x + half, _baseY + y, Range());
    }
    Fight::Coords ToGlobalCoords(int _baseX, int _baseY) const {
        const HexGabaritItem global = ToGlobalItem(_baseX, _baseY);
        return Fight::Coords(global.x, global.y);
    }
    Fight::Coords ToGlobalCoords(Fight::Coords _base) const { return ToGlobalCoords(_base.x, _base.y); }
    // The offsets themselves as coordinates, unplaced.
    Fight::Coords ToCoords() const { return Fight::Coords(x, y); }
    bool MatchesCoords(Fight::Coords _coords) const { return x == _coords.x && y == _coords.y; }
    // The point reflection through the centre.
    HexGabaritItem Invert() const { return HexGabaritItem(-x, -y, Range()); }
    // "HexGabaritItem (x, y)"
    std::string ToString() const {
        return "HexGabaritItem (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }

    static int DistanceFromCentre(int _x, int _y) {
        return (std::abs(_x) + std::abs(_x + _y) + std::abs(_y)) / 2;
    }
    static int FloorHalf(int _v) { return _v >= 0 ? _v / 2 : -((-_v + 1) / 2); }
    static int CeilHalf(int _v) { return _v >= 0 ? (_v + 1) / 2 : -((-_v) / 2); }

    template <class V>
    void Visit(V& _v) {
        _v("x", x);
        _v("y", y);
        _v("rangeHasBeenComputed", rangeHasBeenComputed);
        _v("range", range);
    }
};

}  // namespace Velmora::Fight
