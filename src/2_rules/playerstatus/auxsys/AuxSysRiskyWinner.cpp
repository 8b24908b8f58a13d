/*
 * Sets up the base class with the RiskyWinner type and overrides none of its methods.
 */
#include "2_rules/playerstatus/auxsys/AuxSysRiskyWinner.h"

namespace Velmora::PlayerStatus {

AuxSysRiskyWinner::AuxSysRiskyWinner(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::RiskyWinner, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
