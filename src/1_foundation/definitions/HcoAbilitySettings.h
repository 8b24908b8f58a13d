/*
 * Keeps the tuning in private fields that start from built-in defaults and are written through
 * Visit, which hands each field to a visitor together with its name. The plain getters pass a
 * field out as it stands, with no check or clamp, while the ForTier and ByTier lookups turn a
 * unit's tier into one entry of a list. Visit therefore has to run before the values are read, or
 * a reader gets the defaults, which are 0 or empty for most fields. Strings and lists go out by
 * reference, so this object must outlive whoever holds one.
 */
#pragma once

#include "1_foundation/definitions/HcoAbilityName.h"
#include "1_foundation/definitions/ProjectileData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// Tuning of the battlefield units' abilities: delays, durations, factors, radii, per-tier value
// lists, the projectiles some abilities fire, and the ability icons. Part of the fight tuning.
class HcoAbilitySettings {
public:
    // Numbers are returned by value, so a reader that stores one keeps the old figure if Visit
    // later writes a new one; asking again gives the current value.
    float ResetProtectionStopDelay() const { return resetProtectionStopDelay; }
    const std::string& ZavozadBossChargeUpIcon() const { return zavozadBossChargeUpIcon; }
    float PoisonDuration() const { return poisonDuration; }
    float PoisonDelay() const { return poisonDelay; }
    const std::string& PoisonIcon() const { return poisonIcon; }
    float StasisEffectDuration() const { return stasisEffectDuration; }
    float StasisSpeedFactor() const { return stasisSpeedFactor; }
    float StatisFireRateFactor() const { return statisFireRateFactor; }
    // The field behind this getter has a longer name, and Visit uses the field's name as the key,
    // here "squadronAbilityStasisIcon". The same goes for the Kamikaze, Decoy, Nano, Guerilla,
    // Mago and Bull icons, so look up the field before searching for a key.
    const std::string& StasisIcon() const { return squadronAbilityStasisIcon; }
    const std::string& StatisFXPrefabId() const { return statisFXPrefabId; }
    // The raw list, for callers that want it whole. Indexing it directly skips the handling of
    // empty lists and out-of-range tiers that GetShieldGeneratorDelayForTier promises.
    const std::vector<float>& ShieldGeneratorDelayByMark() const { return shieldGeneratorDelayByMark; }
    const std::string& ShieldGeneratorIcon() const { return shieldGeneratorIcon; }
    float AutoShieldTimeBetweenDistribution() const { return autoShieldTimeBetweenDistribution; }
    const std::string& AutoShieldIcon() const { return autoShieldIcon; }
    // The per-tier part and the base part are separate numbers, and no method here combines them.
    // The formula belongs to the caller, so a change of meaning in either one has to be matched
    // there.
    float KamikazeDamagesPerTier() const { return squadronAbilityKamikazeDamagesPerTier; }
    float KamikazeDamagesBase() const { return squadronAbilityKamikazeDamagesBase; }
    const std::string& KamikazeIcon() const { return squadronAbilityKamikazeIcon; }
    float StealthDelay() const { return squadronAbilityStealthDelay; }
    float StealthSneakDamage() const { return stealthSneakDamage; }
    float StealthSneakHeatFactor() const { return stealthSneakHeatFactor; }
    const std::string& StealthIcon() const { return stealthIcon; }
    float SquadronAbilityStealthDiscoverTime() const { return squadronAbilityStealthDiscoverTime; }
    float SuperStealthDelay() const { return squadronAbilitySuperStealthDelay; }
    const std::string& SuperStealthIcon() const { return superStealthIcon; }
    const std::string& StealthEmpIcon() const { return stealthEmpIcon; }
    float StealthEmpDuration() const { return stealthEmpDuration; }
    const std::string& TeleportEmpIcon() const { return teleportEmpIcon; }
    float TeleportEmpDuration() const { return teleportEmpDuration; }
    // For decoy, nano and guerilla the class holds an icon and nothing else, so there is no delay
    // or strength to tune here.
    const std::string& DecoyIcon() const { return squadronAbilityDecoyIcon; }
    const std::string& NanoIcon() const { return squadronAbilityNanoIcon; }
    const std::string& GuerillaIcon() const { return squadronAbilityGuerillaIcon; }
    float MagoDelay() const { return squadronAbilityMagoDelay; }
    const std::string& MagoIcon() const { return squadronAbilityMagoIcon; }
    // Starts at 0 and is not checked, so code that divides by this distance has to allow for 0.
    int BullAccelerationDistance() const { return bullAccelerationDistance; }
    float BullInitSpeedFactor() const { return bullInitSpeedFactor; }
    float BullMaxSpeedFactor() const { return bullMaxSpeedFactor; }
    const std::string& BullIcon() const { return squadronAbilityBullIcon; }
    // The three bull damage lists have no tier lookup of their own. A caller that indexes them
    // must check the size first, since they start empty, and must turn a tier that counts from 1
    // into an index that counts from 0: tier 3 is index 2.
    const std::vector<float>& BullDroneDamages() const { return droneBullDamages; }
    const std::vector<float>& BullFrigateDamages() const { return fregateBullDamages; }
    const std::vector<float>& BullFighterDamages() const { return fighterBullDamages; }
    float SuperLongRangeDelay() const { return superLongRangeDelay; }
    // Returned by value, so each call makes a new copy of the struct. Changing that copy leaves
    // the settings untouched, which lets a caller adjust a projectile for one shot.
    Fight::ProjectileData SuperLongRangeProjectileData() const { return superLongRangeProjectileData; }
    // Kept apart from the projectile data, and nothing in this class merges the two. There is no
    // tier lookup for this list either, so the caller handles the range.
    const std::vector<float>& SuperLongRangedamagePerTier() const { return superLongRangedamagePerTier; }
    const std::string& SuperLongRangeIcon() const { return superLongRangeIcon; }
    float AntiBattleshipBatteryDelay() const { return antiBattleshipBatteryDelay; }
    Fight::ProjectileData AntiBattleshipBatteryProjectileData() const {
        return antiBattleshipBatteryProjectileData;
    }
    const std::string& AntiBattleshipBatteryIcon() const { return antiBattleshipBatteryIcon; }
    const std::string& AntiSquadronBatteryIcon() const { return antiSquadronBatteryIcon; }
    float ReplicantDelay() const { return replicantDelay; }
    const std::string& ReplicantSquadronId() const { return replicantSquadronId; }
    const std::string& ReplicantIcon() const { return replicantIcon; }
    // The delay is the one recycling value kept here. Its icon comes back by reference from
    // GetSpriteForAbility, so keep the string passed in there alive for as long as the result is
    // used.
    float RecyclingDelay() const { return recyclingDelay; }
    const std::string& BasicTechIcon() const { return basicTechIcon; }
    // As with the kamikaze damages, the maximum is split into a per-tier part and a base that the
    // caller has to combine.
    float ScrapStealerMaxByTier() const { return scrapStealerMaxByTier; }
    float ScrapStealerMaxBase() const { return scrapStealerMaxBase; }
    float ScrapStealerScrapStolenByDamage() const { return scrapStealerScrapStolenByDamage; }
    const std::string& ScrapStealerIcon() const { return scrapStealerIcon; }
    float RegenInstantPercent() const { return regenInstantPercent; }
    float RegenDelay() const { return regenDelay; }
    float RegenDuration() const { return regenDuration; }
    const std::string& RegenIcon() const { return regenIcon; }
    float HealZoneDelay() const { return healZoneDelay; }
    float HealZoneDuration() const { return healZoneDuration; }
    int HealZoneRadius() const { return healZoneRadius; }
    const std::string& HealZoneIcon() const { return healZoneIcon; }
    const std::string& HealEffectPrefab() const { return healEffectPrefab; }
    // There is an icon getter but no getter for the parasite delay list; GetParasiteDelayForTier
    // is the way to read those delays.
    const std::string& ParasiteIcon() const { return parasiteIcon; }
    const std::string& FreeMoveIcon() const { return freeMoveIcon; }
    const std::vector<float>& RamDamagePerMark() const { return ramDamagePerMark; }
    float RamDelay() const { return ramDelay; }
    const std::string& RamIcon() const { return ramIcon; }
    const std::string& IsolatedSystemsIcon() const { return isolatedSystemsIcon; }
    float BombardierTimerDuration() const { return bombardierTimerDuration; }
    const std::vector<float>& BombardierDamagePerMark() const { return bombardierDamagePerMark; }
    const std::string& BombardierIcon() const { return bombardierIcon; }
    const std::string& DamageAuraIcon() const { return damageAuraIcon; }
    const std::vector<float>& DamageAuraDpsByMark() const { return damageAuraDpsByMark; }
    int DamageAuraRadius() const { return damageAuraRadius; }
    const std::string& VanguardIcon() const { return vanguardIcon; }

