/*
 * Checks the rules of FightConfiguration: the environment roll per sector, difficulty values taken
 * from the current run, repair of docked squadrons, meltdown damage and the defaults of its
 * sub-records. Sector and difficulty reach the record through the registered FakeCurrentRun, while
 * the repair and damage rules depend only on their arguments and the records. The roll test counts
 * draws as well as results, so that a missing sector or run does not shift the random sequence.
 */
#include "1_foundation/definitions/FightConfiguration.h"

#include "FakeCurrentRun.h"
#include "TuningTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemConfiguration.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace Velmora {
namespace {

using TestSupport::FakeCurrentRun;
using TestSupport::LogCapture;
using TestSupport::RecordFromJson;

class FightConfigurationTest : public ::testing::Test {
protected:
    // Clears the registration after each test, so that no run carries over into the next one.
    void TearDown() override { CurrentRun::Reset(); }
};

TEST_F(FightConfigurationTest, EnvironmentRollUsesTheSectorChanceAndAlwaysOneDraw) {
    // Indexed by sector number minus one: sector 1 has chance 0, sector 2 has 1 and sector 3 has
    // 0.3. Sectors 0 and 4 fall outside the list.
    const auto fight = RecordFromJson<FightConfiguration>(R"({"environmentChanceBySector": [0, 1, 0.3]})");
    Tools::SeededRandomizer randomizer(42);
    // Same seed as the randomizer under test, so its first draw predicts the first roll. That
    // comparison has to come before any other draw.
    Tools::SeededRandomizer reference(42);
    auto run = std::make_unique<FakeCurrentRun>();

    // Sector 3 rolls against 0.3 exactly as TestPercent does.
    run->sector = 3;
    const bool expected = reference.TestPercent(0.3f);
    EXPECT_EQ(fight.RollHasEnvironment(randomizer), expected);

    LogCapture log;
    log.Expect("environmentChance not set for sector 4");
    log.Expect("environmentChance not set for sector 0");
    // Chances 0 and 1 must hold whatever is drawn, hence several rounds; each round takes two
    // draws.
    for (int i = 0; i < 5; ++i) {
        run->sector = 1;
        EXPECT_FALSE(fight.RollHasEnvironment(randomizer));
        run->sector = 2;
        EXPECT_TRUE(fight.RollHasEnvironment(randomizer));
    }
    run->sector = 4;
    EXPECT_FALSE(fight.RollHasEnvironment(randomizer));
    run->sector = 0;
    EXPECT_FALSE(fight.RollHasEnvironment(randomizer));
    EXPECT_THAT(log.asserts, ::testing::ElementsAre("environmentChance not set for sector 4",
                                                    "environmentChance not set for sector 0"));
    // Outside a run the chance is 0, without a report, and the draw is still taken.
    run.reset();
    EXPECT_FALSE(fight.RollHasEnvironment(randomizer));
    EXPECT_EQ(log.asserts.size(), 2u);
    // One draw for sector 3, ten in the loop, two for the sectors outside the list and one without
    // a run: 1 + 10 + 2 + 1 = 14.
    EXPECT_EQ(randomizer.GenerationCount(), 14);
}

TEST_F(FightConfigurationTest, DifficultyValuesComeFromTheRunAndAreZeroWithoutOne) {
    const FightConfiguration fight;
    // Without a run there is no difficulty to read, and both values fall back to 0.
    EXPECT_EQ(fight.AdditionalEnemySquadronLockDuration(), 0.0f);
    EXPECT_EQ(fight.VisitedSectorPOIForDifficultyIncrease(), 0.0f);

    const auto difficulty = RecordFromJson<DifficultyConfiguration>(
        R"({"additionalEnemySquadronLockDuration": 4.5, "visitedSectorPOIForDifficultyIncrease": 6})");
    FakeCurrentRun run;
    run.difficulty = &difficulty;
    EXPECT_FLOAT_EQ(fight.AdditionalEnemySquadronLockDuration(), 4.5f);
    EXPECT_FLOAT_EQ(fight.VisitedSectorPOIForDifficultyIncrease(), 6.0f);
}

TEST_F(FightConfigurationTest, DockedSquadronHealsLinearlyWithoutOvershooting) {
    const FightConfiguration fight;
    const auto aux = RecordFromJson<AuxiliarySystemConfiguration>(
        R"({"repairSquadronTimeFactor": 0.5, "mutatorEmpireVidizaRepairSquadronTimeFactor": 2.5})");
    // A full repair takes 80 s, so 160 life heals at 2 per second and half a second gives 1. The
    // next line lacks only 0.75 and gets just that; at full life nothing is added.
    EXPECT_FLOAT_EQ(fight.GetAmountHealed(0.5f, 160.0f, 100.0f, false, false, aux), 1.0f);
    EXPECT_FLOAT_EQ(fight.GetAmountHealed(0.5f, 160.0f, 159.25f, false, false, aux), 0.75f);
    EXPECT_FLOAT_EQ(fight.GetAmountHealed(0.5f, 160.0f, 160.0f, false, false, aux), 0.0f);
    // 80 life is missing at 2 per second, which makes 40 s.
    EXPECT_FLOAT_EQ(fight.GetTimeBeforeHealed(160.0f, 80.0f, false, false, aux), 40.0f);

    // Repair time 80 s × 0.5 × 2.5 = 100 s with both factors.
    EXPECT_FLOAT_EQ(fight.GetTimeBeforeHealed(100.0f, 0.0f, true, true, aux), 100.0f);
    // One factor at a time: the first flag alone gives 80 × 0.5 = 40 s. The second alone gives 80
    // × 2.5 = 200 s, so 100 life heals 0.5 in one second.
    EXPECT_FLOAT_EQ(fight.GetTimeBeforeHealed(100.0f, 0.0f, true, false, aux), 40.0f);
    EXPECT_FLOAT_EQ(fight.GetAmountHealed(1.0f, 100.0f, 0.0f, false, true, aux), 0.5f);
}

TEST_F(FightConfigurationTest, MeltdownRoundsTheLifeShareHalfToEven) {
    const FightConfiguration fight;
    // The damage is 30 plus 0.3 of the life, rounded: 100 gives 30 + 30. The two halves below tell
    // the rounding modes apart, as rounding halves up would turn 15 into 35 instead of 34.
    EXPECT_EQ(fight.GetMeltDownDamage(100.0f), 60.0f);
    EXPECT_EQ(fight.GetMeltDownDamage(5.0f), 32.0f);   // 1.5 rounds to 2
    EXPECT_EQ(fight.GetMeltDownDamage(15.0f), 34.0f);  // 4.5 rounds to 4
    EXPECT_EQ(fight.GetMeltDownDamage(0.0f), 30.0f);
}

TEST_F(FightConfigurationTest, NewRecordOwnsItsSubRecordsWithTheirDefaults) {
    // Built without any JSON, so each value below comes from the defaults of the records
    // themselves.
    const FightConfiguration fight;
    EXPECT_EQ(fight.HullShieldExplosionPrefabId(), "battleship-shield-destruction-effect");
    EXPECT_TRUE(fight.SetRoomOnBattleshipPart());
    EXPECT_FLOAT_EQ(fight.HcoAbilities().GetParasiteDelayForTier(1), 4.0f);
    const auto& boss = fight.BossSuperPowerConfiguration();
    EXPECT_THAT(boss.ScReinforcementsCoords(), ::testing::IsEmpty());
    // ElementsAre fixes number and order too, so adding or moving a default beacon fails here.
    EXPECT_THAT(boss.ZavozadBeaconCoords(),
                ::testing::ElementsAre(Fight::Coords(1, 2), Fight::Coords(5, 5), Fight::Coords(10, 7)));
    EXPECT_EQ(boss.ASCriticalsTargetRect(), (FloatRect{-7.0f, -4.4f, 6.52f, 1.4f}));
    EXPECT_EQ(boss.ZavozadInhibitedId(), "boss-power-pragmah-inhibitor");
}

}  // namespace
}  // namespace Velmora
