/*
 * The base receives the InvincibilityOnShieldDown type, the battleship's state and false; the
 * constructor does no work of its own.
 */
#include "playerstatus/auxsys/AuxSysInvincibilityOnShieldDown.h"

namespace Velmora::PlayerStatus {

AuxSysInvincibilityOnShieldDown::AuxSysInvincibilityOnShieldDown(
    PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::InvincibilityOnShieldDown, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