    // Per-tier values; tiers count from 1. An empty list reports and gives 0; a tier beyond the
    // list reports and gives the last entry; a tier below 1 reports and gives the first.
    float GetZavozadBossChargeUpDelayForTier(int _tier) const;
    // The charge-up delay, percent and stun duration come from three separate lists, and nothing
    // forces these to the same length. Under the rule above each lookup stops at the end of its
    // own list: with four delays and two percents, tier 4 takes the fourth delay but the second
    // percent, with a report.
    float GetZavozadBossChargeUpPercentByTier(int _tier) const;
    float GetZavozadBossChargeUpStunDurationForTier(int _tier) const;
    float GetAuraDamagesForTier(int _tier) const;
    // With the default list 4.0, 3.5, 3.0, 2.5, the rule above gives 4.0 for tier 1 and 2.5 for
    // tier 4. Tier 6 also gives 2.5 and tier 0 gives 4.0, both with a report.
    float GetParasiteDelayForTier(int _tier) const;
    float GetShieldGeneratorDelayForTier(int _tier) const;
    float GetRamDamagesForTier(int _tier) const;
    float GetBombardierDamagesForTier(int _tier) const;

    // The icon of an ability. Recycling has no icon here: it shows the recycler officer's icon,
    // which the caller passes in. An unknown value reports and gives no sprite.
    const std::string& GetSpriteForAbility(Fight::HcoAbilityName _abilityName,
                                           const std::string& _recyclerOfficerIcon) const;

