#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of the Vidiza empire: regeneration and a different hangar.
class MutatorEmpireVidiza : public AuxiliarySystem {
public:
    explicit MutatorEmpireVidiza(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
