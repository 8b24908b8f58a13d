/*
 * Pins down the numbers UpgradeConfiguration gives for an upgrade level: prices, scanner
 * visibility, refuel rolls with their limits and averages, heat, lock time and expedition retreat.
 * Most tests read a small JSON record whose values make the result computable by hand, then query
 * it by level. Queries outside a table still return a usable value, and LogCapture checks which of
 * them are also reported. The expected values show that tables are indexed from level 0, except
 * the additional refuel tables, which start at level 1.
 */
#include "1_foundation/definitions/UpgradeConfiguration.h"
#include "1_foundation/definitions/UpgradeTypeExtensions.h"
#include "2_rules/playerstatus/UpgradeItem.h"

#include "TuningTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Navigation::SystemVisibilityType;
using PlayerStatus::UpgradeType;
using TestSupport::LogCapture;
using TestSupport::RecordFromJson;

// The level is the index into the cost list: with three prices, level 0 costs 100 and level 2
// costs 300. The maximum level equals the size of the list, so there is no price at level 3
// itself.
TEST(UpgradeConfigurationTest, PricesByLevelAndMinusOneBeyondTheLast) {
    const auto upgrades = RecordFromJson<UpgradeConfiguration>(R"({"costsForHull": [100, 200, 300]})");
    LogCapture log;
    EXPECT_EQ(upgrades.GetMaxLevel(UpgradeType::Hull), 3);
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Hull, 0), 100);
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Hull, 2), 300);
    // The result 200 is the entry at index 1, so the item's last argument acts as the level here,
    // not the 3 before it.
    EXPECT_EQ(upgrades.GetUpgradePrice(PlayerStatus::UpgradeItem(UpgradeType::Hull, 3, 1)), 200);
    // A negative level is treated as level 0 and, as the next check shows, without a report.
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Hull, -3), 100);
    EXPECT_THAT(log.asserts, ::testing::IsEmpty());
    // Past the end the answer is -1 plus one report per call, so callers must not take the result
    // as a price without checking it.
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Hull, 3), -1);
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType::Hull, 7), -1);
    EXPECT_THAT(log.TakeAsserts(),
                ::testing::ElementsAre("Trying to get upgrade price for level 3 of Hull, max level is 3",
                                       "Trying to get upgrade price for level 7 of Hull, max level is 3"));
}

TEST(UpgradeConfigurationTest, EveryTypeHasItsOwnListAndAnUnknownTypeNone) {
    // The lists have lengths 1 to 12, so each type gets a different maximum level and two types
    // mapped to each other's list would show up.
    const auto upgrades = RecordFromJson<UpgradeConfiguration>(R"({
        "costsForHull": [1], "costsForSquadronDock": [1, 2], "costsForWeaponDock": [1, 2, 3],
        "costsForRefuel": [1, 2, 3, 4], "costsForScanner": [1, 2, 3, 4, 5],
        "costsForExpeditionRetreat": [1, 2, 3, 4, 5, 6], "costsForHullBar": [1, 2, 3, 4, 5, 6, 7],
        "costsForSquadronsLockReduction": [1, 2, 3, 4, 5, 6, 7, 8],
        "costsForSquadronsSupportDock": [1, 2, 3, 4, 5, 6, 7, 8, 9],
        "costsForWeaponsSupportDock": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
        "costsForHullSupportDock": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11],
        "costsForHeatCapacitor": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]})");
    const auto& types = PlayerStatus::UpgradeTypeExtensions::All;
    // Relies on the order of All matching the order of the lists above: Refuel, for example, is
    // fourth and must give 4.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(upgrades.GetMaxLevel(types[static_cast<std::size_t>(i)]), i + 1) << i;

    LogCapture log;
    log.Expect("Upgrade Type \"3\" not implemented", 3);
    log.Expect("Trying to get upgrade price for level 0 of 3, max level is 0");
    // A type without a list has a null cost pointer and counts as having zero levels. Level 0 is
    // then already beyond the last one, which is why the price below is -1.
    EXPECT_EQ(upgrades.GetCosts(UpgradeType(3)), nullptr);
    EXPECT_EQ(upgrades.GetMaxLevel(UpgradeType(3)), 0);
    EXPECT_EQ(upgrades.GetUpgradePrice(UpgradeType(3), 0), -1);
    EXPECT_THAT(log.asserts, ::testing::Contains("Upgrade Type \"3\" not implemented"));
}

