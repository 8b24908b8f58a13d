/*
 * Holds one record of balance values and hands them out through read-only getters. Visit is the
 * one member here that exposes the private fields for writing, so a visitor fills or reads the
 * record through it. Until then the initialisers below apply. The dock list is the exception among
 * the values: it has no getter, and callers go through GetMaxSquadronDock, which adds the
 * faction's correction and the lower limit.
 */
#pragma once

#include "1_foundation/definitions/FactionName.h"
#include "1_foundation/definitions/GenericDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// The values that change with the difficulty and the chapter: enemy strength factors, starting
// scrap, resources, dock limits per sector, reinforcements, the scrapper and pragmah boss keys and
// the last boss's life bars. A run reads the record of its difficulty and chapter.
class DifficultyConfiguration : public GenericDefinition {
public:
    std::string_view ClassName() const override { return "DifficultyConfiguration"; }
    bool ShouldTestDatabasePresence() const override { return false; }

    float StrongAgainstFactorFactorForPlayer() const { return strongAgainstFactorFactorForPlayer; }
    int AdditionaPlayerHullBarUpgrade() const { return additionaPlayerHullBarUpgrade; }
    int AdditionaPlayerHullLifeUpgrade() const { return additionaPlayerHullLifeUpgrade; }
    float CriticalRecoveryDurationFactor() const { return criticalRecoveryDurationFactor; }
    int StartingScrap() const { return startingScrap; }
    float ResourcesAdjustedFactor() const { return resourcesAdjustedFactor; }
    float EnemySquadronDamageFactor() const { return enemySquadronDamageFactor; }
    int VisitedSectorPOIForDifficultyIncrease() const { return visitedSectorPOIForDifficultyIncrease; }
    float EnemyLifeFactor() const { return enemyLifeFactor; }
    float AiIntervalAdjustedFactor() const { return aiIntervalAdjustedFactor; }
    float AdditionalEnemySquadronLockDuration() const { return additionalEnemySquadronLockDuration; }
    int MaxSupportDock() const { return maxSupportDock; }
    float MintFactor() const { return mintFactor; }
    float WeaponAdditionalTimeBeforeFiringFactor() const { return weaponAdditionalTimeBeforeFiringFactor; }
    // Returned by reference, so it is valid only as long as this record lives; the list is empty
    // by default.
    const std::vector<std::string>& ForbiddenEnemyWeapons() const { return forbiddenEnemyWeapons; }
    float ReinforcementTimeFactor() const { return reinforcementTimeFactor; }
    // A float, unlike the scrapper boss counts below, so a caller that needs a whole number has to
    // convert it and choose the rounding.
    float MaxReinforcements() const { return maxReinforcements; }
    const std::string& ScrapperBossSquadronKey() const { return scrapperBossSquadronKey; }
    int ScrapperBossReinforcementFullLifeCount() const { return scrapperBossReinforcementFullLifeCount; }
    int ScrapperBossReinforcementMaxCount() const { return scrapperBossReinforcementMaxCount; }
    const std::string& ZavozadBeaconSquadronKey() const { return zavozadBeaconSquadronKey; }
    int LastBossLifeBarCount() const { return lastBossLifeBarCount; }
    int LastBossLifePerBar() const { return lastBossLifePerBar; }

    // Squadron docks of an enemy battleship of `_faction` in `_sector` (from 1), at least 1. A sector
    // beyond the list reports and uses the last entry; an empty list reports and counts 0 docks.
    int GetMaxSquadronDock(int _sector, FactionName _faction) const;

