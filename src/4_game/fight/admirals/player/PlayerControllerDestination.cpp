/*
 * Turns pointer positions and clicks into move and chase orders for the selected squadron. While a
 * destination is being chosen, the state's update calls SquadronPathRefresh, which rebuilds the
 * path preview, the colour and the cursor. A left click goes through SelectSquadronDestination,
 * which either edits the waypoints or stores the target and sends squadronDestinationSelected; the
 * acknowledged handler then refreshes once more with that target and gives the order. Waypoint
 * moves take another route: a click only raises needToApplyControlledMove, and the next refresh
 * that may preview gives the move. Both routes share pathControlPoints, targetHco and
 * targetCellUI, so the order of writes and events matters.
 */
#include "4_game/fight/admirals/player/PlayerController.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHcoUI.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGabaritUI.h"
#include "4_game/fight/admirals/player/IHexGridInputUI.h"
#include "4_game/fight/admirals/player/IHexPathUI.h"
#include "4_game/fight/flow/ActionDescriptor.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/Dock.h"
#include "4_game/fight/flow/IFightBattleship.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/WwiseEventLinks.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>

namespace Velmora::Fight {

using PlayerStatus::Team;
using PlayerStatus::TeamExtensions;

namespace {

// Shown when the order cannot apply or the pointed cell is not reachable.
constexpr Engine::Color GREY_PATH{0.5f, 0.5f, 0.5f, 1.0f};

// Such a unit gets no path preview, and DestinationIsReachable refuses its moves on the same
// condition; keep the two in step.
bool HeldByGuerilla(const HexCellObject& _unit) {
    return _unit.HasGuerillaEngaged() && !_unit.IsFreeMove();
}

// Gives null for an empty occupant as well as for one of another type. The result owns nothing, so
// it must be used or passed to Shared while the occupant still holds the unit.
HexCellObject* AsUnit(const HexCell::Occupant& _occupant) {
    return dynamic_cast<HexCellObject*>(_occupant.get());
}

// Null passes through, so a failed AsUnit can be wrapped directly. The unit must already be owned
// by a shared_ptr, as shared_from_this requires.
std::shared_ptr<HexCellObject> Shared(HexCellObject* _unit) {
    return _unit != nullptr ? _unit->shared_from_this() : nullptr;
}

}  // namespace

bool PlayerController::IsControlMode() const {
    using Engine::KeyCode;
    // Read afresh at each call, so the answer can differ between a click and the refresh that
    // follows it.
    return forcedWaypointMode || Engine::Input::GetKey(KeyCode::LeftControl) ||
           Engine::Input::GetKey(KeyCode::RightControl);
}

bool PlayerController::IsLaunching() const {
    // The cast also gives null for an empty selection, so nothing selected means not launching. A
    // true answer makes the deployment zone decide which destinations are reachable.
    auto* deployable = dynamic_cast<DeployableSquadron*>(selectedSelectable.Get());
    return deployable != nullptr && deployable->GetDockState() == DockState::deploying;
}

bool PlayerController::IsTeleporter() const {
    // Looks only at a selection that is a squadron view; a selection without one counts as no
    // teleporter.
    auto* viz = dynamic_cast<IHcoSquadronViz*>(selectedSelectable.Get());
    const std::shared_ptr<HcoSquadron> unit = viz != nullptr ? viz->Squadron() : nullptr;
    return unit != nullptr && unit->HasAbility(HcoAbilityName::Mago);
}

// Keeps the unit's last control point in step with the list after a waypoint is removed: with [A,
// B] cut to [A] it becomes A, and with [A] cut to [] it is cleaned.
void PlayerController::SetLastControlPointFromWaypoints(HcoSquadron* _unit) {
    if (_unit == nullptr) return;
    if (pathControlPoints.empty()) {
        _unit->CleanLastControlPoint();
    } else {
        _unit->SetLastControlPoint(pathControlPoints.back());
    }
}

// --- State handlers

void PlayerController::SquadronDestinationSelecting(Phase, std::string_view, std::string_view) {
    if (Raycaster* picker = Picker()) {
        destinationSubscription = picker->OnSelection.Subscribe(
            [this](Raycaster::Button _button, IHexCellUI* _cell, const Raycaster::SquadronVizList& _visuals) {
                OnSquadronDestinationSelectionCb(_button, _cell, _visuals);
            });
    }
    // Comes before the dock is considered: if a unit is already there to watch, the subscription
    // is active and the dock needs no listener.
    WatchSelectedUnitRemoval();
    if (IsLaunching()) {
        // Used below without a null check because IsLaunching has just made the same cast on the
        // same selection.
        auto* deployable = dynamic_cast<DeployableSquadron*>(selectedSelectable.Get());
        // Taken while its dock still readies it, the squadron has no unit on the battlefield yet:
        // it is watched from the moment the dock puts it out.
        if (const std::shared_ptr<Dock> dock = deployable->LinkedDockHandle();
            dock != nullptr && !squadronRemovedSubscription.Active()) {
            selectedDockSubscription =
                dock->OnStateChanged().Subscribe([this](auto&&...) { WatchSelectedUnitRemoval(); });
        }
        // A destination the deployable already has wins over the battlefield's deploy destination.
        // With neither, no cell is selected.
        HexCell* destination = deployable->DestinationCell();
        Battlefield* battlefield = Battlefield::Instance();
        if (destination == nullptr && battlefield != nullptr)
            destination = battlefield->GetDeployDestCell(Team::player);
        IHexGridInputUI* grid = IHexGridInputUI::Instance();
        if (grid != nullptr && destination != nullptr) grid->SelectCell(grid->GetCellUIFromCell(destination));
    }
}

// The squadron's unit, whether it was picked on the battlefield or launched from its dock: when it
// is wrecked while its destination is chosen, the choice ends.
void PlayerController::WatchSelectedUnitRemoval() {
    // Makes repeated calls harmless: the dock listener calls this at each state change, and only
    // the first call that finds a unit subscribes.
    if (squadronRemovedSubscription.Active()) return;
    if (const std::shared_ptr<HcoSquadron> unit = GetSelectedHcoSquadron()) {
        squadronRemovedSubscription =
            unit->OnRemove().Subscribe([this](auto&&...) { SendFsmEvent(SQUADRON_REMOVED_EVENT); });
    }
}

void PlayerController::OnSquadronDestinationSelectingUpdate(Phase, std::string_view, std::string_view) {
    // Null means no imposed cell, so the refresh uses the one the picker is hovering.
    SquadronPathRefresh(nullptr);
}

void PlayerController::OnSquadronDestinationSelectingExit(Phase, std::string_view, std::string_view) {
    destinationSubscription.Reset();
    // Drops the waypoints and any pending waypoint move, but leaves targetCellUI and targetHco
    // alone, since OnSquadronDestinationAcknowledged reads them.
    CleanPath();
    // Without this reset WatchSelectedUnitRemoval would return early for the next squadron, and
    // its removal would go unnoticed.
    squadronRemovedSubscription.Reset();
    selectedDockSubscription.Reset();
}

void PlayerController::OnSquadronDestinationAcknowledged(Phase, std::string_view, std::string_view) {
    // The refresh below can drop the selection, so this copy keeps the movable alive for the
    // order.
    const std::shared_ptr<IMovable> movable = selectedMovable;
    SquadronPathRefresh(targetCellUI.Get());
    // The move below reads CellsPath after the path has been hidden, so it relies on Hide keeping
    // the cells.
    CleanPath();
    if (movable != nullptr) {
        // A chase takes precedence over a move. The target is held weakly: if it no longer exists
        // by now, the order falls back to a move along the path to the stored cell.
        if (const std::shared_ptr<HexCellObject> target = targetHco.lock()) {
            TryChaseHco(movable, target);
        } else if (targetCellUI && hexPathUI) {
            TryMoveSquadron(movable, hexPathUI->CellsPath());
        }
    }
    // Sent whether or not an order was given, so the state machine is told in either case.
    SendFsmEvent(IsStandalone() ? PlayerControllerEvent::SquadronDestinationAcknowledgedStandalone
                                : PlayerControllerEvent::SquadronDestinationAcknowledgedMobile);
}

void PlayerController::CleanPath() {
    if (IHexPathUI* path = hexPathUI.Get()) path->Hide();
    // Left raised, this flag would make a refresh for the next selection give a move order that
    // nobody asked for.
    needToApplyControlledMove = false;
    if (IHexGabaritUI* zone = deployTeleportGabaritUI.Get()) zone->Hide();
    ResetCursorFeedback();
    pathControlPoints.clear();
}

// --- Clicks while choosing

void PlayerController::OnSquadronDestinationSelectionCb(Raycaster::Button _button, IHexCellUI* _cellUI,
                                                        const Raycaster::SquadronVizList& _visuals) {
    if (_button == Raycaster::Button::Right) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::FightUnselectPlayerAction);
        // A right click undoes one step at a time. In control mode with waypoints [A, B], the
        // first click leaves [A], the second leaves [], and the third finds nothing to remove and
        // deselects the squadron.
        if (pathControlPoints.empty()) {
            SelectSelectable(nullptr, true);
            return;
        }
        pathControlPoints.pop_back();
        // The order is not given here: the next refresh recomputes the path and sends the
        // shortened move.
        needToApplyControlledMove = true;
        SetLastControlPointFromWaypoints(GetSelectedHcoSquadron().get());
    } else if (_button == Raycaster::Button::Left) {
        SelectSquadronDestination(_cellUI, _visuals);
    }
}