    // Calls the visitor once per field, in the order of the declarations below, with the field's
    // name and a reference it may read or write. A new field needs a line here as well, or the
    // visitor never sees it and it stays at its default.
    template <class V>
    void Visit(V& _v) {
        _v("resetProtectionStopDelay", resetProtectionStopDelay);
        _v("zavozadBossChargeUpDelayByMark", zavozadBossChargeUpDelayByMark);
        _v("zavozadBossChargeUpPercentByMark", zavozadBossChargeUpPercentByMark);
        _v("zavozadBossChargeUpStunDurationByMark", zavozadBossChargeUpStunDurationByMark);
        _v("zavozadBossChargeUpIcon", zavozadBossChargeUpIcon);
        _v("poisonDuration", poisonDuration);
        _v("poisonDelay", poisonDelay);
        _v("poisonIcon", poisonIcon);
        _v("stasisEffectDuration", stasisEffectDuration);
        _v("stasisSpeedFactor", stasisSpeedFactor);
        // The key is the field's name letter for letter, "statis" included. Data that is matched
        // by key depends on this spelling, so renaming a key means changing the data with it.
        _v("statisFireRateFactor", statisFireRateFactor);
        _v("squadronAbilityStasisIcon", squadronAbilityStasisIcon);
        _v("statisFXPrefabId", statisFXPrefabId);
        _v("shieldGeneratorDelayByMark", shieldGeneratorDelayByMark);
        _v("shieldGeneratorIcon", shieldGeneratorIcon);
        _v("autoShieldTimeBetweenDistribution", autoShieldTimeBetweenDistribution);
        _v("autoShieldIcon", autoShieldIcon);
        _v("squadronAbilityKamikazeDamagesPerTier", squadronAbilityKamikazeDamagesPerTier);
        _v("squadronAbilityKamikazeDamagesBase", squadronAbilityKamikazeDamagesBase);
        _v("squadronAbilityKamikazeIcon", squadronAbilityKamikazeIcon);
        _v("squadronAbilityStealthDelay", squadronAbilityStealthDelay);
        _v("stealthSneakDamage", stealthSneakDamage);
        _v("stealthSneakHeatFactor", stealthSneakHeatFactor);
        _v("stealthIcon", stealthIcon);
        _v("squadronAbilityStealthDiscoverTime", squadronAbilityStealthDiscoverTime);
        _v("squadronAbilitySuperStealthDelay", squadronAbilitySuperStealthDelay);
        _v("superStealthIcon", superStealthIcon);
        _v("stealthEmpIcon", stealthEmpIcon);
        _v("stealthEmpDuration", stealthEmpDuration);
        _v("teleportEmpIcon", teleportEmpIcon);
        _v("teleportEmpDuration", teleportEmpDuration);
        _v("squadronAbilityDecoyIcon", squadronAbilityDecoyIcon);
        _v("squadronAbilityNanoIcon", squadronAbilityNanoIcon);
        _v("squadronAbilityGuerillaIcon", squadronAbilityGuerillaIcon);
        _v("squadronAbilityMagoDelay", squadronAbilityMagoDelay);
        _v("squadronAbilityMagoIcon", squadronAbilityMagoIcon);
        // This field, healZoneRadius and damageAuraRadius are int, unlike the other plain numbers,
        // so the visitor receives an int reference for them and a fraction cannot be stored.
        _v("bullAccelerationDistance", bullAccelerationDistance);
        _v("bullInitSpeedFactor", bullInitSpeedFactor);
        _v("bullMaxSpeedFactor", bullMaxSpeedFactor);
        _v("squadronAbilityBullIcon", squadronAbilityBullIcon);
        _v("droneBullDamages", droneBullDamages);
        _v("fregateBullDamages", fregateBullDamages);
        _v("fighterBullDamages", fighterBullDamages);
        _v("superLongRangeDelay", superLongRangeDelay);
        // The visitor must also accept the projectile struct, besides float, int, string and list
        // of float. The template does not compile for a visitor that lacks one of these types.
        _v("superLongRangeProjectileData", superLongRangeProjectileData);
        _v("superLongRangedamagePerTier", superLongRangedamagePerTier);
        _v("superLongRangeIcon", superLongRangeIcon);
        _v("antiBattleshipBatteryDelay", antiBattleshipBatteryDelay);
        _v("antiBattleshipBatteryProjectileData", antiBattleshipBatteryProjectileData);
        _v("antiBattleshipBatteryIcon", antiBattleshipBatteryIcon);
        _v("antiSquadronBatteryIcon", antiSquadronBatteryIcon);
        _v("replicantDelay", replicantDelay);
        _v("replicantSquadronId", replicantSquadronId);
        _v("replicantIcon", replicantIcon);
        _v("recyclingDelay", recyclingDelay);
        _v("basicTechIcon", basicTechIcon);
        _v("scrapStealerMaxByTier", scrapStealerMaxByTier);
        _v("scrapStealerMaxBase", scrapStealerMaxBase);
        _v("scrapStealerScrapStolenByDamage", scrapStealerScrapStolenByDamage);
        _v("scrapStealerIcon", scrapStealerIcon);
        _v("regenInstantPercent", regenInstantPercent);
        _v("regenDelay", regenDelay);
        _v("regenDuration", regenDuration);
        _v("regenIcon", regenIcon);
        _v("healZoneDelay", healZoneDelay);
        _v("healZoneDuration", healZoneDuration);
        _v("healZoneRadius", healZoneRadius);
        _v("healZoneIcon", healZoneIcon);
        _v("healEffectPrefab", healEffectPrefab);
        // This list already has four entries when Visit first runs. A visitor that loads data has
        // to replace them and not append: four added entries would make eight, and tiers 1 to 4
        // would still find the old ones.
        _v("parasiteDelaysByMark", parasiteDelaysByMark);
        _v("parasiteIcon", parasiteIcon);
        _v("freeMoveIcon", freeMoveIcon);
        _v("ramDamagePerMark", ramDamagePerMark);
        _v("ramDelay", ramDelay);
        _v("ramIcon", ramIcon);
        _v("isolatedSystemsIcon", isolatedSystemsIcon);
        _v("bombardierTimerDuration", bombardierTimerDuration);
        _v("bombardierDamagePerMark", bombardierDamagePerMark);
        _v("bombardierIcon", bombardierIcon);
        _v("damageAuraIcon", damageAuraIcon);
        _v("damageAuraDpsByMark", damageAuraDpsByMark);
        _v("damageAuraRadius", damageAuraRadius);
        _v("vanguardIcon", vanguardIcon);
    }

private:
    // The defaults hold until a visitor overwrites them, so a key left out of the data can leave a
    // working value here but a 0 in most of the fields below.
    float resetProtectionStopDelay = 2.0f;
    // Starts empty, and by the rule for tier lookups an empty list gives 0 with a report, so a
    // missing list shows up as a charge-up delay of 0.
    std::vector<float> zavozadBossChargeUpDelayByMark;
    std::vector<float> zavozadBossChargeUpPercentByMark;
    std::vector<float> zavozadBossChargeUpStunDurationByMark;
    std::string zavozadBossChargeUpIcon;
    float poisonDuration = 5.0f;
    float poisonDelay = 10.0f;
    std::string poisonIcon;
    float stasisEffectDuration = 0.0f;
    float stasisSpeedFactor = 0.0f;
    float statisFireRateFactor = 0.0f;
    std::string squadronAbilityStasisIcon;
    std::string statisFXPrefabId;
    std::vector<float> shieldGeneratorDelayByMark;
    std::string shieldGeneratorIcon;
    float autoShieldTimeBetweenDistribution = 0.0f;
    std::string autoShieldIcon;
    float squadronAbilityKamikazeDamagesPerTier = 0.0f;
    float squadronAbilityKamikazeDamagesBase = 0.0f;
    std::string squadronAbilityKamikazeIcon;
    float squadronAbilityStealthDelay = 0.0f;
    float stealthSneakDamage = 0.0f;
    float stealthSneakHeatFactor = 0.0f;
    std::string stealthIcon;
    float squadronAbilityStealthDiscoverTime = 0.0f;
    float squadronAbilitySuperStealthDelay = 0.0f;
    std::string superStealthIcon;
    std::string stealthEmpIcon;
    float stealthEmpDuration = 0.0f;
    std::string teleportEmpIcon;
    float teleportEmpDuration = 0.0f;
    std::string squadronAbilityDecoyIcon;
    std::string squadronAbilityNanoIcon;
    std::string squadronAbilityGuerillaIcon;
    float squadronAbilityMagoDelay = 0.0f;
    std::string squadronAbilityMagoIcon;
    int bullAccelerationDistance = 0;
    float bullInitSpeedFactor = 0.0f;
    float bullMaxSpeedFactor = 0.0f;
    std::string squadronAbilityBullIcon;
    std::vector<float> droneBullDamages;
    std::vector<float> fregateBullDamages;
    std::vector<float> fighterBullDamages;
    float superLongRangeDelay = 0.0f;
    // The empty braces value-initialise the struct, so that plain members of a simple struct start
    // at zero and not at an undefined value when Visit has not filled them.
    Fight::ProjectileData superLongRangeProjectileData{};
    std::vector<float> superLongRangedamagePerTier;
    std::string superLongRangeIcon;
    float antiBattleshipBatteryDelay = 0.0f;
    Fight::ProjectileData antiBattleshipBatteryProjectileData{};
    std::string antiBattleshipBatteryIcon;
    std::string antiSquadronBatteryIcon;
    float replicantDelay = 0.0f;
    std::string replicantSquadronId;
    std::string replicantIcon;
    float recyclingDelay = 0.0f;
    std::string basicTechIcon;
    float scrapStealerMaxByTier = 0.0f;
    float scrapStealerMaxBase = 0.0f;
    float scrapStealerScrapStolenByDamage = 0.0f;
    std::string scrapStealerIcon;
    float regenInstantPercent = 0.0f;
    float regenDelay = 0.0f;
    float regenDuration = 0.0f;
    std::string regenIcon;
    float healZoneDelay = 0.0f;
    float healZoneDuration = 0.0f;
    int healZoneRadius = 0;
    std::string healZoneIcon;
    std::string healEffectPrefab;
    // The one list with built-in entries. The first belongs to tier 1 and the delays shrink by 0.5
    // per tier; a longer list extends the range of tiers without a change to the code.
    std::vector<float> parasiteDelaysByMark = {4.0f, 3.5f, 3.0f, 2.5f};
    std::string parasiteIcon;
    std::string freeMoveIcon;
    std::vector<float> ramDamagePerMark;
    // Has a working default while the ram damage list starts empty, so an unfilled object offers a
    // ram delay of 5 together with a ram damage of 0.
    float ramDelay = 5.0f;
    std::string ramIcon;
    std::string isolatedSystemsIcon;
    float bombardierTimerDuration = 0.0f;
    std::vector<float> bombardierDamagePerMark;
    std::string bombardierIcon;
    std::string damageAuraIcon;
    std::vector<float> damageAuraDpsByMark;
    int damageAuraRadius = 0;
    std::string vanguardIcon;

    // Static, so it sees no fields and works on the list it is handed. The name is a view that
    // owns no text, so the characters behind it must last for the whole call.
    static float GetForTier(const std::vector<float>& _values, int _tier, std::string_view _name);
};

}  // namespace Velmora
