/*
 * Starts the BattleshipDamagesBlanket rules when a fight is set up, by passing the fight state to
 * StartFightRules, and ends them through StopFightRules when the fight is cleaned, where the state
 * is ignored.
 */
#include "2_rules/playerstatus/auxsys/AuxSysBattleshipDamagesBlanket.h"

namespace Velmora::PlayerStatus {

AuxSysBattleshipDamagesBlanket::AuxSysBattleshipDamagesBlanket(
    PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::BattleshipDamagesBlanket, _battleshipState, false) {}

void AuxSysBattleshipDamagesBlanket::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysBattleshipDamagesBlanket::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
