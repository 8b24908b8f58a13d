/*
 * Raises a flag in TeamExtensions at the start of a fight and lowers it at the end, without
 * touching the fight state, so the effect reaches whatever reads that flag.
 */
#include "2_rules/playerstatus/auxsys/AuxSysPirateTransponder.h"

#include "2_rules/playerstatus/TeamExtensions.h"

namespace Velmora::PlayerStatus {

AuxSysPirateTransponder::AuxSysPirateTransponder(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::PirateTransponder, _battleshipState, false) {}

void AuxSysPirateTransponder::InitForFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    NeutralSwitch() = true;
}

void AuxSysPirateTransponder::CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>&) {
    NeutralSwitch() = false;
}

// Returned by reference, so the assignments in both callers write the TeamExtensions flag itself.
// A team other than player gets the enemy flag.
bool& AuxSysPirateTransponder::NeutralSwitch() const {
    return Team() == PlayerStatus::Team::player ? TeamExtensions::PlayerIsAllyOfNeutral()
                                                : TeamExtensions::EnemyIsAllyOfNeutral();
}

}  // namespace Velmora::PlayerStatus
