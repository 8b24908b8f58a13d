#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

class IDamageSource;

// Hides the unit once it has stayed out of combat and unhurt for the stealth delay, until
// something reveals it; the unit keeps a sneak damage for the melee it opens from hiding. Damage,
// melee, fleeing or a stun end the stealth and restart the delay; a unit hidden by other means
// counts as stealthed, one revealed by other means is no longer.
class HcoAbilityStealth : public HcoAbility {
public:
    explicit HcoAbilityStealth(HexCellObject& _owner) : HcoAbilityStealth(_owner, HcoAbilityName::Stealth) {}
    HcoAbilityStealth(HexCellObject& _owner, HcoAbilityName _name)
        : HcoAbility(HcoAbilityKind::Status, _name, _owner) {}

    float TimerDuration() const override;
    void Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    bool ShouldResetTimer() const override;
    void Activate() override;
    void Deactivate() override;
    void OnTakingDamagesCb(HexCellObject& _unit, float _amount, const IDamageSource* _source);

private:
    Engine::Subscription damageSubscription;
};

}  // namespace Velmora::Fight
