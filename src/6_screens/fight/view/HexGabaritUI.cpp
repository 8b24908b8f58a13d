/*
 * Places a template's cells on the grid and gives each one a widget showing what the order would
 * do there. Init stores the settings and leaves the overlay hidden; Show only clears that flag, so
 * a CenterOnCoords call must follow before anything is drawn. CenterOnCoords is the one place that
 * draws, called by the owner or by the pointer subscription. It takes widgets from the
 * BattlefieldUI pool when there is one, and Hide or OnDestroy hands them back.
 */
#include "6_screens/fight/view/HexGabaritUI.h"

#include "6_screens/fight/view/BattlefieldUI.h"
#include "6_screens/fight/view/FightSpace.h"

#include "1_foundation/engine/EngineObject.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Transform.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/Raycaster.h"

#include <utility>

namespace Velmora::Fight {

using PlayerStatus::Team;

HexGabaritUI::~HexGabaritUI() = default;

// May be called again: widgets already held are deactivated but kept, and projectile data set
// earlier stays in force.
void HexGabaritUI::Init(HexGrid& _hexGrid, HexGabarit _gabarit, HexGabaritCellState _defaultGabaritState,
                        bool _followPointer, HexGabaritCellUI::TextGetter _getCellTextFn,
                        std::string _forcedIcon, bool _isDynamic) {
    hexGrid = &_hexGrid;
    gabarit = std::move(_gabarit);
    defaultGabaritState = _defaultGabaritState;
    followPointer = _followPointer;
    getCellTextFn = std::move(_getCellTextFn);
    forcedIcon = std::move(_forcedIcon);
    isDynamic = _isDynamic;
    isInitialized = true;
    // If no Raycaster exists yet, nothing is subscribed; a later CenterOnCoords that asks for
    // registration tries again.
    if (followPointer) RegisterEvents();
    Hide(false, false, true);
}

// Adapts a getter that takes a grid cell to one that takes a template item, then runs the other
// Init. The wrapper keeps a pointer to the grid, which must therefore outlive this overlay's use
// of it. Without a label getter the wrapper stays empty and no text is requested.
void HexGabaritUI::Init(HexGrid& _grid, const HexGabarit& _gabarit, HexCellUIState _defaultState,
                        bool _followPointer, CellLabelGetter _labels, std::string _forcedIcon,
                        bool _dynamic) {
    HexGabaritCellUI::TextGetter getter;
    if (_labels) {
        getter = [grid = &_grid, labels = std::move(_labels)](const HexGabaritItem& _item) {
            const HexCell* cell = grid->GetCellAt(_item.X(), _item.Y());
            return cell != nullptr ? labels(*cell) : std::string();
        };
    }
    // The command input's states share the numbers of the cell states.
    Init(_grid, _gabarit, static_cast<HexGabaritCellState>(static_cast<int>(_defaultState)), _followPointer,
         std::move(getter), std::move(_forcedIcon), _dynamic);
}

// Keeps its own copy, so later changes to the shared object have no effect here. Null removes the
// projectile rules. Nothing is redrawn: the data counts from the next CenterOnCoords.
void HexGabaritUI::AssociateToProjectile(std::shared_ptr<const ProjectileData> _projectile) {
    if (_projectile) {
        projectileData = *_projectile;
    } else {
        projectileData.reset();
    }
}

// Subscribes at most once, and not on mobile or for a template that does not follow the pointer.
void HexGabaritUI::RegisterEvents() {
    if (eventAlreadyRegistered || !followPointer || Tools::PlatformOverride::IsMobile()) return;
    Raycaster* picker = Raycaster::Instance();
    if (picker == nullptr) return;
    // The callback captures this, so the subscription must end before the overlay does; OnDestroy
    // sees to it through Hide.
    pointerSubscription = picker->OnCellEntered.Subscribe([this](IHexCellUI& _cellUI) {
        if (const HexCell* cell = _cellUI.Cell()) CenterOnCoords(cell->Coords(), false);
    });
    eventAlreadyRegistered = true;
}

void HexGabaritUI::UnregisterEvents() {
    pointerSubscription.Reset();
    eventAlreadyRegistered = false;
}

// Answers for the latest centre, even one set while hidden and not drawn.
bool HexGabaritUI::Contains(Coords _coords) const {
    return gabarit.Contains(_coords, centerCoords);
}

int HexGabaritUI::ActiveWidgetCount() const {
    int count = 0;
    for (const HexGabaritCellUI* widget : gabaritItemsUI) count += widget->gameObject().ActiveSelf() ? 1 : 0;
    return count;
}

HexGabaritCellUI& HexGabaritUI::TakeWidget() {
    if (BattlefieldUI* hub = BattlefieldUI::Instance())
        return hub->GetAvailableHexGabaritCellUI(gameObject());
    return HexGabaritCellUI::Create(gameObject());
}

// Leaves gabaritItemsUI alone, so the caller must drop its pointer to the widget; it may be
// destroyed here when there is no pool.
void HexGabaritUI::GiveBack(HexGabaritCellUI& _widget) {
    if (BattlefieldUI* hub = BattlefieldUI::Instance()) {
        hub->FreeHexGabaritCellUI(_widget);
    } else {
        _widget.gameObject().SetActive(false);
        Engine::EngineObject::Destroy(_widget.gameObject());
    }
}

void HexGabaritUI::CenterOnCoords(Coords _coords, bool _registerEvents) {
    if (!isInitialized) return;
    if (_registerEvents) RegisterEvents();
    // Stored before the hidden test, so a hidden overlay still follows the pointer and Contains
    // stays current.
    centerCoords = _coords;
    if (hidden || hexGrid == nullptr) return;

    gabarit.FillWithPositionsFrom(centerCoords, placedCells);
    BattlefieldUI* hub = BattlefieldUI::Instance();
    const Engine::Quaternion rotation =
        hub != nullptr ? hub->transform().Rotation() : Engine::Quaternion::Identity();
    // Counts the widgets placed so far; skipped cells take none, so the drawn ones fill the front
    // of the list. If 3 cells of a 7-cell template lie on the grid and 7 widgets are held, entries
    // 3 to 6 are surplus.
    std::size_t used = 0;
    for (const HexGabaritItem& placed : placedCells) {
        const Coords coords(placed.X(), placed.Y());
        const HexCell* cell = hexGrid->GetCellAt(coords);
        // The placed cell is the template's own: of the template's test only its filter is left.
        if (cell == nullptr || (gabarit.Filter() && !gabarit.Filter()(coords))) continue;
        if (used == gabaritItemsUI.size()) gabaritItemsUI.push_back(&TakeWidget());
        HexGabaritCellUI& widget = *gabaritItemsUI[used++];
        const Engine::Vector2 position = hexGrid->ComputeCellPosAt(coords);
        widget.transform().SetPosition(FightSpace::ToWorld({position.x, position.y, 0.0f}));
        widget.transform().SetRotation(rotation);
        widget.ChangeState(ComputeHexGabaritCellState(*cell), &placed, getCellTextFn, forcedIcon);
        widget.gameObject().SetActive(true);
    }
    if (isDynamic) {
        // Kept, inactive, for the next drawing.
        for (std::size_t i = used; i < gabaritItemsUI.size(); ++i)
            gabaritItemsUI[i]->gameObject().SetActive(false);
    } else {
        while (gabaritItemsUI.size() > used) {
            HexGabaritCellUI& surplus = *gabaritItemsUI.back();
            // Removed from the list first, so the list does not hold a widget that was already
            // handed back.
            gabaritItemsUI.pop_back();
            GiveBack(surplus);
        }
    }
    // Needs no cell at the centre, and stays in battlefield coordinates, whereas the widgets above
    // go through FightSpace::ToWorld.
    const Engine::Vector2 center = hexGrid->ComputeCellPosAt(centerCoords);
    gabaritCenterPosition = {center.x, center.y, 0.0f};
}

// With _changeHideState false this only clears the current drawing, and the next CenterOnCoords
// shows the template again.
void HexGabaritUI::Hide(bool _unregisterEvents, bool _releaseGabaritCellUI, bool _changeHideState) {
    for (auto it = gabaritItemsUI.rbegin(); it != gabaritItemsUI.rend(); ++it)
        (*it)->gameObject().SetActive(false);
    if (_unregisterEvents) UnregisterEvents();
    if (_releaseGabaritCellUI) CleanBeforeDestroy();
    if (_changeHideState) hidden = true;
}

// Leaves the list empty, so a second call does nothing.
void HexGabaritUI::CleanBeforeDestroy() {
    for (HexGabaritCellUI* widget : gabaritItemsUI) GiveBack(*widget);
    gabaritItemsUI.clear();
}

void HexGabaritUI::OnDestroy() {
    Hide(true, true, true);
}

// A big asteroid cancels ranges, deployments and weapon hits. For weapons, projectile data adds
// two more rules: a cell with a battleship part needs a projectile that pierces armour, and a cell
// without one needs a projectile that does field damage.
HexGabaritCellState HexGabaritUI::ComputeHexGabaritCellState(const HexCell& _cell) const {
    switch (defaultGabaritState) {
        case HexGabaritCellState::AllyCruiserRange:
        case HexGabaritCellState::EnemyCruiserRange:
        case HexGabaritCellState::Deploy:
            return _cell.HasBigAsteroid() ? HexGabaritCellState::NoEffect : defaultGabaritState;
        case HexGabaritCellState::StandardBSWeapon:
        case HexGabaritCellState::PersistantBSWeapon: {
            if (_cell.HasBigAsteroid()) return HexGabaritCellState::NoEffect;
            // Without projectile data no projectile rule applies.
            if (!projectileData) return defaultGabaritState;
            const bool hasPart = _cell.HasBattleshipPart(Team::all);
            if (hasPart && !projectileData->isAbleToPierceArmour) return HexGabaritCellState::NoEffect;
            if (!hasPart && projectileData->noFieldDamage) return HexGabaritCellState::NoEffect;
            return defaultGabaritState;
        }
        // Teleport, heal and the remaining states do not depend on what the cell contains.
        default:
            return defaultGabaritState;
    }
}

}  // namespace Velmora::Fight
