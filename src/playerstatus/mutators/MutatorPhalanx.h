#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of the Phalanx: squadron formations that change fire rate and speed.
class MutatorPhalanx : public AuxiliarySystem {
public:
    explicit MutatorPhalanx(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
