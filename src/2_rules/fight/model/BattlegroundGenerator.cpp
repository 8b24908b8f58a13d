/*
 * Turns a battleground definition into units standing on the grid, one placement at a time. Each
 * item is created, given a cell drawn among those that pass its cell tests, set there, and then
 * judged by route searches over the grid with the item in place. Only an item that passes is
 * registered with the battlefield. Since accepted items stay on the grid, each one narrows the
 * cells and routes left to those after it. Scratch lists come from a shared pool and are handed
 * back by hand, so the functions that reserve one leave through a single exit after that point.
 */
#include "2_rules/fight/model/BattlegroundGenerator.h"

#include "2_rules/fight/model/BattlegroundItemFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/IBattlefieldGround.h"
#include "2_rules/fight/model/Weapon.h"

#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/BattlegroundItemTypeExtension.h"
#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/ProxyITeamed.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Velmora::Fight {

using PlayerStatus::Team;

namespace {

// The grid hands its own cells to the tests.
HexCell* AsCell(const IHexCell* _cell) {
    // The cell tests receive const cells, while neighbour and route searches need mutable ones,
    // hence the cast. A null cell, or one that is not a HexCell, comes out as null, which the
    // tests reject.
    return const_cast<HexCell*>(dynamic_cast<const HexCell*>(_cell));
}

// The random items are drawn over every cell within 10 steps of the grid's centre.
constexpr int RANDOM_ITEMS_RANGE = 10;

// Makes a single attempt: a type the factory builds nothing for, or an item that finds no
// acceptable cell, is skipped without a retry. The counts asked for are therefore upper limits.
void Place(BattlegroundItemType _type, Coords _coords, const HexGabarit& _gabarit,
           IBattlefieldGround& _battlefield) {
    std::shared_ptr<HexCellObject> hco = BattlegroundItemFactory::CreateHco(_type);
    if (!hco) return;
    if (BattlegroundGenerator::TrySetBattlegroundItem(_type, *hco, _coords, _gabarit, _battlefield.Grid(),
                                                      _battlefield)) {
        _battlefield.RegisterHco(hco);
    }
}

}  // namespace

void BattlegroundGenerator::Setup(const BattlegroundDefinition& _definition,
                                  IBattlefieldGround& _battlefield) {
    // Pattern items claim their cells first and the random ones must fit around them. Swapping the
    // two calls would also hand the randomizer's draws to different items and change the layout a
    // seed gives.
    SetupPatternItems(_definition, _battlefield);
    SetupRandomItems(_definition, _battlefield);
}

void BattlegroundGenerator::SetupPatternItems(const BattlegroundDefinition& _definition,
                                              IBattlefieldGround& _battlefield) {
    for (const BattlegroundPatternItem& item : _definition.Pattern()) {
        // The bound is inclusive because the count holds only the extra copies: 0 places one item,
        // 2 places three.
        for (int copy = 0; copy <= item.additionalItemCount; ++copy) {
            Place(item.itemType, item.coords, item.dispersionGabarit, _battlefield);
        }
    }
}

void BattlegroundGenerator::SetupRandomItems(const BattlegroundDefinition& _definition,
                                             IBattlefieldGround& _battlefield) {
    const HexGabarit& shape = HexGabarit::GetNeighbourGabaritForRange(RANDOM_ITEMS_RANGE);
    const HexGrid& grid = _battlefield.Grid();
    // Integer division rounds down, so a 21 by 15 grid has its centre at (10, 7).
    const Coords centre(grid.NbCellX() / 2, grid.NbCellY() / 2);
    for (const BattlegroundRandomItem& item : _definition.AdditionalRandomItems()) {
        const int count = item.Roll(_battlefield.Randomizer());
        for (int copy = 0; copy < count; ++copy) Place(item.itemType, centre, shape, _battlefield);
    }
}

