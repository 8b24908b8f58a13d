/*
 * Constructs the auxiliary-system base with the MutatorEmpireVidiza type and the flag set to true.
 */
#include "playerstatus/mutators/MutatorEmpireVidiza.h"

namespace Velmora::PlayerStatus {

MutatorEmpireVidiza::MutatorEmpireVidiza(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorEmpireVidiza, _battleshipState, true) {}

}  // namespace Velmora::PlayerStatus
