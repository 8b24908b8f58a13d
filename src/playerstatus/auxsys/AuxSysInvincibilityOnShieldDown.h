#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Makes a unit invincible for a moment when its shield drops.
class AuxSysInvincibilityOnShieldDown : public AuxiliarySystem {
public:
    explicit AuxSysInvincibilityOnShieldDown(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
