/*
 * Lets the QuickUndeployer rules last as long as the fight, starting them from InitForFight with
 * the fight state and ending them from CleanAfterFight, which ignores the state it receives.
 */
#include "2_rules/playerstatus/auxsys/AuxSysQuickUndeployer.h"

namespace Velmora::PlayerStatus {

AuxSysQuickUndeployer::AuxSysQuickUndeployer(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::QuickUndeployer, _battleshipState, false) {}

void AuxSysQuickUndeployer::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysQuickUndeployer::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
