#pragma once

#include "2_rules/fight/model/HcoAbility.h"

#include "1_foundation/engine/Subscription.h"

namespace Velmora::Fight {

class Projectile;

// The damage the unit's weapons deal to a battleship part steals scrap for its side, up to a
// maximum per unit that grows with its tier; the player gains or loses it after the fight.
class HcoAbilityScrapStealer : public HcoAbility {
public:
    explicit HcoAbilityScrapStealer(HexCellObject& _owner)
        : HcoAbility(HcoAbilityKind::Passive, HcoAbilityName::ScrapStealer, _owner) {}

    static float GetMaxScrapForTier(int _tier);
    float MaxScrap() const;
    static float ScrapStolenByDamage();
    float CurrentStolenScrap() const { return currentStolenSrap; }
    void OnAbilityAdded() override;
    void OnAbilityRemoved() override;
    void OnDamageDealtCb(Projectile& _projectile, HexCellObject& _damagedHco);

private:
    float currentStolenSrap = 0.0f;
    Engine::Subscription damageDealtSubscription;
};

}  // namespace Velmora::Fight
