/*
 * Keeps the ability's active state and the owner's visibility in step. Activate hides the unit and
 * Deactivate asks for it to be visible again, while Update settles any difference between the two.
 */
#include "2_rules/fight/model/HcoAbilityStealth.h"

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityStealth::TimerDuration() const {
    return Settings().StealthDelay();
}

void HcoAbilityStealth::OnAbilityAdded() {
    damageSubscription = hco.OnDamageTaken.Subscribe(
        [this](HexCellObject& _unit, float _amount, const IDamageSource* _source) {
            OnTakingDamagesCb(_unit, _amount, _source);
        });
    // Added with the ability, not with the hiding. OnAbilityRemoved finds it again by the same
    // name and source, so both calls must agree.
    hco.AddSneakDamage(HcoAttributeModifierName::StealthNoIcon, this, Settings().StealthSneakDamage(), -1.0f,
                       HcoAttributeModifierSubName::None);
}

void HcoAbilityStealth::OnAbilityRemoved() {
    damageSubscription = Engine::Subscription();
    hco.RemoveSneakDamage(HcoAttributeModifierName::StealthNoIcon, this);
}

void HcoAbilityStealth::OnTakingDamagesCb(HexCellObject&, float _amount, const IDamageSource*) {
    // A hit of zero leaves the delay running.
    if (_amount > 0.0f) ResetTimer(false);
}

bool HcoAbilityStealth::ShouldResetTimer() const {
    return HcoAbility::ShouldResetTimer() || hco.State() == HcoState::skirmish ||
           hco.State() == HcoState::fleeing;
}

void HcoAbilityStealth::Activate() {
    HcoAbility::Activate();
    hco.SetNotVisible(HcoAttributeModifierName::Stealth, this);
}

void HcoAbilityStealth::Deactivate() {
    HcoAbility::Deactivate();
    hco.TrySetVisible(false);
}

void HcoAbilityStealth::Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) {
    HcoAbility::Update(_deltaTime, _isImmediateAbsoluteDeltaTime);
    // Runs after the base update so that it compares the active state as that update left it. A
    // unit hidden from elsewhere gets activated here, a revealed one deactivated.
    if (!IsActive() && !hco.IsVisible()) {
        Activate();
    } else if (IsActive() && hco.IsVisible()) {
        Deactivate();
    }
}

}  // namespace Velmora::Fight
