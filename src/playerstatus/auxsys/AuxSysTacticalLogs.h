#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Counts the perfect victories won with it; its resale price grows with them.
class AuxSysTacticalLogs : public AuxiliarySystem {
public:
    explicit AuxSysTacticalLogs(PlayerStatus::BattleshipState& _battleshipState);

    // min(tacticalLogMaxPrice, tacticalLogPricePerTotalVictory x victories counted), rounded.
    int GetResalePrice() const override;
};

}  // namespace Velmora::PlayerStatus
