#pragma once

#include "1_foundation/definitions/BattlegroundItemType.h"
#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/HexGabarit.h"
#include "1_foundation/definitions/Team.h"

namespace Velmora {
class BattlegroundDefinition;
}

namespace Velmora::Fight {

class HexCell;
class HexCellObject;
class HexGrid;
class IBattlefieldGround;

// Lays a battleground's obstacles and neutral structures out on the battlefield at the start of a
// fight, once both battleships and the opening squadrons stand on the grid: the fixed pattern
// first, then the randomly counted items around the grid's centre. Every draw comes from the
// battlefield's randomizer in a fixed order, so one fight seed always gives the same battleground.
// A placement is guarded: a blocking item never stands next to a battleship part, an armed item
// keeps its range clear of hostile units and of every cell a battleship may stand on, a safe route
// must still join the two deploy points, and every free cell beside a new wall must still reach the
// player's. An item that breaks a rule is taken off again and dropped.
class BattlegroundGenerator {
public:
    // The pattern, then the random items: the fight set-up's entry point.
    static void Setup(const BattlegroundDefinition& _definition, IBattlefieldGround& _battlefield);
    static void SetupPatternItems(const BattlegroundDefinition& _definition,
                                  IBattlefieldGround& _battlefield);
    static void SetupRandomItems(const BattlegroundDefinition& _definition, IBattlefieldGround& _battlefield);

    // One placement attempt of an unplaced unit, its cell drawn among those of the shape placed on
    // `_coords` that pass the tests. On false the unit is off the grid again; the caller registers
    // it with the battlefield only on true.
    static bool TrySetBattlegroundItem(BattlegroundItemType _type, HexCellObject& _hco, Coords _coords,
                                       const HexGabarit& _gabarit, HexGrid& _grid,
                                       IBattlefieldGround& _battlefield);

    // Cell tests. Items that neither block nor take space may share a cell with squadrons only.
    static bool CellIsElligible(const HexCell* _cell);
    // Items that block or take space need an empty cell with no battleship part beside it.
    static bool CellIsElligibleForBloking(HexCell* _cell);
    // Armed items: nothing hostile to the neutral side within `_range`, and every cell of both
    // battleships at least `_range` + 2 away.
    static HexGabarit::CellTester CellIsElligibleForRangedFactory(int _range,
                                                                  IBattlefieldGround& _battlefield);
    static bool CellIsAtMinimumRangeFromBattleship(const HexCell* _cell, int _range,
                                                   PlayerStatus::Team _battleship,
                                                   const IBattlefieldGround& _battlefield);
    // The player's safest route to the enemy's deploy point stays cheap, cell by cell and as a whole.
    static bool HasSafePathBetweenBattleships(IBattlefieldGround& _battlefield);
    // Every free cell beside a blocking unit still reaches the player's deploy point.
    static bool IsNotBlockingSpace(const HexCellObject& _hco, IBattlefieldGround& _battlefield);
};

}  // namespace Velmora::Fight