void PlayerController::SelectSquadronDestination(IHexCellUI* _cellUI,
                                                 const Raycaster::SquadronVizList& _visuals) {
    Raycaster* picker = Picker();
    IHexCellUI* hovered = picker != nullptr ? picker->CurrentHoveredCell() : nullptr;
    const std::shared_ptr<HcoSquadron> unit = GetSelectedHcoSquadron();
    IHcoSquadronViz* viz = GetSelectedHcoSquadronViz();
    HexCell* clickedCell = _cellUI != nullptr ? _cellUI->Cell() : nullptr;

    std::shared_ptr<HexCellObject> target;
    // A squadron picture under the click wins over the cell. Within the cell, a battleship part is
    // preferred to the first visible enemy.
    if (!_visuals.empty()) {
        target = _visuals.front()->Squadron();
    } else if (clickedCell != nullptr) {
        target = Shared(AsUnit(clickedCell->GetBattleshipPart()));
        if (target == nullptr)
            target = Shared(AsUnit(clickedCell->GetFirstVisibleEnemyOccupants(Team::player, true)));
    }
    // A squadron's picture reaches past its cell: a click on it beside the grid picks the squadron,
    // and the destination is the cell it stands on.
    if (clickedCell == nullptr && target != nullptr && target != unit) {
        clickedCell = target->MainCell();
        _cellUI = CellUIOf(clickedCell);
    }

    bool keepLastWaypoint = false;
    // Off standalone, a tap on the unit already being chased along a controlled path is not a new
    // chase. It is read as a tap on the last waypoint, or on the squadron's own cell if there is
    // none, and keepLastWaypoint stops the toggle further down from removing that waypoint.
    if (!IsStandalone() && viz != nullptr && unit != nullptr && unit->IsChasing() && target != nullptr &&
        target == viz->TargetToChase() && viz->HexPathUI() != nullptr &&
        viz->HexPathUI()->IsControlledPath()) {
        target.reset();
        const std::vector<HexCell*>* waypoints = viz->HexPathUI()->ControlPoints();
        HexCell* cell = waypoints != nullptr && !waypoints->empty() ? waypoints->back() : unit->MainCell();
        _cellUI = CellUIOf(cell);
        hovered = _cellUI;
        clickedCell = cell;
        keepLastWaypoint = true;
    }
    // Stored before the reachability test, because DestinationIsReachable lets a blocking cell
    // through in control mode only when a target is set.
    targetHco = target;

    // Judged on the hovered cell, which can differ from the clicked one; reachability below looks
    // at both.
    const ActionDescriptor order =
        ActionDescriptor::BuildMoveType(selectedMovable, hovered != nullptr ? hovered->Cell() : nullptr);

    // A unit of the same team is never chased. Another squadron becomes the new selection; the
    // squadron itself, or a unit that is not a squadron, just loses its role as target and the
    // click goes on as a move to the cell.
    if (unit != nullptr && target != nullptr && unit->Team() == target->Team()) {
        targetHco.reset();
        if (auto* squadron = dynamic_cast<HcoSquadron*>(target.get());
            squadron != nullptr && squadron != unit.get()) {
            IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
            IHcoSquadronViz* other = view != nullptr ? view->GetSquadronVizFromSquadron(squadron) : nullptr;
            // Both arms are cast because the conditional operator needs one common type. The
            // method returns right after, as unit and viz still describe the previous selection.
            SelectSelectable(
                other != nullptr ? static_cast<ISelectable*>(other) : static_cast<ISelectable*>(squadron),
                true);
            return;
        }
    }

    // No cell under the click, nor a squadron other than the selected one: nowhere to go.
    const bool reachable = order.CanApply() && _cellUI != nullptr && DestinationIsReachable(_cellUI, hovered);
    // An invalid order ends the selection, while a valid one that cannot be carried out is merely
    // ignored below and the squadron stays selected.
    if (!order.IsValid()) {
        SendFsmEvent(PlayerControllerEvent::squadronUnselected);
        return;
    }
    if (!reachable) return;
    Tools::Audio::WwiseEventLinks::TriggerNamedLink(
        Tools::Audio::WwiseEventLinkNames::FightValidateSquadronMoveOrChasePlayerAction);

    // In control mode a click edits the route instead of closing it, and the raised flag lets the
    // squadron set off at the next refresh.
    if (unit != nullptr && IsControlMode() && DestinationIsReachable(_cellUI, nullptr)) {
        needToApplyControlledMove = true;
        // A target closes the route: no waypoint is added, and the cell is stored before the event
        // that leads to the chase order.
        if (!targetHco.expired()) {
            unit->SetLastControlPoint(unit->LastControlPoint());
            targetCellUI = _cellUI;
            SendFsmEvent(PlayerControllerEvent::squadronDestinationSelected);
        } else if (pathControlPoints.empty() || clickedCell != pathControlPoints.back()) {
            // Only the last waypoint is compared. From [A], clicking B gives [A, B] and clicking B
            // again gives [A]; but from [A, B], clicking A gives [A, B, A], so a route may pass
            // through a cell twice.
            pathControlPoints.push_back(clickedCell);
            unit->SetLastControlPoint(clickedCell);
        } else if (!keepLastWaypoint) {
            pathControlPoints.pop_back();
            SetLastControlPointFromWaypoints(unit.get());
        }
        if (viz != nullptr && viz->HexPathUI() != nullptr) viz->HexPathUI()->SetIsControlledPath(true);
        return;
    }
    if (unit != nullptr) unit->CleanLastControlPoint();
    if (viz != nullptr && viz->HexPathUI() != nullptr) viz->HexPathUI()->SetIsControlledPath(false);
    // Must be set before the event is sent, because the acknowledged handler takes its destination
    // from here.
    targetCellUI = _cellUI;
    SendFsmEvent(PlayerControllerEvent::squadronDestinationSelected);
}

