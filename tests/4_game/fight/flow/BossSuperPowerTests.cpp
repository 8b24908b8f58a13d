/*
 * Each test builds a boss power from JSON text, moves it with Update or ForceAdvance, and checks
 * what its strike does to a 10 by 6 battlefield or to a recording host. The fixture sets up shared
 * global state first: the battlefield instance, the current run with its difficulty, and the
 * lookup that resolves squadron ids. TearDown undoes that state so that one test does not leak
 * into the next. A test that needs other tuning calls UseConfiguration before it places units,
 * sets randomizers or makes a power, because that call replaces the battlefield and its grid.
 */
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BossSuperPower.h"

#include "2_rules/fight/model/HcoSquadron.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "2_rules/fight/model/Projectile.h"

#include "1_foundation/definitions/BossSuperPowerDefinition.h"
#include "1_foundation/definitions/CurrentRun.h"
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using Velmora::TestSupport::LogCapture;

// A parse failure is recorded without stopping the test, and the caller then gets a default-built
// record. Later failures in the same test may therefore be mere results of the first one, whose
// message carries the parser's error.
template <typename T>
T FromJson(std::string_view _text) {
    std::string error;
    const auto json = Engine::ParseJson(_text, "test", &error);
    EXPECT_TRUE(json.has_value()) << error;
    T record{};
    if (json) Engine::JsonRecord::FromJson(*json, record);
    return record;
}

// The run in progress, as far as its difficulty goes.
class DifficultyRun : public ICurrentRun {
public:
    int SectorNumber() const override { return 1; }
    const DifficultyConfiguration* CurrentDifficultyConfiguration() const override { return &difficulty; }
    int EventCountSinceLastNegativeEvent() const override { return 0; }
    int AnomalyEventCountSinceLastNegativeEvent() const override { return 0; }
    int ElligibleEventBeforeInvisibility() const override { return 0; }
    bool PlayerBattleshipHasAuxiliarySystemType(PlayerStatus::AuxiliarySystemType) const override {
        return false;
    }
    // Public so that a test can swap the tuning in mid-test. CurrentDifficultyConfiguration hands
    // out the address of this member, so a new value assigned here is what the next caller reads.
    DifficultyConfiguration difficulty;
};

// Stands in for the boss's ship and records what the power asks of it. Criticals are kept in call
// order, which lets a test check both the rooms and their sequence.
class BossHost : public IBossBattleship {
public:
    void RemoveBossSuperPower() override { ++removals; }
    void AddPlayerDamagesCritical(PlayerStatus::BattleshipRoom _room) override { criticals.push_back(_room); }
    int removals = 0;
    std::vector<PlayerStatus::BattleshipRoom> criticals;
};

class BossSuperPowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.Allow("Wwise/WwiseEventLinks");
        Battlefield::ResetSpeed();
        configuration = std::make_shared<FightConfiguration>(FromJson<FightConfiguration>(R"({
            "freezeFXPrefabId": "frost",
            "bossSuperPowerConfiguration": {"scReinforcementsCoords": [{"x": 1, "y": 1}, {"x": 2, "y": 1}, {"x": 3, "y": 1},
                                                                      {"x": 40, "y": 1}],
                                            "chEffectDuration": 8, "kbAdditionalMissileCount": 2,
                                            "kbMissileData": {"spawnedHcoKey": "missile", "hcoLifeSpan": 1}}})"));
        battlefield = &Battlefield::CreateInstance(configuration);
        grid = &battlefield->SetGrid(10, 6, 0.5f);
        run.difficulty = FromJson<DifficultyConfiguration>(R"({"scrapperBossSquadronKey": "scrapper",
            "scrapperBossReinforcementFullLifeCount": 1, "scrapperBossReinforcementMaxCount": 5})");
        // The run is a member of the fixture, so its address is good only as long as the fixture
        // lives. TearDown sets the current run back to null before that ends.
        CurrentRun::Set(&run);
        // The lambda reads the scrapper member when it is called, not when it is registered, so
        // the definition may be assigned a few lines further down. Any id other than "scrapper"
        // resolves to null.
        HcoSquadronFactory::SetDefinitionLookup(
            [this](std::string_view _id) -> std::shared_ptr<const SquadronDefinition> {
                return _id == "scrapper" ? scrapper : nullptr;
            });
        scrapper = std::make_shared<SquadronDefinition>(FromJson<SquadronDefinition>(
            R"({"id": "scrapper", "tags": ["tier=1"], "life": 50, "speed": 1, "type": 3})"));
    }
    void TearDown() override {
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        CurrentRun::Set(nullptr);
        HcoSquadronFactory::Reset();
    }
    // A new battlefield of the same size on the tuning of `_json` (empty: the last one given).
    void UseConfiguration(const std::string& _json) {
        if (!_json.empty())
            configuration = std::make_shared<FightConfiguration>(FromJson<FightConfiguration>(_json));
        // The old instance is cleared before the new one is created, and both cached pointers are
        // then renewed. Cells, units and randomizers obtained from the former battlefield do not
        // carry over.
        Battlefield::Clear();
        battlefield = &Battlefield::CreateInstance(configuration);
        grid = &battlefield->SetGrid(10, 6, 0.5f);
    }
    // The definition is passed by reference, so the fixture owns it for the whole test. Holding it
    // through a unique_ptr keeps its address fixed when a later call makes the vector grow.
    std::shared_ptr<BossSuperPower> Power(std::string_view _json, IBossBattleship* _host = nullptr) {
        definitions.push_back(
            std::make_unique<BossSuperPowerDefinition>(FromJson<BossSuperPowerDefinition>(_json)));
        return std::make_shared<BossSuperPower>(*definitions.back(), _host);
    }
    std::shared_ptr<HcoSquadron> Squadron(Team _team, int _x, int _y) {
        // GetCellAt is dereferenced without a check, so the coordinates must lie on the grid. The
        // same scrapper definition serves every team, which leaves the team as the only difference
        // in kind between the units of a test.
        return HcoSquadronFactory::CreateFromDefinition(_team, *grid->GetCellAt(_x, _y), scrapper);
    }
    int DangerCount() const {
        int count = 0;
        // The cell list may contain empty entries, hence the test on the pointer first. A cell
        // counts once if it has an incoming danger, so the result is a number of marked cells and
        // not of dangers.
        for (const auto& cell : grid->Cells()) count += cell && cell->GetIncomingDanger() ? 1 : 0;
        return count;
    }

    LogCapture log;
    std::shared_ptr<FightConfiguration> configuration;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
    DifficultyRun run;
    std::shared_ptr<const SquadronDefinition> scrapper;
    std::vector<std::unique_ptr<BossSuperPowerDefinition>> definitions;
};

// The first strike comes when the 10 second charge is full. Each later one needs a warning and a
// charge, 5 + 10 = 15 seconds, which gives 10, 25 and 40.
TEST_F(BossSuperPowerTest, AChargeOfTenAndAWarningOfFiveStrikeAtTenTwentyFiveAndForty) {
    auto power = Power(R"({"id": "p", "bossSuperWeaponType": 5, "timerDuration": 10, "warnDuration": 5})");
    std::vector<float> strikes;
    float time = 0.0f;
    auto applied = power->OnSuperPowerApplied.Subscribe([&] { strikes.push_back(time); });
    // 450 steps of 0.1 make 45 seconds, past the third strike at 40 and well short of a fourth at
    // 55.
    for (int step = 1; step <= 450; ++step) {
        // The time is computed from the step number instead of being summed, so it gathers no
        // rounding error, and it is set before Update so that the handler records the step in
        // which the strike falls.
        time = static_cast<float>(step) * 0.1f;
        power->Update(0.1f);
    }
    ASSERT_EQ(strikes.size(), 3u);
    // The tolerance grows by one 0.1 step per strike, because each completed cycle can end up to a
    // step late and the delays add up.
    EXPECT_NEAR(strikes[0], 10.0f, 0.11f);
    EXPECT_NEAR(strikes[1], 25.0f, 0.21f);
    EXPECT_NEAR(strikes[2], 40.0f, 0.31f);
    // The inequality means that exactly one of the two timers is running, whichever phase the
    // power is in after the last step.
    EXPECT_TRUE(power->WarnTimer().IsPaused() != power->Timer().IsPaused());
}

