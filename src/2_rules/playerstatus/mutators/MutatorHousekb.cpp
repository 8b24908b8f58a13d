/*
 * Opens the MutatorHousekb rules with the fight state in InitForFight and closes them in
 * CleanAfterFight, which takes the state but does not read it.
 */
#include "2_rules/playerstatus/mutators/MutatorHousekb.h"

namespace Velmora::PlayerStatus {

MutatorHousekb::MutatorHousekb(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorHousekb, _battleshipState, true) {}

void MutatorHousekb::InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void MutatorHousekb::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
