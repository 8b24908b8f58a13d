#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Lowers the damage squadrons take and shares part of it with their battleship.
class AuxSysBattleshipDamagesBlanket : public AuxiliarySystem {
public:
    explicit AuxSysBattleshipDamagesBlanket(PlayerStatus::BattleshipState& _battleshipState);

    // Its rules on the battlefield run from the fight's set-up to its cleaning.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
    void CleanAfterFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
};

}  // namespace Velmora::PlayerStatus
