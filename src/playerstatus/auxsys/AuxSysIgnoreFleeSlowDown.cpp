/*
 * Identifies itself to the base as IgnoreFleeSlowDown, for the battleship state given, with the
 * flag false.
 */
#include "playerstatus/auxsys/AuxSysIgnoreFleeSlowDown.h"

namespace Velmora::PlayerStatus {

AuxSysIgnoreFleeSlowDown::AuxSysIgnoreFleeSlowDown(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::IgnoreFleeSlowDown, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
