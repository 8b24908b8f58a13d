/*
 * These tests follow a squadron from its dock to the field and back, through orders given by a
 * test admiral or directly to the squadron. Three things must stay in step: the dock's state, the
 * squadron's lasting record and the unit on the grid, which exists only from the first deployment
 * on. Most tests start from a squadron already deployed and at rest, then order, kill, capture or
 * clean it and compare all three. Time passes only through Run and RunUntil, so checks made
 * straight after an order see its immediate effect.
 */
#include "4_game/fight/flow/FightFlowTestSupport.h"

#include "2_rules/fight/model/HcoAttributeModifierExtensions.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"
#include "4_game/fight/flow/UnitMovable.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {
namespace {

// An admiral that only gives the orders of the test.
class SquadronTestAdmiral : public AbstractAdmiralController {
public:
    explicit SquadronTestAdmiral(PlayerStatus::Team _team) : team(_team) {}
    PlayerStatus::Team Team() const override { return team; }

private:
    PlayerStatus::Team team;
};

class DeployableSquadronTest : public FightFlowTest {
protected:
    // A squadron of the player out on the field from dock 0, at its default destination.
    std::shared_ptr<DeployableSquadron> Deployed(int _dock = 0) {
        const auto squadron = AddSquadron(*player);
        EXPECT_TRUE(admiral.TryDeployFromDock(squadron, SquadronDock(*player, _dock)));
        // HasSquadronDeployed is tested first because Unit() is null until then. Waiting for the
        // path to end means that later movement comes from the test's own orders. RunUntil gives
        // up after 10 seconds.
        RunUntil([&] { return squadron->HasSquadronDeployed() && !squadron->Unit()->HasAPathToFollow(); },
                 10.0f);
        return squadron;
    }

