/*
 * Gives the base the Boomer type with a false flag; the body is empty.
 */
#include "playerstatus/auxsys/AuxSysBoomer.h"

namespace Velmora::PlayerStatus {

AuxSysBoomer::AuxSysBoomer(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::Boomer, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
