#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

class IDamageSource;

// Makes a wrecked copy of the configured squadron next to the unit each time its timer is full, for
// as long as the unit stays out of combat and unhurt.
class HcoAbilityReplicant : public HcoAbility {
public:
    explicit HcoAbilityReplicant(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::Replicant, _owner) {}

    bool ActionInterruptStealth() const override { return true; }
    float TimerDuration() const override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    bool ShouldResetTimer() const override;
    void Act() override;
    void OnTakingDamagesCb(HexCellObject& _unit, float _amount, const IDamageSource* _source);

private:
    Engine::Subscription damageSubscription;
};

}  // namespace Velmora::Fight
