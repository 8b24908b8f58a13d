#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Speeds up the abilities of the carrier's squadrons.
class AuxSysOpportunist : public AuxiliarySystem {
public:
    explicit AuxSysOpportunist(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
