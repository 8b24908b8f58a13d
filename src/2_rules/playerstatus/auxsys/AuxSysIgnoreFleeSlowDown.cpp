/*
 * Has the IgnoreFleeSlowDown rules begin with a fight and end with it: StartFightRules receives
 * the state from InitForFight, and CleanAfterFight calls StopFightRules without using its own
 * argument.
 */
#include "2_rules/playerstatus/auxsys/AuxSysIgnoreFleeSlowDown.h"

namespace Velmora::PlayerStatus {

AuxSysIgnoreFleeSlowDown::AuxSysIgnoreFleeSlowDown(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::IgnoreFleeSlowDown, _battleshipState, false) {}

void AuxSysIgnoreFleeSlowDown::InitForFight(
    const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void AuxSysIgnoreFleeSlowDown::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
