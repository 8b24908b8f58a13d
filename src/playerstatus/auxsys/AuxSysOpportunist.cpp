/*
 * Sets up the base as type Opportunist for one battleship state, flag false.
 */
#include "playerstatus/auxsys/AuxSysOpportunist.h"

namespace Velmora::PlayerStatus {

AuxSysOpportunist::AuxSysOpportunist(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::Opportunist, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