    // Shared by the helper and the tests, so its action history also holds the deployments ordered
    // by Deployed.
    SquadronTestAdmiral admiral{Team::player};
};

TEST_F(DeployableSquadronTest, AnOrderGivenInTheDockIsWhereTheSquadronAppearsAfterThreeSeconds) {
    StartFight();
    const auto squadron = AddSquadron(*player);
    const auto dock = SquadronDock(*player, 0);
    HexCell* ordered = grid->GetCellAt(4, 7);

    EXPECT_TRUE(admiral.TryMoveSquadron(squadron, ordered)) << "a docked squadron takes orders";
    // With no unit yet, the order is stored in the squadron itself and waits for the deployment.
    EXPECT_EQ(squadron->DestinationCell(), ordered);
    EXPECT_EQ(squadron->Unit(), nullptr);

    ASSERT_TRUE(admiral.TryDeployFromDock(squadron, dock));
    EXPECT_EQ(squadron->DestinationCell(), ordered) << "the free cell nearest the order, inside the zone";
    // RunUntil returns the time it took, so this measures the deployment: 3 seconds, give or take
    // one step.
    const float took = RunUntil([&] { return squadron->HasSquadronDeployed(); }, 5.0f);
    EXPECT_NEAR(took, 3.0f, 0.11f);
    EXPECT_EQ(dock->State(), DockState::deployed);
    ASSERT_NE(squadron->Unit(), nullptr);
    EXPECT_EQ(squadron->Unit()->Team(), Team::player);
    EXPECT_EQ(squadron->Unit()->DestinationOrMainCell(), ordered);
    // Both orders are recorded in the order given, including the one the squadron received while
    // docked.
    ASSERT_EQ(admiral.ActionHistory().size(), 2u);
    EXPECT_EQ(admiral.ActionHistory()[0].ActionType(), CombatActionType::MoveSquadron);
    EXPECT_EQ(admiral.ActionHistory()[1].ActionType(), CombatActionType::Deploy);
}

TEST_F(DeployableSquadronTest, AnOrderOutsideTheZoneIsKeptAndTwoSquadronsNeverShareADefaultCell) {
    StartFight();
    const auto far = AddSquadron(*player);
    HexCell* outside = grid->GetCellAt(11, 2);
    // Goes straight to the squadron and not through the admiral, so the cell outside the zone is
    // set before the deployment starts and must survive it.
    far->MoveTo(outside, true);
    far->StartDeployingFrom(*SquadronDock(*player, 0));
    EXPECT_EQ(far->DestinationCell(), outside);
    // Frees dock 0, which the next squadron needs.
    SquadronDock(*player, 0)->FinalizeUndeploying();

    const auto first = AddSquadron(*player);
    const auto second = AddSquadron(*player);
    ASSERT_TRUE(admiral.TryDeployFromDock(first, SquadronDock(*player, 0)));
    // No time passes between the two deployments, so neither squadron is on the field yet. The
    // second must still avoid the cell the first has been given.
    ASSERT_TRUE(admiral.TryDeployFromDock(second, SquadronDock(*player, 1)));
    ASSERT_NE(first->DestinationCell(), nullptr);
    ASSERT_NE(second->DestinationCell(), nullptr);
    EXPECT_NE(first->DestinationCell(), second->DestinationCell());
}

TEST_F(DeployableSquadronTest, UndeployFliesHomeAndAMoveAwayTurnsItBackUnlessQuickUndeploying) {
    StartFight();
    const auto squadron = Deployed();
    const auto dock = SquadronDock(*player, 0);
    ASSERT_EQ(dock->State(), DockState::deployed);
    // Sends the squadron away from home first, so that the return takes long enough to be
    // interrupted.
    ASSERT_TRUE(admiral.TryMoveSquadron(squadron, grid->GetCellAt(8, 4)));
    RunUntil([&] { return !squadron->Unit()->HasAPathToFollow(); }, 20.0f);

    ASSERT_TRUE(admiral.TryUndeploy(dock));
    EXPECT_EQ(dock->State(), DockState::undeploying);
    EXPECT_FALSE(dock->UsesTimerForUnDeploying()) << "the squadron flies home";
    EXPECT_EQ(squadron->Unit()->DestinationCell(), player->deployCell);
    EXPECT_EQ(admiral.ActionHistory().back().ActionType(), CombatActionType::UnDeploy);
    // An execution time of -1 marks an order that is given but not completed; the squadron is
    // still on its way.
    EXPECT_FLOAT_EQ(admiral.ActionHistory().back().ExecutedAt(), -1.0f);

    // Turned back on the way.
    Run(0.3f);
    EXPECT_TRUE(admiral.TryMoveSquadron(squadron, grid->GetCellAt(6, 6)));
    // A move to another cell during the return cancels it: the dock goes back to deployed without
    // a new deployment.
    EXPECT_EQ(dock->State(), DockState::deployed);
    EXPECT_EQ(squadron->Unit()->DestinationCell(), grid->GetCellAt(6, 6));

    // With the quick-undeploy modifier a move away does not cancel the return.
    ASSERT_TRUE(admiral.TryUndeploy(dock));
    // Multiplying the speed by 1 changes nothing in the flight. What matters is the modifier's
    // name, whose presence keeps the return from being cancelled.
    squadron->Unit()->AddModifier(
        HcoAttributeModifierExtensions::EGetStringName(HcoAttributeModifierName::AuxSysQuickUndeploy), this,
        HcoAttribute::Speed, Tools::AttributeModifierType::Multiply, 1.0f);
    EXPECT_FALSE(dock->CanDeploy());
    // The result is not checked, because the point is the dock's state: it stays undeploying
    // whatever the order returns.
    admiral.TryMoveSquadron(squadron, grid->GetCellAt(6, 6));
    EXPECT_EQ(dock->State(), DockState::undeploying);

    // Sent home again, it lands and the dock empties.
    admiral.TryMoveSquadron(squadron, player->deployCell);

    const float home = RunUntil([&] { return dock->State() == DockState::undeployed; }, 20.0f);
    // A value below the limit shows that the condition was met and RunUntil did not simply run out
    // of time.
    EXPECT_LT(home, 20.0f);
    EXPECT_EQ(dock->CurrentDeployable(), nullptr);
    // The unit is off the field but the squadron still holds it, which is what allows the next
    // deployment to reuse the same object.
    EXPECT_EQ(squadron->Unit()->State(), HcoState::beingRemoved);
    EXPECT_FALSE(squadron->HasSquadronDeployed());

    // Deployed again: the same unit is put back on the grid.
    const HcoSquadron* unit = squadron->Unit().get();
    ASSERT_TRUE(admiral.TryDeployFromDock(squadron, dock));
    RunUntil([&] { return dock->State() == DockState::deployed; }, 5.0f);
    EXPECT_EQ(squadron->Unit().get(), unit);
    EXPECT_TRUE(squadron->HasSquadronDeployed());
    EXPECT_NE(squadron->Unit()->State(), HcoState::beingRemoved);
}

TEST_F(DeployableSquadronTest, AnUnmovableSquadronSaysSoAndStillStartsHome) {
    StartFight();
    const auto squadron = Deployed();
    std::vector<std::string> texts;
    auto subscription = battlefield->OnDisapearingTextRequired.Subscribe(
        [&](Engine::Vector3, std::string_view _text, FeedbackColorType) { texts.emplace_back(_text); });
    // Set on the unit directly after it has come to rest, so the only text expected is the one
    // raised by the undeploy order.
    squadron->Unit()->AttributeSet().SetBaseValue(HcoAttribute::Unmovable, 1.0f);

    EXPECT_TRUE(admiral.TryUndeploy(SquadronDock(*player, 0)));
    EXPECT_EQ(texts, (std::vector<std::string>{"velx.fight.squadron.cannot.move"}));
    EXPECT_EQ(SquadronDock(*player, 0)->State(), DockState::undeploying);
}

// Either way the squadron is out of combat and its dock emptied and locked. Only the wrecked flag
// differs, and it must agree between the lasting record and the unit.
TEST_F(DeployableSquadronTest, ADeathWrecksTheSquadronAndLocksItsDockUnlessTheWreckIsPrevented) {
    StartFight();
    struct Case {
        const char* name;
        bool preventWreck;
        bool wrecked;
    };
    const Case cases[] = {{"plain death", false, true}, {"wreck prevented", true, false}};
    int dockIndex = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto squadron = Deployed(dockIndex);
        // The index moves on for the second case, because the death in the first one leaves its
        // dock locked.
        const auto dock = SquadronDock(*player, dockIndex++);
        // Has to be set before the kill. It works for one death only: the check below finds it
        // false again.
        squadron->Unit()->preventNextWreck = c.preventWreck;
        squadron->Unit()->InstaKill();
        // Gives the fight a moment to process the death before the dock and the record are
        // compared.
        Run(0.2f);

        EXPECT_TRUE(squadron->SquadronState().IsOutOfCombat());
        EXPECT_EQ(squadron->SquadronState().Wrecked(), c.wrecked);
        EXPECT_EQ(squadron->Unit()->Wrecked(), c.wrecked);
        EXPECT_FALSE(squadron->Unit()->preventNextWreck);
        EXPECT_EQ(dock->State(), DockState::undeployed);
        EXPECT_EQ(dock->CurrentDeployable(), nullptr);
        EXPECT_TRUE(dock->IsLocked());
        EXPECT_FALSE(squadron->CanDeploy()) << "out of combat until restored";
    }
}

