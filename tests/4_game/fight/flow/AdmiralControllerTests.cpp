/*
 * Checks which orders an admiral controller accepts, how it answers the ones it refuses, and what
 * it records of them. A minimal concrete controller gives orders to squadrons, docks and weapons
 * of a test fight, and the tests read its return values, its action history and its state events.
 * Chases and firing need a started fight with deployed units or weapons, while moves, dock orders
 * and state changes are tried without starting one.
 */
#include "4_game/fight/flow/FightFlowTestSupport.h"

#include "4_game/fight/flow/AbstractAdmiralController.h"
#include "4_game/fight/flow/UnitMovable.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {
namespace {

// The smallest concrete controller: it supplies only the team, so the behaviour under test is that
// of the base class.
class TestAdmiral : public AbstractAdmiralController {
public:
    explicit TestAdmiral(PlayerStatus::Team _team) : team(_team) {}
    PlayerStatus::Team Team() const override { return team; }

private:
    PlayerStatus::Team team;
};

class AdmiralControllerTest : public FightFlowTest {
protected:
    TestAdmiral admiral{Team::player};
};

TEST_F(AdmiralControllerTest, TheHistoryListsTheLastFifteenOrdersInOrder) {
    const auto squadron = AddSquadron(*player);
    // Sixteen orders are one more than the history keeps. The columns run from 0 to 13 and wrap to
    // 0 and 1, so the dropped order is the one to (0, 4); the front is then order 1, and the back
    // is order 15, in column 15 % 14 = 1.
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(admiral.TryMoveSquadron(squadron, grid->GetCellAt(i % 14, 4)));
    ASSERT_EQ(admiral.ActionHistory().size(), AbstractAdmiralController::ACTION_HISTORY_MAX_SIZE);
    EXPECT_EQ(admiral.ActionHistory().front().TargetedCell(), grid->GetCellAt(1, 4)) << "the oldest dropped";
    EXPECT_EQ(admiral.ActionHistory().back().TargetedCell(), grid->GetCellAt(15 % 14, 4));
    EXPECT_GE(admiral.ActionHistory().back().ExecutedAt(), 0.0f);
    EXPECT_TRUE(admiral.PlannedActions().empty()) << "nothing is queued";
}

TEST_F(AdmiralControllerTest, MovesOfOneSquadronAreTheSameOrderAndOtherOrdersCompareTheirFields) {
    const auto squadron = AddSquadron(*player);
    const auto other = AddSquadron(*player);
    const auto dock = SquadronDock(*player, 0);
    // A move is identified by its squadron and not by its cell: (1, 1) and (5, 5) give equal
    // orders, and even a chase equals a move of the same squadron. The same cell with another
    // squadron differs.
    EXPECT_TRUE(ActionDescriptor::BuildMoveType(squadron, grid->GetCellAt(1, 1)) ==
                ActionDescriptor::BuildMoveType(squadron, grid->GetCellAt(5, 5)));
    EXPECT_TRUE(ActionDescriptor::BuildMoveType(squadron, grid->GetCellAt(1, 1)) ==
                ActionDescriptor::BuildChaseType(squadron, nullptr));
    EXPECT_FALSE(ActionDescriptor::BuildMoveType(squadron, grid->GetCellAt(1, 1)) ==
                 ActionDescriptor::BuildMoveType(other, grid->GetCellAt(1, 1)));
    EXPECT_TRUE(ActionDescriptor::BuildDeployType(squadron, dock, true) ==
                ActionDescriptor::BuildDeployType(squadron, dock, true));
    // The flag is part of a deploy order's identity, so the same squadron and dock with another
    // flag make a different order.
    EXPECT_FALSE(ActionDescriptor::BuildDeployType(squadron, dock, true) ==
                 ActionDescriptor::BuildDeployType(squadron, dock, false));
}

TEST_F(AdmiralControllerTest, ChaseOrdersRefuseTheOwnUnitAndARepeatThroughTheUnit) {
    StartFight();
    const auto squadron = AddSquadron(*player);
    SquadronDock(*player, 0)->StartDeploying(squadron, true, true);
    const auto target = AddSquadron(*enemy);
    SquadronDock(*enemy, 0)->StartDeploying(target, true, true);
    ASSERT_TRUE(squadron->HasSquadronDeployed());
    const std::shared_ptr<HexCellObject> unit = squadron->Unit();

    // The descriptor starts out as a move, so the null source after the call shows that a refused
    // chase overwrites what the caller passed in.
    ActionDescriptor descriptor = ActionDescriptor::BuildMoveType(squadron, grid->GetCellAt(1, 1));
    EXPECT_FALSE(admiral.TryChaseHco(squadron, unit, descriptor));
    EXPECT_EQ(descriptor.SourceMovable(), nullptr);
    EXPECT_FLOAT_EQ(descriptor.ExecutedAt(), 0.0f);
    EXPECT_FALSE(admiral.TryChaseHco(UnitMovable::Of(unit), unit));

    // The squadron and its unit are two ways to order the same thing, but a repeated chase is
    // refused only through the unit.
    const auto viaUnit = UnitMovable::Of(unit);
    EXPECT_TRUE(admiral.TryChaseHco(viaUnit, target->Unit()));
    EXPECT_TRUE(unit->IsChasing());
    EXPECT_FALSE(admiral.TryChaseHco(viaUnit, target->Unit())) << "already chasing it";
    EXPECT_TRUE(admiral.TryChaseHco(squadron, target->Unit())) << "the deployable's order stays valid";
}

TEST_F(AdmiralControllerTest, UndeployAndDeployRefusalsAreSilentAnswers) {
    const auto dock = SquadronDock(*player, 0);
    EXPECT_FALSE(admiral.TryUndeploy(dock));
    // The dock is merely empty here, so DockDamaged doesn't by itself mean that a lock is running.
    EXPECT_EQ(AbstractAdmiralController::CanUnDeploy(*dock), ApplicabilityResult::DockDamaged);
    EXPECT_TRUE(admiral.ActionHistory().empty());

    const auto squadron = AddSquadron(*player);
    dock->StartLockTimer(true, 5.0f);
    EXPECT_FALSE(admiral.TryDeployFromDock(squadron, dock));
    EXPECT_EQ(AbstractAdmiralController::CanDeploy(*dock), ApplicabilityResult::DockDamaged);
    // Lifts the lock at once; otherwise the five seconds would have to be played.
    dock->RemoveLockTimer();
    EXPECT_TRUE(admiral.TryDeployFromDock(squadron, dock));
    EXPECT_FALSE(admiral.TryDeployFromDock(squadron, SquadronDock(*player, 1))) << "already in a dock";
}

TEST_F(AdmiralControllerTest, FiringChecksWaitTwoSecondsAfterTheWeaponIsReady) {
    StartFight();
    const auto weapon = AddWeapon(*enemy);
    WeaponDock(*enemy)->StartDeploying(weapon, true, true);
    TestAdmiral ai(Team::enemy);
    // A missing target is reported before the missing charge: with the weapon still loading, null
    // gives NoSuitableTarget and a real cell gives ActionNotReadyYet. Once the weapon is ready for
    // long enough, null passes.
    EXPECT_EQ(ai.CanFireWeaponAt(*weapon, nullptr), ApplicabilityResult::NoSuitableTarget);
    EXPECT_EQ(ai.CanFireWeaponAt(*weapon, grid->GetCellAt(3, 3)), ApplicabilityResult::ActionNotReadyYet);

    RunUntil([&] { return weapon->IsReadyToFire(); }, 30.0f);
    EXPECT_EQ(ai.CanFireWeapon(*weapon), ApplicabilityResult::ActionNotReadyYet) << "ready, but not for 2 s";
    // The extra 0.1 s keeps the check clear of the two-second boundary.
    Run(2.1f);
    EXPECT_EQ(ai.CanFireWeapon(*weapon), ApplicabilityResult::Applicable);
    EXPECT_EQ(ai.CanFireWeaponAt(*weapon, nullptr), ApplicabilityResult::Applicable);
}

TEST_F(AdmiralControllerTest, TheStateFollowsTheStateMachineByNameIgnoringCase) {
    std::vector<PlayerControllerState> seen;
    auto subscription =
        admiral.OnPlayerStateChanged.Subscribe([&](PlayerControllerState _s) { seen.push_back(_s); });
    admiral.OnEnteredAllStates("weapontargetselecting");
    EXPECT_EQ(admiral.State(), PlayerControllerState::WeaponTargetSelecting);
    EXPECT_TRUE(admiral.IsInState(PlayerControllerState::WeaponTargetSelecting));

    // The expected message has to be announced before the call that logs it. The unknown first
    // name is skipped and the next one, "Idle", decides the state.
    log.Expect("ActiveSateName shouldn't be null state: 'Nowhere'");
    admiral.OnEnteredAllStates("Nowhere", "Idle");
    EXPECT_EQ(admiral.State(), PlayerControllerState::Idle);
    // Two entries only: the unknown name raised no state event.
    EXPECT_EQ(seen, (std::vector<PlayerControllerState>{PlayerControllerState::WeaponTargetSelecting,
                                                        PlayerControllerState::Idle}));
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
