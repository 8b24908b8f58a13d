/*
 * Proposes destinations that put melee squadrons on a defense line and the other squadrons in
 * hiding spots. The number of squadrons fit for the wall selects the line, and that line's length
 * also limits how many hiding spots are considered. AddSquadronActionsFromSquadron turns the fixed
 * coordinates into usable cells for one squadron, then FillWithAvailableDestination drops the
 * taken ones and appends the rest as candidate actions. No squadron is moved here.
 */
#include "4_game/fight/admirals/ai/actions/SetDefenseWallCombatAction.h"

#include "2_rules/fight/model/CellRiskType.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/flow/Battlefield.h"

#include <algorithm>

namespace Velmora::Fight::AI::Actions {

using PlayerStatus::Team;

namespace {
constexpr Coords LINES[] = {Coords(9, 2),  Coords(9, 2), Coords(10, 2), Coords(8, 1),  Coords(9, 2),
                            Coords(10, 2), Coords(8, 1), Coords(9, 2),  Coords(10, 2), Coords(11, 2)};
// Where each line starts in LINES (line 0 is empty).
constexpr int LINE_STARTS[] = {0, 0, 1, 3, 6};
}  // namespace

std::span<const Coords> SetDefenseWallCombatAction::DefenseLine(int _index) {
    // An index out of range falls back to the nearest line. LINE_COUNT must not exceed the number
    // of entries in LINE_STARTS.
    const int index = std::clamp(_index, 0, LINE_COUNT - 1);
    return std::span<const Coords>(LINES).subspan(static_cast<std::size_t>(LINE_STARTS[index]),
                                                  static_cast<std::size_t>(index));
}

HexCell* SetDefenseWallCombatAction::CellAt(Coords _coords) {
    Battlefield* battlefield = Battlefield::Instance();
    // The bounds check must precede GetCellAt; callers have to handle the null result.
    if (battlefield == nullptr || !battlefield->Grid().Contains(_coords)) return nullptr;
    return battlefield->Grid().GetCellAt(_coords);
}

bool SetDefenseWallCombatAction::SquadronCanBePartOfWall(const HcoSquadron& _squadron) {
    return SquadronIsSuitable(_squadron, false) && !_squadron.HasRangedWeapon() &&
           _squadron.HasSkirmishWeapon();
}

int SetDefenseWallCombatAction::GetDefenseWallPossibleSize() {
    int size = 0;
    for (const auto& squadron : Controller().GetFleet().SquadronsInBattlefield()) {
        if (SquadronCanBePartOfWall(*squadron)) ++size;
    }
    return size;
}

int SetDefenseWallCombatAction::WallIndex() {
    // At least 1, so even without a squadron fit for the wall there is one position, and with it
    // one hiding spot to consider.
    return std::clamp(GetDefenseWallPossibleSize(), 1, LINE_COUNT - 1);
}

std::optional<Coords> SetDefenseWallCombatAction::GetWallBestPosition(int _lineIndex, int _indexInLine,
                                                                      const HexCellObject& _unit) const {
    const std::span<const Coords> line = DefenseLine(_lineIndex);
    if (_indexInLine < 0 || _indexInLine >= static_cast<int>(line.size())) return std::nullopt;
    HexCell* cell = CellAt(line[static_cast<std::size_t>(_indexInLine)]);
    if (cell == nullptr) return std::nullopt;
    // The planned cell is kept only if it carries no DOT risk for the enemy team and has room for
    // the unit.
    if (!(cell->GetRiskFor(Team::enemy, CellRiskType::DOT) > 0.0f) && cell->HasSpaceFor(&_unit))
        return cell->Coords();
    HexCell* nearest = cell->Grid()->GetNearestWithSpace(cell, _unit.MainCell(), &_unit, true);
    // Without an alternative the planned cell is returned although it is risky or full, so the
    // caller must still check for space.
    return (nearest != nullptr ? nearest : cell)->Coords();
}

std::optional<Coords> SetDefenseWallCombatAction::GetHidingSpotBestPosition(
    int _index, const HexCellObject& _unit) const {
    if (_index < 0 || _index >= static_cast<int>(HIDING_SPOTS.size())) return std::nullopt;
    HexCell* cell = CellAt(HIDING_SPOTS[static_cast<std::size_t>(_index)]);
    if (cell == nullptr) return std::nullopt;
    // Unlike a wall position, a hiding spot is replaced only for its risk; a full one is returned
    // as it is and left for FillWithAvailableDestination to reject.
    if (cell->GetRiskFor(Team::enemy, CellRiskType::DOT) > 0.0f) {
        HexCell* nearest = cell->Grid()->GetNearestWithSpace(cell, _unit.MainCell(), &_unit, true);
        return (nearest != nullptr ? nearest : cell)->Coords();
    }
    return cell->Coords();
}

bool SetDefenseWallCombatAction::IsSquadronAlreadyGoingThere(const HcoSquadron& _squadron,
                                                             const HexCell* _cell) {
    if (_cell == nullptr) return false;
    // A squadron standing on the cell but following a path elsewhere is leaving, so it does not
    // count.
    return _squadron.DestinationCell() == _cell ||
           (_squadron.MainCell() == _cell && !_squadron.HasAPathToFollow());
}

bool SetDefenseWallCombatAction::SquadronIsAlreadyPartOfWall(const HcoSquadron& _squadron) {
    // The line follows the current count: with two fit squadrons it is (9, 2) and (10, 2), so a
    // squadron on (8, 1) belongs to the wall only once a third is fit.
    for (const Coords position : DefenseLine(WallIndex())) {
        if (IsSquadronAlreadyGoingThere(_squadron, CellAt(position))) return true;
    }
    return false;
}

bool SetDefenseWallCombatAction::SquadronIsAlreadyHidden(const HcoSquadron& _squadron) const {
    for (const Coords position : HIDING_SPOTS) {
        if (IsSquadronAlreadyGoingThere(_squadron, CellAt(position))) return true;
    }
    return false;
}

void SetDefenseWallCombatAction::FillWithAvailableDestination(const std::shared_ptr<HcoSquadron>& _squadron,
                                                              std::span<const Coords> _coords,
                                                              std::vector<SquadronAction>& _out,
                                                              bool _onlyFirst) const {
    for (const Coords position : _coords) {
        HexCell* cell = CellAt(position);
        if (cell == nullptr) continue;
        // Checked before availability, so a squadron already settled on a spot ends the search
        // instead of being offered a later one.
        if (_onlyFirst && IsSquadronAlreadyGoingThere(*_squadron, cell)) return;
        if (!cell->HasSpaceFor(_squadron.get()) || cell->destinationCountForEnemy != 0) continue;
        _out.push_back(
            SquadronAction{_squadron, nullptr, cell, 0, {}, HexGrid::Distance(_squadron->MainCell(), cell)});
        if (_onlyFirst) return;
    }
}

void SetDefenseWallCombatAction::AddSquadronActionsFromSquadron(const std::shared_ptr<HcoSquadron>& _squadron,
                                                                std::vector<SquadronAction>& _out) {
    const int index = WallIndex();
    const int positions = static_cast<int>(DefenseLine(index).size());
    coords.clear();
    if (SquadronCanBePartOfWall(*_squadron)) {
        // A squadron holding its place gets no new action, which keeps the wall from reshuffling.
        if (SquadronIsAlreadyPartOfWall(*_squadron)) return;
        for (int i = 0; i < positions; ++i) {
            if (const std::optional<Coords> position = GetWallBestPosition(index, i, *_squadron))
                coords.push_back(*position);
        }
        // Each free position becomes its own candidate, so one squadron facing three free cells
        // adds three actions.
        FillWithAvailableDestination(_squadron, coords, _out, false);
        return;
    }
    for (int i = 0; i < positions; ++i) {
        if (const std::optional<Coords> position = GetHidingSpotBestPosition(i, *_squadron))
            coords.push_back(*position);
    }
    // Hiding spots are taken in order of preference, so at most one action is added.
    FillWithAvailableDestination(_squadron, coords, _out, true);
}

}  // namespace Velmora::Fight::AI::Actions
