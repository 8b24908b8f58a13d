/*
 * Builds the pirate mutator by handing its type to the base class, with no further code here.
 */
#include "2_rules/playerstatus/mutators/MutatorPirate.h"

namespace Velmora::PlayerStatus {

MutatorPirate::MutatorPirate(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorPirate, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
