#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Loads a weapon dock each time the battleship takes damage.
class AuxSysCineticCharger : public AuxiliarySystem {
public:
    explicit AuxSysCineticCharger(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
