/*
 * Starts the MutatorEmpireVidiza rules when InitForFight delivers the fight state and stops them
 * in CleanAfterFight, which does not need the state to do so.
 */
#include "2_rules/playerstatus/mutators/MutatorEmpireVidiza.h"

namespace Velmora::PlayerStatus {

MutatorEmpireVidiza::MutatorEmpireVidiza(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorEmpireVidiza, _battleshipState, true) {}

void MutatorEmpireVidiza::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void MutatorEmpireVidiza::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
