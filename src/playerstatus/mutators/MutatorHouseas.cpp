/*
 * Reaches the auxiliary-system base as type MutatorHouseas, with true as the last argument.
 */
#include "playerstatus/mutators/MutatorHouseas.h"

namespace Velmora::PlayerStatus {

MutatorHouseas::MutatorHouseas(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorHouseas, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
