#pragma once

namespace Velmora::Fight {

// One cell of a shape, as an axial offset from the shape's centre.
struct HexGabaritItem {
    int x = 0;
    int y = 0;

    int X() const { return x; }
    int Y() const { return y; }
    friend bool operator==(const HexGabaritItem&, const HexGabaritItem&) = default;

    template <class V>
    void Visit(V& _v) {
        _v("x", x);
        _v("y", y);
    }
};

}  // namespace Velmora::Fight
