/*
 * Confines the MutatorHouseas rules to a fight, from StartFightRules in InitForFight to
 * StopFightRules in CleanAfterFight, where the state passed in goes unused.
 */
#include "2_rules/playerstatus/mutators/MutatorHouseas.h"

namespace Velmora::PlayerStatus {

MutatorHouseas::MutatorHouseas(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorHouseas, _battleshipState, true) {}

void MutatorHouseas::InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) {
    StartFightRules(_battleshipStateForFight);
}

void MutatorHouseas::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    StopFightRules();
}

}  // namespace Velmora::PlayerStatus
