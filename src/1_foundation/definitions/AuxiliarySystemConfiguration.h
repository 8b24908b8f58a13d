/*
 * Holds the balance values of auxiliary systems and faction mutators as plain data. Visit hands a
 * visitor every field with its key, by reference, which is how a single private field can be
 * changed; other code reads through the const accessors. Values are kept raw and their kinds
 * differ from field to field: multipliers around 1, fractions of 1, durations, flat amounts and
 * ids. The description code in AuxiliarySystemTypeExtension picks a conversion for each value it
 * shows, so a field that changes its kind needs its conversion changed there too.
 */
#pragma once

#include <string>

namespace Velmora {

// Shared tuning of every auxiliary system and faction mutator of a battleship: factors, durations,
// thresholds, prices and sprites.
class AuxiliarySystemConfiguration {
public:
    // The accessors return what is stored, with no clamping and no unit conversion; scaling and
    // rounding are left to the caller.
    float StealthEngineSpeedFactor() const { return stealthEngineSpeedFactor; }
    float QuarksCoolingSystemReloadSpeedFactor() const { return quarksCoolingSystemReloadSpeedFactor; }
    float RepairSquadronTimeFactor() const { return repairSquadronTimeFactor; }
    float ScrapperDeployerLockTimeFactor() const { return scrapperDeployerLockTimeFactor; }
    float ScrapperDeployerWreckLifeFactor() const { return scrapperDeployerWreckLifeFactor; }
    float FarewellGiftDamage() const { return farewellGiftDamage; }
    float PirateTransponderDiscountPercent() const { return pirateTransponderDiscountPercent; }
    float ScrapRecoveryScrapFactor() const { return scrapRecoveryScrapFactor; }
    float QuickUndeploySpeedFactor() const { return quickUndeploySpeedFactor; }
    float QuickUndeployLifeThreshold() const { return quickUndeployLifeThreshold; }
    float CineticChargerPercentLoadPerDamage() const { return cineticChargerPercentLoadPerDamage; }
    float TacticalLogPricePerTotalVictory() const { return tacticalLogPricePerTotalVictory; }
    int TacticalLogMaxPrice() const { return tacticalLogMaxPrice; }
    float HasAsteroidMapLossDurationAfterVisible() const { return hasAsteroidMapLossDurationAfterVisible; }
    float MutatorASSneakDamage() const { return mutatorASSneakDamage; }
    float MutatorASLifePercent() const { return mutatorASLifePercent; }
    int NonInvisibilityEventCount() const { return nonInvisibilityEventCount; }
    float WeaponImmunityDamageFactor() const { return weaponImmunityDamageFactor; }
    float MutatorPirateCaptureSpeedFactor() const { return mutatorPirateCaptureSpeedFactor; }
    float MutatorChurchPreLoadPercent() const { return mutatorChurchPreLoadPercent; }
    float MutatorChurchSquadronDamageFactorBonus() const { return mutatorChurchSquadronDamageFactorBonus; }
    float MutatorChurchSquadronDamageFactorMalus() const { return mutatorChurchSquadronDamageFactorMalus; }
    float MutatorHousekbSquadronAttackFactor() const { return mutatorHousekbSquadronAttackFactor; }
    float MutatorHousekbSquadronAttackDuration() const { return mutatorHousekbSquadronAttackDuration; }
    float MutatorHousekbSquadronSpeedFactor() const { return mutatorHousekbSquadronSpeedFactor; }
    float MutatorScrapperScrapValueFactor() const { return mutatorScrapperScrapValueFactor; }
    // The string accessors return references into this object, so they last only as long as it
    // does and show whatever a later Visit writes.
    const std::string& ScrapperHangarSizeDef() const { return scrapperHangarSizeDef; }
    const std::string& EmpireVidizaHangarSizeDef() const { return empireVidizaHangarSizeDef; }
    float MutatorEmpireVidizaRegenDuration() const { return mutatorEmpireVidizaRegenDuration; }
    float MutatorEmpireVidizaRepairSquadronTimeFactor() const {
        return mutatorEmpireVidizaRepairSquadronTimeFactor;
    }
    float MutatorPhalanxSnakeFirerateFactor() const { return mutatorPhalanxSnakeFirerateFactor; }
    float MutatorPhalanxTortoiseSpeedFactor() const { return mutatorPhalanxTortoiseSpeedFactor; }
    const std::string& MutatorPhalanxSnakeSprite() const { return mutatorPhalanxSnakeSprite; }
    const std::string& MutatorPhalanxTortoiseSprite() const { return mutatorPhalanxTortoiseSprite; }
    float MutatorPhalanxLockTimeFactor() const { return mutatorPhalanxLockTimeFactor; }
    float OpportunistAbilitySpeedFactor() const { return opportunistAbilitySpeedFactor; }
    const std::string& BaseHangarSizeDef() const { return baseHangarSizeDef; }
    float PoisonDuration() const { return poisonDuration; }
    float ZavozadCooldownAdvanceInSeconds() const { return zavozadCooldownAdvanceInSeconds; }
    float ZavozadShieldRegenDelay() const { return zavozadShieldRegenDelay; }
    float ZavozadShieldRegenDuration() const { return zavozadShieldRegenDuration; }
    float ZavozadShieldLifeFactor() const { return zavozadShieldLifeFactor; }
    float ZavozadShieldStunDuration() const { return zavozadShieldStunDuration; }
    float InvincibilityOnShieldDownDuration() const { return invincibilityOnShieldDownDuration; }
    float InvincibilityOnShieldDownCooldown() const { return invincibilityOnShieldDownCooldown; }
    float DamagesOnShieldDown() const { return damagesOnShieldDown; }
    int DamagesOnShieldDownRadius() const { return damagesOnShieldDownRadius; }
    float DamageOnShieldDownCooldown() const { return damageOnShieldDownCooldown; }
    const std::string& DamagesOnShieldDownFxId() const { return damagesOnShieldDownFxId; }
    float BattleshipDamagesBlanketDamagesTakenFactor() const {
        return battleshipDamagesBlanketDamagesTakenFactor;
    }
    float BattleshipDamagesBlanketBattleshipDamagesRatio() const {
        return battleshipDamagesBlanketBattleshipDamagesRatio;
    }

