/*
 * Answers questions about upgrades from tuning tables: prices, level limits, heat, lock times,
 * retreat, scanner view and sun refuels. GetCosts maps a type to its price list, and the length of
 * that list is the type's maximum level. Per-level tables are read through ReadLevelTable, which
 * clamps the level. Refuels combine a base table shared by all levels with an extra table chosen
 * by level.
 */
#include "1_foundation/definitions/UpgradeConfiguration.h"

#include "1_foundation/definitions/UpgradeTypeExtensions.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/ListExtensions.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Velmora {

using Exploration::RefuelPercents;
using Navigation::SystemVisibilityType;
using PlayerStatus::UpgradeType;

namespace {

// The type's name in reports, or its number for a value outside the enumeration.
std::string UpgradeTypeName(UpgradeType _type) {
    const std::string_view name = PlayerStatus::UpgradeTypeExtensions::Name(_type);
    return name.empty() ? std::to_string(static_cast<int>(_type)) : std::string(name);
}

// The entry at `_level` of a level table, clamped into it with a report; 0, reported, when empty.
template <class T>
T ReadLevelTable(const std::vector<T>& _table, int _level, std::string_view _name) {
    return Tools::ListExtensions::GetClamped(_table, _level, _name, [&](int) {
        return std::string(_name) + " has no value for level " + std::to_string(_level);
    });
}

// The average of a refuel table; one without any weight gives no fuel.
float AverageOf(const RefuelPercents& _percents, bool _convertZeroToOne) {
    const float total = _percents.zeroFuelPercent + _percents.oneFuelPercent + _percents.twoFuelPercent +
                        _percents.threeFuelPercent;
    // Tested before ComputeAverageRefuel is called, so a table left at zero weights never reaches
    // it.
    if (total == 0.0f) return 0.0f;
    return _percents.ComputeAverageRefuel(_convertZeroToOne);
}

}  // namespace

const std::vector<int>* UpgradeConfiguration::GetCosts(UpgradeType _type) const {
    // There is no default case: a value without a case drops to the report below and returns null.
    // The pointers lead into this object, so they must not outlive it.
    switch (_type) {
        case UpgradeType::Hull:
            return &costsForHull;
        case UpgradeType::SquadronDock:
            return &costsForSquadronDock;
        case UpgradeType::WeaponDock:
            return &costsForWeaponDock;
        case UpgradeType::Refuel:
            return &costsForRefuel;
        case UpgradeType::LongRangeScanner:
            return &costsForScanner;
        case UpgradeType::ExpeditionImprovedRetreat:
            return &costsForExpeditionRetreat;
        case UpgradeType::HullBar:
            return &costsForHullBar;
        case UpgradeType::SquadronLockReduction:
            return &costsForSquadronsLockReduction;
        case UpgradeType::SquadronsSupportDock:
            return &costsForSquadronsSupportDock;
        case UpgradeType::WeaponsSupportDock:
            return &costsForWeaponsSupportDock;
        case UpgradeType::HullSupportDock:
            return &costsForHullSupportDock;
        case UpgradeType::HeatCapacitor:
            return &costsForHeatCapacitor;
    }
    Engine::PlatformLog::Assert("Upgrade Type \"" + UpgradeTypeName(_type) + "\" not implemented");
    return nullptr;
}

int UpgradeConfiguration::GetMaxLevel(UpgradeType _type) const {
    const std::vector<int>* costs = GetCosts(_type);
    return costs == nullptr ? 0 : static_cast<int>(costs->size());
}

int UpgradeConfiguration::GetUpgradePrice(UpgradeType _upgradeType, int _upgradeLevel) const {
    const std::vector<int>* costs = GetCosts(_upgradeType);
    const int max = costs == nullptr ? 0 : static_cast<int>(costs->size());
    // The level is the one already reached, and entry 0 is the price of the first step. With three
    // prices, level 2 reads the last one and level 3 reports and returns -1.
    if (_upgradeLevel >= max) {
        Engine::PlatformLog::Assert("Trying to get upgrade price for level " + std::to_string(_upgradeLevel) +
                                    " of " + UpgradeTypeName(_upgradeType) + ", max level is " +
                                    std::to_string(max));
        return -1;
    }
    return (*costs)[static_cast<std::size_t>(std::max(_upgradeLevel, 0))];
}

int UpgradeConfiguration::GetMaxHeat(int _level) const {
    return ReadLevelTable(maxHeatForHeatCapacitor, _level, "maxHeatForHeatCapacitor");
}

float UpgradeConfiguration::GetSquadronLockTime(int _lockTimeLevel) const {
    return ReadLevelTable(squadronLockTimePerUpgradeLevel, _lockTimeLevel, "squadronLockTimePerUpgradeLevel");
}

