#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of the Zavozad: a regenerating shield bar.
class MutatorZavozad : public AuxiliarySystem {
public:
    explicit MutatorZavozad(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
