/*
 * Brackets a fight with the Boomer rules: InitForFight starts them on the given fight state, and
 * CleanAfterFight stops them without looking at its argument.
 */
#include "2_rules/playerstatus/auxsys/AuxSysBoomer.h"

namespace Velmora::PlayerStatus {

AuxSysBoomer::AuxSysBoomer(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::Boomer, _battleshipState, false) {}

void AuxSysBoomer::InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysBoomer::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
