/*
 * Decides whether a squadron's next step brings it nearer to an enemy. It compares the distances
 * from the present cell and from the next path cell to each enemy battleship part, then to each
 * enemy squadron on the battlefield, and stops at the first match.
 */
#include "4_game/fight/admirals/ai/situations/MovingTowardsEnemyCombatSituation.h"

#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/admirals/ai/AIController.h"
#include "4_game/fight/admirals/ai/FleetMembers.h"
#include "4_game/fight/flow/IFleetBattleship.h"

namespace Velmora::Fight::AI::Situations {

namespace {
// The next cell is strictly nearer the target than the main cell.
bool Closer(const HexCell* _main, const HexCell* _next, const HexCell* _target) {
    if (_main == nullptr || _next == nullptr || _target == nullptr || _main == _next) return false;
    // Distances of 4 now and 3 from the next cell count as closer; 4 and 4 do not.
    return HexGrid::Distance(_next, _target) < HexGrid::Distance(_main, _target);
}
}  // namespace

bool MovingTowardsEnemyCombatSituation::HasRequiredConditions(IFleetMember* _member) {
    const HcoSquadron* squadron = FleetMembers::AsSquadron(_member);
    // This check must precede front() below, which needs a path with at least one cell.
    if (squadron == nullptr || !squadron->HasAPathToFollow()) return false;
    const HexCell* main = squadron->MainCell();
    const HexCell* next = squadron->CellsPath().front();
    // The enemies are looked up from the member's point of view, not the admiral's.
    const Fleet& enemies = Controller().GetEnemyFleet(*_member);
    if (const IFleetBattleship* ship = enemies.Battleship()) {
        for (const auto& part : ship->BattleshipParts()) {
            if (part && Closer(main, next, part->MainCell())) return true;
        }
    }
    for (const auto& enemy : enemies.SquadronsInBattlefield()) {
        if (Closer(main, next, enemy->MainCell())) return true;
    }
    return false;
}

}  // namespace Velmora::Fight::AI::Situations