TEST(UpgradeConfigurationTest, ScannerVisibilityByLevelAndDistance) {
    // A default record is enough, as the visibility ranges checked here need no values from JSON.
    const UpgradeConfiguration upgrades;
    struct Case {
        int level;
        int distance;
        SystemVisibilityType expected;
    };
    // The pairs probe the borders: level 2 knows a system at distance 2 but sees it only as
    // distant at 3, while level 0 goes from known at 0 straight to hidden at 1. Level 4 knows even
    // distance 40.
    const Case cases[] = {
        {2, 2, SystemVisibilityType::Known},  {2, 3, SystemVisibilityType::Distant},
        {0, 0, SystemVisibilityType::Known},  {0, 1, SystemVisibilityType::Hidden},
        {4, 40, SystemVisibilityType::Known}, {1, 5, SystemVisibilityType::Distant},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(upgrades.GetSystemVisibility(c.level, c.distance), c.expected)
            << c.level << ", " << c.distance;
    }
    LogCapture log;
    // A level beyond the handled ones is reported and then answered as Known, whatever the short
    // ranges of low levels would say about distance 9.
    EXPECT_EQ(upgrades.GetSystemVisibility(5, 9), SystemVisibilityType::Known);
    EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre("Unhandled long range scanner level: 5"));
}

TEST(UpgradeConfigurationTest, RefuelRollsOnceBelowLevelOneAndTwiceFromIt) {
    // The base table always gives 0; the extra table of level 1 always 2, of level 2 always 0.
    const auto upgrades = RecordFromJson<UpgradeConfiguration>(R"({
        "costsForRefuel": [50, 80],
        "baseRefuelPercents": {"zeroFuelPercent": 1, "oneFuelPercent": 0, "twoFuelPercent": 0, "threeFuelPercent": 0},
        "additionalRefuelPercentsByLevel": [
            {"zeroFuelPercent": 0, "oneFuelPercent": 0, "twoFuelPercent": 1, "threeFuelPercent": 0},
            {"zeroFuelPercent": 1, "oneFuelPercent": 0, "twoFuelPercent": 0, "threeFuelPercent": 0}]})");
    // Here fuel is the returned total, byUpgrade the share written to the out parameter, and draws
    // the number of random values used. The weights are all 0 or 1, so the outcome does not depend
    // on the seed.
    struct Case {
        int level;
        bool cheat;
        int fuel;
        int byUpgrade;
        int draws;
    };
    // Level n uses entry n - 1 of the additional tables, and from level 1 on a base roll of 0
    // counts as 1. Level 2 therefore gives 1 + 0 = 1, or 1 + 1 = 2 with the flag.
    const Case cases[] = {
        {0, false, 0, 0, 1},                       // base 0 stays 0 below level 1
        {1, false, 3, 2, 2},                       // base raised to 1, plus 2
        {1, true, 3, 2, 2},  {2, false, 1, 0, 2},  // extra 0 stays 0 without the flag
        {2, true, 2, 1, 2},                        // and becomes 1 with it
    };
    for (const Case& c : cases) {
        // Created anew for each case so that GenerationCount starts from zero.
        Tools::SeededRandomizer randomizer(7);
        // Starts at a value no case expects, so the call has to write the share even at level 0,
        // where it is 0.
        int byUpgrade = -1;
        EXPECT_EQ(upgrades.RollRefuelValues(c.level, randomizer, byUpgrade, c.cheat), c.fuel) << c.level;
        EXPECT_EQ(byUpgrade, c.byUpgrade) << c.level;
        EXPECT_EQ(randomizer.GenerationCount(), c.draws) << c.level;
    }
    LogCapture log;
    log.Expect("Trying to get refuel percents for level 3, max level is 2");
    log.Expect("additionalRefuelPercentsByLevel has no value for level 2");
    Tools::SeededRandomizer randomizer(7);
    int byUpgrade = 0;
    // Level 3 looks for entry 2 of a list that has two, hence the two reports with different
    // numbers. The last table is used instead: base 0 raised to 1, plus its 0, gives 1, and the
    // second draw still takes place.
    EXPECT_EQ(upgrades.RollRefuelValues(3, randomizer, byUpgrade, false), 1);
    EXPECT_THAT(log.asserts,
                ::testing::Contains("Trying to get refuel percents for level 3, max level is 2"));
    EXPECT_EQ(randomizer.GenerationCount(), 2);
}

