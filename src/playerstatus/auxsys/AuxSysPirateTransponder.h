#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Makes the battleground's neutral turrets side with the carrier and lowers shop prices.
class AuxSysPirateTransponder : public AuxiliarySystem {
public:
    explicit AuxSysPirateTransponder(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
