#pragma once

#include "2_rules/fight/model/HcoAbility.h"

namespace Velmora::Fight {

// The unit never travels cell by cell: it jumps to its destination. Moves no order gave (deployment,
// return to the dock, leaving a crowded cell) jump at once; ordered moves and chases wait for the
// charge, which melee or a guerilla hold restarts.
class HcoAbilityMago : public HcoAbility {
public:
    explicit HcoAbilityMago(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::Mago, _owner) {}

    bool ActionInterruptStealth() const override { return true; }
    float TimerDuration() const override;
    float TimerSpeedFactor() const override;
    void Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) override;
    bool CanAct() const override;
    bool ShouldResetTimer() const override;
    void Act() override;
};

}  // namespace Velmora::Fight
