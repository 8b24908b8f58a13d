#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Raises the scrap of the outcomes the player receives.
class AuxSysScrapRecovery : public AuxiliarySystem {
public:
    explicit AuxSysScrapRecovery(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
