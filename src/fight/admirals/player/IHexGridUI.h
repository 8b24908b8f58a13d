#pragma once

namespace Velmora::Fight {

class HexCell;
class IHexCellUI;

// The grid as drawn: the cell view of each cell, and the selected cell view that is the pad cursor.
class IHexGridUI {
public:
    virtual ~IHexGridUI() = default;

    // The grid view of the fight on screen, or null. The view registers itself.
    static IHexGridUI* Instance() { return Slot(); }
    static void SetInstance(IHexGridUI* _grid) { Slot() = _grid; }

    virtual IHexCellUI* GetCellUIFromCell(const HexCell* _cell) const = 0;
    // Emphasises the cell view and makes it the selected UI object (the pad cursor).
    virtual void SelectCell(IHexCellUI* _cell) = 0;
    virtual IHexCellUI* SelectedCell() const = 0;

private:
    static IHexGridUI*& Slot() {
        static IHexGridUI* instance = nullptr;
        return instance;
    }
};

}  // namespace Velmora::Fight
