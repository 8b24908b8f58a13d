/*
 * Builds the base part with the DamagesOnShieldDown type, the given battleship state and a false
 * flag.
 */
#include "playerstatus/auxsys/AuxSysDamagesOnShieldDown.h"

namespace Velmora::PlayerStatus {

AuxSysDamagesOnShieldDown::AuxSysDamagesOnShieldDown(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::DamagesOnShieldDown, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
