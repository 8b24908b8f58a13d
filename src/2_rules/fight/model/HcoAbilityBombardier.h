#pragma once

#include "2_rules/fight/model/HcoAbility.h"
#include "2_rules/fight/model/IDamageSource.h"

namespace Velmora::Fight {

// Armed when the unit arrives on the battlefield, it drops one bomb on an adjacent enemy battleship
// part the first time it stands next to one (paused or not); ordinary time never re-arms it, only an
// immediate advance of its cooldown does.
class HcoAbilityBombardier : public HcoAbility, public IDamageSource {
public:
    explicit HcoAbilityBombardier(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::Bombardier, _owner) {}

    bool TimerIsActive() const override { return false; }
    float TimerDuration() const override;
    bool CanAct() const override;
    bool ShouldResetTimer() const override { return false; }
    void Act() override;
    void OnArrivedOnBattlefield() override { SetTimer(TimerDuration()); }
    HexCellObject* TargetedBsPart() const { return targetedBsPart; }

    bool IsAbleToPierceArmor() const override { return true; }
    bool NoFieldDamage() const override { return true; }
    bool NoBuffer() const override { return true; }
    float HeatFactor() const override { return 0.0f; }
    float HeatAdditional() const override { return 0.0f; }
    bool ForceShieldBlast() const override { return false; }

private:
    // Only compared, never followed after the bomb.
    HexCellObject* targetedBsPart = nullptr;
};

}  // namespace Velmora::Fight
