/*
 * Turns weapon damage on battleship parts into scrap, keeping a running total per ability that is
 * capped by the unit's tier. OnDamageDealtCb does the work for as long as the subscription made in
 * OnAbilityAdded is held.
 */
#include "2_rules/fight/model/HcoAbilityScrapStealer.h"

#include "2_rules/fight/model/HcoAbilityNameExtensions.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/IBattlefieldGround.h"
#include "2_rules/fight/model/Projectile.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"

namespace Velmora::Fight {

float HcoAbilityScrapStealer::GetMaxScrapForTier(int _tier) {
    const HcoAbilitySettings& settings = HcoAbilityNameExtensions::Settings();
    // With a base of 10 and 5 per tier, a tier 3 unit may steal up to 25.
    return settings.ScrapStealerMaxBase() + settings.ScrapStealerMaxByTier() * static_cast<float>(_tier);
}

float HcoAbilityScrapStealer::MaxScrap() const {
    return GetMaxScrapForTier(hco.Tier());
}

float HcoAbilityScrapStealer::ScrapStolenByDamage() {
    return Settings().ScrapStealerScrapStolenByDamage();
}

void HcoAbilityScrapStealer::OnAbilityAdded() {
    damageDealtSubscription = hco.OnDamageDealt.Subscribe(
        [this](Projectile& _projectile, HexCellObject& _damaged) { OnDamageDealtCb(_projectile, _damaged); });
}

void HcoAbilityScrapStealer::OnAbilityRemoved() {
    damageDealtSubscription = Engine::Subscription();
}

void HcoAbilityScrapStealer::OnDamageDealtCb(Projectile& _projectile, HexCellObject& _damagedHco) {
    if (dynamic_cast<HcoBattleshipPart*>(&_damagedHco) == nullptr) return;
    float amount = ScrapStolenByDamage() * _projectile.Damages();
    // Only the remainder up to the maximum is taken: with a maximum of 25 and 22 already stolen, a
    // theft of 5 becomes 3, and later ones become 0.
    if (currentStolenSrap + amount > MaxScrap()) amount = MaxScrap() - currentStolenSrap;
    currentStolenSrap += amount;
    if (IBattlefieldGround* ground = Ground()) {
        // The amount is counted from the player's view, so a hit on the player's own battleship is
        // booked as a loss.
        ground->AddStolenScrapForPlayer(_damagedHco.Team() == PlayerStatus::Team::player ? -amount : amount);
    }
}

}  // namespace Velmora::Fight
