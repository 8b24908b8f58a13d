#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Speeds up the reload of the battleship's weapons.
class AuxSysQuarksCoolingSystem : public AuxiliarySystem {
public:
    explicit AuxSysQuarksCoolingSystem(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
