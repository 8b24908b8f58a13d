#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Makes risky dialog choices always succeed.
class AuxSysRiskyWinner : public AuxiliarySystem {
public:
    explicit AuxSysRiskyWinner(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
