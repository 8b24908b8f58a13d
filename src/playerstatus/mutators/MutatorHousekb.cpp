/*
 * Gives the base the MutatorHousekb type, the battleship's state and a true flag.
 */
#include "playerstatus/mutators/MutatorHousekb.h"

namespace Velmora::PlayerStatus {

MutatorHousekb::MutatorHousekb(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorHousekb, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
