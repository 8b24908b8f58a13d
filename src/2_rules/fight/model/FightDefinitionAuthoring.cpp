/*
 * Answers whether a squadron slot may be placed on a cell, looking first at the live battlefield
 * and then at the squadron lists handed in. It changes nothing, and needs a battlefield in
 * progress to give a positive answer.
 */
#include "2_rules/fight/model/FightDefinitionAuthoring.h"

#include "2_rules/fight/model/BattlefieldGround.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/engine/PlatformLog.h"

#include <typeinfo>

namespace Velmora::Fight {

bool FightDefinitionAuthoring::CheckCoordsAvailabilibity(
    Coords _coords, const std::vector<SquadronConfiguration>* _enemySquadrons,
    const std::vector<SquadronConfiguration>* _playerSquadrons,
    const std::vector<SquadronConfiguration>* _tempSquadrons) {
    IBattlefieldGround* battlefield = BattlefieldGround::Instance();
    HexCell* cell = battlefield != nullptr ? battlefield->Grid().GetCellAt(_coords) : nullptr;
    // No battlefield and coordinates outside the grid end in the same report and refusal.
    if (cell == nullptr) {
        Engine::PlatformLog::Assert("No battlefield cell at " + _coords.ToString());
        return false;
    }
    for (const HexCell::Occupant& occupant : cell->Occupants()) {
        // The empty check must come first, since typeid evaluates the dereferenced occupant to
        // find its run-time type.
        if (occupant && typeid(*occupant) == typeid(HcoBattleshipPart)) return false;
    }
    // One list that refuses is enough, and the later ones are then not consulted.
    return FightDefinition::CheckCoordsAvailabilityInList(_coords, _enemySquadrons) &&
           FightDefinition::CheckCoordsAvailabilityInList(_coords, _playerSquadrons) &&
           FightDefinition::CheckCoordsAvailabilityInList(_coords, _tempSquadrons);
}

}  // namespace Velmora::Fight
