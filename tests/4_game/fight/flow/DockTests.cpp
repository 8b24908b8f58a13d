/*
 * Drives docks through deploying, deployed, undeploying and undeployed, and checks what lengthens,
 * freezes or resets their timers. A test takes a dock from a fake battleship's state, starts a
 * transition on it, then lets simulated time pass through Run or RunUntil, which step the
 * battlefield first and the battleship states after it. StartFight ends the opening pause, so
 * where it stands in a test matters: an officer deployed before it is seated at once, one deployed
 * after it takes time.
 */
#include "4_game/fight/flow/FightFlowTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::Fight::TestSupport {
namespace {

using PlayerStatus::BattleshipRoom;

class DockTest : public FightFlowTest {};

// Times are measured in frames of 0.1 s (0.05 s outside fights): within one frame.
TEST_F(DockTest, DeployAndUndeployTakeTheirTimeInAndOutOfFights) {
    StartFight();
    const auto weapon = AddWeapon(*player);
    const auto dock = WeaponDock(*player);

    dock->StartDeploying(weapon, false, true);
    EXPECT_EQ(dock->State(), DockState::deploying);
    Run(1.2f);
    // A full deploy takes 3 s in a fight, so 1.2 s of it is 1.2 / 3.0 = 0.4.
    EXPECT_NEAR(dock->TimerPercent(), 0.4f, 1e-4f);
    dock->StartUndeploying();
    EXPECT_EQ(dock->State(), DockState::undeploying);
    // Undeploying from 0.4 should last 0.4 * 3.0 = 1.2 s, not the full 3 s. The 0.11 tolerance
    // admits one 0.1 s frame plus float error.
    EXPECT_NEAR(RunUntil([&] { return dock->State() == DockState::undeployed; }, 5.0f), 1.2f, 0.11f)
        << "an undeploy runs down from the progress reached";
    EXPECT_EQ(dock->CurrentDeployable(), nullptr);
    EXPECT_EQ(weapon->LinkedDock(), nullptr);

    dock->StartDeploying(weapon, false, true);
    EXPECT_NEAR(RunUntil([&] { return dock->State() == DockState::deployed; }, 5.0f), 3.0f, 0.11f);

    // Arranging the ship outside a fight: 0.3 s each way.
    dock->FinalizeUndeploying();
    // The scene alone selects the short duration here; the fight state stays in progress. The step
    // drops to 0.05 s because 0.1 s frames would be too coarse against 0.3 s.
    GameState::SetCurrentScene(SceneName::Navigation, false);
    dock->StartDeploying(weapon, false, true);
    EXPECT_NEAR(RunUntil([&] { return dock->State() == DockState::deployed; }, 2.0f, 0.05f), 0.3f, 0.06f);
}

TEST_F(DockTest, AnOfficerSitsDownAtOnceDuringTheOpeningPauseOnly) {
    player->state->AddOfficerState(*ShippedOfficer("mara-voss"), false, -1, DockType::supportHull);
    const auto& officer = player->state->DeployableOfficers()->back();
    const auto dock = SupportDock(*player, BattleshipRoom::Hull);

    ASSERT_TRUE(battlefield->IsDuringFirstPause());
    dock->StartDeploying(officer, false, true);
    EXPECT_EQ(dock->State(), DockState::deployed);

    dock->FinalizeUndeploying();
    StartFight();
    ASSERT_FALSE(battlefield->IsDuringFirstPause());
    dock->StartDeploying(officer, false, true);
    EXPECT_EQ(dock->State(), DockState::deploying);
}

TEST_F(DockTest, EnemyLocksLengthenWithTheirCountAndAZeroLockCountsAsFullyLocked) {
    const auto enemyDock = SquadronDock(*enemy, 0);
    const auto playerDock = SquadronDock(*player, 0);
    enemyDock->SetSquadronLockTime(10.0f, 0.5f);
    playerDock->SetSquadronLockTime(10.0f, 0.5f);
    // With 10 s and a factor of 0.5, the third enemy lock has two before it: (10 + 2 * 6) * 0.5 =
    // 11 s. The player's dock stays at 10 * 0.5 = 5 s however often it is locked.
    for (int i = 0; i < 3; ++i) {
        enemyDock->StartLockTimer(false);
        playerDock->StartLockTimer(false);
    }
    // The test difficulty adds 6 s per lock already counted.
    EXPECT_FLOAT_EQ(enemyDock->LockedTime(), (10.0f + 2.0f * 6.0f) * 0.5f);
    EXPECT_FLOAT_EQ(playerDock->LockedTime(), 10.0f * 0.5f);
    EXPECT_FLOAT_EQ(playerDock->LockedPercent(), 0.0f);
    EXPECT_TRUE(playerDock->IsLocked());
    EXPECT_FALSE(playerDock->CanDeploy());

    log.Expect("Squadron Lock time should always be greater than zero");
    playerDock->SetSquadronLockTime(0.0f, 1.0f);
    playerDock->StartLockTimer(false);
    // Elapsed time over a zero duration would be 0 / 0, which is NaN, and every comparison with
    // NaN is false. The percentage must therefore be a plain 0, the value of a lock that has just
    // begun.
    EXPECT_FALSE(std::isnan(playerDock->LockedPercent()));
    EXPECT_FLOAT_EQ(playerDock->LockedPercent(), 0.0f);
}

TEST_F(DockTest, ABreachResetsAndFreezesTheTimersAndCriticalRecoveryFreezesTheDock) {
    StartFight();
    const auto weapon = AddWeapon(*player);
    const auto dock = WeaponDock(*player);
    dock->StartDeploying(weapon, false, true);
    Run(1.5f);

    dock->SetIsBreached(true);
    EXPECT_FLOAT_EQ(dock->TimerPercent(), 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(dock->TimerPercent(), 0.0f);
    dock->SetIsBreached(false);
    Run(0.5f);
    dock->StartUndeploying();
    dock->SetIsBreached(true);
    // A reset goes back to where the running transition begins: 0 while deploying, 1 while
    // undeploying, since that one runs down.
    EXPECT_FLOAT_EQ(dock->TimerPercent(), 1.0f);
    dock->SetIsBreached(false);

    dock->SetIsRecoveringFromCritical(true);
    const float frozen = dock->TimerPercent();
    Run(1.0f);
    EXPECT_FLOAT_EQ(dock->TimerPercent(), frozen);
    EXPECT_FALSE(dock->CanDeploy());
    EXPECT_FALSE(dock->CanUnDeploy());
}

TEST_F(DockTest, AHullDockInRecoveryKeepsWorkingForACriticalRepairSpecialist) {
    auto specialist = Velmora::TestSupport::DefinitionFromJson<OfficerDefinition>(
        R"({"id": "test-repairer", "officerAbillity": 2, "lifeMax": 4})");
    StartFight();
    for (const bool isSpecialist : {false, true}) {
        SCOPED_TRACE(isSpecialist ? "specialist" : "other officer");
        const auto dock = SupportDock(*player, BattleshipRoom::Hull);
        player->state->AddOfficerState(isSpecialist ? *specialist : *ShippedOfficer("mara-voss"), false, -1,
                                       DockType::supportHull);
        dock->StartDeploying(player->state->DeployableOfficers()->back(), false, true);
        dock->SetIsRecoveringFromCritical(true);
        // 3.5 s is more than the 3 s a deploy needs, so a dock still not deployed can be explained
        // by the freeze and not by too short a run.
        Run(3.5f);
        EXPECT_EQ(dock->State() == DockState::deployed, isSpecialist);
        dock->SetIsRecoveringFromCritical(false);
        dock->FinalizeUndeploying();
    }
}

TEST_F(DockTest, ChangeEventsFireOnlyOnChanges) {
    StartFight();
    const auto weapon = AddWeapon(*player);
    const auto dock = WeaponDock(*player);
    int undeployability = 0;
    int deployability = 0;
    auto a = dock->OnUnDeployabilityChange.Subscribe([&](Dock&) { ++undeployability; });
    auto b = dock->OnDeployabilityChange.Subscribe([&](Dock&) { ++deployability; });

    dock->StartDeploying(weapon, false, true);
    // The dock compares with its last known answer: starting the deploy counts one change, the two
    // bare checks add none, and setting the recovery flag twice adds a single one, which makes
    // two.
    EXPECT_EQ(undeployability, 1);
    dock->CheckUnDeployabilityChange();
    dock->CheckUnDeployabilityChange();
    EXPECT_EQ(undeployability, 1);
    dock->SetIsRecoveringFromCritical(true);
    dock->SetIsRecoveringFromCritical(true);
    EXPECT_EQ(undeployability, 2);
    EXPECT_EQ(deployability, 1);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
