/*
 * Steps a real battlefield by hand, with small test units on a 14 by 10 grid, and checks movement,
 * the unit registry, teardown, battleship registration, unsummoning and the speed mode. The
 * fixture creates the one battlefield instance, tests put units on it with Place, and calls to
 * Update carry time forward. Units are stepped only once the fight state is InProgress, so tests
 * that need them to act switch the state first. The speed mode is static and outlasts a
 * battlefield, which is why it is reset on both sides of a test.
 */
#include "4_game/fight/flow/Battlefield.h"

#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexCellObject.h"
#include "2_rules/fight/model/HexGrid.h"

#include "1_foundation/definitions/FightConfiguration.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/playerstatus/TutorialController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using Velmora::TestSupport::LogCapture;

// A squadron-like unit of the tests: a speed, some life, and an optional hook run on its step.
class TestUnit : public HexCellObject {
public:
    TestUnit(PlayerStatus::Team _team, float _speed, HexCellObjectKind _kind = HexCellObjectKind::Squadron)
        : HexCellObject(_team, "test"), kind(_kind) {
        AttributeSet().SetBaseValue(HcoAttribute::Speed, _speed);
        SetLifeMax(10.0f);
        SetLife(10.0f);
    }
    // The parent link makes a TestUnit findable in the registry both as TestUnit and as
    // HexCellObject. The function-local static gives the class one fixed address, whoever asks
    // first.
    static const FightObjectClass& StaticClass() {
        static const FightObjectClass testClass{"TestUnit", &HexCellObject::StaticClass()};
        return testClass;
    }
    const FightObjectClass& ObjectClass() const override { return StaticClass(); }
    HexCellObjectKind Kind() const override { return kind; }
    void Update(float _deltaTime) override {
        ++steps;
        // The hook runs before the base step, so a hook that clears the battlefield does it while
        // this unit is still in the middle of its own update. The base call that follows then
        // works on a unit already cleaned up, kept alive by the test's shared pointer.
        if (onStep) onStep();
        HexCellObject::Update(_deltaTime);
    }
    void CleanUponRemoval() override {
        // Counted on every call, so a unit cleaned twice by a teardown would show 2.
        ++cleanups;
        HexCellObject::CleanUponRemoval();
    }

    HexCellObjectKind kind;
    std::function<void()> onStep;
    int steps = 0;
    int cleanups = 0;
};

// Something stepped by the fight that carries no side.
class SidelessUpdatable : public IUpdatable {
public:
    // Being no HexCellObject, it has no team; the registry test expects to find it under
    // Team::none and Team::all.
    void Update(float) override {}
};

// The battlefield and grid pointers are borrowed from the current instance and must not be
// followed after Battlefield::Clear.
class BattlefieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.Allow("Wwise/WwiseEventLinks");  // the speed switches post sounds; no sound table here
        // Tests count on starting unpaused: the first Pause(false) has to be a real change for the
        // signal counts to hold.
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        // Fight tuning of its own: the records' values, no configuration loaded.
        battlefield = &Battlefield::CreateInstance(std::make_shared<const FightConfiguration>());
        grid = &battlefield->SetGrid(14, 10, 0.5f);
    }
    void TearDown() override {
        // Also runs after tests that have cleared the battlefield themselves, so clearing with no
        // instance has to be harmless.
        Battlefield::Clear();
        Battlefield::ResetSpeed();
    }

    // The unit gets its cell before it is announced, so it already stands on the grid when the
    // battlefield registers it. The coordinates must lie on the grid, since the cell is
    // dereferenced. The returned pointer lets a test inspect the unit after the battlefield has
    // let go of it.
    std::shared_ptr<TestUnit> Place(Team _team, float _speed, Coords _at) {
        auto unit = std::make_shared<TestUnit>(_team, _speed);
        unit->SetPosition(*grid->GetCellAt(_at));
        battlefield->HcoCreated(unit);
        return unit;
    }

    // Steps frames of 1/60 s of real time, scaled by the speed mode, until the unit has no path or
    // the time runs out; the real seconds it took.
    float RunUntilArrived(const TestUnit& _unit, float _maxSeconds) {
        constexpr float frame = 1.0f / 60.0f;
        float elapsed = 0.0f;
        // Elapsed counts real time while the battlefield receives scaled time: at scale 3 a frame
        // steps the fight by 0.05 s but adds 1/60 s here. At scale 0 the path never ends, so the
        // loop runs to the limit.
        while (_unit.HasAPathToFollow() && elapsed < _maxSeconds) {
            battlefield->Update(frame * Engine::Time::TimeScale());
            elapsed += frame;
        }
        return elapsed;
    }

    LogCapture log;
    Battlefield* battlefield = nullptr;
    HexGrid* grid = nullptr;
};

