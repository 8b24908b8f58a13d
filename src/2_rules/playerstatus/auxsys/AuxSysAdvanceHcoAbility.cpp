/*
 * Runs the AdvanceHcoAbility fight rules for the span of a fight: InitForFight hands the fight
 * state to StartFightRules, and CleanAfterFight ends them with StopFightRules, leaving its
 * argument unused.
 */
#include "2_rules/playerstatus/auxsys/AuxSysAdvanceHcoAbility.h"

namespace Velmora::PlayerStatus {

AuxSysAdvanceHcoAbility::AuxSysAdvanceHcoAbility(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::AdvanceHcoAbility, _battleshipState, false) {}

void AuxSysAdvanceHcoAbility::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysAdvanceHcoAbility::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
