/*
 * Runs a repeating heal around a unit that belongs to the player or the enemy. The delay, duration
 * and radius come from the ability settings, and the same two conditions, a team and readiness,
 * both reset the timer and gate the action.
 */
#include "2_rules/fight/model/HcoAbilityHealZone.h"

#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/IBattlefieldGround.h"

#include "1_foundation/definitions/HcoAbilitySettings.h"
#include "1_foundation/tools/WwiseEventLinks.h"

namespace Velmora::Fight {

float HcoAbilityHealZone::TimerDuration() const {
    return Settings().HealZoneDelay();
}

bool HcoAbilityHealZone::HasAssignedTeam() const {
    // Any other team value counts as nobody holding the unit.
    return hco.Team() == PlayerStatus::Team::player || hco.Team() == PlayerStatus::Team::enemy;
}

bool HcoAbilityHealZone::ShouldResetTimer() const {
    return !HasAssignedTeam() || !hco.IsReadyToFire();
}

bool HcoAbilityHealZone::CanAct() const {
    return HasAssignedTeam() && BaseCanAct() && hco.IsReadyToFire();
}

void HcoAbilityHealZone::Act() {
    const float duration = Settings().HealZoneDuration();
    ForEachNeighbour(1, Settings().HealZoneRadius(), [this, duration](HexCellObject& _unit) {
        if (hco.IsAllyOf(_unit)) _unit.AddLifeRegen(this, duration, false);
    });
    // The sound and the effect are for the healing station only; another unit with this ability
    // heals without them.
    if (dynamic_cast<HcoSquadronHealCapturable*>(&hco) != nullptr && Ground() != nullptr) {
        Tools::Audio::WwiseEventLinks::TriggerNamedLink(
            Tools::Audio::WwiseEventLinkNames::Sfx_Capturable_HealDome);
        Ground()->RequireEffect(Settings().HealEffectPrefab(), hco.Position());
    }
}

}  // namespace Velmora::Fight