TEST_F(BattlefieldTest, AUnitCrossesTheGridAtItsSpeedAndSlowsStunsPausesAndSpeedsUpAsTold) {
    Place(Team::enemy, 1.0f, {13, 0});
    const float speed = 2.0f;
    HexCell* destination = grid->GetCellAt(13, 5);

    // Each case is judged against the plain run: its time multiplied by expectedFactor, plus
    // extraSeconds. If plain took 3 s, the slowed unit should need 6 s, the stunned one 4 s and
    // the fast-forwarded one 1 s.
    struct Case {
        const char* name;
        std::function<void(TestUnit&)> before;
        float expectedFactor;
        float extraSeconds;
    };
    // Only the address is used, as the source of the slow and of the stun.
    const int marker = 0;
    const Case cases[] = {
        {"plain", [](TestUnit&) {}, 1.0f, 0.0f},
        {"slowed by half",
         [&](TestUnit& _u) { _u.AddSpeedFactor(HcoAttributeModifierName::OfficerBoostSpeed, &marker, 0.5f); },
         2.0f, 0.0f},
        {"stunned one second", [&](TestUnit& _u) { _u.Stun(&marker, 1.0f); }, 1.0f, 1.0f},
        {"fast forward", [](TestUnit&) { Battlefield::FastForward(); }, 1.0f / 3.0f, 0.0f},
    };
    // Without this, Update would advance the clock and leave the units where they are.
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    float plain = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battlefield::SetNormalSpeed();
        auto mover = Place(Team::player, speed, {0, 5});
        mover->MoveTo(destination, true);
        ASSERT_TRUE(mover->HasAPathToFollow());
        // Measured before the run, while the path still holds all its cells.
        const float distance = HexGrid::PathUnitDistance(mover->MainCell(), &mover->CellsPath());
        c.before(*mover);
        const float seconds = RunUntilArrived(*mover, 60.0f);
        EXPECT_EQ(mover->MainCell(), destination);
        // Zero means not measured yet, so the plain case must stay first in the table: it sets the
        // baseline for the others. It alone is compared with distance over speed, within 10 per
        // cent.
        if (plain == 0.0f) {
            // The curve walk samples a little ahead, so units arrive a few per cent early.
            plain = seconds;
            EXPECT_NEAR(seconds, distance / speed, 0.1f * distance / speed);
        }
        EXPECT_NEAR(seconds, plain * c.expectedFactor + c.extraSeconds, 0.1f);
        // A step of zero seconds lets the battlefield take the marked unit away without advancing
        // time, before the next mover heads for the same destination.
        mover->ChangeState(HcoState::beingRemoved);
        battlefield->Update(0.0f);
    }

    // Paused, time stands still for the units and for the playing clock.
    Battlefield::SetNormalSpeed();
    auto mover = Place(Team::player, speed, {0, 5});
    mover->MoveTo(destination, true);
    Battlefield::Pause(false);
    const Engine::Vector3 before = mover->Position();
    const float playing = battlefield->PlayingTimeSinceFightStart();
    // With the time scale at 0 this spends a full real second on empty steps. The path must
    // survive them: a pause holds the order and does not cancel it.
    RunUntilArrived(*mover, 1.0f);
    EXPECT_EQ(mover->Position(), before);
    EXPECT_EQ(battlefield->PlayingTimeSinceFightStart(), playing);
    EXPECT_TRUE(mover->HasAPathToFollow());
}

