#pragma once

#include "1_foundation/definitions/Coords.h"
#include "1_foundation/definitions/SquadronConfiguration.h"

#include <vector>

namespace Velmora::Fight {

// Checks for content authors laying out a fight definition on the battlefield in progress; the
// game itself never calls them.
class FightDefinitionAuthoring {
public:
    // A squadron slot may go on the cell: no battleship part stands there (a derived part does not
    // count) and no slot of the three lists uses it already. The cell must exist.
    static bool CheckCoordsAvailabilibity(Coords _coords,
                                          const std::vector<SquadronConfiguration>* _enemySquadrons,
                                          const std::vector<SquadronConfiguration>* _playerSquadrons,
                                          const std::vector<SquadronConfiguration>* _tempSquadrons);
};

}  // namespace Velmora::Fight
