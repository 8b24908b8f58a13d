#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Starts the first weapon docks of a fight already loaded, one dock per pre-igniter; stacks.
class AuxSysPreIgniter : public AuxiliarySystem {
public:
    explicit AuxSysPreIgniter(PlayerStatus::BattleshipState& _battleshipState);

    // The first weapon docks, one per pre-igniter carried, start the fight fully loaded.
    void InitForFight(const std::shared_ptr<IBattleshipStateForFight>& _battleshipStateForFight) override;
};

}  // namespace Velmora::PlayerStatus
