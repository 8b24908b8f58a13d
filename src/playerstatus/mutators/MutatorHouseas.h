#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of house Houseas: cloaking squadrons with a sneak attack.
class MutatorHouseas : public AuxiliarySystem {
public:
    explicit MutatorHouseas(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
