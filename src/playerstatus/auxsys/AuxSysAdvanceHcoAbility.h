#pragma once

#include "playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Advances the abilities of units hit by the battleship's weapons.
class AuxSysAdvanceHcoAbility : public AuxiliarySystem {
public:
    explicit AuxSysAdvanceHcoAbility(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
