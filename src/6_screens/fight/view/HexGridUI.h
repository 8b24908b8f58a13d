#pragma once

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector2.h"
#include "4_game/fight/admirals/player/IHexGridInputUI.h"
#include "4_game/fight/flow/IHexGridUI.h"
#include "6_screens/fight/view/HexCellUI.h"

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
class HexGridUI : public Engine::ComponentOf<HexGridUI>, public IHexGridUI, public IHexGridInputUI {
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

    void AttachTo(HexGrid& _grid) override;
    void StartShowing() override;
    void StartHiding() override;
    void InstantHide() override;
    void InitForFight() override;
    HexCellUI* SelectedHexCellUI() const { return selectedHexCellUI; }
    HexCellUI* GetCellUIFromCell(const HexCell* _cell) const override;
    void SelectCell(const HexCell* _cell);
    // The gamepad move: the widget selected, or none (the selection is then unchanged).
    HexCellUI* MoveSelection(Engine::Vector2 _direction, float _cardinalNavigationThreshold);

    const std::shared_ptr<UI::DisplayableHandleMany>& DisplayHandle() const { return displayableHandle; }
    const std::vector<HexCellUI*>& CellUIs() const { return cellUis; }

    // The fight scene's view of the overlay.
    std::shared_ptr<UI::AbstractDisplayableHandle> DisplayHandle() override;
    void MoveSelection(float _x, float _y, float _cardinalThreshold) override;
    Engine::GameObject* SelectedHexCellUI() override;
    // The command input's view of the overlay: a cell widget of the grid, or none.
    void SelectCell(IHexCellUI* _cell) override;
    IHexCellUI* SelectedCell() const override { return selectedHexCellUI; }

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
