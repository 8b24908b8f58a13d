/*
 * Builds the ordered lists that the panel's previous and next commands walk, and moves the
 * selection along them. Objects come from the battleship's deployables and the battlefield's unit
 * lists, sorted by dock; target cells come from units, battleship parts and turrets, sorted by row
 * and column. Stepping finds the current item's place in its list, moves one place with
 * wrap-around, and passes the result to the player controller or the hex grid. Object stepping
 * with something attached walks deployedObjects as it was last filled, while the other paths
 * refill a scratch list first.
 */
#include "4_game/fight/admirals/player/ModalBattlefieldControllerUI.h"

#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoTurret.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/ProjectileDataExtensions.h"
#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/admirals/player/IBattlefieldInputUI.h"
#include "4_game/fight/admirals/player/IHcoSquadronViz.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/IHexGridInputUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/DeployableSquadron.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include "1_foundation/engine/PlatformLog.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>

namespace Velmora::Fight {

using PlayerStatus::Team;
using PlayerStatus::TeamExtensions;

namespace {

// The unit an object stands for: a visual's unit, a unit itself; else the object.
const void* Identity(ISelectable* _object) {
    // SelectObject may hand over a unit's visual while the object lists hold the unit itself, so
    // comparing the selectables directly would miss the match; both are reduced to the unit here.
    if (auto* viz = dynamic_cast<IHcoSquadronViz*>(_object)) return viz->Squadron().get();
    if (auto* unit = dynamic_cast<HexCellObject*>(_object)) return unit;
    return _object;
}

// Runs the action on each squadron the battlefield lists under the team, in list order. With no
// battlefield or no list it does nothing, so callers need no check of their own. The cast shared
// pointer keeps the unit alive for the length of the call.
template <typename T>
void ForEachUnit(Team _team, T&& _action) {
    const Battlefield* battlefield = Battlefield::Instance();
    const Battlefield::List* list =
        battlefield != nullptr ? battlefield->GetList<HcoSquadron>(_team) : nullptr;
    if (list == nullptr) return;
    for (const Battlefield::Entry& entry : *list) {
        if (auto unit = std::dynamic_pointer_cast<HcoSquadron>(entry)) _action(*unit);
    }
}

// Refuses null because FillWithValidTargets dereferences each cell when sorting, and refuses
// duplicates because stepping looks a cell up by its first match: a repeated cell would send the
// walk back to the earlier position.
void AddUniqueCell(std::vector<HexCell*>& _list, HexCell* _cell) {
    if (_cell != nullptr && std::find(_list.begin(), _list.end(), _cell) == _list.end())
        _list.push_back(_cell);
}

}  // namespace

// Clears the list, gathers the team's objects of one type, then sorts them by dock index. The
// officer and none types leave the list empty.
void ModalBattlefieldControllerUI::FillDeployedObjectList(std::vector<SelectableRef>& _list, ObjectType _type,
                                                          Team _team) {
    _list.clear();
    const Battlefield* battlefield = Battlefield::Instance();
    PlayerStatus::IBattleshipStateForFight* battleship =
        battlefield != nullptr ? battlefield->GetBattleship(_team) : nullptr;
    const PlayerStatus::BattleshipState* state =
        battleship != nullptr ? &battleship->BattleshipState() : nullptr;
    const auto contains = [&_list](ISelectable* _object) {
        return std::any_of(_list.begin(), _list.end(),
                           [_object](const SelectableRef& _ref) { return _ref.Get() == _object; });
    };
    const auto add = [&](ISelectable* _object) {
        if (_object != nullptr && !contains(_object)) _list.emplace_back(_object);
    };

    if (_type == ObjectType::squadron) {
        if (state != nullptr && state->DeployableSquadrons() != nullptr) {
            for (const auto& candidate : *state->DeployableSquadrons()) {
                auto* squadron = dynamic_cast<DeployableSquadron*>(candidate.get());
                if (squadron == nullptr) continue;
                const DockState dockState = squadron->GetDockState();
                // A squadron still deploying is listed for the player only, as the deployable
                // itself; once deployed, either team's squadron is listed as its unit.
                if (_team == Team::player && dockState == DockState::deploying) {
                    add(squadron);
                } else if (dockState == DockState::deployed && squadron->HasSquadronDeployed()) {
                    add(squadron->Unit().get());
                }
            }
        }
        // Adds battlefield units that no deployable accounted for. Those already gathered above
        // are dropped by the pointer check in add, which is why the deployed branch stores the
        // unit and not its deployable.
        ForEachUnit(_team, [&](HcoSquadron& _unit) { add(&_unit); });
        // Without a battleship state there are no docks to sort by, so the units found stay in
        // battlefield order.
        if (state == nullptr) {
            Engine::PlatformLog::Assert(
                "ModalBattlefieldControllerUI.FillDeployedObjectList: bs must not be null");
            return;
        }
        const auto& docks = state->SquadronDocks();
        // The sort key is the position of the object's dock in the battleship's dock list. An
        // object without a known dock gets docks.size() and goes last: with three docks, objects
        // from dock 2, no dock and dock 0 get keys 2, 3 and 0, and end up as 0, 2, 3.
        const auto key = [&](const SelectableRef& _ref) {
            ISelectable* object = _ref.Get();
            const Dock* dock = nullptr;
            if (auto* squadron = dynamic_cast<DeployableSquadron*>(object)) {
                dock = squadron->LinkedDockHandle().get();
            } else if (auto* unit = dynamic_cast<HcoSquadron*>(object)) {
                for (const auto& candidate : *state->DeployableSquadrons()) {
                    auto* owner = dynamic_cast<DeployableSquadron*>(candidate.get());
                    if (owner != nullptr && owner->Unit().get() == unit)
                        dock = owner->LinkedDockHandle().get();
                }
            } else {
                Engine::PlatformLog::Assert(
                    "ModalBattlefieldControllerUI.FillDeployedObjectList: _a must be an ISquadron");
            }
            for (std::size_t i = 0; i < docks.size(); ++i) {
                if (dock != nullptr && docks[i].get() == dock) return static_cast<int>(i);
            }
            return static_cast<int>(docks.size());
        };
        // Stability matters for the objects that share the last key: they keep the order in which
        // they were gathered, so repeated fills don't shuffle them.
        std::stable_sort(
            _list.begin(), _list.end(),
            [&key](const SelectableRef& _a, const SelectableRef& _b) { return key(_a) < key(_b); });
        return;
    }
    if (_type != ObjectType::weapon) return;
    if (state == nullptr || state->DeployableWeapons() == nullptr) {
        Engine::PlatformLog::Assert(
            "ModalBattlefieldControllerUI.FillDeployedObjectList: bs and bs.WeaponDocks must not be null");
        return;
    }
    for (const auto& candidate : *state->DeployableWeapons()) {
        auto* weapon = dynamic_cast<DeployableWeapon*>(candidate.get());
        // A weapon that isn't ready to fire is left out, so the length of this list can change
        // between two fills.
        if (weapon != nullptr && weapon->IsSelectable() && weapon->GetWeapon().IsReadyToFire()) add(weapon);
    }
    const auto& docks = state->WeaponDocks();
    const auto key = [&docks](const SelectableRef& _ref) {
        auto* weapon = dynamic_cast<DeployableWeapon*>(_ref.Get());
        if (weapon == nullptr)
            Engine::PlatformLog::Assert(
                "ModalBattlefieldControllerUI.FillDeployedObjectList: _a must be a DeployableWeapon");
        const Dock* dock = weapon != nullptr ? weapon->LinkedDockHandle().get() : nullptr;
        for (std::size_t i = 0; i < docks.size(); ++i) {
            if (dock != nullptr && docks[i].get() == dock) return static_cast<int>(i);
        }
        return static_cast<int>(docks.size());
    };
    std::stable_sort(_list.begin(), _list.end(),
                     [&key](const SelectableRef& _a, const SelectableRef& _b) { return key(_a) < key(_b); });
}

void ModalBattlefieldControllerUI::StepObject(int _direction) {
    if (attachedObject.Get() != nullptr) {
        if (deployedObjects.size() < 2) return;
        // Waypoint mode is left before the selection moves on, with false for _cancelPath.
        SetWaypointMode(false, false);
        const void* attached = Identity(attachedObject.Get());
        // Stays -1 when the attached object is no longer in the list. Stepping forward then gives
        // 0, the first object; stepping back gives -2, which wraps to the last.
        int position = -1;
        for (std::size_t i = 0; i < deployedObjects.size(); ++i) {
            if (Identity(deployedObjects[i].Get()) == attached) position = static_cast<int>(i);
        }
        const int count = static_cast<int>(deployedObjects.size());
        int next = position + _direction;
        // With three objects, going forward from 2 gives 3 and wraps to 0; going back from 0 gives
        // -1 and wraps to 2.
        if (next >= count) next = 0;
        if (next < 0) next = count - 1;
        SelectObject(deployedObjects[static_cast<std::size_t>(next)].Get());
        return;
    }
    // Nothing is attached, so stepping starts a selection: the first or last player squadron by
    // direction, or an enemy one when the player has none. The scratch list leaves deployedObjects
    // untouched.
    FillDeployedObjectList(tmpDeployedObjects, ObjectType::squadron, Team::player);
    if (tmpDeployedObjects.empty())
        FillDeployedObjectList(tmpDeployedObjects, ObjectType::squadron, Team::enemy);
    if (tmpDeployedObjects.empty()) return;
    SelectObject((_direction > 0 ? tmpDeployedObjects.front() : tmpDeployedObjects.back()).Get());
}

// For a unit, selects its main cell in the grid first, then passes the controller the unit's
// visual, or the unit itself when no visual is found. Other objects go to the controller as they
// are.
void ModalBattlefieldControllerUI::SelectObject(ISelectable* _object) {
    if (_object == nullptr) return;
    ISelectable* selection = _object;
    if (auto* unit = dynamic_cast<HcoSquadron*>(_object)) {
        IHexGridInputUI* grid = IHexGridInputUI::Instance();
        if (grid != nullptr && unit->MainCell() != nullptr)
            grid->SelectCell(grid->GetCellUIFromCell(unit->MainCell()));
        IBattlefieldInputUI* view = IBattlefieldInputUI::Instance();
        if (IHcoSquadronViz* viz = view != nullptr ? view->GetSquadronVizFromSquadron(unit) : nullptr)
            selection = viz;
    }
    // Depends on the object attached before this selection, not on the new one, so it is read
    // ahead of the controller call. It is false only when that object is a weapon.
    const bool cancel = dynamic_cast<DeployableWeapon*>(attachedObject.Get()) == nullptr;
    if (PlayerController* controller = PlayerController::Instance())
        controller->SelectSelectable(selection, cancel);
}

// Any team other than the player, none included, switches to the player. If the other team has no
// object of the current type, the selection stays.
void ModalBattlefieldControllerUI::OnChangeTeamFromInput() {
    const Team other = objectTeam == Team::player ? Team::enemy : Team::player;
    FillDeployedObjectList(tmpDeployedObjects, objectType, other);
    if (!tmpDeployedObjects.empty()) SelectObject(tmpDeployedObjects.front().Get());
}

void ModalBattlefieldControllerUI::AddSquadronCells(Team _team, std::vector<HexCell*>& _list) {
    ForEachUnit(_team, [&_list](HcoSquadron& _unit) { AddUniqueCell(_list, _unit.MainCell()); });
}

void ModalBattlefieldControllerUI::AddBattleshipCells(Team _team, std::vector<HexCell*>& _list) {
    const Battlefield* battlefield = Battlefield::Instance();
    const Battlefield::List* list =
        battlefield != nullptr ? battlefield->GetList<HcoBattleshipPart>(_team) : nullptr;
    if (list == nullptr) return;
    for (const Battlefield::Entry& entry : *list) {
        if (auto part = std::dynamic_pointer_cast<HcoBattleshipPart>(entry))
            AddUniqueCell(_list, part->MainCell());
    }
}

void ModalBattlefieldControllerUI::AddTurretsCells(std::vector<HexCell*>& _list, Team _team) {
    // Turrets are looked up under Team::all, so they count for a team only when Team::all is
    // allied to it and not to its opposite. If it is allied to both or to neither, no turret cell
    // is added.
    if (!TeamExtensions::IsAllyOf(Team::all, _team) ||
        TeamExtensions::IsAllyOf(Team::all, TeamExtensions::GetOppositeTeam(_team))) {
        return;
    }
    ForEachUnit(Team::all, [&_list](HcoSquadron& _unit) {
        if (dynamic_cast<HcoTurret*>(&_unit) != nullptr && !_unit.IsCapturable())
            AddUniqueCell(_list, _unit.MainCell());
    });
}

void ModalBattlefieldControllerUI::FillWithValidTargets(std::vector<HexCell*>& _list) const {
    _list.clear();
    // Targets are offered only for the player's own objects; for others the list stays empty and
    // StepTarget does nothing.
    if (objectTeam != Team::player) return;
    if (auto* weapon = dynamic_cast<DeployableWeapon*>(attachedObject.Get())) {
        const ProjectileData& projectile = weapon->GetWeapon().Data();
        // A projectile is support only if it does no damage, carries no negative modifier and
        // spawns nothing; it then aims at the player's side. One with zero damage and a negative
        // modifier still aims at enemies.
        const bool support = projectile.damages <= 0.0f &&
                             !ProjectileDataExtensions::HasNegativeModifiers(projectile) &&
                             !projectile.HasSpawnedHco();
        if (support) {
            AddSquadronCells(Team::player, _list);
            AddTurretsCells(_list, Team::player);
        } else if (!projectile.noFieldDamage) {
            AddSquadronCells(Team::enemy, _list);
            AddTurretsCells(_list, Team::enemy);
        }
        // Tested apart from the branches above, so a piercing projectile with noFieldDamage still
        // gets the battleship cells, and only those.
        if (projectile.isAbleToPierceArmour) AddBattleshipCells(Team::enemy, _list);
    } else if (IsSquadron(attachedObject.Get())) {
        AddSquadronCells(Team::enemy, _list);
        AddBattleshipCells(Team::enemy, _list);
        AddTurretsCells(_list, Team::enemy);
    }
    // Orders by Y, then X, so stepping reads row by row: X 5, Y 1 comes before X 0, Y 2.
    std::sort(_list.begin(), _list.end(), [](const HexCell* _a, const HexCell* _b) {
        return _a->Y() != _b->Y() ? _a->Y() < _b->Y() : _a->X() < _b->X();
    });
}

// Refills the targets on every step, since units may have moved or gone since the last one.
void ModalBattlefieldControllerUI::StepTarget(bool _next) {
    FillWithValidTargets(tmpTargets);
    if (tmpTargets.empty()) return;
    IHexGridInputUI* grid = IHexGridInputUI::Instance();
    if (grid == nullptr) return;
    IHexCellUI* selected = grid->SelectedCell();
    const auto indexOf = [this](IHexCellUI* _cell) {
        const auto found =
            std::find(tmpTargets.begin(), tmpTargets.end(), _cell != nullptr ? _cell->Cell() : nullptr);
        return found == tmpTargets.end() ? -1 : static_cast<int>(found - tmpTargets.begin());
    };
    const int count = static_cast<int>(tmpTargets.size());
    int position = 0;
    // A selected cell that isn't a target has index -1. Going forward gives (-1 + 1) % count, the
    // first target; going back gives -2, which becomes the last. With no selection the ends are
    // the same.
    if (_next) {
        position = selected != nullptr ? (indexOf(selected) + 1) % count : 0;
    } else {
        position = selected != nullptr ? indexOf(selected) - 1 : count - 1;
        if (position < 0) position = count - 1;
    }
    grid->SelectCell(grid->GetCellUIFromCell(tmpTargets[static_cast<std::size_t>(position)]));
}

}  // namespace Velmora::Fight
