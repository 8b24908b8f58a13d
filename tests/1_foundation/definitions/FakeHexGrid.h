#pragma once

#include "1_foundation/definitions/IHexGrid.h"

#include <memory>
#include <vector>

namespace Velmora::Fight::Testing {

// A cell of the test grid whose space is set by the test.
class FakeHexCell : public IHexCell {
public:
    explicit FakeHexCell(Fight::Coords _coords) : coords(_coords) {}
    Fight::Coords Coords() const override { return coords; }
    bool HasSpace() const override { return hasSpace; }

    bool hasSpace = true;

private:
    Fight::Coords coords;
};

// A rectangular grid of fake cells, 14 columns by 10 rows unless told otherwise.
class FakeHexGrid : public IHexGrid {
public:
    explicit FakeHexGrid(int _columns = 14, int _rows = 10) : columns(_columns), rows(_rows) {
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x)
                cells.push_back(std::make_unique<FakeHexCell>(Fight::Coords(x, y)));
        }
    }

    IHexCell* GetCellAt(Fight::Coords _coords) const override { return Cell(_coords); }
    int NbCellX() const override { return columns; }
    int NbCellY() const override { return rows; }

    FakeHexCell* Cell(Fight::Coords _coords) const {
        if (_coords.x < 0 || _coords.y < 0 || _coords.x >= columns || _coords.y >= rows) return nullptr;
        return cells[static_cast<std::size_t>(_coords.y * columns + _coords.x)].get();
    }

private:
    int columns;
    int rows;
    std::vector<std::unique_ptr<FakeHexCell>> cells;
};

}  // namespace Velmora::Fight::Testing
