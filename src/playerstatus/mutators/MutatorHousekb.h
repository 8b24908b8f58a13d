#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of house Housekb: squadrons hit harder after a hit, but move slower.
class MutatorHousekb : public AuxiliarySystem {
public:
    explicit MutatorHousekb(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
