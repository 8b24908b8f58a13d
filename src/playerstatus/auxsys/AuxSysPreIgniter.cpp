/*
 * Constructs the base with the PreIgniter type, the battleship's state and a false flag.
 */
#include "playerstatus/auxsys/AuxSysPreIgniter.h"

namespace Velmora::PlayerStatus {

AuxSysPreIgniter::AuxSysPreIgniter(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::PreIgniter, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
