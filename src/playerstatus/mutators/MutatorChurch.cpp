/*
 * Shares the auxiliary systems' base, but passes true as the flag, with type MutatorChurch.
 */
#include "playerstatus/mutators/MutatorChurch.h"

namespace Velmora::PlayerStatus {

MutatorChurch::MutatorChurch(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorChurch, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
