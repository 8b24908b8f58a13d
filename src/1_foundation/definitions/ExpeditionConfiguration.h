#pragma once

#include "1_foundation/definitions/ExpeditionStatOutcome.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// Tuning of expeditions: team sizes, counts of treasure, danger and artefact situations, skill counts,
// injuries, predicament chances, retreat loss and safe stops, the fuel cap, the price of a skill
// level and the thresholds that rate an officer's chances.
class ExpeditionConfiguration {
public:
    // Tag filter id of an ordinary treasure situation's reward.
    static constexpr std::string_view BASIC_TREASURE_REWARD_FILTER_KEY = "expedition-treasure";
    // Expedition modifier id of the officer artefact (a cryopod).
    static constexpr std::string_view CRYOPOD_ARTEFACT_KEY = "artefact-officer";
    // Filter texts of the modifier picks.
    static constexpr std::string_view ARTEFACT_MODIFIER_FILTER = "artefact";
    static constexpr std::string_view PREDICAMENT_MODIFIER_FILTER = "predicament";
    static constexpr std::string_view OTHER_MODIFIER_FILTER = "!predicament && !artefact";
    // The price of a skill level that does not exist: more than any player can pay.
    static constexpr int UNAFFORDABLE_SKILL_COST = 100000;

    const std::vector<int>& SkillBuyingCostByLevel() const { return skillBuyingCostByLevel; }
    int DefaultExpeditionTeamSize() const { return defaultExpeditionTeamSize; }
    int MinExpeditionTeamSize() const { return minExpeditionTeamSize; }
    int PirateExpeditionTeamDifference() const { return pirateExpeditionTeamDifference; }
    float DefaultExpieditionRetreatLossPercent() const { return defaultExpieditionRetreatLossPercent; }
    int DefaultSafeStopCount() const { return defaultSafeStopCount; }
    float MainSkillDangerPercent() const { return mainSkillDangerPercent; }
    float MainSkillTreasurePercent() const { return mainSkillTreasurePercent; }
    int ArtifactStepCount() const { return artifactStepCount; }
    int ArtifactSkillByStep() const { return artifactSkillByStep; }
    int MaxFuelByExpedition() const { return maxFuelByExpedition; }
    int BaseTreasureSituationCount() const { return baseTreasureSituationCount; }
    int SkillsByTreasure() const { return skillsByTreasure; }
    int BaseDangerSituationCount() const { return baseDangerSituationCount; }
    float FirstPredicamentChances() const { return firstPredicamentChances; }
    float FirstPredicamentArtefactChances() const { return firstPredicamentArtefactChances; }
    float SecondPredicamentChance() const { return secondPredicamentChance; }
    float SecondPredicamentArtefactChances() const { return secondPredicamentArtefactChances; }
    float OtherModifierChance() const { return otherModifierChance; }
    int MaxModifierCount() const { return maxModifierCount; }
    int MinInjuriesByRiskyStep() const { return minInjuriesByRiskyStep; }
    int MaxInjuriesByRiskyStep() const { return maxInjuriesByRiskyStep; }
    float AverageInjuriesByRiskyStep() const { return averageInjuriesByRiskyStep; }
    float InjuriesHealthyCommandoWeight() const { return injuriesHealthyCommandoWeight; }
    float InjuriesOnHeroWeight() const { return injuriesOnHeroWeight; }
    int HeroMaxDamagesBySituation() const { return heroMaxDamagesBySituation; }
    float PercentMinForPositive() const { return percentMinForPositive; }
    float PercentMaxForNegative() const { return percentMaxForNegative; }

    // Scrap price of buying a skill level; a level outside the list reports and costs
    // UNAFFORDABLE_SKILL_COST.
    int GetExpeditionSkillBuyingCost(int _level) const;
    // Rates an officer's chances from the best and worst of them.
    ExpeditionStatOutcome GetExpeditionStatOutcome(float _bestValue, float _worstValue) const;
    // The id of an expedition modifier picked with the filter "artefact" (one draw); empty when
    // none can be picked.
    static std::string GetExpeditionArtefactModifierId(Tools::SeededRandomizer& _randomizer);

    template <class V>
    void Visit(V& _v) {
        _v("skillBuyingCostByLevel", skillBuyingCostByLevel);
        _v("defaultExpeditionTeamSize", defaultExpeditionTeamSize);
        _v("minExpeditionTeamSize", minExpeditionTeamSize);
        _v("pirateExpeditionTeamDifference", pirateExpeditionTeamDifference);
        _v("defaultExpieditionRetreatLossPercent", defaultExpieditionRetreatLossPercent);
        _v("defaultSafeStopCount", defaultSafeStopCount);
        _v("mainSkillDangerPercent", mainSkillDangerPercent);
        _v("mainSkillTreasurePercent", mainSkillTreasurePercent);
        _v("artifactStepCount", artifactStepCount);
        _v("artifactSkillByStep", artifactSkillByStep);
        _v("maxFuelByExpedition", maxFuelByExpedition);
        _v("baseTreasureSituationCount", baseTreasureSituationCount);
        _v("skillsByTreasure", skillsByTreasure);
        _v("baseDangerSituationCount", baseDangerSituationCount);
        _v("firstPredicamentChances", firstPredicamentChances);
        _v("firstPredicamentArtefactChances", firstPredicamentArtefactChances);
        _v("secondPredicamentChance", secondPredicamentChance);
        _v("secondPredicamentArtefactChances", secondPredicamentArtefactChances);
        _v("otherModifierChance", otherModifierChance);
        _v("maxModifierCount", maxModifierCount);
        _v("minInjuriesByRiskyStep", minInjuriesByRiskyStep);
        _v("maxInjuriesByRiskyStep", maxInjuriesByRiskyStep);
        _v("averageInjuriesByRiskyStep", averageInjuriesByRiskyStep);
        _v("injuriesHealthyCommandoWeight", injuriesHealthyCommandoWeight);
        _v("injuriesOnHeroWeight", injuriesOnHeroWeight);
        _v("heroMaxDamagesBySituation", heroMaxDamagesBySituation);
        _v("percentMinForPositive", percentMinForPositive);
        _v("percentMaxForNegative", percentMaxForNegative);
    }

private:
    std::vector<int> skillBuyingCostByLevel;
    int defaultExpeditionTeamSize = 10;
    int minExpeditionTeamSize = 3;
    int pirateExpeditionTeamDifference = -2;
    float defaultExpieditionRetreatLossPercent = 1.0f;
    int defaultSafeStopCount = 0;
    float mainSkillDangerPercent = 0.2f;
    float mainSkillTreasurePercent = 0.2f;
    int artifactStepCount = 2;
    int artifactSkillByStep = 2;
    int maxFuelByExpedition = 4;
    int baseTreasureSituationCount = 5;
    int skillsByTreasure = 3;
    int baseDangerSituationCount = 5;
    float firstPredicamentChances = 0.5f;
    float firstPredicamentArtefactChances = 0.9f;
    float secondPredicamentChance = 0.1f;
    float secondPredicamentArtefactChances = 0.9f;
    float otherModifierChance = 0.2f;
    int maxModifierCount = 5;
    int minInjuriesByRiskyStep = 2;
    int maxInjuriesByRiskyStep = 8;
    float averageInjuriesByRiskyStep = 6.0f;
    float injuriesHealthyCommandoWeight = 2.0f;
    float injuriesOnHeroWeight = 0.8f;
    int heroMaxDamagesBySituation = 3;
    float percentMinForPositive = 0.573f;
    float percentMaxForNegative = 0.3f;
};

}  // namespace Velmora
