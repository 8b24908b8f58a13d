/*
 * Switches the battleship's regenerating shield on and off with the mutator. Activate passes the
 * structures' life to the battleship's life object and Deactivate clears the shield flag; both do
 * nothing while there is no life object.
 */
#include "2_rules/playerstatus/mutators/MutatorZavozad.h"

#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::PlayerStatus {

MutatorZavozad::MutatorZavozad(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::MutatorZavozad, _battleshipState, true) {}

void MutatorZavozad::Activate() {
    if (PlayerStatus::BattleshipLife* life = battleshipState.BattleshipLife()) {
        life->SetShieldRegen(battleshipState.StructuresLife());
    }
}

void MutatorZavozad::Deactivate() {
    if (PlayerStatus::BattleshipLife* life = battleshipState.BattleshipLife()) life->SetHasRegenShield(false);
}

}  // namespace Velmora::PlayerStatus
