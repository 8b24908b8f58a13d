/*
 * Passes the battleship's state to the base as type MutatorScrapper, flag true.
 */
#include "playerstatus/mutators/MutatorScrapper.h"

namespace Velmora::PlayerStatus {

MutatorScrapper::MutatorScrapper(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorScrapper, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