// Needs a clicked cell; the hovered one is optional and matters only while launching, when it must
// lie in the deployment zone too.
bool PlayerController::DestinationIsReachable(IHexCellUI* _cellUI, IHexCellUI* _hoveredCellUI) {
    if (_cellUI == nullptr) {
        Engine::PlatformLog::Assert("PlayerController.DestinationIsReachable: _cellUI must not be null");
        return false;
    }
    bool ok = true;
    const std::shared_ptr<HcoSquadron> unit = GetSelectedHcoSquadron();
    if (unit != nullptr && unit->HasGuerillaEngaged()) ok = unit->IsFreeMove();
    HexCell* cell = _cellUI->Cell();
    // A blocking cell cannot be a waypoint, but with a target set the click is a chase and the
    // target's cell may well be blocking.
    if (IsControlMode() && cell != nullptr && cell->IsBlockingFor(unit.get()) && targetHco.expired())
        ok = false;
    // From here on the deployment zone gives the answer, and a missing zone or cell means
    // unreachable.
    if (!IsLaunching()) return ok;
    IHexGabaritUI* zone = deployTeleportGabaritUI.Get();
    if (cell == nullptr || zone == nullptr || !zone->Contains(cell->Coords())) return false;
    if (_hoveredCellUI == nullptr) return true;
    HexCell* hoveredCell = _hoveredCellUI->Cell();
    return hoveredCell != nullptr && zone->Contains(hoveredCell->Coords());
}

