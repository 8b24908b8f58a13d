#pragma once

#include "6_screens/fight/view/HexGabaritCellState.h"
#include "6_screens/fight/view/HexGabaritCellUI.h"

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/ProjectileData.h"
#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/engine/Vector3.h"
#include "4_game/fight/admirals/player/IHexGabaritUI.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Fight {

class HexCell;
class HexGrid;

// An area template laid over the battlefield: one small widget per template cell around a centre,
// telling for each cell what the order would do there (nothing, a cruiser's reach, a battleship
// weapon's hit, a deployment, a teleport, a heal). It can follow the cell under the pointer. Its
// widgets come from the fight view's shared pool; a dynamic template keeps its surplus widgets
// (inactive) for the next drawing, another one gives them back at once.
class HexGabaritUI : public Engine::ComponentOf<HexGabaritUI>, public IHexGabaritUI {
public:
    HexGabaritUI() = default;
    HexGabaritUI(const HexGabaritUI& _other) : Engine::ComponentOf<HexGabaritUI>(_other) {}
    ~HexGabaritUI() override;

    // Keeps everything, subscribes to the pointer when asked and leaves the overlay hidden.
    void Init(HexGrid& _hexGrid, HexGabarit _gabarit, HexGabaritCellState _defaultGabaritState,
              bool _followPointer, HexGabaritCellUI::TextGetter _getCellTextFn, std::string _forcedIcon,
              bool _isDynamic);
    // Moves the centre and redraws (nothing more while hidden); `_registerEvents` makes the
    // pointer subscription when the template follows the pointer.
    void CenterOnCoords(Coords _coords, bool _registerEvents);
    // Deactivates every widget; then, as asked, drops the pointer subscription, gives every widget
    // back to the pool, and marks the overlay hidden.
    void Hide(bool _unregisterEvents, bool _releaseGabaritCellUI, bool _changeHideState);
    // Gives every widget back to the pool.
    void CleanBeforeDestroy();
    // What a cell of the template would show, from the default state.
    HexGabaritCellState ComputeHexGabaritCellState(const HexCell& _cell) const;

    // IHexGabaritUI.
    void Init(HexGrid& _grid, const HexGabarit& _gabarit, HexCellUIState _defaultState, bool _followPointer,
              CellLabelGetter _labels, std::string _forcedIcon, bool _dynamic) override;
    void Hide() override { Hide(true, true, true); }
    void Show() override { hidden = false; }
    bool IsHidden() const override { return hidden; }
    void CenterOnCoords(Coords _coords) override { CenterOnCoords(_coords, true); }
    bool Contains(Coords _coords) const override;
    void AssociateToProjectile(std::shared_ptr<const ProjectileData> _projectile) override;
    void AssociateToProjectile(const ProjectileData& _projectileData) { projectileData = _projectileData; }

    const HexGabarit& Gabarit() const { return gabarit; }
    bool Hidden() const { return hidden; }
    // The centre cell's position in battlefield coordinates (x, y, 0), kept after each drawing.
    Engine::Vector3 GabaritCenterPosition() const { return gabaritCenterPosition; }
    Coords CenterCoords() const { return centerCoords; }
    bool IsInitialized() const { return isInitialized; }
    bool FollowsPointer() const { return eventAlreadyRegistered; }
    // The widgets in use, active or kept for later.
    const std::vector<HexGabaritCellUI*>& Widgets() const { return gabaritItemsUI; }
    int ActiveWidgetCount() const;

protected:
    void OnDestroy() override;

private:
    void RegisterEvents();
    void UnregisterEvents();
    HexGabaritCellUI& TakeWidget();
    void GiveBack(HexGabaritCellUI& _widget);

    HexGrid* hexGrid = nullptr;
    HexGabarit gabarit;
    bool hidden = true;
    std::vector<HexGabaritCellUI*> gabaritItemsUI;
    bool followPointer = false;
    Coords centerCoords{0, 0};
    Engine::Vector3 gabaritCenterPosition;
    std::optional<ProjectileData> projectileData;
    HexGabaritCellUI::TextGetter getCellTextFn;
    bool eventAlreadyRegistered = false;
    bool isInitialized = false;
    HexGabaritCellState defaultGabaritState = HexGabaritCellState::NoEffect;
    std::string forcedIcon;
    bool isDynamic = false;
    Engine::Subscription pointerSubscription;
    std::vector<HexGabaritItem> placedCells;
};

}  // namespace Velmora::Fight
