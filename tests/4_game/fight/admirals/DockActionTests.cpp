/*
 * Checks the admiral's actions that deploy and undeploy weapons and squadrons, asked directly
 * instead of through the admiral's own choices. Each test puts units aboard the enemy battleship,
 * has an admiral build its actions from a list of assets, then compares what ComputeApplicability
 * answers with what Apply does to the dock. The steps share one battleship and one clock, so a
 * later expectation depends on the dock state and time left by the earlier ones.
 */
#include "4_game/fight/admirals/AdmiralsTestSupport.h"

#include "4_game/fight/admirals/ai/actions/SquadronDeployCombatAction.h"
#include "4_game/fight/admirals/ai/actions/SquadronUndeployCombatAction.h"
#include "4_game/fight/admirals/ai/actions/WeaponDeployCombatAction.h"
#include "4_game/fight/admirals/ai/actions/WeaponUndeployCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using Actions::AbstractCombatAction;

class DockActionTest : public AdmiralsTest {
protected:
    void SetUp() override {
        AdmiralsTest::SetUp();
        // Copies starts its admiral under this same id, so the configuration is added before a
        // test body runs.
        AddConfig("ai-test", 1.0f, 0.0f, 1.0f);
    }
    // The admiral's copies of the assets, bound to one situation for its own battleship.
    std::vector<AbstractCombatAction*> Copies(Situations::AICombatBehaviour::ActionAssets _assets) {
        Situations::AICombatBehaviour::Settings settings;
        settings.name = "docks";
        AIController& admiral = StartAdmiral("ai-test", {Behaviour(settings, std::move(_assets))});
        // The pointers are borrowed: the situation owns the actions, so they are good only as long
        // as the admiral keeps it. Tests index them in the order of the assets they passed in.
        std::vector<AbstractCombatAction*> copies;
        // One behaviour was handed over, so the front situation is the one holding these actions.
        for (const auto& action : admiral.CombatSituations().front()->Actions())
            copies.push_back(action.get());
        return copies;
    }
};

TEST_F(DockActionTest, WeaponsDeployIntoFreeDocksAndUndeployActionsNeedADeployedDock) {
    AddWeapon(*enemy);
    const auto copies = Copies({std::make_shared<Actions::WeaponDeployCombatAction>(),
                                std::make_shared<Actions::WeaponUndeployCombatAction>(),
                                std::make_shared<Actions::SquadronUndeployCombatAction>()});
    AbstractCombatAction& deploy = *copies[0];
    AbstractCombatAction& undeployWeapon = *copies[1];
    AbstractCombatAction& undeploySquadron = *copies[2];
    EXPECT_EQ(undeployWeapon.ComputeApplicability(enemy.get()), ApplicabilityResult::NoSuitableWeapon);
    EXPECT_EQ(undeploySquadron.ComputeApplicability(enemy.get()), ApplicabilityResult::NoSuitableSquadron);
    EXPECT_FALSE(undeployWeapon.Apply(enemy.get()));

    ASSERT_EQ(deploy.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable);
    EXPECT_TRUE(deploy.Apply(enemy.get()));
    EXPECT_EQ(WeaponDock(*enemy)->GetState(), DockState::deploying);
    EXPECT_EQ(deploy.ComputeApplicability(enemy.get()), ApplicabilityResult::NoSuitableWeapon)
        << "every weapon dock is busy";
    EXPECT_FALSE(deploy.Apply(enemy.get())) << "nothing left to deploy is no success";

    // Ends the deployment by hand, with no time passing, to give the undeploy action a deployed
    // dock.
    WeaponDock(*enemy)->FinalizeDeployment();
    ASSERT_EQ(undeployWeapon.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable);
    EXPECT_TRUE(undeployWeapon.Apply(enemy.get()));
    EXPECT_EQ(WeaponDock(*enemy)->GetState(), DockState::undeploying);
}

TEST_F(DockActionTest, SquadronLaunchesKeepToTheirLimitsAndUseTheLastFreeDock) {
    // Two squadrons, so that one is still aboard after the launch below and the later refusal can
    // only come from the spacing.
    AddAboard(*enemy);
    AddAboard(*enemy);
    const auto copies =
        Copies({std::make_shared<Actions::SquadronDeployCombatAction>(),
                std::make_shared<Actions::SquadronDeployCombatAction>(
                    Actions::CombatActionSettings{}, Actions::SquadronDeploySettings{0, -1.0f}),
                std::make_shared<Actions::SquadronDeployCombatAction>(
                    Actions::CombatActionSettings{}, Actions::SquadronDeploySettings{-1, 10.0f})});
    // The cast relies on the first asset being a squadron deploy action; DockToDeployFrom is not
    // reached through the base type here.
    auto& unlimited = static_cast<Actions::SquadronDeployCombatAction&>(*copies[0]);
    AbstractCombatAction& none = *copies[1];
    AbstractCombatAction& spaced = *copies[2];
    EXPECT_EQ(none.ComputeApplicability(enemy.get()), ApplicabilityResult::ConditionNotMet)
        << "a limit of 0 blocks every launch";
    // A limit of -1 does not block, and the 10 s spacing holds nothing back before a first launch.
    EXPECT_EQ(spaced.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable);
    EXPECT_EQ(unlimited.DockToDeployFrom(), SquadronDock(*enemy, 1));
    // The launch is made by another action than the spaced one, yet the spacing counts from it: 9
    // s later is under 10 and refused, 9 + 2 = 11 s is allowed.
    ASSERT_TRUE(unlimited.Apply(enemy.get()));
    EXPECT_EQ(SquadronDock(*enemy, 1)->GetState(), DockState::deploying);

    Engine::Time::BeginFrame(9.0f, 9.0f);
    EXPECT_EQ(spaced.ComputeApplicability(enemy.get()), ApplicabilityResult::ConditionNotMet)
        << "9 s after a launch";
    Engine::Time::BeginFrame(2.0f, 2.0f);
    EXPECT_EQ(spaced.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable) << "11 s after it";
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