bool BattlegroundGenerator::TrySetBattlegroundItem(BattlegroundItemType _type, HexCellObject& _hco,
                                                   Coords _coords, const HexGabarit& _gabarit, HexGrid& _grid,
                                                   IBattlefieldGround& _battlefield) {
    // At most two tests apply: one for occupancy, chosen by the item's kind, and an optional one
    // for range. Only the filled part of the array is passed on.
    std::array<HexGabarit::CellTester, 2> tests;
    std::size_t testCount = 0;
    if (_hco.IsBlocking() || _hco.IsTakingSpace()) {
        tests[testCount++] = [](const IHexCell* _cell) { return CellIsElligibleForBloking(AsCell(_cell)); };
    } else {
        tests[testCount++] = [](const IHexCell* _cell) { return CellIsElligible(AsCell(_cell)); };
    }
    // The larger of the type's own distance and the weapon's range wins: a distance of 2 with a
    // weapon range of 4 gives 4. A weapon on an item of no team is not counted, and a result below
    // 1 adds no range test.
    int range = BattlegroundItemTypeExtension::GetMinDistFromBattleshipPart(_type);
    if (_hco.Team() != Team::none && _hco.RangedWeapon() != nullptr) {
        range = std::max(range, _hco.RangedWeapon()->Range());
    }
    if (range >= 1) tests[testCount++] = CellIsElligibleForRangedFactory(range, _battlefield);

    HexCell* cell = AsCell(_gabarit.GetCellWithDispersion(
        _coords, _grid, std::span<const HexGabarit::CellTester>(tests.data(), testCount),
        _battlefield.Randomizer()));
    if (cell == nullptr) return false;
    // The item must be on the grid before the two checks below, as they measure routes around it.
    // A refusal therefore has to undo the placement.
    _hco.SetPosition(*cell);
    if (HasSafePathBetweenBattleships(_battlefield) && IsNotBlockingSpace(_hco, _battlefield)) return true;
    _hco.CleanUponRemoval();
    return false;
}

bool BattlegroundGenerator::CellIsElligible(const HexCell* _cell) {
    if (_cell == nullptr) return false;
    // An empty cell passes, since there is no occupant to fail the test; a null occupant makes the
    // cell fail.
    return std::all_of(_cell->Occupants().begin(), _cell->Occupants().end(),
                       [](const HexCell::Occupant& _occupant) {
                           return _occupant && _occupant->Kind() == HexCellObjectKind::Squadron;
                       });
}

bool BattlegroundGenerator::CellIsElligibleForBloking(HexCell* _cell) {
    if (_cell == nullptr || !_cell->Occupants().empty()) return false;
    return _cell->EveryHcoNeighbors(
        [](IHexCellObject& _neighbour) { return _neighbour.Kind() != HexCellObjectKind::BattleshipPart; }, 1,
        1);
}

HexGabarit::CellTester BattlegroundGenerator::CellIsElligibleForRangedFactory(
    int _range, IBattlefieldGround& _battlefield) {
    // The range is copied but the battlefield is held by reference, so the tester must not outlive
    // it.
    return [_range, &_battlefield](const IHexCell* _tested) {
        HexCell* cell = AsCell(_tested);
        if (cell == nullptr) return false;
        const auto around = Tools::PoolList<HexCell::Occupant>::Reserve();
        cell->FillWithHcoNeighbors(*around, 0, _range);
        const bool clear =
            std::none_of(around->begin(), around->end(), [](const HexCell::Occupant& _occupant) {
                return _occupant && PlayerStatus::TeamExtensions::IsEnemyOf(_occupant->Team(), Team::all);
            });
        Tools::PoolList<HexCell::Occupant>::Free(around);
        return clear && CellIsAtMinimumRangeFromBattleship(cell, _range, Team::player, _battlefield) &&
               CellIsAtMinimumRangeFromBattleship(cell, _range, Team::enemy, _battlefield);
    };
}