TEST_F(DeployableSquadronTest, AParasiteStaysOutAndAHomecomingNobodyAwaitsIsReported) {
    StartFight();
    const auto squadron = Deployed();
    const auto host = Deployed(1);
    const auto dock = SquadronDock(*player, 0);
    ASSERT_TRUE(dock->CanUnDeploy());
    int changes = 0;
    // Subscribed once the squadron is out, so the deployment's own changes are not counted.
    // Setting the link gives one change and clearing it the other.
    auto subscription = dock->OnUnDeployabilityChange.Subscribe([&](Dock&) { ++changes; });
    squadron->Unit()->SetParasitedHco(host->Unit().get());
    EXPECT_FALSE(dock->CanUnDeploy());
    EXPECT_FALSE(admiral.TryUndeploy(dock));
    squadron->Unit()->SetParasitedHco(nullptr);
    EXPECT_TRUE(dock->CanUnDeploy());
    EXPECT_EQ(changes, 2) << "the dock follows the parasite link";

    log.Expect("The undeployment was complete but no event callback is registered!");
    // No undeploying is under way, so nobody waits for this completion. It is logged, and the dock
    // must stay deployed.
    squadron->CompleteAsyncUndeploy();
    EXPECT_EQ(dock->State(), DockState::deployed);
}