TEST_F(BattlefieldTest, BeforeTheFightStartsAStepOnlyAdvancesTheClock) {
    auto mover = Place(Team::player, 2.0f, {0, 5});
    mover->MoveTo(grid->GetCellAt(5, 5), true);
    battlefield->Update(0.5f);
    EXPECT_FLOAT_EQ(battlefield->Time(), 0.5f);
    // The unit has a path, yet its Update is not even called. Time and the playing clock are
    // separate: the first reads 0.5 s here, the second stays at 0.
    EXPECT_EQ(mover->steps, 0);
    EXPECT_EQ(battlefield->PlayingTimeSinceFightStart(), 0.0f);
}

TEST_F(BattlefieldTest, TheRegistryListsByClassChainAndTeamAndFollowsTeamChanges) {
    auto unit = Place(Team::enemy, 1.0f, {3, 3});
    auto environment = std::make_shared<SidelessUpdatable>();
    battlefield->AddUpdatable(environment);

    for (Team team : {Team::enemy, Team::all}) {
        EXPECT_EQ(battlefield->GetCount<TestUnit>(team), 1);
        EXPECT_EQ(battlefield->GetCount<HexCellObject>(team), 1);
    }
    // A side with no such unit gives a null list, not an empty one, so callers have to check
    // before using it.
    EXPECT_EQ(battlefield->GetList<TestUnit>(Team::player), nullptr);
    EXPECT_EQ(battlefield->Get<TestUnit>(0, Team::enemy), unit);
    // An index past the end gives null as well; only index 0 is filled here.
    EXPECT_EQ(battlefield->Get<TestUnit>(1, Team::enemy), nullptr);

    const FightObjectClass& updatable = Battlefield::UpdatableClass();
    ASSERT_NE(battlefield->GetList(Team::none, updatable), nullptr);
    // The size is 1 although a TestUnit is registered too: units are not listed under the
    // updatable class.
    EXPECT_EQ(battlefield->GetList(Team::none, updatable)->size(), 1u);
    EXPECT_EQ(battlefield->GetList(Team::all, updatable)->size(), 1u);

    int relayed = 0;
    Team previous = Team::none;
    auto subscription =
        battlefield->OnHcoTeamChanged.Subscribe([&](const std::shared_ptr<HexCellObject>&, Team _previous) {
            ++relayed;
            previous = _previous;
        });
    // The change is made on the unit, and the battlefield passes it on with the side it left. The
    // count for all sides stays at 1, so the unit is moved between lists, not added again.
    unit->ChangeTeam(Team::player);
    EXPECT_EQ(relayed, 1);
    EXPECT_EQ(previous, Team::enemy);
    EXPECT_EQ(battlefield->GetCount<TestUnit>(Team::enemy), 0);
    EXPECT_EQ(battlefield->GetCount<TestUnit>(Team::player), 1);
    EXPECT_EQ(battlefield->GetCount<TestUnit>(Team::all), 1);

    // Removal empties every list it was in, and a destroyed unit is remembered.
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    // Losing its life does not take the unit out by itself; the next step does. The wreck counts
    // for the player, the side it had when destroyed, not the one it was created on.
    unit->SetLife(0.0f);
    battlefield->Update(0.1f);
    EXPECT_EQ(battlefield->GetCount<HexCellObject>(Team::all), 0);
    EXPECT_EQ(battlefield->WreckedSquadrons(Team::player), 1);
    ASSERT_EQ(battlefield->LastDeadHcos(Team::player).size(), 1u);
    EXPECT_EQ(battlefield->LastDeadHcos(Team::player)[0].unit, unit);
}

