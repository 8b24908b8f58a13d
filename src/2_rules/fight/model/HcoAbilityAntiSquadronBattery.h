#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// The mark of the battery that fires at squadrons once captured; it never acts, and while nobody
// holds the battery it restarts its (unused) timer on every update.
class HcoAbilityAntiSquadronBattery : public HcoAbility {
public:
    explicit HcoAbilityAntiSquadronBattery(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::AntiSquadronBattery, _owner) {}

    bool HasAssignedTeam() const;
    bool CanAct() const override { return HasAssignedTeam() && BaseCanAct(); }
    bool ShouldResetTimer() const override { return !HasAssignedTeam(); }
};

}  // namespace Velmora::Fight
