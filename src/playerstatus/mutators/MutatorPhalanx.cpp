/*
 * The base is told the MutatorPhalanx type and, as for other mutators, true.
 */
#include "playerstatus/mutators/MutatorPhalanx.h"

namespace Velmora::PlayerStatus {

MutatorPhalanx::MutatorPhalanx(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorPhalanx, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
