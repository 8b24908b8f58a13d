#pragma once

namespace Velmora::Fight {

class HexCell;

// A cell of the battlefield as drawn: what the pointer picking finds on a hit object and what the
// pad cursor moves over. Implemented by the battlefield view's cell component.
class IHexCellUI {
public:
    virtual ~IHexCellUI() = default;

    // The model cell the view draws, or null.
    virtual HexCell* Cell() const = 0;
};

}  // namespace Velmora::Fight
