/*
 * Adds one to the system's saved counter when a fight is cleaned in the won state with no wrecked
 * player squadron; other endings leave it unchanged.
 */
#include "4_game/fight/flow/auxsys/TacticalLogsRules.h"

#include "4_game/fight/flow/Battlefield.h"

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::Fight {

void TacticalLogsRules::OnCleanAfterFight() {
    const Battlefield* battlefield = CurrentBattlefield();
    if (battlefield == nullptr || battlefield->CurrentFightState() != Battlefield::FightState::PlayerWon)
        return;
    if (battlefield->WreckedSquadrons(PlayerStatus::Team::player) != 0) return;
    System().SetParamInt1(System().ParamInt1() + 1);
}

}  // namespace Velmora::Fight
