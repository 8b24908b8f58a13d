#pragma once

namespace Velmora::Fight {

// One cell of a shape, as an axial offset from the shape's centre.
struct HexGabaritItem {
    int x = 0;
    int y = 0;

    int X() const { return x; }
    int Y() const { return y; }
    // The grid cell of this offset around (baseX, baseY): half of Y is rounded up on odd base rows
    // and down on even ones, since odd rows sit half a cell to the right.
    HexGabaritItem ToGlobalItem(int _baseX, int _baseY) const {
        const bool oddBase = (_baseY % 2) != 0;
        const int half = oddBase ? CeilHalf(y) : FloorHalf(y);
        return HexGabaritItem{_baseX + x + half, _baseY + y};
    }
    friend bool operator==(const HexGabaritItem&, const HexGabaritItem&) = default;

    static int FloorHalf(int _v) { return _v >= 0 ? _v / 2 : -((-_v + 1) / 2); }
    static int CeilHalf(int _v) { return _v >= 0 ? (_v + 1) / 2 : -((-_v) / 2); }

    template <class V>
    void Visit(V& _v) {
        _v("x", x);
        _v("y", y);
    }
};

}  // namespace Velmora::Fight
