/*
 * Applies the PoisonedWeapons rules for one fight at a time: InitForFight starts them with the
 * fight state, and CleanAfterFight stops them, paying no heed to its parameter.
 */
#include "2_rules/playerstatus/auxsys/AuxSysPoisonedWeapons.h"

namespace Velmora::PlayerStatus {

AuxSysPoisonedWeapons::AuxSysPoisonedWeapons(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::PoisonedWeapons, _battleshipState, false) {}

void AuxSysPoisonedWeapons::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysPoisonedWeapons::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
