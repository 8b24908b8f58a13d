#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Repairs docked squadrons faster. Shown and labelled like a faction mutator.
class AuxSysRepairDrones : public AuxiliarySystem {
public:
    explicit AuxSysRepairDrones(PlayerStatus::BattleshipState& _battleshipState);
};

}  // namespace Velmora::PlayerStatus
