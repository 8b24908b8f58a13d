#pragma once

#include <string>

namespace Velmora::Fight {

// A cell of the hex grid: column x, row y; odd rows sit half a cell to the right.
struct Coords {
    int x = 0;
    int y = 0;

    Coords() = default;
    Coords(int _x, int _y) : x(_x), y(_y) {}

    friend bool operator==(const Coords&, const Coords&) = default;
    // "[x, y]"
    std::string ToString() const { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

    template <class V>
    void Visit(V& _v) {
        _v("x", x);
        _v("y", y);
    }
};

}  // namespace Velmora::Fight
