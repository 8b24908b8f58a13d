#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Lets badly hurt squadrons heading home undeploy faster.
class AuxSysQuickUndeployer : public AuxiliarySystem {
public:
    explicit AuxSysQuickUndeployer(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