TEST_F(BattlefieldTest, ClearingFromInsideTheStepStopsThePassAndCleansEveryUnitOnce) {
    auto first = Place(Team::player, 1.0f, {1, 1});
    auto second = Place(Team::enemy, 1.0f, {5, 5});
    // Runs inside Battlefield::Update, on the very instance being stepped. From here on the
    // battlefield pointer is dead, so the checks below use the static HasInstance and the units.
    first->onStep = [] { Battlefield::Clear(); };
    // The grid goes with the battlefield; the cell outlives it for whoever holds it.
    const std::shared_ptr<HexCell> cell = grid->GetCellAt(5, 5)->shared_from_this();
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    battlefield->Update(0.1f);
    EXPECT_FALSE(Battlefield::HasInstance());
    EXPECT_EQ(second->steps, 0);
    EXPECT_EQ(first->cleanups, 1);
    EXPECT_EQ(second->cleanups, 1);
    // Both ends of the link are released: units forget their cell, and the cell kept by the test
    // has no occupant left.
    EXPECT_EQ(first->MainCell(), nullptr);
    EXPECT_TRUE(cell->IsEmpty());
}

TEST_F(BattlefieldTest, ASecondBattleshipOfOneSideIsReportedAndIgnored) {
    struct Ship : PlayerStatus::IBattleshipStateForFight {
        explicit Ship(PlayerStatus::Team _team) : team(_team) {}
        // Registering a battleship has no need of its state; a call that asked for it would end
        // the test run at once.
        PlayerStatus::BattleshipState& BattleshipState() const override { std::abort(); }
        PlayerStatus::Team Team() const override { return team; }
        PlayerStatus::Team team;
    };
    auto first = std::make_shared<Ship>(Team::enemy);
    battlefield->BattleshipCreated(first);
    // The expected message is announced before the call that logs it, and its text must match the
    // logged spelling.
    log.Expect("Two ennemy battleship created");
    battlefield->BattleshipCreated(std::make_shared<Ship>(Team::enemy));
    EXPECT_EQ(battlefield->EnemyBattleship(), first);
    // This getter takes the side that asks: the enemy of the player is the enemy ship.
    EXPECT_EQ(battlefield->GetEnemyBattleship(Team::player), first.get());
}

TEST_F(BattlefieldTest, UnsummoningACellAsksEveryoneButTheCaller) {
    auto caller = Place(Team::player, 1.0f, {2, 2});
    int effects = 0;
    auto subscription = battlefield->OnEffectRequired.Subscribe([&](std::string_view _id, Engine::Vector3) {
        EXPECT_EQ(_id, "effect-unsummon");
        ++effects;
    });
    // Alone on its cell, the caller is passed over and the call reports false. The single effect
    // counted at the end shows that this attempt raised none.
    EXPECT_FALSE(battlefield->TryUnsummonOnCell(*caller->MainCell(), true, caller.get()));
    auto other = Place(Team::enemy, 1.0f, {2, 2});
    EXPECT_TRUE(battlefield->TryUnsummonOnCell(*caller->MainCell(), true, caller.get()));
    // The other unit is only marked here; a later step would take it off the grid.
    EXPECT_EQ(other->State(), HcoState::beingRemoved);
    EXPECT_EQ(caller->State(), HcoState::idle);
    EXPECT_EQ(effects, 1);
}

class SpeedModeTest : public BattlefieldTest {
protected:
    void SetUp() override {
        BattlefieldTest::SetUp();
        // Subscribed after the base set-up, which creates the battlefield, so changes made while
        // setting up are not counted.
        changes = battlefield->OnSpeedChanged.Subscribe([this] { ++speedChanges; });
    }
    int speedChanges = 0;
    Engine::Subscription changes;
};

