/*
 * Gives the base class the ScrapRecovery type and adds no logic on top of it.
 */
#include "2_rules/playerstatus/auxsys/AuxSysScrapRecovery.h"

namespace Velmora::PlayerStatus {

AuxSysScrapRecovery::AuxSysScrapRecovery(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::ScrapRecovery, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
