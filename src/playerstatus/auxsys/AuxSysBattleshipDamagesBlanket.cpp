/*
 * Construction hands the base the BattleshipDamagesBlanket type, the battleship's state and a
 * false flag, and adds nothing else.
 */
#include "playerstatus/auxsys/AuxSysBattleshipDamagesBlanket.h"

namespace Velmora::PlayerStatus {

AuxSysBattleshipDamagesBlanket::AuxSysBattleshipDamagesBlanket(
    PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::BattleshipDamagesBlanket, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
