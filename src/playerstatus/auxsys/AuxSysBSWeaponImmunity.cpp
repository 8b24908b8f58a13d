/*
 * The type passed to the base is spelled BattleshipWeaponImmunity, unlike the class name; the flag
 * is false.
 */
#include "playerstatus/auxsys/AuxSysBSWeaponImmunity.h"

namespace Velmora::PlayerStatus {

AuxSysBSWeaponImmunity::AuxSysBSWeaponImmunity(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::BattleshipWeaponImmunity, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
