/*
 * Puts a temporary slow on whatever the owner damages. While the ability is attached, the owner's
 * damage-dealt event leads to OnDamageDealtCb, which gives the damaged unit a fire-rate factor and
 * a speed factor with one shared duration from the settings.
 */
#include "2_rules/fight/model/HcoAbilityStasis.h"

#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HexCellObject.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityStasis::StatisSpeedFactor() {
    return Settings().StasisSpeedFactor();
}
float HcoAbilityStasis::StatisFireRateFactor() {
    return Settings().StatisFireRateFactor();
}
float HcoAbilityStasis::StatisEffectDuration() {
    return Settings().StasisEffectDuration();
}

void HcoAbilityStasis::OnAbilityAdded() {
    damageDealtSubscription = hco.OnDamageDealt.Subscribe(
        [this](Projectile& _projectile, HexCellObject& _damaged) { OnDamageDealtCb(_projectile, _damaged); });
}

void HcoAbilityStasis::OnAbilityRemoved() {
    // Replacing the subscription with an empty one ends the callback, which holds a pointer to
    // this ability.
    damageDealtSubscription = Engine::Subscription();
}

void HcoAbilityStasis::OnDamageDealtCb(Projectile&, HexCellObject& _damagedHco) {
    // Has to come before the two adds: a second hit then swaps in fresh factors with the full
    // duration.
    _damagedHco.RemoveModifierFrom(
        HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName::Stasis), nullptr,
        std::nullopt);
    _damagedHco.AddRateOfFireFactor(this, HcoAttributeModifierName::Stasis, StatisFireRateFactor(),
                                    StatisEffectDuration(), HcoAttributeModifierSubName::None);
    _damagedHco.AddSpeedFactor(HcoAttributeModifierName::Stasis, this, StatisSpeedFactor(),
                               StatisEffectDuration(), HcoAttributeModifierSubName::None);
}

}  // namespace Velmora::Fight