TEST_F(DeployableSquadronTest, ACapturedSquadronCannotBeRedeployed) {
    StartFight();
    const auto squadron = Deployed();
    ASSERT_TRUE(admiral.TryUndeploy(SquadronDock(*player, 0)));
    RunUntil([&] { return SquadronDock(*player, 0)->State() == DockState::undeployed; }, 20.0f);
    // Shows that the squadron could go out again as it stands, so the refusal below comes from the
    // change of team alone.
    ASSERT_TRUE(squadron->CanDeploy());
    squadron->Unit()->ChangeTeam(Team::enemy);
    EXPECT_FALSE(squadron->CanDeploy());
    EXPECT_FALSE(admiral.TryDeployFromDock(squadron, SquadronDock(*player, 0)));
}

TEST_F(DeployableSquadronTest, OnlyAnEnemyStealthSquadronRaisesTheStealthNotification) {
    StartFight();
    auto stealthy = Velmora::TestSupport::DefinitionFromJson<SquadronDefinition>(
        R"({"id": "test-stealth", "life": 50, "speed": 1, "abilities": [0]})");
    std::vector<NotificationType> notifications;
    auto subscription = battlefield->OnNotificationRequired.Subscribe(
        [&](NotificationType _type) { notifications.push_back(_type); });
    SquadronTestAdmiral enemyAdmiral(Team::enemy);
    // Both sides deploy the same definition, so the side is what decides whether the notification
    // is raised.
    for (FakeFightBattleship* side : {player.get(), enemy.get()}) {
        side->state->AddSquadronState(*stealthy, false, -1, Engine::Guid());
        const auto squadron =
            std::dynamic_pointer_cast<DeployableSquadron>(side->state->DeployableSquadrons()->back());
        SquadronDock(*side, 0)->StartDeploying(squadron, true, true);
    }
    // Counts this one type and ignores other notifications the deployments may raise. A
    // notification for each side would give 2.
    EXPECT_EQ(std::count(notifications.begin(), notifications.end(), NotificationType::StealthDetected), 1);
}

TEST_F(DeployableSquadronTest, CleaningAfterTheFightDropsTheUnitAndRestoresTheState) {
    StartFight();
    const auto squadron = Deployed();
    squadron->Unit()->InstaKill();
    Run(0.2f);
    ASSERT_TRUE(squadron->SquadronState().IsOutOfCombat());
    const std::weak_ptr<HcoSquadron> unit = squadron->Unit();

    // The ship's record is cleaned first and the squadron after it, and the checks look at the
    // result of both.
    player->state->CleanAfterFight();
    squadron->CleanAfterFight();
    EXPECT_EQ(squadron->Unit(), nullptr);
    EXPECT_FALSE(squadron->SquadronState().IsOutOfCombat());
    // Back in service does not mean back to full life: a squadron wrecked in the fight returns
    // with its wrecked life.
    EXPECT_FLOAT_EQ(squadron->Life(), squadron->WreckedLife());
    EXPECT_EQ(squadron->DestinationCell(), nullptr);
}

TEST_F(DeployableSquadronTest, ASquadronThatOutlivesItsBattlefieldDoesNothing) {
    StartFight();
    const auto squadron = Deployed();
    ASSERT_TRUE(squadron->HasSquadronDeployed());
    Battlefield::Clear();
    // The cleared battlefield is gone, so the fixture's pointer must not be left dangling for
    // later use.
    battlefield = nullptr;

    EXPECT_FALSE(squadron->HasSquadronDeployed());
    EXPECT_EQ(squadron->GetHcoSquadron(), nullptr);
    squadron->MoveTo(nullptr, true);
    // True tells the dock to count down its own timer, unlike the flight home in the earlier test,
    // where the dock reports that it uses none.
    EXPECT_TRUE(squadron->StartUnDeployingUnit()) << "no field to fly home on: the dock's timer";
    // The update and the cleaning must both get through without a battlefield, and the unit is
    // released at the end.
    player->state->Update(1.0f);
    squadron->CleanAfterFight();
    EXPECT_EQ(squadron->Unit(), nullptr);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