TEST_F(SpeedModeTest, PauseTwiceSignalsOnceUnlessForced) {
    Battlefield::Pause(false);
    Battlefield::Pause(false);
    EXPECT_EQ(speedChanges, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    Battlefield::Pause(true);
    Battlefield::Pause(true);
    // One signal from the first two calls, then one for each forced call: 1 + 2 = 3.
    EXPECT_EQ(speedChanges, 3);
}

TEST_F(SpeedModeTest, PauseRequestsEndWithTheLastOneUnlessASwitchDroppedThem) {
    int a = 0;
    int b = 0;
    Battlefield::SetNormalSpeed();
    Battlefield::RegisterForPause(&a);
    Battlefield::RegisterForPause(&b);
    // Registering the same requester again adds nothing, so the count is 2 and one unregister is
    // enough to release it.
    Battlefield::RegisterForPause(&b);
    EXPECT_EQ(Battlefield::PauseRequestCount(), 2);
    Battlefield::UnregisterForPause(&a);
    EXPECT_TRUE(Battlefield::IsPaused());
    Battlefield::UnregisterForPause(&b);
    EXPECT_TRUE(Battlefield::IsPlayingNormalSpeed());

    Battlefield::RegisterForPause(&a);
    Battlefield::RegisterForPause(&b);
    // Choosing a speed drops both requests. Unregistering them afterwards must not count as the
    // last request ending, or fast forward would be replaced.
    Battlefield::FastForward();
    EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
    Battlefield::UnregisterForPause(&a);
    Battlefield::UnregisterForPause(&b);
    EXPECT_TRUE(Battlefield::IsFastForward());
    EXPECT_EQ(Engine::Time::TimeScale(), 3.0f);
}

TEST_F(SpeedModeTest, RestoringGoesBackToTheModeBeforeFastForwardAndResumesTheFight) {
    // Never fast-forwarded yet: the record starts on pause.
    Battlefield::RestorePreviousSpeed();
    EXPECT_TRUE(Battlefield::IsPaused());
    EXPECT_EQ(battlefield->CurrentFightState(), Battlefield::FightState::InProgress);

    Battlefield::SetNormalSpeed();
    EXPECT_FALSE(battlefield->IsDuringFirstPause());
    Battlefield::FastForward();
    const int before = speedChanges;
    // A repeated switch gives no signal and must not record fast forward as the mode to return to;
    // otherwise restoring would leave the fight fast-forwarded.
    Battlefield::FastForward();
    EXPECT_EQ(speedChanges, before);
    Battlefield::RestorePreviousSpeed();
    EXPECT_TRUE(Battlefield::IsPlayingNormalSpeed());
}

TEST_F(SpeedModeTest, AnOpenConfirmDialogHoldsThePause) {
    int requester = 0;
    Battlefield::RegisterForPause(&requester);
    Battlefield::SetConfirmDialogOpenCheck([] { return true; });
    Battlefield::SetNormalSpeed();
    Battlefield::FastForward();
    EXPECT_TRUE(Battlefield::IsPaused());
    // The refused switches leave the request in place, whereas an accepted one would have dropped
    // it.
    EXPECT_EQ(Battlefield::PauseRequestCount(), 1);
    // The check is static and would hold the pause in later tests too.
    Battlefield::SetConfirmDialogOpenCheck(nullptr);
}

// A lesson that opens while the fight plays or fast-forwards pauses it (the player reads it with
// the fight frozen); once the battlefield is cleared a lesson changes no speed.
TEST_F(SpeedModeTest, ALessonShownDuringTheFightPausesIt) {
    Battlefield::SetNormalSpeed();
    CommandCenter::TutorialController::OnTutorialShowing().Raise();
    EXPECT_TRUE(Battlefield::IsPaused());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);

    Battlefield::FastForward();
    CommandCenter::TutorialController::OnTutorialShowing().Raise();
    EXPECT_TRUE(Battlefield::IsPaused());

    // Set before clearing, because without a battlefield the mode can no longer be changed and
    // would still be paused.
    Battlefield::SetNormalSpeed();
    Battlefield::Clear();
    CommandCenter::TutorialController::OnTutorialShowing().Raise();
    EXPECT_TRUE(Battlefield::IsPlayingNormalSpeed());
}

TEST_F(SpeedModeTest, WithoutABattlefieldTheModeStays) {
    Battlefield::Clear();
    // Even a forced pause is ignored when there is no instance.
    Battlefield::Pause(true);
    Battlefield::FastForward();
    EXPECT_TRUE(Battlefield::IsPlayingNormalSpeed());
}

}  // namespace
}  // namespace Velmora::Fight