    // Passes the fields as non-const references, so one list can serve a visitor that fills them
    // and one that reads them out. The visitor must accept float, int and std::string. A field
    // left off the list could not be reached by key and would keep its initializer. The keys are
    // separate strings, so renaming a member does not rename its key.
    template <class V>
    void Visit(V& _v) {
        _v("stealthEngineSpeedFactor", stealthEngineSpeedFactor);
        _v("quarksCoolingSystemReloadSpeedFactor", quarksCoolingSystemReloadSpeedFactor);
        _v("repairSquadronTimeFactor", repairSquadronTimeFactor);
        _v("scrapperDeployerLockTimeFactor", scrapperDeployerLockTimeFactor);
        _v("scrapperDeployerWreckLifeFactor", scrapperDeployerWreckLifeFactor);
        _v("farewellGiftDamage", farewellGiftDamage);
        _v("pirateTransponderDiscountPercent", pirateTransponderDiscountPercent);
        _v("scrapRecoveryScrapFactor", scrapRecoveryScrapFactor);
        _v("quickUndeploySpeedFactor", quickUndeploySpeedFactor);
        _v("quickUndeployLifeThreshold", quickUndeployLifeThreshold);
        _v("cineticChargerPercentLoadPerDamage", cineticChargerPercentLoadPerDamage);
        _v("tacticalLogPricePerTotalVictory", tacticalLogPricePerTotalVictory);
        _v("tacticalLogMaxPrice", tacticalLogMaxPrice);
        _v("hasAsteroidMapLossDurationAfterVisible", hasAsteroidMapLossDurationAfterVisible);
        _v("mutatorASSneakDamage", mutatorASSneakDamage);
        _v("mutatorASLifePercent", mutatorASLifePercent);
        _v("nonInvisibilityEventCount", nonInvisibilityEventCount);
        _v("weaponImmunityDamageFactor", weaponImmunityDamageFactor);
        _v("mutatorPirateCaptureSpeedFactor", mutatorPirateCaptureSpeedFactor);
        _v("mutatorChurchPreLoadPercent", mutatorChurchPreLoadPercent);
        _v("mutatorChurchSquadronDamageFactorBonus", mutatorChurchSquadronDamageFactorBonus);
        _v("mutatorChurchSquadronDamageFactorMalus", mutatorChurchSquadronDamageFactorMalus);
        _v("mutatorHousekbSquadronAttackFactor", mutatorHousekbSquadronAttackFactor);
        _v("mutatorHousekbSquadronAttackDuration", mutatorHousekbSquadronAttackDuration);
        _v("mutatorHousekbSquadronSpeedFactor", mutatorHousekbSquadronSpeedFactor);
        _v("mutatorScrapperScrapValueFactor", mutatorScrapperScrapValueFactor);
        _v("scrapperHangarSizeDef", scrapperHangarSizeDef);
        _v("empireVidizaHangarSizeDef", empireVidizaHangarSizeDef);
        _v("mutatorEmpireVidizaRegenDuration", mutatorEmpireVidizaRegenDuration);
        _v("mutatorEmpireVidizaRepairSquadronTimeFactor", mutatorEmpireVidizaRepairSquadronTimeFactor);
        _v("mutatorPhalanxSnakeFirerateFactor", mutatorPhalanxSnakeFirerateFactor);
        _v("mutatorPhalanxTortoiseSpeedFactor", mutatorPhalanxTortoiseSpeedFactor);
        _v("mutatorPhalanxSnakeSprite", mutatorPhalanxSnakeSprite);
        _v("mutatorPhalanxTortoiseSprite", mutatorPhalanxTortoiseSprite);
        _v("mutatorPhalanxLockTimeFactor", mutatorPhalanxLockTimeFactor);
        _v("opportunistAbilitySpeedFactor", opportunistAbilitySpeedFactor);
        _v("baseHangarSizeDef", baseHangarSizeDef);
        _v("poisonDuration", poisonDuration);
        _v("zavozadCooldownAdvanceInSeconds", zavozadCooldownAdvanceInSeconds);
        _v("zavozadShieldRegenDelay", zavozadShieldRegenDelay);
        _v("zavozadShieldRegenDuration", zavozadShieldRegenDuration);
        _v("zavozadShieldLifeFactor", zavozadShieldLifeFactor);
        _v("zavozadShieldStunDuration", zavozadShieldStunDuration);
        _v("invincibilityOnShieldDownDuration", invincibilityOnShieldDownDuration);
        _v("invincibilityOnShieldDownCooldown", invincibilityOnShieldDownCooldown);
        _v("damagesOnShieldDown", damagesOnShieldDown);
        _v("damagesOnShieldDownRadius", damagesOnShieldDownRadius);
        _v("damageOnShieldDownCooldown", damageOnShieldDownCooldown);
        _v("damagesOnShieldDownFxId", damagesOnShieldDownFxId);
        _v("battleshipDamagesBlanketDamagesTakenFactor", battleshipDamagesBlanketDamagesTakenFactor);
        _v("battleshipDamagesBlanketBattleshipDamagesRatio", battleshipDamagesBlanketBattleshipDamagesRatio);
    }

private:
    float stealthEngineSpeedFactor = 0.0f;
    // A speed multiplier, but the description shows its inverse, the time factor (1 / 1.3 is about
    // 0.77), so it must not be 0.
    float quarksCoolingSystemReloadSpeedFactor = 1.3f;
    // Multiplies the docked squadron repair time of the fight configuration; below 1 it shortens
    // it, so 10 becomes 7.
    float repairSquadronTimeFactor = 0.7f;
    float scrapperDeployerLockTimeFactor = 0.5f;
    float scrapperDeployerWreckLifeFactor = 0.5f;
    // A flat amount, shown by the Boomer description without decimals.
    float farewellGiftDamage = 5.0f;
    // Kept as a multiplier although its name ends in Percent: the description converts it like the
    // speed factors and does not scale it by 100, so 80 would mean eighty times.
    float pirateTransponderDiscountPercent = 0.8f;
    float scrapRecoveryScrapFactor = 1.15f;
    float quickUndeploySpeedFactor = 1.5f;
    // A fraction of 1; the description multiplies it by 100 and shows 30.
    float quickUndeployLifeThreshold = 0.3f;
    // A fraction of 1 per point of damage: 0.02 is shown as 2 percent, and fifty points add up to
    // 1.
    float cineticChargerPercentLoadPerDamage = 0.02f;
    float tacticalLogPricePerTotalVictory = 30.0f;
    // At 30 per victory this amount is reached after ten victories. Nothing here links the two
    // fields, so a new price per victory also moves that number.
    int tacticalLogMaxPrice = 300;
    float hasAsteroidMapLossDurationAfterVisible = 3.0f;
    // Feeds two figures of the MutatorHouseas description: the damage itself, and the heat, which
    // is this value times the fight configuration's sneak heat factor.
    float mutatorASSneakDamage = 10.0f;
    float mutatorASLifePercent = 0.8f;
    // The description turns this count into a chance of 100 / (count + 1): 3 gives 25 and 0 gives
    // 100. It must not be -1, which would make the divisor zero.
    int nonInvisibilityEventCount = 3;
    float weaponImmunityDamageFactor = 0.5f;
    float mutatorPirateCaptureSpeedFactor = 2.0f;
    // A fraction of 1, shown as 50 percent, unlike the two multipliers below it, where 1 means no
    // change.
    float mutatorChurchPreLoadPercent = 0.5f;
    float mutatorChurchSquadronDamageFactorBonus = 1.3f;
    float mutatorChurchSquadronDamageFactorMalus = 0.7f;
    float mutatorHousekbSquadronAttackFactor = 1.3f;
    float mutatorHousekbSquadronAttackDuration = 5.0f;
    float mutatorHousekbSquadronSpeedFactor = 0.7f;
    // A fraction of 1, shown as 20 percent; it is not a multiplier around 1 like most of the other
    // factors.
    float mutatorScrapperScrapValueFactor = 0.2f;
    // Id of a definition in the Battleships database, not a size: the hangar capacities are read
    // from that battleship. An id that matches none there is reported and counts as zero capacity.
    std::string scrapperHangarSizeDef;
    std::string empireVidizaHangarSizeDef;
    float mutatorEmpireVidizaRegenDuration = 5.0f;
    // Above 1, so it lengthens the time, where the default of repairSquadronTimeFactor shortens
    // it.
    float mutatorEmpireVidizaRepairSquadronTimeFactor = 1.5f;
    float mutatorPhalanxSnakeFirerateFactor = 1.3f;
    // The MutatorPhalanx description gives the snake's fire rate and the lock time but not this
    // value, so changing it leaves that text as it was.
    float mutatorPhalanxTortoiseSpeedFactor = 0.7f;
    std::string mutatorPhalanxSnakeSprite;
    std::string mutatorPhalanxTortoiseSprite;
    float mutatorPhalanxLockTimeFactor = 1.5f;
    float opportunistAbilitySpeedFactor = 1.3f;
    // The battleship id that both mutator hangars are compared with; its capacities are subtracted
    // from theirs to get the bonus or malus shown to the player.
    std::string baseHangarSizeDef;
    // Only the duration is set here; the poison's strength in the description comes from the fight
    // configuration.
    float poisonDuration = 3.0f;
    // Shown by the description of AdvanceHcoAbility, not by that of MutatorZavozad, and rounded to
    // whole seconds there.
    float zavozadCooldownAdvanceInSeconds = 3.0f;
    float zavozadShieldRegenDelay = 20.0f;
    float zavozadShieldRegenDuration = 10.0f;
    float zavozadShieldLifeFactor = 0.5f;
    float zavozadShieldStunDuration = 6.0f;
    float invincibilityOnShieldDownDuration = 1.0f;
    float invincibilityOnShieldDownCooldown = 10.0f;
    float damagesOnShieldDown = 10.0f;
    // A whole number, printed as it is, while the damage and cooldown beside it go through
    // rounding to one decimal.
    int damagesOnShieldDownRadius = 2;
    float damageOnShieldDownCooldown = 10.0f;
    std::string damagesOnShieldDownFxId;
    // The share of damage still taken, so a lower value protects more. The description shows the
    // complement: 1 - 0.6 gives a reduction of 40 percent.
    float battleshipDamagesBlanketDamagesTakenFactor = 0.6f;
    // Shown directly as a percentage, 20 here, with no complement taken as for the field above.
    float battleshipDamagesBlanketBattleshipDamagesRatio = 0.2f;
};

}  // namespace Velmora
