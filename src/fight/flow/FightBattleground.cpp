/*
 * Fills a battlefield's grid from a battleground definition in two passes that share the
 * battlefield's randomizer. Pattern items go first, so the random items can take just the cells
 * left over. Both passes end in Place, which builds the unit, stands it on its cell and reports it
 * to the battlefield. The order of draws decides the layout, so adding, dropping or moving a draw
 * changes what a given seed produces.
 */
#include "fight/flow/FightBattleground.h"

#include "fight/flow/Battlefield.h"
#include "fight/model/BattlegroundItemFactory.h"
#include "fight/model/HexCell.h"
#include "fight/model/HexCellObject.h"
#include "fight/model/HexGrid.h"

#include "definitions/BattlegroundDefinition.h"

#include <array>
#include <vector>

namespace Velmora::Fight {

namespace {

// A null cell counts as taken, so the tester needs no check before it.
bool IsFree(const IHexCell* _cell) {
    return _cell != nullptr && _cell->HasSpace();
}

// Builds the item and stands it on the cell; nothing for an item kind without a unit.
void Place(BattlegroundItemType _type, HexCell& _cell, Battlefield& _battlefield) {
    const std::shared_ptr<HexCellObject> unit = BattlegroundItemFactory::CreateHco(_type);
    if (!unit) return;
    // The position comes first, so the battlefield is told of a unit that already stands on its
    // cell.
    unit->SetPosition(_cell);
    _battlefield.HcoCreated(unit);
}

}  // namespace

void FightBattleground::LayOut(const BattlegroundDefinition& _battleground, Battlefield& _battlefield) {
    HexGrid& grid = _battlefield.Grid();
    Tools::SeededRandomizer& randomizer = _battlefield.Randomizer();
    const std::array<HexGabarit::CellTester, 1> free{IsFree};

    for (const BattlegroundPatternItem& item : _battleground.Pattern()) {
        // A presence of 1 or more draws nothing. Below that, the item stays when the draw is under
        // its presence: at 0.25, a draw of 0.2 keeps it and 0.25 skips it.
        if (item.Presence() < 1.0f && randomizer.Value() >= item.Presence()) continue;
        // The bound is inclusive because the first item is not counted as additional: a count of 2
        // places three.
        for (int copy = 0; copy <= item.additionalItemCount; ++copy) {
            IHexCell* found = item.dispersionGabarit.GetCellWithDispersion(item.coords, grid, free, randomizer);
            HexCell* cell = found != nullptr ? grid.GetCellAt(found->Coords()) : nullptr;
            // No free cell ends the copies of this item; the next pattern item is still tried.
            if (cell == nullptr) break;
            Place(item.itemType, *cell, _battlefield);
        }
    }

    // Random items keep off the battleships' rows and the rows next to them.
    const int margin = BattlegroundDefinition::MINIMAL_DISTANCE_TO_BATTLESHIP_CELL;
    std::vector<HexCell*> candidates;
    for (const BattlegroundRandomItem& item : _battleground.AdditionalRandomItems()) {
        // Range excludes its upper bound, hence the + 1: min 2 and max 4 can draw 2, 3 or 4. When
        // max is not above min, min is used without a draw.
        const int count = item.max > item.min ? randomizer.Range(item.min, item.max + 1) : item.min;
        for (int i = 0; i < count; ++i) {
            // The list is rebuilt for each item because the one just placed may have filled its
            // cell.
            candidates.clear();
            for (const std::shared_ptr<HexCell>& cell : grid.Cells()) {
                if (!cell || !cell->HasSpace()) continue;
                const int y = cell->Coords().y;
                // With a margin of 2 on a grid of 10 rows, rows 2 to 7 remain.
                if (y < margin || y >= grid.NbCellY() - margin) continue;
                candidates.push_back(cell.get());
            }
            if (candidates.empty()) break;
            Place(item.itemType, *candidates[static_cast<std::size_t>(randomizer.Range(0, static_cast<int>(candidates.size())))],
                  _battlefield);
        }
    }
}

}  // namespace Velmora::Fight
