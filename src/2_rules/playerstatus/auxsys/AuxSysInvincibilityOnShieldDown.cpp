/*
 * Runs the InvincibilityOnShieldDown rules from InitForFight, which forwards the fight state to
 * StartFightRules, until CleanAfterFight, which calls StopFightRules and has no use for the state
 * passed to it.
 */
#include "2_rules/playerstatus/auxsys/AuxSysInvincibilityOnShieldDown.h"

namespace Velmora::PlayerStatus {

AuxSysInvincibilityOnShieldDown::AuxSysInvincibilityOnShieldDown(
    PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::InvincibilityOnShieldDown, _battleshipState, false) {}

void AuxSysInvincibilityOnShieldDown::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysInvincibilityOnShieldDown::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