TEST_F(BossSuperPowerTest, APowerThatDoesNotChargeByItselfMovesOnlyWhenPushed) {
    auto power = Power(R"({"id": "p", "bossSuperWeaponType": 5, "timerDuration": 10, "warnDuration": 5,
                           "timerUpdating": false})");
    int strikes = 0;
    auto applied = power->OnSuperPowerApplied.Subscribe([&] { ++strikes; });
    // Thirty seconds is three times the charge, so an Update that moved the timer at all would
    // show up in both checks below.
    power->Update(30.0f);
    EXPECT_EQ(strikes, 0);
    EXPECT_FLOAT_EQ(power->Timer().ElapsedTime(), 0.0f);
    power->ForceAdvance(25.0f);  // one strike: the rest of a completed charge is dropped
    EXPECT_EQ(strikes, 1);
}

TEST_F(BossSuperPowerTest, ScrapperReinforcementsLandApartTheFirstOnesWholeAndSkipCoordinatesWithoutACell) {
    auto power = Power(R"({"id": "p", "bossSuperWeaponType": 1, "timerDuration": 1, "warnDuration": 5})");
    // One second fills the charge of 1 and strikes. At this point only the dangers exist; the
    // squadrons arrive when these run out.
    power->ForceAdvance(1.0f);
    EXPECT_EQ(DangerCount(), 3);  // the fourth coordinates lie off the grid
    std::vector<std::shared_ptr<HexCellObject>> landed;
    // The vector is emptied before each query so that the size is the number of squadrons on the
    // field now. The last result stays in it for the loop at the end.
    auto count = [&] {
        landed.clear();
        battlefield->FillWithUnits(landed, Team::enemy, HcoSquadron::StaticClass());
        return landed.size();
    };
    // The dangers have now lived 1.0 + 4.05 = 5.05 seconds, just past the warning of 5, and the
    // first squadron is down. The two pushes of 0.3 reach 5.35 and 5.65 seconds and bring one more
    // each.
    power->ForceAdvance(4.05f);  // the dangers took the striking step too
    EXPECT_EQ(count(), 1u);
    power->ForceAdvance(0.3f);
    EXPECT_EQ(count(), 2u);
    power->ForceAdvance(0.3f);
    ASSERT_EQ(count(), 3u);
    for (std::size_t i = 0; i < landed.size(); ++i) {
        // With scrapperBossReinforcementFullLifeCount at 1, entries 0 and 1 are expected whole and
        // entry 2 wrecked. The cast relies on the class filter that count passes to FillWithUnits.
        EXPECT_EQ(std::static_pointer_cast<HcoSquadron>(landed[i])->Wrecked(), i == 2) << i;
    }
}

TEST_F(BossSuperPowerTest, TheChurchStrikeFreezesEveryoneButTheEnemy) {
    auto power = Power(R"({"id": "p", "bossSuperWeaponType": 2, "timerDuration": 1})");
    auto player = Squadron(Team::player, 1, 1);
    auto neutral = Squadron(Team::none, 3, 3);
    auto enemy = Squadron(Team::enemy, 5, 5);
    player->SetMaxShield(2.0f);
    player->SetCurrentShield(2.0f);
    // Each frozen unit shows the fight's own freeze effect, the one the views have a prefab of.
    std::vector<std::string> effects;
    auto shown = battlefield->OnEffectRequired.Subscribe(
        [&](std::string_view _id, Engine::Vector3) { effects.emplace_back(_id); });
    power->ForceAdvance(1.0f);
    // Two entries for three squadrons: the player's and the neutral one. An effect on the enemy
    // would make a third entry and fail the comparison.
    EXPECT_EQ(effects, (std::vector<std::string>{"frost", "frost"}));
    EXPECT_TRUE(player->IsDeactivated());
    // The 8 seconds are chEffectDuration from the fixture's configuration. The strike also takes
    // the shield from 2 down to 1.
    EXPECT_FLOAT_EQ(player->GetStunDuration(), 8.0f);
    EXPECT_FLOAT_EQ(player->CurrentShield(), 1.0f);
    EXPECT_TRUE(neutral->IsDeactivated());
    EXPECT_FALSE(enemy->IsDeactivated());
}

