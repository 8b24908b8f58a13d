#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// Heals the unit at once and starts a regeneration each time its timer is full; the timer fills
// only while the unit stands idle.
class HcoAbilityRegen : public HcoAbility {
public:
    explicit HcoAbilityRegen(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::Regen, _owner) {}

    float TimerDuration() const override;
    bool ShouldResetTimer() const override;
    void Act() override;
};

}  // namespace Velmora::Fight