void PlayerController::InitDeploymentZone() {
    IHexGabaritUI* zone = deployTeleportGabaritUI.Get();
    Battlefield* battlefield = Battlefield::Instance();
    if (zone == nullptr || battlefield == nullptr) return;
    auto* fightBattleship = dynamic_cast<IFightBattleship*>(battlefield->GetBattleship(Team::player));
    // Without a fight battleship the size is 0. The clamp below keeps the range within 0 and
    // MAX_NEIGHBOUR_RANGE, so -2 would become 0.
    const int size = fightBattleship != nullptr ? fightBattleship->GetDeploymentGabaritSize() : 0;
    HexGrid* grid = &battlefield->Grid();
    deploymentZone =
        HexGabarit::GetNeighbourGabaritForRange(std::clamp(size, 0, HexGabarit::MAX_NEIGHBOUR_RANGE))
            .CloneWithFilter([grid](Coords _coords) {
                HexCell* cell = grid->GetCellAt(_coords);
                return cell != nullptr && !cell->HasBigAsteroid() && !cell->HasBattleshipPart(Team::player);
            });
    zone->Init(*grid, deploymentZone, HexCellUIState::Deploy, false, nullptr, {}, false);
    zone->Show();
    HexCell* center = battlefield->GetDeployCell(Team::player);
    // A squadron already out is the centre of its own zone; otherwise, or if its unit has no cell,
    // the team's deploy cell stays the centre.
    if (auto* deployable = dynamic_cast<DeployableSquadron*>(selectedSelectable.Get());
        deployable != nullptr && deployable->HasSquadronDeployed()) {
        if (deployable->Unit() != nullptr && deployable->Unit()->MainCell() != nullptr)
            center = deployable->Unit()->MainCell();
    }
    if (center != nullptr) zone->CenterOnCoords(center->Coords());
}