TEST_F(BossSuperPowerTest, MissilesFallAroundPlayerSquadronsOnePerCellThenOnRandomFreeCells) {
    auto power = Power(R"({"id": "p", "bossSuperWeaponType": 4, "timerDuration": 1})");
    // The returned pointers are dropped on purpose of the setup: the expected count below relies
    // on the squadrons staying on the field without the test holding them.
    Squadron(Team::player, 2, 2);
    Squadron(Team::player, 3, 2);  // neighbours: their surroundings overlap
    std::vector<HexCell*> around;
    std::vector<HexCell*> second;
    grid->GetCellAt(2, 2)->FillWithNeighbors(around, 0, 1);
    grid->GetCellAt(3, 2)->FillWithNeighbors(second, 0, 1);
    // Merges the two surroundings without duplicates. A plain sum of both sizes would count the
    // shared cells twice and expect too many missiles.
    for (HexCell* cell : second) {
        if (std::find(around.begin(), around.end(), cell) == around.end()) around.push_back(cell);
    }
    power->ForceAdvance(1.0f);
    // The 2 is kbAdditionalMissileCount. Both checks are needed: two missiles on one cell would
    // still give the power's list its full count, but would leave fewer marked cells on the grid.
    EXPECT_EQ(DangerCount(), static_cast<int>(around.size()) + 2);
    EXPECT_EQ(power->IncomingDangers().Count(), static_cast<int>(around.size()) + 2);
}

TEST_F(BossSuperPowerTest, TheInhibitorStrikeRemovesThePowerAndDamagesEveryRoomOfThePlayer) {
    // Declared before the power, which receives its address, so that it is destroyed after it.
    BossHost host;
    auto power = Power(R"({"id": "p", "bossSuperWeaponType": 6, "timerDuration": 1})", &host);
    int strikes = 0;
    auto applied = power->OnSuperPowerApplied.Subscribe([&] { ++strikes; });
    power->ForceAdvance(1.0f);
    // The strike is still announced once, although the same strike asks the host to remove the
    // power.
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(host.removals, 1);
    EXPECT_EQ(host.criticals, (std::vector<PlayerStatus::BattleshipRoom>{
                                  PlayerStatus::BattleshipRoom::Hull, PlayerStatus::BattleshipRoom::Squadrons,
                                  PlayerStatus::BattleshipRoom::Weapons}));
}

