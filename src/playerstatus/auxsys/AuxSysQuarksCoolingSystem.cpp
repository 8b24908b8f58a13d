/*
 * The QuarksCoolingSystem type and a false flag go to the base together with the battleship's
 * state.
 */
#include "playerstatus/auxsys/AuxSysQuarksCoolingSystem.h"

namespace Velmora::PlayerStatus {

AuxSysQuarksCoolingSystem::AuxSysQuarksCoolingSystem(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::QuarksCoolingSystem, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
