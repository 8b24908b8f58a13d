/*
 * Chooses the PoisonedWeapons type for the base and passes false as its last argument.
 */
#include "playerstatus/auxsys/AuxSysPoisonedWeapons.h"

namespace Velmora::PlayerStatus {

AuxSysPoisonedWeapons::AuxSysPoisonedWeapons(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::PoisonedWeapons, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
