/*
 * Adds one step of battleship-weapon protection to the owner's BattleshipLife on Activate and
 * takes one step away on Deactivate, so the two calls have to come in pairs.
 */
#include "2_rules/playerstatus/auxsys/AuxSysBSWeaponImmunity.h"

#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"

namespace Velmora::PlayerStatus {

AuxSysBSWeaponImmunity::AuxSysBSWeaponImmunity(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::BattleshipWeaponImmunity, _battleshipState, false) {}

void AuxSysBSWeaponImmunity::Activate() {
    // Without a life object the call does nothing, and no protection is kept to be added later.
    if (PlayerStatus::BattleshipLife* life = battleshipState.BattleshipLife())
        life->AddProtectionToBattleshipWeapon();
}

void AuxSysBSWeaponImmunity::Deactivate() {
    if (PlayerStatus::BattleshipLife* life = battleshipState.BattleshipLife())
        life->RemoveProtectionToBattleshipWeapons();
}

}  // namespace Velmora::PlayerStatus
