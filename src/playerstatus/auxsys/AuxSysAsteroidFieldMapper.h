#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Lets the carrier's squadrons ignore asteroid slow-down and hide in asteroid fields.
class AuxSysAsteroidFieldMapper : public AuxiliarySystem {
public:
    explicit AuxSysAsteroidFieldMapper(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
