#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

class IDamageSource;

// Gives one shield charge to each allied squadron (or ability holder) on the six cells around the
// unit when its timer is full, up to one charge above their maximum; it waits full while nobody
// there can take one. Damage to the unit restarts it.
class HcoAbilityShieldGenerator : public HcoAbility {
public:
    // Charges a unit may carry above its maximum through these abilities.
    static constexpr int MAX_SHIELD = 1;

    explicit HcoAbilityShieldGenerator(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::ShieldGenerator, _owner) {}

    bool ActionInterruptStealth() const override { return true; }
    float TimerDuration() const override;
    bool CanAct() const override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void Act() override;
    bool HasShieldReceiver() const;
    bool IsShieldReceiver(const HexCellObject& _unit) const;
    void OnTakingDamagesCb(HexCellObject& _unit, float _amount, const IDamageSource* _source);

private:
    Engine::Subscription damageSubscription;
};

}  // namespace Velmora::Fight
