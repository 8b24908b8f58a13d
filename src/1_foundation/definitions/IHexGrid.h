#pragma once

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/IHexCell.h"

namespace Velmora::Fight {

// What the definitions read of the battlefield's hex grid: cells by coordinates. HexGrid implements
// it; tests use a small double.
class IHexGrid {
public:
    virtual ~IHexGrid() = default;
    // The cell at those coordinates, or nothing outside the grid.
    virtual IHexCell* GetCellAt(Fight::Coords _coords) const = 0;
    virtual int NbCellX() const = 0;
    virtual int NbCellY() const = 0;
};

}  // namespace Velmora::Fight
