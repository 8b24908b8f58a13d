#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

class Projectile;

// What the unit's weapons damage is slowed in movement and fire for a while; a new hit refreshes
// the slow instead of stacking it.
class HcoAbilityStasis : public HcoAbility {
public:
    explicit HcoAbilityStasis(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::Stasis, _owner) {}

    static float StatisSpeedFactor();
    static float StatisFireRateFactor();
    static float StatisEffectDuration();
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void OnDamageDealtCb(Projectile& _projectile, HexCellObject& _damagedHco);

private:
    Engine::Subscription damageDealtSubscription;
};

}  // namespace Velmora::Fight
