#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Makes the carrier's squadrons deal damage around them when they die.
class AuxSysBoomer : public AuxiliarySystem {
public:
    explicit AuxSysBoomer(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