TEST(UpgradeConfigurationTest, RefuelLimitsAndAverages) {
    const auto upgrades = RecordFromJson<UpgradeConfiguration>(R"({
        "baseRefuelPercents": {"zeroFuelPercent": 1, "oneFuelPercent": 1, "twoFuelPercent": 2, "threeFuelPercent": 0},
        "additionalRefuelPercentsByLevel": [
            {"zeroFuelPercent": 1, "oneFuelPercent": 0, "twoFuelPercent": 0, "threeFuelPercent": 0},
            {"zeroFuelPercent": 1, "oneFuelPercent": 1, "twoFuelPercent": 0, "threeFuelPercent": 1}]})");
    // A value counts as possible only if its weight is above zero: three fuel has weight 0 in the
    // base table, so the maximum is 2.
    EXPECT_EQ(upgrades.GetMaxPossibleBaseRefuel(0), 2);
    EXPECT_EQ(upgrades.GetMaxPossibleAdditionalRefuel(0), 0);
    EXPECT_EQ(upgrades.GetMaxPossibleAdditionalRefuel(2), 3);
    EXPECT_EQ(upgrades.GetMinPossibleTotalRefuel(0), 0);
    // From level 1 the lowest base roll is raised to 1, and the additional table can add 0.
    EXPECT_EQ(upgrades.GetMinPossibleTotalRefuel(1), 1);
    // Weights need not sum to 1, as the average divides by their total: (0 + 1 + 2 * 2) / 4 = 5/4.
    // At level 1 the zero counts as one, giving 6/4. Level 2 adds its own table, (0 + 1 + 3) / 3 =
    // 4/3, where zero stays zero.
    EXPECT_FLOAT_EQ(upgrades.ComputeAverageRefuel(0), 5.0f / 4.0f);
    EXPECT_FLOAT_EQ(upgrades.ComputeAverageRefuel(1), 6.0f / 4.0f);  // zeros count as one
    EXPECT_FLOAT_EQ(upgrades.ComputeAverageRefuel(2), 6.0f / 4.0f + 4.0f / 3.0f);
    // The limit does not rise steadily with the level: 2, then 4, then 3 at level 5.
    EXPECT_EQ(upgrades.GetMaxConsecutiveMin(0), 2);
    EXPECT_EQ(upgrades.GetMaxConsecutiveMin(1), 4);
    EXPECT_EQ(upgrades.GetMaxConsecutiveMin(5), 3);

    // A new record has no weights at all: its average is no fuel rather than a division by zero.
    EXPECT_EQ(UpgradeConfiguration().ComputeAverageRefuel(0), 0.0f);
}

TEST(UpgradeConfigurationTest, LevelTablesAndExpeditionRetreat) {
    const auto upgrades = RecordFromJson<UpgradeConfiguration>(
        R"({"maxHeatForHeatCapacitor": [100, 130, 160], "squadronLockTimePerUpgradeLevel": [12, 9, 6]})");
    EXPECT_EQ(upgrades.GetMaxHeat(1), 130);
    EXPECT_FLOAT_EQ(upgrades.GetSquadronLockTime(2), 6.0f);
    LogCapture log;
    // Outside a table the nearest end is used: level 3 takes the last heat value, 160, and level
    // -1 the first lock time, 12. Unlike with prices, the negative level is reported too.
    EXPECT_EQ(upgrades.GetMaxHeat(3), 160);
    EXPECT_FLOAT_EQ(upgrades.GetSquadronLockTime(-1), 12.0f);
    // With no entry to fall back on the result is 0, and the report says that the table is empty
    // instead of naming a level.
    EXPECT_EQ(UpgradeConfiguration().GetMaxHeat(0), 0);
    EXPECT_THAT(log.TakeAsserts(),
                ::testing::ElementsAre("maxHeatForHeatCapacitor has no value for level 3",
                                       "squadronLockTimePerUpgradeLevel has no value for level -1",
                                       "maxHeatForHeatCapacitor is empty and should not"));

    // The retreat queries take the expedition's settings as an argument; defaults serve here, with
    // 1.0 at level 1 falling to 0.5 at level 3.
    const ExpeditionConfiguration expedition;
    EXPECT_FLOAT_EQ(upgrades.GetExpeditionRetreatPercent(1, expedition), 1.0f);
    EXPECT_FLOAT_EQ(upgrades.GetExpeditionRetreatPercent(3, expedition), 0.5f);
    EXPECT_EQ(upgrades.GetExpeditionSafeStopCount(2, expedition), 2);
}

}  // namespace
}  // namespace Velmora
