#pragma once

#include <memory>

namespace Velmora::Engine {
class GameObject;
}
namespace Velmora::UI {
class AbstractDisplayableHandle;
}

namespace Velmora::Fight {

class HexGrid;

// What the fight scene asks of the grid view: its show/hide handle, following the fight's grid
// (which it resizes to its own columns, rows and half-cell size), its set-up for a fight, showing
// and hiding, and the gamepad's cell selection.
class IHexGridUI {
public:
    virtual ~IHexGridUI() = default;

    virtual std::shared_ptr<UI::AbstractDisplayableHandle> DisplayHandle() = 0;
    virtual void AttachTo(HexGrid& _grid) = 0;
    virtual void InitForFight() = 0;
    virtual void StartShowing() = 0;
    virtual void StartHiding() = 0;
    virtual void InstantHide() = 0;
    // Moves the selected cell in the stick's direction; the threshold (degrees) decides whether
    // the direction counts as one of the grid's cardinal directions.
    virtual void MoveSelection(float _x, float _y, float _cardinalThreshold) = 0;
    // The selected cell's view, or null.
    virtual Engine::GameObject* SelectedHexCellUI() = 0;
};

}  // namespace Velmora::Fight
