/*
 * Binds the base to a battleship state as type QuickUndeployer, the flag being false.
 */
#include "playerstatus/auxsys/AuxSysQuickUndeployer.h"

namespace Velmora::PlayerStatus {

AuxSysQuickUndeployer::AuxSysQuickUndeployer(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::QuickUndeployer, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
