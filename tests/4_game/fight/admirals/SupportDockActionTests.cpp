/*
 * Runs the three support officer actions through an AI admiral's own copies of them and checks
 * what each one answers as the docks and the critical flag change. The fixture adds officers to
 * the enemy battleship's state and looks up the support dock of a room. The single test follows
 * one officer: undocked, then in the hull dock, then in the weapons dock, and finally called out
 * of it. Every check reads the state the earlier steps left, so the steps can't be reordered.
 */
#include "4_game/fight/admirals/AdmiralsTestSupport.h"

#include "4_game/fight/admirals/ai/actions/DeploySupportOfficerCombatAction.h"
#include "4_game/fight/admirals/ai/actions/MoveSupportOfficerForCriticRepairCombatAction.h"
#include "4_game/fight/admirals/ai/actions/UnDeploySupportOfficerCombatAction.h"
#include "4_game/fight/admirals/ai/situations/AbstractCombatSituation.h"
#include "4_game/fight/flow/DeployableOfficer.h"

#include "1_foundation/definitions/OfficerAbilityType.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::AI::TestSupport {
namespace {

using InfoPanels::OfficerAbilityType;
using PlayerStatus::BattleshipRoom;

class SupportDockActionTest : public AdmiralsTest {
protected:
    void SetUp() override {
        AdmiralsTest::SetUp();
        AddConfig("ai-test", 1.0f, 0.0f, 1.0f);
    }
    // The id takes the number of officers added so far ("officer-0", then "officer-1"), so
    // definitions within a test stay distinct. The new officer is taken from the back of the list,
    // which relies on AddOfficerState appending.
    std::shared_ptr<DeployableOfficer> Aboard(OfficerAbilityType _ability) {
        auto definition = Velmora::TestSupport::DefinitionFromJson<OfficerDefinition>(
            R"({"id": "officer-)" + std::to_string(officers.size()) + R"(", "officerAbillity": )" +
            std::to_string(static_cast<int>(_ability)) + R"(, "lifeMax": 4})");
        officers.push_back(definition);
        enemy->state->AddOfficerState(*definition, false, -1, DockType::supportHull);
        return std::dynamic_pointer_cast<DeployableOfficer>(enemy->state->DeployableOfficers()->back());
    }
    std::shared_ptr<Dock> SupportDock(BattleshipRoom _room) {
        return std::dynamic_pointer_cast<Dock>((*enemy->state->GetSupportDocksOfRoom(_room))[0]);
    }
    std::vector<std::shared_ptr<OfficerDefinition>> officers;
};

TEST_F(SupportDockActionTest, OfficersBoostTheirRoomUntilACriticalEffectCallsThemToIt) {
    const auto hullOfficer = Aboard(OfficerAbilityType::repairHull);
    Situations::AICombatBehaviour::Settings settings;
    settings.name = "officers";
    AIController& admiral = StartAdmiral(
        "ai-test",
        {Behaviour(settings, {std::make_shared<Actions::DeploySupportOfficerCombatAction>(),
                              std::make_shared<Actions::UnDeploySupportOfficerCombatAction>(),
                              std::make_shared<Actions::MoveSupportOfficerForCriticRepairCombatAction>()})});
    admiral.GetFleet().UpdateFleet(true);
    // The indices follow the order in which the actions were handed to Behaviour above; changing
    // that list means changing these too.
    const auto& copies = admiral.CombatSituations().front()->Actions();
    Actions::AbstractCombatAction& deploy = *copies[0];
    Actions::AbstractCombatAction& undeploy = *copies[1];
    Actions::AbstractCombatAction& move = *copies[2];

    EXPECT_EQ(undeploy.ComputeApplicability(enemy.get()), ApplicabilityResult::ConditionNotMet);
    EXPECT_EQ(move.ComputeApplicability(enemy.get()), ApplicabilityResult::ConditionNotMet)
        << "no critical effect";
    ASSERT_EQ(deploy.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable);
    // False is no sign of failure here, so the effect is read from the dock instead.
    EXPECT_FALSE(deploy.Apply(enemy.get())) << "support orders never count as executed";
    EXPECT_EQ(SupportDock(BattleshipRoom::Hull)->CurrentDeployable(), hullOfficer.get());

    // A hull officer aboard the weapons room serves nothing there once no weapon is out.
    SupportDock(BattleshipRoom::Hull)->FinalizeUndeploying();
    // Placing the officer by hand puts a hull repairer outside his own room, the state in which
    // undeploying becomes applicable.
    SupportDock(BattleshipRoom::Weapons)->StartDeploying(hullOfficer, true, false);
    EXPECT_EQ(undeploy.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable);

    enemy->critical = true;
    EXPECT_EQ(deploy.ComputeApplicability(enemy.get()), ApplicabilityResult::ConditionNotMet);
    ASSERT_EQ(move.ComputeApplicability(enemy.get()), ApplicabilityResult::Applicable)
        << "the officer can be freed for the struck room";
    move.Apply(enemy.get());
    // Only the departure from the weapons dock is checked, not an arrival in the struck room.
    EXPECT_NE(SupportDock(BattleshipRoom::Weapons)->GetState(), DockState::deployed);
}

}  // namespace
}  // namespace Velmora::Fight::AI::TestSupport
