#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Lowers the damage squadrons take and shares part of it with their battleship.
class AuxSysBattleshipDamagesBlanket : public AuxiliarySystem {
public:
    explicit AuxSysBattleshipDamagesBlanket(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
