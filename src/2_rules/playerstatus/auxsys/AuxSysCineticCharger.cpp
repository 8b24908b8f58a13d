/*
 * Keeps the CineticCharger rules running between InitForFight, which passes the fight state to
 * StartFightRules, and CleanAfterFight, which calls StopFightRules and ignores the state it gets.
 */
#include "2_rules/playerstatus/auxsys/AuxSysCineticCharger.h"

namespace Velmora::PlayerStatus {

AuxSysCineticCharger::AuxSysCineticCharger(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::CineticCharger, _battleshipState, false) {}

void AuxSysCineticCharger::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysCineticCharger::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
