/*
 * Only the player's or the enemy's side counts as holding the battery; any other team keeps CanAct
 * false and the timer resetting.
 */
#include "2_rules/fight/model/HcoAbilityAntiSquadronBattery.h"

#include "2_rules/fight/model/HexCellObject.h"

namespace Velmora::Fight {

bool HcoAbilityAntiSquadronBattery::HasAssignedTeam() const {
    return hco.Team() == PlayerStatus::Team::player || hco.Team() == PlayerStatus::Team::enemy;
}

}  // namespace Velmora::Fight
