/*
 * Checks how the battleship's docks follow its state, by changing that state and then reading the
 * docks' deployables, states and lock times. The cases cover filling docks from the units aboard,
 * emptying them when a unit leaves, and locking and resetting them around a fight. Timed steps
 * pass only through Run, so an expectation placed before a Run sees the dock still in progress.
 */
#include "4_game/fight/flow/FightFlowTestSupport.h"

#include "2_rules/playerstatus/BattleshipRoomExtensions.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {
namespace {

using PlayerStatus::BattleshipRoom;

// The battleship state driving the real docks and deployables, outside and inside a fight.
class BattleshipStateDocksTest : public FightFlowTest {};

TEST_F(BattleshipStateDocksTest, InitialDeploymentsFillTheDocksInOrderOverTheirTimers) {
    GameState::SetCurrentScene(SceneName::Navigation, false);
    PlayerStatus::BattleshipState& ship = *player->state;
    AddSquadron(*player);
    AddSquadron(*player);
    AddWeapon(*player);

    ship.InitialDeployments(true);
    EXPECT_EQ(SquadronDock(*player, 0)->State(), DockState::deploying);
    // Deployment is timed: the first dock is still deploying right after the call, and both
    // squadron docks must finish within these 0.4 seconds.
    Run(0.4f);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SquadronDock(*player, i)->State(), DockState::deployed);
        EXPECT_EQ(SquadronDock(*player, i)->CurrentDeployable(),
                  (*ship.DeployableSquadrons())[static_cast<std::size_t>(i)].get());
    }
    EXPECT_EQ(WeaponDock(*player)->CurrentDeployable(), ship.DeployableWeapons()->front().get());
    EXPECT_FALSE(ship.DeployableSquadrons()->front()->CanDeploy()) << "already in a dock";
}

TEST_F(BattleshipStateDocksTest, UnitsLeavingTheShipEmptyTheirDocks) {
    PlayerStatus::BattleshipState& ship = *player->state;
    ship.AddSquadronState(*ShippedSquadron("fighter-mk1"), true, 1, Engine::Guid());
    const auto dock = SquadronDock(*player, 1);
    // Fatal assertion, because the checks after removal prove nothing unless the squadron held
    // dock 1 first.
    ASSERT_EQ(dock->CurrentDeployable(), ship.DeployableSquadrons()->front().get());
    EXPECT_EQ(dock->State(), DockState::deployed);
    EXPECT_TRUE(ship.TryRemoveItem(*ship.Squadrons().front()));
    EXPECT_EQ(dock->CurrentDeployable(), nullptr);
    EXPECT_EQ(dock->State(), DockState::undeployed);

    ship.AddOfficerState(*ShippedOfficer("pirate-smuggler"), true, 0, DockType::supportWeapon);
    const auto officerDock = SupportDock(*player, BattleshipRoom::Weapons);
    ASSERT_NE(officerDock->CurrentDeployable(), nullptr);
    // A single Hurt() is enough here because the officer is already hurt when added.
    ship.Officers().front()->Hurt();
    EXPECT_TRUE(ship.Officers().empty()) << "a hurt officer hurt again dies and leaves";
    EXPECT_EQ(officerDock->CurrentDeployable(), nullptr);
}

TEST_F(BattleshipStateDocksTest, ALostSquadronLocksItsDockAndTheFightsEndLeavesDocksReady) {
    StartFight();
    PlayerStatus::BattleshipState& ship = *player->state;
    const auto squadron = AddSquadron(*player);
    const auto dock = SquadronDock(*player, 0);
    dock->StartDeploying(squadron, true, true);
    ASSERT_TRUE(squadron->HasSquadronDeployed());
    // Read before the kill, as the reference for the countdown checked below.
    const float lockTime = dock->SquadronLockDuration();
    squadron->Unit()->InstaKill();
    Run(0.2f);
    EXPECT_TRUE(dock->IsLocked());
    // The tolerance accepts lockTime minus 0.31 to lockTime minus 0.09, so the countdown must
    // already have started but may lag the full 0.2 seconds.
    EXPECT_NEAR(dock->LockedTime(), lockTime - 0.2f, 0.11f);

    const auto weapon = AddWeapon(*player);
    WeaponDock(*player)->StartDeploying(weapon, false, true);
    // One second leaves the weapon's deployment unfinished, so the cleanup has to complete it.
    Run(1.0f);
    ship.CleanAfterFight();
    EXPECT_FALSE(dock->IsLocked());
    EXPECT_EQ(WeaponDock(*player)->State(), DockState::deployed) << "a dock under way ends deployed";
    EXPECT_FALSE(squadron->SquadronState().IsOutOfCombat());
    EXPECT_EQ(squadron->Unit(), nullptr);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
