/*
 * Ties the AsteroidFieldMapper rules to a fight: the state given to InitForFight goes on to
 * StartFightRules, and CleanAfterFight calls StopFightRules, which needs no state, so that
 * parameter is unnamed.
 */
#include "2_rules/playerstatus/auxsys/AuxSysAsteroidFieldMapper.h"

namespace Velmora::PlayerStatus {

AuxSysAsteroidFieldMapper::AuxSysAsteroidFieldMapper(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::AsteroidFieldMapper, _battleshipState, false) {}

void AuxSysAsteroidFieldMapper::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysAsteroidFieldMapper::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
