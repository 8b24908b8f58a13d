#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/definitions/HcoAttribute.h"
#include "1_foundation/engine/Subscription.h"
#include "1_foundation/tools/AttributeModifier.h"

#include <string>

namespace Velmora::Fight {

class IDamageSource;

// Carried by the boss's charging turrets: each full timer pushes the boss's super power towards its
// next strike. Any hit restarts and stuns the turret, any hostile negative effect restarts it (the
// reset protection does not apply), and the turret leaves once the boss has no power left.
class HcoAbilityBossChargeUp : public HcoAbility {
public:
    explicit HcoAbilityBossChargeUp(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Action, HcoAbilityName::ZavozadBossChargeUp, _owner) {}

    static const std::string& Icon();
    float TimerDuration() const override;
    void Update(float _deltaTime, bool _isImmediateAbsoluteDeltaTime) override;
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void Act() override;
    void OnArrivedOnBattlefield() override;
    void OnTakingDamagesCb(HexCellObject& _unit, float _amount, const IDamageSource* _damageSrc);
    void OnModifierAddedCb(HcoAttribute _attribute, const Tools::AttributeModifier<HcoAttribute>& _modifier);

private:
    Engine::Subscription damageSubscription;
    Engine::Subscription modifierSubscription;
};

}  // namespace Velmora::Fight
