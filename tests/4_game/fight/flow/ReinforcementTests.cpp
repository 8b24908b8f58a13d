/*
 * Exercises enemy reinforcement waves from their scaling by the difficulty up to the squadrons
 * that appear on the battlefield. The fixture supplies a fixed difficulty and small builders. Most
 * tests wrap squadron slots in a PendingReinforcement, hand it to the battlefield's reinforcement
 * manager, then advance time and count enemies or read the wave back. The last test goes around
 * the queue and creates squadrons directly, to check their life and path.
 */
#include "4_game/fight/flow/FightFlowTestSupport.h"

#include "4_game/fight/flow/PendingReinforcement.h"

#include "2_rules/playerstatus/ProxyITeamed.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {
namespace {

class ReinforcementTest : public FightFlowTest {
protected:
    std::string DifficultyJson() const override {
        // The tests below depend on two of these values: reinforcementTimeFactor 0.5 halves a
        // wave's delay and maxReinforcements 2 limits its squadrons.
        return R"({"id": "difficulty-test", "criticalRecoveryDurationFactor": 1, "enemyLifeFactor": 1,
                   "maxSquadronDockPerSector": [2, 3, 4], "additionalEnemySquadronLockDuration": 6,
                   "maxSupportDock": 2, "mintFactor": 1, "forbiddenEnemyWeapons": [],
                   "lastBossLifeBarCount": 2, "lastBossLifePerBar": 100,
                   "reinforcementTimeFactor": 0.5, "maxReinforcements": 2})";
    }
    static SquadronConfiguration At(Coords _cell, bool _wrecked = false) {
        return SquadronConfiguration(_cell, "fighter-mk1", _wrecked);
    }
    SquadronReinforcement Wave(float _delay, std::vector<SquadronConfiguration> _squadrons) {
        SquadronReinforcement wave;
        wave.arrivalDelay = _delay;
        wave.reinforcements = std::move(_squadrons);
        return wave;
    }
    int EnemySquadrons() const {
        std::vector<std::shared_ptr<HexCellObject>> units;
        battlefield->FillWithUnits(units, Team::enemy, HcoSquadron::StaticClass());
        return static_cast<int>(units.size());
    }
};

TEST_F(ReinforcementTest, AWaveDueAtSixtySecondsUnderHalfTimeArrivesAfterThirtyAndAfterTenInFastForward) {
    // Both passes share one battlefield, so the starting count is read anew inside the loop.
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast forward" : "normal speed");
        const auto wave = std::make_shared<PendingReinforcement>(Wave(60.0f, {At({6, 2})}), difficulty.get());
        battlefield->ReinforcementManager().Add(wave, *grid, battlefield->Randomizer());
        const int before = EnemySquadrons();
        Run(5.0f);
        EXPECT_EQ(EnemySquadrons(), before) << "nothing counts down before the fight starts";

        StartFight();
        if (fast) Battlefield::FastForward();
        // The delay is 60 × 0.5 = 30. At normal speed 29.8 falls just short and 0.4 more crosses
        // it; in fast forward 9.8 and 10.2 bracket 10, so the countdown runs three times as fast.
        Run(fast ? 9.8f : 29.8f);
        EXPECT_EQ(EnemySquadrons(), before);
        Run(0.4f);
        EXPECT_EQ(EnemySquadrons(), before + 1);
        // Back to Init, or the idle five seconds of the second pass would already count down.
        Battlefield::ChangeState(Battlefield::FightState::Init);
        Battlefield::SetNormalSpeed();
    }
}

TEST_F(ReinforcementTest, TheDifficultyCapsAWaveAndItsSquadronsAreFrozenOnDistinctCells) {
    PendingReinforcement wave(Wave(10.0f, {At({6, 2}), At({6, 2}), At({8, 2})}), difficulty.get());
    EXPECT_EQ(wave.Reinforcements().size(), 2u);
    EXPECT_FLOAT_EQ(wave.ArriveIn(), 5.0f);

    auto disperse = [](SquadronConfiguration _slot) {
        _slot.dispersionGabarit = HexGabarit::GetNeighbourGabaritForRange(1);
        return _slot;
    };
    const auto crowded = std::make_shared<PendingReinforcement>(
        10.0f, std::vector{disperse(At({6, 2})), disperse(At({6, 2}))});
    // Cells are settled while adding, which is why the grid and randomizer are passed: no time
    // runs before the coordinates are read.
    battlefield->ReinforcementManager().Add(crowded, *grid, battlefield->Randomizer());
    EXPECT_FALSE(crowded->Reinforcements()[0].squadronCoords == crowded->Reinforcements()[1].squadronCoords);
}

TEST_F(ReinforcementTest, TheNextWaveIsTheEarliestAddedAmongEqualDelays) {
    SquadronReinforcementManager& manager = battlefield->ReinforcementManager();
    EXPECT_EQ(manager.GetNextReinforcement(), nullptr);
    const auto first = std::make_shared<PendingReinforcement>(12.0f, std::vector{At({6, 2})});
    const auto second = std::make_shared<PendingReinforcement>(12.0f, std::vector{At({8, 2})});
    manager.Add(first, *grid, battlefield->Randomizer());
    manager.Add(second, *grid, battlefield->Randomizer());
    // With both delays at 12 only the order of adding decides, so a later wave must be strictly
    // earlier to take the lead.
    EXPECT_EQ(manager.GetNextReinforcement(), first.get());
}

TEST_F(ReinforcementTest, CreatedSquadronsTakeTheirLifeAndTheSafestPathThroughTheirWaypoints) {
    const auto wreck = battlefield->CreateSquadron(At({6, 2}, true), Team::enemy);
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(wreck->Wrecked());
    EXPECT_FLOAT_EQ(wreck->Life(), wreck->WreckedLife()) << "a wrecked choice arrives damaged";
    const auto given = battlefield->CreateSquadron(At({7, 2}, true), Team::enemy, 10.0f);
    ASSERT_NE(given, nullptr);
    // Were the wreck's own life also 10, the next check could not tell which value was used.
    ASSERT_NE(given->WreckedLife(), 10.0f);
    EXPECT_FLOAT_EQ(given->Life(), 10.0f) << "a given life holds even for a wreck";

    SquadronConfiguration slot = At({2, 2});
    slot.squadronDestinations = {{5, 2}, {5, 6}};
    const auto squadron = battlefield->CreateSquadron(slot, Team::enemy);
    ASSERT_NE(squadron, nullptr);
    EXPECT_EQ(squadron->MainCell(), grid->GetCellAt(2, 2));

    std::vector<HexCell*> expected;
    const PlayerStatus::ProxyITeamed side(Team::enemy);
    for (auto [from, to] : {std::pair{Coords{2, 2}, Coords{5, 2}}, std::pair{Coords{5, 2}, Coords{5, 6}}}) {
        std::vector<HexCell*> leg;
        // The same path search supplies the expectation, so the test checks how legs are joined,
        // not which route is best.
        grid->FillWithSafestPathBetween(&leg, grid->GetCellAt(from), grid->GetCellAt(to), &side, 1.0f);
        // A leg begins with the cell it departs from, which is dropped: {2, 2} stays out and {5,
        // 2} comes only from the end of the first leg. Both waypoints must be reachable, as an
        // empty leg has no element to skip.
        expected.insert(expected.end(), leg.begin() + 1, leg.end());
    }
    EXPECT_EQ(squadron->CellsPath(), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), grid->GetCellAt(5, 2)), 1) << "A once";
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
