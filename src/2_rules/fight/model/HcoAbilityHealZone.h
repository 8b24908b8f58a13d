#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// Starts a regeneration on every ally within the heal radius around the unit each time its timer is
// full. It belongs to the healing station, so it charges only once a side holds the station and
// the station is ready.
class HcoAbilityHealZone : public HcoAbility {
public:
    explicit HcoAbilityHealZone(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::HealZone, _owner) {}

    float TimerDuration() const override;
    bool CanAct() const override;
    bool ShouldResetTimer() const override;
    void Act() override;
    bool HasAssignedTeam() const;
};

}  // namespace Velmora::Fight
