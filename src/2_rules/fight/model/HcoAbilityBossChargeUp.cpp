/*
 * Advances the enemy boss's super power each time the turret completes its timer, and lets the
 * opposing side delay that. Two subscriptions on the owner, one for damage and one for added
 * modifiers, force the timer back to 0. Update ties the turret's life to the boss's power, so it
 * is checked before any charging takes place.
 */
#include "2_rules/fight/model/HcoAbilityBossChargeUp.h"

#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/IBattlefieldGround.h"
#include "2_rules/fight/model/IBossSuperPower.h"

#include "1_foundation/definitions/FightEffectIds.h"
#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/tools/NumberText.h"
#include "1_foundation/tools/i18n.h"

namespace Velmora::Fight {

const std::string& HcoAbilityBossChargeUp::Icon() {
    return Settings().ZavozadBossChargeUpIcon();
}

float HcoAbilityBossChargeUp::TimerDuration() const {
    return Settings().GetZavozadBossChargeUpDelayForTier(hco.Tier());
}

void HcoAbilityBossChargeUp::OnAbilityAdded() {
    damageSubscription = hco.OnDamageTaken.Subscribe(
        [this](HexCellObject& _unit, float _amount, const IDamageSource* _source) {
            OnTakingDamagesCb(_unit, _amount, _source);
        });
    modifierSubscription = hco.AttributeSet().OnModifierAdded.Subscribe(
        [this](HcoAttribute _attribute, const Tools::AttributeModifier<HcoAttribute>& _modifier) {
            OnModifierAddedCb(_attribute, _modifier);
        });
}

// Both handlers capture this, so the subscriptions are given up when the ability leaves the unit.
void HcoAbilityBossChargeUp::OnAbilityRemoved() {
    damageSubscription = Engine::Subscription();
    modifierSubscription = Engine::Subscription();
}

void HcoAbilityBossChargeUp::OnArrivedOnBattlefield() {
    ShowTextAndIcon(hco.Position(),
                    Tools::Internationalization::i18n::t("velx.HcoAbility.HcoAbilityBossChargeUp.initText"),
                    Icon(), FeedbackColorType::Enemy);
}

// The base update runs only while there is a fight whose boss still has a power; otherwise the
// timer stands still and the unit is sent into removal.
void HcoAbilityBossChargeUp::Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) {
    IBattlefieldGround* ground = Ground();
    if (ground != nullptr && ground->EnemyBossSuperPower() != nullptr) {
        HcoAbility::Update(_deltaTime, _isImmediateAbsoluteDeltaTime);
    } else {
        hco.ChangeState(HcoState::beingRemoved);
    }
}

// Amounts of zero or less neither reset nor stun. The stun's length follows the turret's own tier,
// whatever dealt the damage.
void HcoAbilityBossChargeUp::OnTakingDamagesCb(HexCellObject&, float _amount,
                                               const IDamageSource* _damageSrc) {
    if (_amount <= 0.0f) return;
    ResetTimer(true);
    hco.Stun(_damageSrc, Settings().GetZavozadBossChargeUpStunDurationForTier(hco.Tier()),
             HcoAttributeModifierSubName::Freeze);
}

void HcoAbilityBossChargeUp::OnModifierAddedCb(HcoAttribute,
                                               const Tools::AttributeModifier<HcoAttribute>& _modifier) {
    bool negative = false;
    HcoAttributeModifierName name{};
    // A key that matches no known name is never negative. A known name without a sub name is
    // negative by itself; with one, the sub name must be known too and the pair must count as
    // negative.
    if (HcoAttributeModifierExtensions::TryGetNameFromKey(_modifier.KeyView(), name)) {
        const auto subKey = _modifier.SubKeyView();
        if (!subKey || subKey->empty()) {
            negative = true;
        } else {
            HcoAttributeModifierSubName subName{};
            negative = HcoAttributeModifierExtensions::TryGetSubNameFromKey(subKey, subName) &&
                       HcoAttributeModifierExtensions::IsNegative(name, subName);
        }
    }
    // A source that is neither an ability nor a unit of the fight, or no source at all, counts as
    // foreign. Only a source on the turret's own side is exempt, so a slow from an ally leaves the
    // charge alone while the same slow from an opponent resets it.
    bool foreign = true;
    if (const PlayerStatus::ITeamed* teamed = TeamedSource(_modifier.Source()))
        foreign = teamed->Team() != Team();
    if (negative && foreign) ResetTimer(true);
}

void HcoAbilityBossChargeUp::Act() {
    IBattlefieldGround* ground = Ground();
    IBossSuperPower* power = ground != nullptr ? ground->EnemyBossSuperPower() : nullptr;
    // A power that is not null implies a ground that is not null, which is why the ground is used
    // below without another check. Returning here also keeps the text and the effect from
    // announcing an advance that did not happen.
    if (power == nullptr) return;
    const float amount = Settings().GetZavozadBossChargeUpPercentByTier(hco.Tier());
    power->ForceAdvance(amount);
    const std::string percent = Tools::NumberText::Float(amount);
    ShowTextAndIcon(hco.Position(),
                    Tools::Internationalization::i18n::t(
                        "velx.HcoAbility.HcoAbilityBossChargeUp.battlefieldText", {"PERCENT", percent}),
                    Icon(), FeedbackColorType::Enemy);
    ground->RequireEffect(FightEffectIds::BOSS_CHARGE_UP, hco.Position());
}

}  // namespace Velmora::Fight