    // Passes each field by reference under its name, so the same list serves a visitor that reads
    // and one that writes. The strings are the names the visitor sees: renaming a member is free,
    // but changing its string changes the record's format. A new field must be added here too, or
    // it keeps its initialiser.
    template <class V>
    void Visit(V& _v) {
        // The fields of the base definition come first, ahead of this class's own.
        VisitDefinition(_v);
        _v("strongAgainstFactorFactorForPlayer", strongAgainstFactorFactorForPlayer);
        _v("additionaPlayerHullBarUpgrade", additionaPlayerHullBarUpgrade);
        _v("additionaPlayerHullLifeUpgrade", additionaPlayerHullLifeUpgrade);
        _v("criticalRecoveryDurationFactor", criticalRecoveryDurationFactor);
        _v("startingScrap", startingScrap);
        _v("resourcesAdjustedFactor", resourcesAdjustedFactor);
        _v("enemySquadronDamageFactor", enemySquadronDamageFactor);
        _v("visitedSectorPOIForDifficultyIncrease", visitedSectorPOIForDifficultyIncrease);
        _v("enemyLifeFactor", enemyLifeFactor);
        _v("aiIntervalAdjustedFactor", aiIntervalAdjustedFactor);
        _v("maxSquadronDockPerSector", maxSquadronDockPerSector);
        _v("additionalEnemySquadronLockDuration", additionalEnemySquadronLockDuration);
        _v("maxSupportDock", maxSupportDock);
        _v("mintFactor", mintFactor);
        _v("weaponAdditionalTimeBeforeFiringFactor", weaponAdditionalTimeBeforeFiringFactor);
        _v("forbiddenEnemyWeapons", forbiddenEnemyWeapons);
        _v("reinforcementTimeFactor", reinforcementTimeFactor);
        _v("maxReinforcements", maxReinforcements);
        _v("scrapperBossSquadronKey", scrapperBossSquadronKey);
        _v("scrapperBossReinforcementFullLifeCount", scrapperBossReinforcementFullLifeCount);
        _v("scrapperBossReinforcementMaxCount", scrapperBossReinforcementMaxCount);
        _v("zavozadBeaconSquadronKey", zavozadBeaconSquadronKey);
        _v("lastBossLifeBarCount", lastBossLifeBarCount);
        _v("lastBossLifePerBar", lastBossLifePerBar);
    }

private:
    // The factors start at 1, which changes nothing when multiplied in;
    // weaponAdditionalTimeBeforeFiringFactor is the exception and starts at 0.
    float strongAgainstFactorFactorForPlayer = 1.0f;
    int additionaPlayerHullBarUpgrade = 0;
    int additionaPlayerHullLifeUpgrade = 0;
    float criticalRecoveryDurationFactor = 1.0f;
    int startingScrap = 30;
    float resourcesAdjustedFactor = 1.0f;
    float enemySquadronDamageFactor = 1.0f;
    int visitedSectorPOIForDifficultyIncrease = 8;
    float enemyLifeFactor = 1.0f;
    float aiIntervalAdjustedFactor = 1.0f;
    // Entry 0 belongs to sector 1: with the values 1, 2, 4, sector 3 reads 4 before the faction's
    // correction. It is empty until filled, and GetMaxSquadronDock then still gives at least 1.
    std::vector<int> maxSquadronDockPerSector;
    float additionalEnemySquadronLockDuration = 6.0f;
    int maxSupportDock = 2;
    float mintFactor = 1.0f;
    float weaponAdditionalTimeBeforeFiringFactor = 0.0f;
    std::vector<std::string> forbiddenEnemyWeapons;
    float reinforcementTimeFactor = 1.0f;
    float maxReinforcements = 2.0f;
    // A key kept as text: nothing in this class checks that it names an existing squadron. The
    // same holds for zavozadBeaconSquadronKey.
    std::string scrapperBossSquadronKey = "drone-mk3-scrapper";
    int scrapperBossReinforcementFullLifeCount = 0;
    int scrapperBossReinforcementMaxCount = 0;
    std::string zavozadBeaconSquadronKey = "beacon-pragmah-1";
    int lastBossLifeBarCount = 2;
    int lastBossLifePerBar = 100;
};

}  // namespace Velmora
