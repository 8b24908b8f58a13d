#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Faction mutator of the church: squadrons and weapons punish targets that are down.
class MutatorChurch : public AuxiliarySystem {
public:
    explicit MutatorChurch(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
