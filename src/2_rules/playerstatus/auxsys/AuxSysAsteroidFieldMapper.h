#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Lets the carrier's squadrons ignore asteroid slow-down and hide in asteroid fields.
class AuxSysAsteroidFieldMapper : public AuxiliarySystem {
public:
    explicit AuxSysAsteroidFieldMapper(PlayerStatus::BattleshipState& _battleshipState);

    // Its rules on the battlefield run from the fight's set-up to its cleaning.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
};

}  // namespace Velmora::PlayerStatus
