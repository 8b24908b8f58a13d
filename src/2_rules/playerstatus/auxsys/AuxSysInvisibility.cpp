/*
 * Passes the Invisibility type to the base class and adds no behaviour of its own.
 */
#include "2_rules/playerstatus/auxsys/AuxSysInvisibility.h"

namespace Velmora::PlayerStatus {

AuxSysInvisibility::AuxSysInvisibility(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::Invisibility, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
