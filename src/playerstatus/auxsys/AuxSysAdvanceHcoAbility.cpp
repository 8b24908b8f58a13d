/*
 * Passes the AdvanceHcoAbility type and the battleship's state to the base, with the flag false.
 */
#include "playerstatus/auxsys/AuxSysAdvanceHcoAbility.h"

namespace Velmora::PlayerStatus {

AuxSysAdvanceHcoAbility::AuxSysAdvanceHcoAbility(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::AdvanceHcoAbility, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
