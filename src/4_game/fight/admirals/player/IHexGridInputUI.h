#pragma once

namespace Velmora::Fight {

class HexCell;
class IHexCellUI;

// The grid as drawn: the cell view of each cell, and the selected cell view that is the pad cursor.
class IHexGridInputUI {
public:
    virtual ~IHexGridInputUI() = default;

    // The grid view of the fight on screen, or null. The view registers itself.
    static IHexGridInputUI* Instance() { return Slot(); }
    static void SetInstance(IHexGridInputUI* _grid) { Slot() = _grid; }

    virtual IHexCellUI* GetCellUIFromCell(const HexCell* _cell) const = 0;
    // Emphasises the cell view and makes it the selected UI object (the pad cursor).
    virtual void SelectCell(IHexCellUI* _cell) = 0;
    virtual IHexCellUI* SelectedCell() const = 0;

private:
    static IHexGridInputUI*& Slot() {
        static IHexGridInputUI* instance = nullptr;
        return instance;
    }
};

}  // namespace Velmora::Fight
