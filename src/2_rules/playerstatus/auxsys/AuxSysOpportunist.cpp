/*
 * Starts the Opportunist rules on the fight state that InitForFight receives and stops them in
 * CleanAfterFight, so their span is set by that pair of calls.
 */
#include "2_rules/playerstatus/auxsys/AuxSysOpportunist.h"

namespace Velmora::PlayerStatus {

AuxSysOpportunist::AuxSysOpportunist(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::Opportunist, _battleshipState, false) {}

void AuxSysOpportunist::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysOpportunist::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