// --- The preview step

void PlayerController::SquadronPathRefresh(IHexCellUI* _cellUI) {
    Raycaster* picker = Picker();
    if (Tools::PlatformOverride::IsConsole() && _cellUI != nullptr && picker != nullptr)
        picker->SimulateHoverOn(_cellUI);

    ISelectable* selection = selectedSelectable.Get();
    Battlefield* battlefield = Battlefield::Instance();
    IHexPathUI* path = hexPathUI.Get();
    if (selection == nullptr || !selection->IsSelectable() || battlefield == nullptr) {
        if (selection == nullptr || !selection->IsSelectable()) {
            Engine::PlatformLog::Assert(
                "OnSquadronDestinationSelectingUpdate selectedSelectable was null or not selected. Shoul "
                "never happen");
        }
        if (battlefield == nullptr)
            Engine::PlatformLog::Assert(
                "OnSquadronDestinationSelectingUpdate Battlefield should have an instance");
        SendFsmEvent(PlayerControllerEvent::squadronUnselected);
    } else {
        const bool launching = IsLaunching();
        // Must precede the reachability test further down, which reads this zone.
        if (launching) InitDeploymentZone();

        // An imposed cell wins over the pointer, so the acknowledged handler gets a path to the
        // clicked cell even if the pointer has moved on.
        IHexCellUI* cellUI =
            _cellUI != nullptr ? _cellUI : (picker != nullptr ? picker->CurrentHoveredCell() : nullptr);
        const std::shared_ptr<HexCellObject> hoveredUnit = battlefield->GetHoveredSquadron();
        const std::shared_ptr<HcoSquadron> unit = GetSelectedHcoSquadron();
        IHcoSquadronViz* viz = GetSelectedHcoSquadronViz();
        const bool touchOrPad = !IsStandalone();
        HexCellObject* allyUnderPointer = nullptr;
        // Finds an ally under the pointer, not counting battleship parts. When the pointer has no
        // model cell but hovers an ally's picture, the ally's main cell stands in for it.
        if (touchOrPad && unit != nullptr && cellUI != nullptr) {
            if (HexCell* cell = cellUI->Cell()) {
                for (const HexCell::Occupant& occupant : cell->Occupants()) {
                    HexCellObject* other = AsUnit(occupant);
                    if (other != nullptr && TeamExtensions::IsAllyOf(Team::player, *other) &&
                        dynamic_cast<HcoBattleshipPart*>(other) == nullptr) {
                        allyUnderPointer = other;
                        break;
                    }
                }
            } else if (hoveredUnit != nullptr && TeamExtensions::IsAllyOf(Team::player, *hoveredUnit)) {
                cellUI = CellUIOf(hoveredUnit->MainCell());
                allyUnderPointer = hoveredUnit.get();
            }
        }

        // A squadron still without a unit may be previewed; one with a unit must belong to the
        // player and not be held. When this is false the path is not recomputed, but its colour is
        // still updated below.
        const bool previewAllowed =
            selectedMovable != nullptr && cellUI != nullptr &&
            (unit == nullptr || (unit->Team() == Team::player && !HeldByGuerilla(*unit)));
        bool chasing = false;
        IHcoUI* hud = nullptr;
        if (previewAllowed) {
            IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
            hud = view != nullptr && unit != nullptr ? view->GetHcoUIFromHco(unit.get()) : nullptr;
            std::shared_ptr<HexCellObject> chaseTarget;
            // Only a squadron with a skirmish or ranged weapon can chase; for others an enemy
            // under the pointer is just a cell to move to.
            if (hud != nullptr && hud->HexCellObject() != nullptr && unit != nullptr &&
                (unit->HasSkirmishWeapon() || unit->HasRangedWeapon()) &&
                (hoveredUnit != nullptr || cellUI->Cell() != nullptr)) {
                if (HexCell* cell = cellUI->Cell()) {
                    const std::shared_ptr<HexCellObject> current = selectedMovable->TargetToChase();
                    chaseTarget = Shared(
                        AsUnit(cell->GetFirstVisibleEnemyOccupants(Team::player, true, current.get())));
                }
                // The hovered picture overrides the enemy found in the cell. The current chase
                // target is accepted whatever its team, and the preview cell moves to the target's
                // own cell.
                if (hoveredUnit != nullptr && hoveredUnit->IsVisible() &&
                    (hoveredUnit == selectedMovable->TargetToChase() ||
                     TeamExtensions::IsEnemyOf(Team::player, *hoveredUnit))) {
                    chaseTarget = hoveredUnit;
                    if (IHexCellUI* targetCell = CellUIOf(hoveredUnit->MainCell())) cellUI = targetCell;
                }
            }
            // On mobile a squadron already chasing keeps the chase look without a target under the
            // finger. This affects the cursor and range indicator, not the target given to the
            // path.
            chasing = chaseTarget != nullptr ||
                      (Tools::PlatformOverride::IsMobile() && unit != nullptr && unit->IsChasing());

            if (path != nullptr) {
                // Counted before a reached waypoint is removed. With [A] and the unit arriving on
                // A, the list becomes empty but the count is still 1, so this refresh still treats
                // the path as controlled.
                const std::size_t count = pathControlPoints.size();
                const bool mode = IsControlMode();
                if (unit != nullptr && count > 0 && pathControlPoints.front() == unit->MainCell()) {
                    pathControlPoints.erase(pathControlPoints.begin());
                }
                const bool waypointsInUse = count > 0 || mode;
                path->SetIsControlledPath(waypointsInUse);
                const bool onOwnCell =
                    hud != nullptr && unit != nullptr && cellUI->Cell() == unit->MainCell();
                // A teleporter pointed at its own cell has nowhere to jump, so the cells are
                // emptied and the path gets no destination.
                if (IsTeleporter() && onOwnCell) {
                    path->CellsPath().clear();
                    path->UpdatePath(unit->Position(), nullptr, false, nullptr, Team::player);
                } else {
                    // Off standalone, a chase with waypoints takes them from the squadron's own
                    // path, replacing the local list, which is emptied if that path holds none.
                    if (waypointsInUse && chaseTarget != nullptr && touchOrPad && viz != nullptr) {
                        const std::vector<HexCell*>* own =
                            viz->HexPathUI() != nullptr ? viz->HexPathUI()->ControlPoints() : nullptr;
                        if (own != nullptr) {
                            pathControlPoints.assign(own->begin(), own->end());
                        } else {
                            pathControlPoints.clear();
                        }
                    }
                    // A view, not a copy: pathControlPoints must not change until UpdatePath has
                    // used it.
                    const std::span<HexCell* const> waypoints =
                        waypointsInUse ? std::span<HexCell* const>(pathControlPoints)
                                       : std::span<HexCell* const>();
                    path->UpdatePath(*selectedMovable, cellUI->Cell(), launching || IsTeleporter(),
                                     chaseTarget, waypoints);
                }
                if (viz != nullptr && viz->HexPathUI() != nullptr) {
                    IHexPathUI* own = viz->HexPathUI();
                    // A missing list is created only when there are waypoints to store; an
                    // existing one is always overwritten, even with nothing.
                    if (own->ControlPoints() == nullptr && !pathControlPoints.empty())
                        own->SetControlPoints(std::vector<HexCell*>());
                    if (std::vector<HexCell*>* list = own->ControlPoints())
                        list->assign(pathControlPoints.begin(), pathControlPoints.end());
                }
                if (needToApplyControlledMove) {
                    // Lowered before the order so that one click gives one move rather than one
                    // per refresh.
                    needToApplyControlledMove = false;
                    const IHexPathUI::Path& cells = path->CellsPath();
                    // Stays -1 when there is no waypoint or the path misses it; the copy below is
                    // then empty and the move is given with no cells.
                    std::ptrdiff_t index = -1;
                    if (!pathControlPoints.empty()) {
                        // Searched from the end because the route may cross the waypoint's cell
                        // more than once. With cells [A, B, C, D, E] and last waypoint C, the
                        // distance to rend is 3 and the index 2, so A, B and C are kept and the
                        // stretch that merely follows the pointer is cut off.
                        const auto found = std::find(cells.rbegin(), cells.rend(), pathControlPoints.back());
                        if (found != cells.rend()) index = std::distance(found, cells.rend()) - 1;
                    }
                    waypointScratch.assign(cells.begin(), cells.begin() + (index + 1));
                    TryMoveSquadron(selectedMovable, waypointScratch);
                }
                if (hud != nullptr && hud->HexCellObject() != nullptr && cellUI->Cell() != nullptr) {
                    if (unit != nullptr && unit->SquadronDef() != nullptr)
                        path->RefreshUnitIcon(*unit->SquadronDef());
                    path->RefreshPathTime(*selectedMovable);
                    IHexGabaritUI* range = hud->RangeGabarit();
                    const bool pathEmpty = path->CellsPath().empty();
                    const bool useTemplate = range != nullptr && (!pathEmpty || touchOrPad);
                    hud->RefreshRangeIndicatorVisibility(!useTemplate || chasing);
                    if (useTemplate) {
                        // The path can be empty here only off standalone; the range is then
                        // centred on where the squadron is heading or stands.
                        HexCell* end = pathEmpty ? unit->DestinationOrMainCell() : path->CellsPath().back();
                        if (end != nullptr) range->CenterOnCoords(end->Coords());
                    }
                } else if (auto* deployable = dynamic_cast<DeployableSquadron*>(selection)) {
                    // With no unit there is no HUD to go through, so the icon comes from the
                    // deployable's definition.
                    if (deployable->GetDefinition() != nullptr)
                        path->RefreshUnitIcon(*deployable->GetDefinition());
                    path->RefreshPathTime(*selectedMovable);
                }
            } else {
                Engine::PlatformLog::Assert("hexPathUI should not be null #3");
            }
        }

        if (path != nullptr) {
            // Clicking another squadron of the team selects it instead of moving, so no path is
            // shown towards it.
            if (Tools::PlatformOverride::IsConsole() && !launching && allyUnderPointer != nullptr &&
                allyUnderPointer != unit.get() && unit != nullptr && unit->Team() == Team::player) {
                path->Hide();
                const bool covered = picker == nullptr || !picker->HoverBattlefield() || picker->BlockingUI();
                IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
                if (IHcoUI* ownHud = view != nullptr ? view->GetHcoUIFromHco(unit.get()) : nullptr;
                    covered && ownHud != nullptr) {
                    ownHud->RefreshRangeIndicatorVisibility(true);
                }
            }
            // Built from the cell as adjusted above, which may now be that of a chase target or an
            // ally rather than the pointer's.
            const ActionDescriptor order = ActionDescriptor::BuildMoveType(
                selectedMovable, cellUI != nullptr ? cellUI->Cell() : nullptr);
            if (order.CanApply()) {
                if (DestinationIsReachable(cellUI, nullptr)) {
                    const Configuration* configuration = battlefield->GameConfiguration();
                    path->UpdateColor(configuration != nullptr
                                          ? configuration->ColorsConfiguration().PrimaryColor()
                                          : ColorsConfiguration().PrimaryColor());
                    // Control mode comes first: holding it over an enemy shows Control, not Chase.
                    previewCursor = IsControlMode() ? PreviewCursor::Control
                                    : chasing       ? PreviewCursor::Chase
                                                    : PreviewCursor::Move;
                } else {
                    path->UpdateColor(GREY_PATH);
                    previewCursor = PreviewCursor::NotPossible;
                }
            } else {
                path->UpdateColor(GREY_PATH);
            }
        }
    }
    // On standalone, letting go of the control key once waypoints are placed ends the selection.
    // The test comes last so that a pending waypoint move is handled above before the selection
    // goes.
    if (IsStandalone() && !IsControlMode() && !pathControlPoints.empty()) SelectSelectable(nullptr, true);
}

}  // namespace Velmora::Fight
