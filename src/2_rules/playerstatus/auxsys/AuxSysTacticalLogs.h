#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Counts the perfect victories won with it; its resale price grows with them.
class AuxSysTacticalLogs : public AuxiliarySystem {
public:
    explicit AuxSysTacticalLogs(PlayerStatus::BattleshipState& _battleshipState);

    // Its rules on the battlefield run from the fight's set-up to its cleaning.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;

    // min(tacticalLogMaxPrice, tacticalLogPricePerTotalVictory x victories counted), rounded.
    int GetResalePrice() const override;
};

}  // namespace Velmora::PlayerStatus
