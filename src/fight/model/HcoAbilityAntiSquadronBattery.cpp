/*
 * Counts a team as assigned only when the object's team is player or enemy.
 */
#include "fight/model/HcoAbilityAntiSquadronBattery.h"

#include "fight/model/HexCellObject.h"

namespace Velmora::Fight {

bool HcoAbilityAntiSquadronBattery::HasAssignedTeam() const {
    return hco.Team() == PlayerStatus::Team::player || hco.Team() == PlayerStatus::Team::enemy;
}

}  // namespace Velmora::Fight