float UpgradeConfiguration::GetExpeditionRetreatPercent(int _expeditionRetreatLevel,
                                                        const ExpeditionConfiguration& _expedition) const {
    // Level 1 is the baseline with no reduction. At 0.25 per level, level 3 takes off 0.25 × 2 =
    // 0.5 from the expedition's default loss.
    const float reduction =
        expieditionRetreatLossReductionPerUpgradeLevel * static_cast<float>(_expeditionRetreatLevel - 1);
    return _expedition.DefaultExpieditionRetreatLossPercent() - reduction;
}

int UpgradeConfiguration::GetExpeditionSafeStopCount(int _expeditionRetreatLevel,
                                                     const ExpeditionConfiguration& _expedition) const {
    return _expeditionRetreatLevel + _expedition.DefaultSafeStopCount();
}

SystemVisibilityType UpgradeConfiguration::GetSystemVisibility(int _longRangeScannerLevel,
                                                               int _distanceFromPlayer) const {
    // An unknown level is reported and then treated as full sight, so the tests below see only 0
    // to 4.
    if (_longRangeScannerLevel < 0 || _longRangeScannerLevel > 4) {
        Engine::PlatformLog::Assert("Unhandled long range scanner level: " +
                                    std::to_string(_longRangeScannerLevel));
        return SystemVisibilityType::Known;
    }
    // Level 4 knows every system, and lower levels know those within as many jumps as the level.
    // At level 2, distance 2 is Known and distance 3 is Distant; at level 0, distance 0 is Known
    // and distance 1 is Hidden.
    if (_longRangeScannerLevel == 4 || _distanceFromPlayer <= _longRangeScannerLevel) {
        return SystemVisibilityType::Known;
    }
    return _longRangeScannerLevel == 0 ? SystemVisibilityType::Hidden : SystemVisibilityType::Distant;
}

int UpgradeConfiguration::GetMaxConsecutiveMin(int _level) const {
    // The limit does not rise steadily with the level: the defaults are 2 at level 0, 4 at level 1
    // and 3 for any other level.
    if (_level == 0) return sunRefuelMaxConsecutiveMinLvl0;
    if (_level == 1) return sunRefuelMaxConsecutiveMinLvl1;
    return sunRefuelMaxConsecutiveMinOther;
}

int UpgradeConfiguration::GetMaxPossibleBaseRefuel(int) const {
    // The level is ignored because the base table is the same at every level.
    return baseRefuelPercents.MaxPossible();
}

int UpgradeConfiguration::GetMaxPossibleAdditionalRefuel(int _level) const {
    // Below level 1 there is no extra row, and leaving here avoids a lookup that would report a
    // bad index.
    if (_level < 1) return 0;
    return AdditionalRefuelPercents(_level).MaxPossible();
}

RefuelPercents UpgradeConfiguration::AdditionalRefuelPercents(int _level) const {
    // Rows start at level 1, so level 3 reads row 2. A level past the last row reports and reads
    // the last row.
    return ReadLevelTable(additionalRefuelPercentsByLevel, _level - 1, "additionalRefuelPercentsByLevel");
}

int UpgradeConfiguration::RollRefuelValues(int _level, Tools::SeededRandomizer& _randomizer,
                                           int& _fuelGeneratedByUpgrade, bool _cheatForPlayer) const {
    const int maxLevel = GetMaxLevel(UpgradeType::Refuel);
    // Only a report: the roll goes on, and the extra table's own clamping picks the row.
    if (maxLevel < _level) {
        Engine::PlatformLog::Assert("Trying to get refuel percents for level " + std::to_string(_level) +
                                    ", max level is " + std::to_string(maxLevel));
    }
    // The base is drawn before the extra from the same randomizer. Changing the order or number of
    // draws would change what a given seed yields.
    int base = baseRefuelPercents.RollFuel(_randomizer);
    // From level 1 a refuel gives at least 1 fuel, which is what GetMinPossibleTotalRefuel
    // promises.
    if (base == 0 && _level >= 1) base = 1;
    int result = base;
    if (_level >= 1) {
        int extra = AdditionalRefuelPercents(_level).RollFuel(_randomizer);
        // The help for the player starts at level 2 and acts after the draw, so it does not alter
        // how many draws are made.
        if (extra == 0 && _level > 1 && _cheatForPlayer) extra = 1;
        result = base + extra;
    }
    // The raise from 0 to 1 counts as base fuel, not as the upgrade's. A base roll of 0 at level 2
    // with an extra of 2 returns 3 and reports 2 here.
    _fuelGeneratedByUpgrade = result - base;
    return result;
}

float UpgradeConfiguration::ComputeAverageRefuel(int _level) const {
    // The flag is set from level 1, the same levels at which RollRefuelValues lifts an empty base
    // roll to 1.
    float average = AverageOf(baseRefuelPercents, _level > 0);
    if (_level >= 2) average += AverageOf(AdditionalRefuelPercents(_level), false);
    return average;
}

}  // namespace Velmora
