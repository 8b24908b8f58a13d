#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Shortens the squadron dock locks and raises the life of wrecked squadrons.
class AuxSysScrapperDeployer : public AuxiliarySystem {
public:
    explicit AuxSysScrapperDeployer(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
