/*
 * Holds the DamagesOnShieldDown rules to the length of a fight, with InitForFight starting them on
 * the fight state and CleanAfterFight stopping them through the base class, whatever state it is
 * handed.
 */
#include "2_rules/playerstatus/auxsys/AuxSysDamagesOnShieldDown.h"

namespace Velmora::PlayerStatus {

AuxSysDamagesOnShieldDown::AuxSysDamagesOnShieldDown(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::DamagesOnShieldDown, _battleshipState, false) {}

void AuxSysDamagesOnShieldDown::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysDamagesOnShieldDown::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
