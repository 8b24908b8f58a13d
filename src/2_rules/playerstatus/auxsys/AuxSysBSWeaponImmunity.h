#pragma once

#include "2_rules/playerstatus/AuxiliarySystem.h"

namespace Velmora::PlayerStatus {

// Lets the battleship's protection band soak up part of the damage of battleship weapons; stacks.
class AuxSysBSWeaponImmunity : public AuxiliarySystem {
public:
    explicit AuxSysBSWeaponImmunity(PlayerStatus::BattleshipState& _battleshipState);

    // Widens the hull's protection band against battleship weapons by one bar, and narrows it back.
    void Activate() override;
    void Deactivate() override;
};

}  // namespace Velmora::PlayerStatus
