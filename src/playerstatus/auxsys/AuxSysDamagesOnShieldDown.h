#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Makes a unit's dropping shield damage the enemies around it.
class AuxSysDamagesOnShieldDown : public AuxiliarySystem {
public:
    explicit AuxSysDamagesOnShieldDown(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
