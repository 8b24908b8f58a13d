/*
 * Builds the fight rules of an auxiliary system by passing it, with this battleship, to the
 * AuxiliarySystemFightRules factory.
 */
#include "4_game/fight/flow/BattleshipStateForFight.h"

#include "4_game/fight/flow/auxsys/AuxiliarySystemFightRules.h"

namespace Velmora::Fight {

std::unique_ptr<PlayerStatus::IAuxiliarySystemFightRules> BattleshipStateForFight::CreateFightRules(
    PlayerStatus::AuxiliarySystem& _system) {
    return AuxiliarySystemFightRules::Create(_system, *this);
}

}  // namespace Velmora::Fight
