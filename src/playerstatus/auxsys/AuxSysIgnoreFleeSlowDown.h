#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Keeps fleeing squadrons at full speed.
class AuxSysIgnoreFleeSlowDown : public AuxiliarySystem {
public:
    explicit AuxSysIgnoreFleeSlowDown(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
