#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Makes a unit's dropping shield damage the enemies around it.
class AuxSysDamagesOnShieldDown : public AuxiliarySystem {
public:
    explicit AuxSysDamagesOnShieldDown(PlayerStatus::BattleshipState& _battleshipState);

    // Its rules on the battlefield run from the fight's set-up to its cleaning.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
};

}  // namespace Velmora::PlayerStatus
