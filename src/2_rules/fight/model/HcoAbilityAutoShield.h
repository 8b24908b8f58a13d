#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

class IDamageSource;

// Gives the unit itself one shield charge each time its timer is full, up to one above its maximum,
// and one more when it arrives. In melee, or at the limit, the timer stays at 0; damage restarts it.
class HcoAbilityAutoShield : public HcoAbility {
public:
    static constexpr int MAX_SHIELD = 1;

    explicit HcoAbilityAutoShield(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::AutoShield, _owner) {}

    float TimerDuration() const override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    bool ShouldResetTimer() const override;
    void Act() override;
    void OnArrivedOnBattlefield() override { Act(); }
    void OnTakingDamagesCb(HexCellObject& _unit, float _amount, const IDamageSource* _source);

private:
    Engine::Subscription damageSubscription;
};

}  // namespace Velmora::Fight
