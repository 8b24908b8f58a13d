/*
 * Hands its battleship state on to the base as type ScrapperDeployer, with the flag false.
 */
#include "playerstatus/auxsys/AuxSysScrapperDeployer.h"

namespace Velmora::PlayerStatus {

AuxSysScrapperDeployer::AuxSysScrapperDeployer(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::ScrapperDeployer, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
