#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of the pirates: faster captures and a larger boarding team.
class MutatorPirate : public AuxiliarySystem {
public:
    explicit MutatorPirate(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
