#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Brings an invisibility event after a few risky points of interest.
class AuxSysInvisibility : public AuxiliarySystem {
public:
    explicit AuxSysInvisibility(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
