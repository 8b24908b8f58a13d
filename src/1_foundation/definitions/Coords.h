#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Velmora::Fight {

// A cell of the hex grid: column x, row y; odd rows sit half a cell to the right.
struct Coords {
    int x = 0;
    int y = 0;

    constexpr Coords() = default;
    constexpr Coords(int _x, int _y) : x(_x), y(_y) {}

    // (0, 0).
    static Coords zero() { return Coords(0, 0); }

    // x + y × xCount, or -1 when a component is negative. There is no upper bound check: a column
    // past the last one lands on the next row.
    int toSingleIndex(int _xCount) const { return x < 0 || y < 0 ? -1 : x + y * _xCount; }

    friend bool operator==(const Coords&, const Coords&) = default;
    // Plain offset arithmetic, component by component (not a hex step).
    friend Coords operator+(Coords _a, Coords _b) { return Coords(_a.x + _b.x, _a.y + _b.y); }
    friend Coords operator-(Coords _a, Coords _b) { return Coords(_a.x - _b.x, _a.y - _b.y); }
    int GetHashCode() const { return x ^ y; }
    // "[x, y]"
    std::string ToString() const { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

    template <class V>
    void Visit(V& _v) {
        _v("x", x);
        _v("y", y);
    }
};

}  // namespace Velmora::Fight

template <>
struct std::hash<Velmora::Fight::Coords> {
    std::size_t operator()(const Velmora::Fight::Coords& _c) const noexcept {
        return static_cast<std::size_t>(static_cast<unsigned>(_c.GetHashCode()));
    }
};
