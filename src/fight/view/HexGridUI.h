#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Vector2.h"

#include <memory>
#include <vector>

namespace Velmora::UI {
class DisplayableHandleMany;
}

namespace Velmora::Fight {

class HexCell;
class HexCellUI;
class HexGrid;

// The fight's grid overlay: one cell widget per cell of the battlefield's grid, built, reused and
// retired as the grid adds and removes cells, shown and hidden as a sweep across the battlefield,
// and the gamepad's cell selection. Widgets are children of the overlay and never destroyed while
// playing: a widget whose cell goes is reset, deactivated and reused for the next cell.
class HexGridUI : public Engine::ComponentOf<HexGridUI> {
public:
    HexGridUI();
    HexGridUI(const HexGridUI& _other);
    ~HexGridUI() override;

    // Scene values: the size given to the model grid.
    int nbCellH = 13;
    int nbCellV = 9;
    float halfCellSize = 0.5f;

    // The overlay of the scene; none when there is none.
    static HexGridUI* Instance();

    void AttachTo(HexGrid& _grid);
    void StartShowing();
    void StartHiding();
    void InstantHide();
    void InitForFight();
    HexCellUI* SelectedHexCellUI() const { return selectedHexCellUI; }
    HexCellUI* GetCellUIFromCell(const HexCell* _cell) const;
    void SelectCell(const HexCell* _cell);
    // The gamepad move: the widget selected, or none (the selection is then unchanged).
    HexCellUI* MoveSelection(Engine::Vector2 _direction, float _cardinalNavigationThreshold);

    const std::shared_ptr<UI::DisplayableHandleMany>& DisplayHandle() const { return displayableHandle; }
    const std::vector<HexCellUI*>& CellUIs() const { return cellUis; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Reset();
    void RefreshCellAt(int _index);
    HexCellUI* FreeWidget();
    void OnCellSelectedCb(HexCellUI& _cell);
    HexCellUI* WidgetAt(int _index) const;

    HexGrid* grid = nullptr;
    std::vector<HexCellUI*> cellUis;
    std::vector<Engine::Subscription> selectionHooks;
    std::shared_ptr<UI::DisplayableHandleMany> displayableHandle;
    HexCellUI* selectedHexCellUI = nullptr;
    Engine::Subscription gridHook;
    Engine::Subscription hiddenHook;
};

}  // namespace Velmora::Fight
