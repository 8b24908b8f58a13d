/*
 * Holds the officer tuning as plain values with built-in defaults and hands them out through
 * read-only accessors. Visit is the one way to change them: it shows a visitor the name and a
 * writable reference of each field, so values can be replaced before others read them. The three
 * GetRecycled methods pick one entry of a per-tier list and cope with an index outside it; the
 * other accessors return their field untouched. Officer rolling reads the room weights and the
 * laser-focus life cost from here, and uses a default-built object when no configuration is there.
 */
#pragma once

#include <string>
#include <vector>

namespace Velmora {

// Tuning of officers: the room weights of generated officers' abilities, roster sizes, special-officer
// growth, the officers' room actions in a fight with their icons, the recycler tables per tier and
// the filters of officer drops.
class OfficerConfiguration {
public:
    // The position in this list is the numeric value of a BattleshipRoom. GenerateAbilityType
    // draws a position by weight, then gathers the abilities whose boosted room has that number,
    // so reordering the list moves the odds to other rooms. A room numbered past the end of the
    // list is never drawn.
    const std::vector<float>& AbilityPickWeightByRoom() const { return abilityPickWeightByRoom; }
    int MaxSpecialOfficerGrowthLevel() const { return maxSpecialOfficerGrowthLevel; }
    int OfficerRosterCount() const { return officerRosterCount; }
    int StartingPossibleGoodHeroCount() const { return startingPossibleGoodHeroCount; }
    float StartingGoodHeroProbability() const { return startingGoodHeroProbability; }
    int OfficerHealthLostByCritics() const { return officerHealthLostByCritics; }
    // A different field from SpeedUpCriticalRepairIcon; filling one leaves the other as it was.
    const std::string& CriticalRepairIcon() const { return criticalRepairIcon; }
    // Like the other string accessors, this gives a reference into the configuration, not a copy.
    // It must not outlive the object, and it shows the new text if a visitor writes the field
    // later.
    const std::string& RepairHullIcon() const { return repairHullIcon; }
    float SupportHullLifePerSeconds() const { return supportHullLifePerSeconds; }
    const std::string& BoostSquadronFireIcon() const { return boostSquadronFireIcon; }
    // Reads boostSquadronDpsFactor: the accessor and the field go by different names, and content
    // uses the field's name as its key.
    float SupportSquadronFiringSpeedFactor() const { return boostSquadronDpsFactor; }
    const std::string& BoostSquadronSpeedIcon() const { return boostSquadronSpeedIcon; }
    // Reads boostSquadronSpeedFactor, again under another name than the accessor's.
    float SupportSquadronSpeedFactor() const { return boostSquadronSpeedFactor; }
    const std::string& BoostStealthSquadronSpeedIcon() const { return boostStealthSquadronSpeedIcon; }
    // Independent of the next factor: the defaults are 1.1 here and 1.25 there, and neither is
    // worked out from the other.
    float BoostStealthSquadronGenericSpeedFactor() const { return boostStealthSquadronGenericSpeedFactor; }
    float BoostStealthSquadronSpeedFactor() const { return boostStealthSquadronSpeedFactor; }
    const std::string& BoostWeaponChargeIcon() const { return boostWeaponChargeIcon; }
    float SupportWeaponFiringSpeedFactor() const { return supportWeaponFiringSpeedFactor; }
    const std::string& SpeedUpBattleshipRepairIcon() const { return speedUpBattleshipRepairIcon; }
    const std::string& SpeedUpCriticalRepairIcon() const { return speedUpCriticalRepairIcon; }
    float SpecialistOfficerCriticalRepairTimeFactor() const {
        return specialistOfficerCriticalRepairTimeFactor;
    }
    const std::string& WeaponCriticalIcon() const { return weaponCriticalIcon; }
    float SpecialistOfficerWeaponHeatFactor() const { return specialistOfficerWeaponHeatFactor; }
    const std::string& AdvancedDeploymentIcon() const { return advancedDeploymentIcon; }
    int SpecialistOfficerAdditionalDeployZoneSize() const {
        return specialistOfficerAdditionalDeployZoneSize;
    }
    float SpecialistOfficerGoldenBoyPriceFactor() const { return specialistOfficerGoldenBoyPriceFactor; }
    const std::string& GoldenBoyIcon() const { return goldenBoyIcon; }
    const std::string& FocusIcon() const { return focusIcon; }
    // Roll takes this off the template's lifeMax when the officer's ability is laserFocus. With
    // the default of 2, a template with 10 life gives an officer with 8. Nothing there stops the
    // result at zero, so the value has to stay below the lifeMax of the templates that can roll
    // the ability.
    int FocusLifeToSubstract() const { return focusLifeToSubstract; }
    float ProximityDefenseDPS() const { return proximityDefenseDPS; }
    const std::string& ProximityDefenseIcon() const { return proximityDefenseIcon; }
    const std::string& ProximityDefenseImpactPrefab() const { return proximityDefenseImpactPrefab; }
    float SpecialistOfficerEffectLastingFactor() const { return specialistOfficerEffectLastingFactor; }
    const std::string& EffectLastingIcon() const { return effectLastingIcon; }
    float SpecialistOfficerBattleshipShielderDelay() const {
        return specialistOfficerBattleshipShielderDelay;
    }
    const std::string& ShielderIcon() const { return shielderIcon; }
    float SquadronHealerRegenDuration() const { return squadronHealerRegenDuration; }
    float SquadronHealerDelay() const { return squadronHealerDelay; }
    const std::string& SquadronHealerIcon() const { return squadronHealerIcon; }
    float MintKillerFirerateBonus() const { return mintKillerFirerateBonus; }
    const std::string& MintKillerIcon() const { return mintKillerIcon; }
    float RecylerDelay() const { return recylerDelay; }
    int RecyclingCocoonLife() const { return recyclingCocoonLife; }
    // The raw table, without the clamping and reporting of GetRecycledLife. A caller that indexes
    // it must check the size first, as the list is empty until a visitor fills it.
    const std::vector<int>& RecylerLifePerTier() const { return recylerLifePerTier; }
    const std::vector<int>& RecylerCountPerTier() const { return recylerCountPerTier; }
    // The whole list behind GetRecycledSquadronId; its field and its key are called
    // recycledSquadronId, without the "PerTier".
    const std::vector<std::string>& RecycledSquadronIdPerTier() const { return recycledSquadronId; }
    const std::string& RecylerIcon() const { return recylerIcon; }
    int WeaponDestroyerDistanceFromEnemiWeaponSystem() const {
        return weaponDestroyerDistanceFromEnemiWeaponSystem;
    }
    float WeaponDestroyerDelay() const { return weaponDestroyerDelay; }
    const std::string& WeaponDestroyerIcon() const { return weaponDestroyerIcon; }
    const std::string& CopycatIcon() const { return copycatIcon; }
    const std::string& SergentInstructorIcon() const { return sergentInstructorIcon; }
    float SergentInstructorFrigateDamageFactor() const { return sergentInstructorFrigateDamageFactor; }
    float SergentInstructorDroneSpeedFactor() const { return sergentInstructorDroneSpeedFactor; }
    float SergentInstructorFighterFirerateFactor() const { return sergentInstructorFighterFirerateFactor; }
    float SergentInstructorBonusDurationSeconds() const { return sergentInstructorBonusDurationSeconds; }
    const std::string& InvincibleLoneWolfIcon() const { return invincibleLoneWolfIcon; }
    float InvincibleLoneWolfDelay() const { return invincibleLoneWolfDelay; }
    float InvincibleLoneWolfDuration() const { return invincibleLoneWolfDuration; }
    const std::string& HcoAbilitySpeedImproveIcon() const { return hcoAbilitySpeedImproveIcon; }
    float HcoAbilitySpeedImproveFactor() const { return hcoAbilitySpeedImproveFactor; }
    const std::string& NoAbilityIcon() const { return noAbilityIcon; }
    const std::string& OfficerDropFilterId() const { return officerDropFilterId; }
    const std::string& OfficerSpecialDropFilterId() const { return officerSpecialDropFilterId; }

