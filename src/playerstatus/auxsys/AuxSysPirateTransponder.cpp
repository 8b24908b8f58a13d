/*
 * Forwards the battleship's state to the base under the PirateTransponder type, with a false flag.
 */
#include "playerstatus/auxsys/AuxSysPirateTransponder.h"

namespace Velmora::PlayerStatus {

AuxSysPirateTransponder::AuxSysPirateTransponder(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::PirateTransponder, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
