/*
 * Ties the battleship's state to the AsteroidFieldMapper type through the base constructor, its
 * flag being false.
 */
#include "playerstatus/auxsys/AuxSysAsteroidFieldMapper.h"

namespace Velmora::PlayerStatus {

AuxSysAsteroidFieldMapper::AuxSysAsteroidFieldMapper(PlayerStatus::BattleshipState& _battleshipState)
    : AuxiliarySystem(AuxiliarySystemType::AsteroidFieldMapper, _battleshipState, false) {}

}  // namespace Velmora::PlayerStatus