    // Recycling tables by zero-based tier index (the recycling unit's tier - 1). An index outside
    // the list reports and is clamped into it; an empty list reports and gives 0 or the empty id.
    int GetRecycledLife(int _tier) const;
    // The three tables are clamped one by one, each against its own length. If the life table had
    // three entries and the count table two, index 2 would give the third life together with the
    // second count and a report, so the tables should be kept equally long.
    int GetRecycledCount(int _tier) const;
    // Returns a copy, so the result stays valid when the list changes. With ids for two tiers,
    // index 0 gives the first, index 5 is reported and gives the second, and index -1 is reported
    // and gives the first.
    std::string GetRecycledSquadronId(int _tier) const;

    // Calls the visitor once per field, in the order of the declarations below, with the key and a
    // reference it may write through. The visitor has to accept float, int, std::string and
    // vectors of these three, or the template does not compile. It is taken by non-const
    // reference, so it can gather state across the calls. There is no const form, so a holder of a
    // const configuration can't use it. A new field needs a line here as well, or no visitor sees
    // it and it keeps its default.
    template <class V>
    void Visit(V& _v) {
        // The keys repeat the field names letter for letter. A visitor that looks values up by key
        // depends on this exact text, so renaming a field must not change its key unless the
        // content changes with it.
        _v("abilityPickWeightByRoom", abilityPickWeightByRoom);
        _v("maxSpecialOfficerGrowthLevel", maxSpecialOfficerGrowthLevel);
        _v("officerRosterCount", officerRosterCount);
        _v("startingPossibleGoodHeroCount", startingPossibleGoodHeroCount);
        _v("startingGoodHeroProbability", startingGoodHeroProbability);
        _v("officerHealthLostByCritics", officerHealthLostByCritics);
        _v("criticalRepairIcon", criticalRepairIcon);
        _v("repairHullIcon", repairHullIcon);
        _v("supportHullLifePerSeconds", supportHullLifePerSeconds);
        _v("boostSquadronFireIcon", boostSquadronFireIcon);
        // The key follows the field, not the accessor SupportSquadronFiringSpeedFactor.
        _v("boostSquadronDpsFactor", boostSquadronDpsFactor);
        _v("boostSquadronSpeedIcon", boostSquadronSpeedIcon);
        _v("boostSquadronSpeedFactor", boostSquadronSpeedFactor);
        _v("boostStealthSquadronSpeedIcon", boostStealthSquadronSpeedIcon);
        _v("boostStealthSquadronGenericSpeedFactor", boostStealthSquadronGenericSpeedFactor);
        _v("boostStealthSquadronSpeedFactor", boostStealthSquadronSpeedFactor);
        _v("boostWeaponChargeIcon", boostWeaponChargeIcon);
        _v("supportWeaponFiringSpeedFactor", supportWeaponFiringSpeedFactor);
        _v("speedUpBattleshipRepairIcon", speedUpBattleshipRepairIcon);
        _v("speedUpCriticalRepairIcon", speedUpCriticalRepairIcon);
        _v("specialistOfficerCriticalRepairTimeFactor", specialistOfficerCriticalRepairTimeFactor);
        _v("weaponCriticalIcon", weaponCriticalIcon);
        _v("specialistOfficerWeaponHeatFactor", specialistOfficerWeaponHeatFactor);
        _v("advancedDeploymentIcon", advancedDeploymentIcon);
        _v("specialistOfficerAdditionalDeployZoneSize", specialistOfficerAdditionalDeployZoneSize);
        _v("specialistOfficerGoldenBoyPriceFactor", specialistOfficerGoldenBoyPriceFactor);
        _v("goldenBoyIcon", goldenBoyIcon);
        _v("focusIcon", focusIcon);
        // The spelling of "Substract" is part of the key, as is "recyler" in the recycler keys and
        // "Enemi" in the weapon destroyer's; correcting one here alone would break the match with
        // content written under it.
        _v("focusLifeToSubstract", focusLifeToSubstract);
        _v("proximityDefenseDPS", proximityDefenseDPS);
        _v("proximityDefenseIcon", proximityDefenseIcon);
        _v("proximityDefenseImpactPrefab", proximityDefenseImpactPrefab);
        _v("specialistOfficerEffectLastingFactor", specialistOfficerEffectLastingFactor);
        _v("effectLastingIcon", effectLastingIcon);
        _v("specialistOfficerBattleshipShielderDelay", specialistOfficerBattleshipShielderDelay);
        _v("shielderIcon", shielderIcon);
        _v("squadronHealerRegenDuration", squadronHealerRegenDuration);
        _v("squadronHealerDelay", squadronHealerDelay);
        _v("squadronHealerIcon", squadronHealerIcon);
        _v("mintKillerFirerateBonus", mintKillerFirerateBonus);
        _v("mintKillerIcon", mintKillerIcon);
        _v("recylerDelay", recylerDelay);
        _v("recyclingCocoonLife", recyclingCocoonLife);
        // The lists are handed over whole and by reference. A visitor that appends to them instead
        // of replacing them adds to what is already there; these three start empty, but
        // abilityPickWeightByRoom starts with five entries.
        _v("recylerLifePerTier", recylerLifePerTier);
        _v("recylerCountPerTier", recylerCountPerTier);
        _v("recycledSquadronId", recycledSquadronId);
        _v("recylerIcon", recylerIcon);
        _v("weaponDestroyerDistanceFromEnemiWeaponSystem", weaponDestroyerDistanceFromEnemiWeaponSystem);
        _v("weaponDestroyerDelay", weaponDestroyerDelay);
        _v("weaponDestroyerIcon", weaponDestroyerIcon);
        _v("copycatIcon", copycatIcon);
        _v("sergentInstructorIcon", sergentInstructorIcon);
        _v("sergentInstructorFrigateDamageFactor", sergentInstructorFrigateDamageFactor);
        _v("sergentInstructorDroneSpeedFactor", sergentInstructorDroneSpeedFactor);
        _v("sergentInstructorFighterFirerateFactor", sergentInstructorFighterFirerateFactor);
        _v("sergentInstructorBonusDurationSeconds", sergentInstructorBonusDurationSeconds);
        _v("invincibleLoneWolfIcon", invincibleLoneWolfIcon);
        _v("invincibleLoneWolfDelay", invincibleLoneWolfDelay);
        _v("invincibleLoneWolfDuration", invincibleLoneWolfDuration);
        _v("hcoAbilitySpeedImproveIcon", hcoAbilitySpeedImproveIcon);
        _v("hcoAbilitySpeedImproveFactor", hcoAbilitySpeedImproveFactor);
        _v("noAbilityIcon", noAbilityIcon);
        _v("officerDropFilterId", officerDropFilterId);
        _v("officerSpecialDropFilterId", officerSpecialDropFilterId);
    }

private:
    // The defaults add up to 100, so they can be read as percentages: room 1 is drawn 36 times in
    // 100, rooms 3 and 4 five times each. Only the proportions count, so the sum need not stay
    // 100. A room with a weight above zero needs at least one ability that boosts it, because
    // GenerateAbilityType then picks from that room's abilities.
    std::vector<float> abilityPickWeightByRoom = {27.0f, 36.0f, 27.0f, 5.0f, 5.0f};
    int maxSpecialOfficerGrowthLevel = 5;
    int officerRosterCount = 4;
    int startingPossibleGoodHeroCount = 0;
    float startingGoodHeroProbability = 0.0f;
    int officerHealthLostByCritics = 1;
    // The icon strings have no default text, so a configuration no visitor has filled returns
    // empty strings for them.
    std::string criticalRepairIcon;
    std::string repairHullIcon;
    float supportHullLifePerSeconds = 0.5f;
    std::string boostSquadronFireIcon;
    float boostSquadronDpsFactor = 1.15f;
    std::string boostSquadronSpeedIcon;
    float boostSquadronSpeedFactor = 1.25f;
    std::string boostStealthSquadronSpeedIcon;
    float boostStealthSquadronGenericSpeedFactor = 1.1f;
    float boostStealthSquadronSpeedFactor = 1.25f;
    std::string boostWeaponChargeIcon;
    float supportWeaponFiringSpeedFactor = 1.5f;
    std::string speedUpBattleshipRepairIcon;
    std::string speedUpCriticalRepairIcon;
    float specialistOfficerCriticalRepairTimeFactor = 2.0f;
    std::string weaponCriticalIcon;
    float specialistOfficerWeaponHeatFactor = 2.0f;
    std::string advancedDeploymentIcon;
    int specialistOfficerAdditionalDeployZoneSize = 2;
    float specialistOfficerGoldenBoyPriceFactor = 4.0f;
    std::string goldenBoyIcon;
    std::string focusIcon;
    // A whole number, which Roll converts to float before subtracting it.
    int focusLifeToSubstract = 2;
    // Zero until a visitor writes it, as is specialistOfficerEffectLastingFactor below; this class
    // has no other source for either.
    float proximityDefenseDPS = 0.0f;
    std::string proximityDefenseIcon;
    std::string proximityDefenseImpactPrefab;
    float specialistOfficerEffectLastingFactor = 0.0f;
    std::string effectLastingIcon;
    // Five delays start at 15: this one and those of the squadron healer, the recycler, the weapon
    // destroyer and the lone wolf. They are separate fields, so changing one leaves the other four
    // alone.
    float specialistOfficerBattleshipShielderDelay = 15.0f;
    std::string shielderIcon;
    float squadronHealerRegenDuration = 10.0f;
    float squadronHealerDelay = 15.0f;
    std::string squadronHealerIcon;
    float mintKillerFirerateBonus = 1.35f;
    std::string mintKillerIcon;
    float recylerDelay = 15.0f;
    int recyclingCocoonLife = 20;
    // While these lists are empty, GetRecycledLife and GetRecycledCount report and give 0, and
    // GetRecycledSquadronId reports and gives an empty id. One entry is enough to end that, since
    // all other indexes are then clamped to it.
    std::vector<int> recylerLifePerTier;
    std::vector<int> recylerCountPerTier;
    std::vector<std::string> recycledSquadronId;
    std::string recylerIcon;
    int weaponDestroyerDistanceFromEnemiWeaponSystem = 3;
    float weaponDestroyerDelay = 15.0f;
    std::string weaponDestroyerIcon;
    std::string copycatIcon;
    std::string sergentInstructorIcon;
    // The one factor of the three below 1: applied to 100 it gives 95, while the drone and fighter
    // factors give 115 and 110.
    float sergentInstructorFrigateDamageFactor = 0.95f;
    float sergentInstructorDroneSpeedFactor = 1.15f;
    float sergentInstructorFighterFirerateFactor = 1.1f;
    float sergentInstructorBonusDurationSeconds = 5.0f;
    std::string invincibleLoneWolfIcon;
    float invincibleLoneWolfDelay = 15.0f;
    float invincibleLoneWolfDuration = 2.0f;
    std::string hcoAbilitySpeedImproveIcon;
    float hcoAbilitySpeedImproveFactor = 1.3f;
    std::string noAbilityIcon;
    // Both filter ids are kept as plain text; nothing in this class checks that they name an
    // existing filter.
    std::string officerDropFilterId;
    std::string officerSpecialDropFilterId;
};

}  // namespace Velmora