// The bombardment's shells hurt what they land on: where each lands (x then y) and how high it
// starts come from the fight's seeded source, three draws per shell, and replay with it.
TEST_F(BossSuperPowerTest, TheBombardmentDrawsEachShellsTargetAndStartFromTheFightsSeededSource) {
    UseConfiguration(R"({"bossSuperPowerConfiguration": {
        "asCriticalsProjectileCount": 3, "asCriticalsHeat": 4,
        "asCriticalsTargetRect": {"x": 0, "y": 0, "width": 2, "height": 1},
        "asCriticalsStartingPositionZ": {"minValue": 5, "maxValue": 10,
            "distributionCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                           {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}},
        "asCriticalsProjectileData": {"gabarit": [{"x": 0, "y": 0}], "speed": 1, "damages": 6}}})");
    // Rebuilds the battlefield and seeds it afresh on each call, so two calls start from the same
    // state. It returns target x, target y and height for each shell, in that order.
    const auto strike = [&] {
        UseConfiguration(std::string());
        // Must follow UseConfiguration, since the randomizers belong to the battlefield that call
        // has just created.
        battlefield->SetRandomizers(Tools::SeededRandomizer(9), Tools::SeededRandomizer(10));
        auto power = Power(R"({"id": "p", "bossSuperWeaponType": 3, "timerDuration": 1})");
        power->ForceAdvance(1.0f);
        // Three shells at three draws each make 9. An extra or missing draw would shift the values
        // of every later shell.
        EXPECT_EQ(battlefield->Randomizer().GenerationCount(), 9);
        std::vector<float> where;
        // The list can be null when there are no projectiles. The result is then empty, and the
        // size check on the first strike stops the test before it indexes anything.
        if (const Battlefield::List* shells = battlefield->GetList<Projectile>(Team::all)) {
            for (const auto& entry : *shells) {
                const auto* shell = dynamic_cast<const Projectile*>(entry.get());
                if (shell == nullptr) continue;
                where.push_back(shell->Target()->Position().x);
                where.push_back(shell->Target()->Position().y);
                where.push_back(shell->Position().z);
            }
        }
        return where;
    };
    const std::vector<float> first = strike();
    ASSERT_EQ(first.size(), 9u);
    // A second source with the same seed replays the draws by hand: x over the width of 2, then y
    // over the height of 1, then one for the starting height.
    Tools::SeededRandomizer expected(9);
    for (std::size_t i = 0; i < first.size(); i += 3) {
        EXPECT_FLOAT_EQ(first[i], expected.Range(0.0f, 2.0f));
        EXPECT_FLOAT_EQ(first[i + 1], expected.Range(0.0f, 1.0f));
        EXPECT_GE(first[i + 2], 5.0f);
        EXPECT_LE(first[i + 2], 10.0f);
        // The height passes through a distribution curve, so only its range of 5 to 10 is checked.
        // Its draw must still be consumed here, or the next shell's x would be compared with the
        // wrong number.
        expected.Value();
    }
    EXPECT_EQ(strike(), first);
}

// Each beacon draws its cell among the free ones within two cells of its coordinates, through the
// fight's squadron creation: two beacons given the same coordinates land apart, both near them.
TEST_F(BossSuperPowerTest, ZavozadBeaconsDrawTheirCellsAroundTheirCoordinates) {
    UseConfiguration(
        R"({"bossSuperPowerConfiguration": {"zavozadBeaconCoords": [{"x": 4, "y": 3}, {"x": 4, "y": 3}]}})");
    // This replaces the whole difficulty, scrapper reinforcement keys included. The run was
    // registered in SetUp by address, so it need not be set again.
    run.difficulty = FromJson<DifficultyConfiguration>(R"({"zavozadBeaconSquadronKey": "scrapper"})");
    battlefield->SetRandomizers(Tools::SeededRandomizer(3), Tools::SeededRandomizer(4));
    auto power = Power(R"({"id": "p", "bossSuperWeaponType": 6, "timerDuration": 10})");
    // The beacons appear at the start of the fight, not on a strike: the charge of 10 seconds is
    // never advanced in this test.
    power->InitForFight();
    EXPECT_GT(battlefield->Randomizer().GenerationCount(), 0) << "the cells are drawn";
    std::vector<std::shared_ptr<HexCellObject>> beacons;
    battlefield->FillWithUnits(beacons, Team::enemy, HcoSquadron::StaticClass());
    ASSERT_EQ(beacons.size(), 2u);
    EXPECT_NE(beacons[0]->MainCell(), beacons[1]->MainCell());
    for (const auto& beacon : beacons) {
        EXPECT_LE(HexGrid::Distance(beacon->MainCell()->Coords(), Coords(4, 3)), 2) << beacon->DebugName();
    }
}

TEST_F(BossSuperPowerTest, APowerWithoutAStrikeOfItsOwnIsReported) {
    // The definition names no bossSuperWeaponType, so the power reads as None. Two reports are
    // expected in all from the preparation and the strike, and the expectation is registered
    // before either can log.
    log.Expect("Unimplemented GetApplyFunctionFor for None", 2);
    auto power = Power(R"({"id": "p", "timerDuration": 1})");
    power->InitForFight();
    power->ForceAdvance(1.0f);
}

}  // namespace
}  // namespace Velmora::Fight
