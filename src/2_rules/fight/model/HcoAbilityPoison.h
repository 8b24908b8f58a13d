#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// Poisons the unit's melee target each time its timer is full; without a melee target it waits full.
class HcoAbilityPoison : public HcoAbility {
public:
    explicit HcoAbilityPoison(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::Poison, _owner) {}

    float TimerDuration() const override;
    bool CanAct() const override;
    bool ShouldResetTimer() const override { return false; }
    void Act() override;
};

}  // namespace Velmora::Fight