bool BattlegroundGenerator::CellIsAtMinimumRangeFromBattleship(const HexCell* _cell, int _range,
                                                               Team _battleship,
                                                               const IBattlefieldGround& _battlefield) {
    if (_cell == nullptr) return false;
    const auto parts = Tools::PoolList<Coords>::Reserve();
    _battlefield.FillWithPossibleBattleshipPartsCoords(_battleship, *parts);
    // With a range of 3 and the margin of 2, a battleship cell 5 steps away is accepted and one at
    // 4 is not. A team with no possible cells sets no limit.
    const int minimum = _range + BattlegroundDefinition::MINIMAL_DISTANCE_TO_BATTLESHIP_CELL;
    const Coords at = _cell->Coords();
    const bool farEnough = std::all_of(parts->begin(), parts->end(),
                                       [&](Coords _part) { return HexGrid::Distance(_part, at) >= minimum; });
    Tools::PoolList<Coords>::Free(parts);
    return farEnough;
}

bool BattlegroundGenerator::HasSafePathBetweenBattleships(IBattlefieldGround& _battlefield) {
    HexCell* origin = _battlefield.GetDeployDestCell(Team::player);
    HexCell* destination = _battlefield.GetDeployDestCell(Team::enemy);
    // Without both deploy points there is no route to keep open.
    if (origin == nullptr || destination == nullptr) return true;
    const PlayerStatus::ProxyITeamed player(Team::player);
    const auto path = Tools::PoolList<HexCell*>::Reserve();
    const float cost = origin->FillWithSafestPathBetween(path.get(), destination, &player);
    // The allowance grows with the route's length, so a long route is not refused for its length
    // alone. A cost equal to the bound still passes.
    const float routeBound = static_cast<float>(path->size()) * HexCell::MOVE_DEFAULT_RISK_BY_CELL *
                             BattlegroundDefinition::MAX_FULL_SAFEST_PATH_RISK_FACTOR;
    bool safe = !(cost > routeBound);
    const float cellBound =
        HexCell::MOVE_DEFAULT_RISK_BY_CELL * BattlegroundDefinition::MAX_ONE_CELL_SAFEST_PATH_RISK_FACTOR;
    // The total can hide one very dangerous cell among many quiet ones, so each cell's skirmish
    // risk is also held to its own limit.
    for (std::size_t i = 0; safe && i < path->size(); ++i) {
        if ((*path)[i]->GetRiskFor(Team::player, CellRiskType::Skirmish) > cellBound) safe = false;
    }
    Tools::PoolList<HexCell*>::Free(path);
    return safe;
}

bool BattlegroundGenerator::IsNotBlockingSpace(const HexCellObject& _hco, IBattlefieldGround& _battlefield) {
    // An item that takes space without blocking skips this check.
    if (!_hco.IsBlocking()) return true;
    HexCell* deploy = _battlefield.GetDeployDestCell(Team::player);
    HexCell* cell = _hco.MainCell();
    if (deploy == nullptr || cell == nullptr) return true;
    const PlayerStatus::ProxyITeamed player(Team::player);
    const HexGrid& grid = _battlefield.Grid();
    const auto path = Tools::PoolList<HexCell*>::Reserve();
    bool open = true;
    for (const Coords& offset : HexGrid::NEIGHBOUR_OFFSETS) {
        HexCell* neighbour = grid.GetNeighbour(cell->Coords(), offset);
        // Neighbours off the grid or already closed to this item need no way out.
        if (neighbour == nullptr || neighbour->IsBlockingFor(&_hco)) continue;
        // The list is reused for each neighbour, so the previous route is emptied first.
        path->clear();
        // A route cost at or above the blocking cost means the neighbour is cut off. One such cell
        // settles the answer, and leaving by break still returns the list to the pool.
        if (neighbour->FillWithSafestPathBetween(path.get(), deploy, &player) >=
            HexCell::MOVE_BLOCKING_MOVE_COST) {
            open = false;
            break;
        }
    }
    Tools::PoolList<HexCell*>::Free(path);
    return open;
}

}  // namespace Velmora::Fight
