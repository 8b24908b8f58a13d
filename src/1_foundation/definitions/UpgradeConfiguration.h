#pragma once

#include "1_foundation/definitions/ExpeditionConfiguration.h"

#include "1_foundation/definitions/RefuelPercents.h"
#include "1_foundation/definitions/SystemVisibilityType.h"
#include "1_foundation/definitions/UpgradeType.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <vector>

namespace Velmora {

// Tuning of battleship upgrades: the scrap price of every level of every upgrade type, hull life
// per hull level, heat per heat-capacitor level, squadron lock time per lock-reduction level, the
// expedition retreat improvement, the long-range scanner's view and the sun refuel tables.
class UpgradeConfiguration {
public:
    int SunRefuelMaxAverageDist() const { return sunRefuelMaxAverageDist; }
    int SunRefuelMinAverageDist() const { return sunRefuelMinAverageDist; }
    float ExpieditionRetreatLossReductionPerUpgradeLevel() const {
        return expieditionRetreatLossReductionPerUpgradeLevel;
    }

    // The price list of a type, one entry per level; null, reported, for a value with no list.
    const std::vector<int>* GetCosts(PlayerStatus::UpgradeType _type) const;
    // The number of levels of a type; 0 without a price list.
    int GetMaxLevel(PlayerStatus::UpgradeType _type) const;
    // The price of the level after `_upgradeLevel`; -1, reported, when there is none to buy.
    // `_upgradeItem` is an upgrade track (PlayerStatus::UpgradeItem): its type and current level.
    template <class UpgradeTrack>
    int GetUpgradePrice(const UpgradeTrack& _upgradeItem) const {
        return GetUpgradePrice(_upgradeItem.Type(), _upgradeItem.CurrentLevel());
    }
    int GetUpgradePrice(PlayerStatus::UpgradeType _upgradeType, int _upgradeLevel) const;

    int GetLifeAdded() const { return lifeAddedByLifeUpgrade; }
    // The extra sun refuel chances of each Refuel level from level 1, one row per level.
    const std::vector<Exploration::RefuelPercents>& AdditionalRefuelPercentsByLevel() const {
        return additionalRefuelPercentsByLevel;
    }
    // Level tables, from level 0. A level outside the table reports and reads the nearest entry;
    // an empty table reports and gives 0.
    int GetMaxHeat(int _level) const;
    float GetSquadronLockTime(int _lockTimeLevel) const;

    // Share of an expedition's commandos lost on retreat, and its safe stops, at a retreat level,
    // from the expedition tuning's base values.
    float GetExpeditionRetreatPercent(int _expeditionRetreatLevel,
                                      const ExpeditionConfiguration& _expedition) const;
    int GetExpeditionSafeStopCount(int _expeditionRetreatLevel,
                                   const ExpeditionConfiguration& _expedition) const;

    // What the long-range scanner at `_longRangeScannerLevel` shows of a system `_distanceFromPlayer`
    // jumps away.
    Navigation::SystemVisibilityType GetSystemVisibility(int _longRangeScannerLevel,
                                                         int _distanceFromPlayer) const;

    // Sun refuels at a Refuel level.
    int GetMaxConsecutiveMin(int _level) const;
    int GetMinPossibleTotalRefuel(int _level) const { return _level >= 1 ? 1 : 0; }
    int GetMaxPossibleBaseRefuel(int _level) const;
    int GetMaxPossibleAdditionalRefuel(int _level) const;
    // Rolls a sun refuel: one draw below level 1, two from level 1. `_fuelGeneratedByUpgrade` gets
    // the fuel owed to the upgrade beyond the base roll.
    int RollRefuelValues(int _level, Tools::SeededRandomizer& _randomizer, int& _fuelGeneratedByUpgrade,
                         bool _cheatForPlayer) const;
    // The average fuel of a sun refuel at a level; a table without any weight counts as no fuel.
    float ComputeAverageRefuel(int _level) const;

    template <class V>
    void Visit(V& _v) {
        _v("costsForHull", costsForHull);
        _v("lifeAddedByLifeUpgrade", lifeAddedByLifeUpgrade);
        _v("costsForHullBar", costsForHullBar);
        _v("costsForHeatCapacitor", costsForHeatCapacitor);
        _v("maxHeatForHeatCapacitor", maxHeatForHeatCapacitor);
        _v("costsForSquadronDock", costsForSquadronDock);
        _v("costsForWeaponDock", costsForWeaponDock);
        _v("costsForSquadronsSupportDock", costsForSquadronsSupportDock);
        _v("costsForWeaponsSupportDock", costsForWeaponsSupportDock);
        _v("costsForHullSupportDock", costsForHullSupportDock);
        _v("costsForRefuel", costsForRefuel);
        _v("baseRefuelPercents", baseRefuelPercents);
        _v("additionalRefuelPercentsByLevel", additionalRefuelPercentsByLevel);
        _v("sunRefuelMaxAverageDist", sunRefuelMaxAverageDist);
        _v("sunRefuelMinAverageDist", sunRefuelMinAverageDist);
        _v("sunRefuelMaxConsecutiveMinLvl0", sunRefuelMaxConsecutiveMinLvl0);
        _v("sunRefuelMaxConsecutiveMinLvl1", sunRefuelMaxConsecutiveMinLvl1);
        _v("sunRefuelMaxConsecutiveMinOther", sunRefuelMaxConsecutiveMinOther);
        _v("costsForScanner", costsForScanner);
        _v("costsForExpeditionRetreat", costsForExpeditionRetreat);
        _v("expieditionRetreatLossReductionPerUpgradeLevel", expieditionRetreatLossReductionPerUpgradeLevel);
        _v("costsForSquadronsLockReduction", costsForSquadronsLockReduction);
        _v("squadronLockTimePerUpgradeLevel", squadronLockTimePerUpgradeLevel);
    }

private:
    std::vector<int> costsForHull;
    int lifeAddedByLifeUpgrade = 0;
    std::vector<int> costsForHullBar;
    std::vector<int> costsForHeatCapacitor;
    std::vector<int> maxHeatForHeatCapacitor;
    std::vector<int> costsForSquadronDock;
    std::vector<int> costsForWeaponDock;
    std::vector<int> costsForSquadronsSupportDock;
    std::vector<int> costsForWeaponsSupportDock;
    std::vector<int> costsForHullSupportDock;
    std::vector<int> costsForRefuel;
    Exploration::RefuelPercents baseRefuelPercents{};
    std::vector<Exploration::RefuelPercents> additionalRefuelPercentsByLevel;
    int sunRefuelMaxAverageDist = 5;
    int sunRefuelMinAverageDist = -4;
    int sunRefuelMaxConsecutiveMinLvl0 = 2;
    int sunRefuelMaxConsecutiveMinLvl1 = 4;
    int sunRefuelMaxConsecutiveMinOther = 3;
    std::vector<int> costsForScanner;
    std::vector<int> costsForExpeditionRetreat;
    float expieditionRetreatLossReductionPerUpgradeLevel = 0.25f;
    std::vector<int> costsForSquadronsLockReduction;
    std::vector<float> squadronLockTimePerUpgradeLevel;

    // The extra refuel weights of a level from 1; an empty table gives weights that roll 0.
    Exploration::RefuelPercents AdditionalRefuelPercents(int _level) const;
};

}  // namespace Velmora
