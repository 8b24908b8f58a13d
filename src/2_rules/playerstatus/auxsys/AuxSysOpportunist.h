#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Speeds up the abilities of the carrier's squadrons.
class AuxSysOpportunist : public AuxiliarySystem {
public:
    explicit AuxSysOpportunist(PlayerStatus::BattleshipState& _battleshipState);

    // Its rules on the battlefield run from the fight's set-up to its cleaning.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
};

}  // namespace Velmora::PlayerStatus
