/*
 * The CineticCharger type given to the base sets this system apart; its flag is false.
 */
#include "playerstatus/auxsys/AuxSysCineticCharger.h"

namespace Velmora::PlayerStatus {

AuxSysCineticCharger::AuxSysCineticCharger(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::CineticCharger, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
