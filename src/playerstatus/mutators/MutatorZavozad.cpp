/*
 * Type MutatorZavozad and a true flag go to the base with the battleship's state.
 */
#include "playerstatus/mutators/MutatorZavozad.h"

namespace Velmora::PlayerStatus {

MutatorZavozad::MutatorZavozad(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorZavozad, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
