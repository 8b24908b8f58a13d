/*
 * Recharges the unit's own shield one point at a time, up to its maximum plus MAX_SHIELD. Damage
 * reaches the timer through a subscription that lasts from OnAbilityAdded to OnAbilityRemoved,
 * while melee and a full shield hold it back through ShouldResetTimer.
 */
#include "2_rules/fight/model/HcoAbilityAutoShield.h"

#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityAutoShield::TimerDuration() const {
    return Settings().AutoShieldTimeBetweenDistribution();
}

void HcoAbilityAutoShield::OnAbilityAdded() {
    damageSubscription = hco.OnDamageTaken.Subscribe(
        [this](HexCellObject& _unit, float _amount, const IDamageSource* _source) {
            OnTakingDamagesCb(_unit, _amount, _source);
        });
}

void HcoAbilityAutoShield::OnAbilityRemoved() {
    damageSubscription = Engine::Subscription();
}

// An amount of zero or less leaves the charge alone. The reset is not forced.
void HcoAbilityAutoShield::OnTakingDamagesCb(HexCellObject&, float _amount, const IDamageSource*) {
    if (_amount > 0.0f) ResetTimer(false);
}

bool HcoAbilityAutoShield::ShouldResetTimer() const {
    return hco.CurrentShield() == hco.MaxShield() + static_cast<float>(MAX_SHIELD) ||
           hco.State() == HcoState::skirmish;
}

// Checks the limit itself because arrival calls it directly, without the timer's reset rule: with
// a maximum of 3, a shield of 3 goes to 4 and a shield of 4 stays.
void HcoAbilityAutoShield::Act() {
    if (hco.CurrentShield() < hco.MaxShield() + static_cast<float>(MAX_SHIELD))
        hco.SetCurrentShield(hco.CurrentShield() + 1.0f);
}

}  // namespace Velmora::Fight
