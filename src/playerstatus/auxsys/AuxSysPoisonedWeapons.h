#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Adds a poison to the hits of the battleship's weapons.
class AuxSysPoisonedWeapons : public AuxiliarySystem {
public:
    explicit AuxSysPoisonedWeapons(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
