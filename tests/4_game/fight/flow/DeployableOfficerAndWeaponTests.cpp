/*
 * These tests seat officers and weapons in the docks of a simulated ship and check when they act,
 * when they are refused and what is left after they leave. The shared fight fixture supplies the
 * two sides, the grid and the clock; Run and RunUntil advance the fight, and nothing charges in
 * between. Officers get an action from the dock they sit in, while weapons take fire orders
 * through an admiral and release their shot in a separate step. Timings are checked with a small
 * margin over the nominal duration.
 */
#include "4_game/fight/flow/FightFlowTestSupport.h"

#include "2_rules/fight/model/Weapon.h"
#include "4_game/fight/flow/AbstractAdmiralController.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/OfficerConfiguration.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {
namespace {

using InfoPanels::OfficerAbilityType;
using PlayerStatus::BattleshipRoom;

// The least that makes the abstract controller usable: it only says which side it commands, so the
// orders and refusals tested are those of the base class.
class OfficerTestAdmiral : public AbstractAdmiralController {
public:
    explicit OfficerTestAdmiral(PlayerStatus::Team _team) : team(_team) {}
    PlayerStatus::Team Team() const override { return team; }

private:
    PlayerStatus::Team team;
};

// A room action that fills over two seconds on its own and counts its firings.
class CountingAction : public OfficerAction {
public:
    // The counters belong to the test and are held by reference, so they must outlive every action
    // built on them.
    CountingAction(DeployableOfficer& _officer, int& _acted, int& _left)
        : OfficerAction(_officer, BattleshipRoom::Squadrons), acted(_acted), left(_left) {}
    float GetActionDelay() const override { return 2.0f; }
    // Together with CanDoTimedAction this lets the action fire by itself whenever its delay has
    // elapsed, with no order from an admiral.
    bool HasAutoAction() const override { return true; }
    bool CanDoTimedAction() const override { return true; }
    void DoTimedAction() override { ++acted; }
    void OnOfficerNotReady() override { ++left; }
    // Readiness is not followed here: OnOfficerNotReady counts leaving the room only.
    void RefreshReadyness() override {}

private:
    int& acted;
    int& left;
};

class DeployableOfficerTest : public FightFlowTest {
protected:
    // Adds the officer to the player's roster, picks the newest entry as the one just created, and
    // deploys it. Callers check the result without running the clock, so with both flags true the
    // seating takes effect at once.
    std::shared_ptr<DeployableOfficer> Seat(const OfficerDefinition& _definition, BattleshipRoom _room,
                                            int _dock = 0) {
        player->state->AddOfficerState(_definition, false, -1, DockType::supportHull);
        auto officer =
            std::dynamic_pointer_cast<DeployableOfficer>(player->state->DeployableOfficers()->back());
        SupportDock(*player, _room, _dock)->StartDeploying(officer, true, true);
        return officer;
    }
    std::shared_ptr<OfficerDefinition> Officer(int _ability, const std::string& _id) {
        // The id is pasted into the JSON text unescaped, so it must not contain quotes or
        // backslashes. The lifeMax of 4 is the starting life that the criticals test counts from.
        auto definition = Velmora::TestSupport::DefinitionFromJson<OfficerDefinition>(
            R"({"id": ")" + _id + R"(", "officerAbillity": )" + std::to_string(_ability) +
            R"(, "lifeMax": 4})");
        // Keeps the definition alive for the whole test, since callers pass it on by reference and
        // often drop the returned pointer.
        officers.push_back(definition);
        return definition;
    }

    std::vector<std::shared_ptr<OfficerDefinition>> officers;
};

TEST_F(DeployableOfficerTest, AnOfficerActsForTheRoomOfItsDockAndLeavesItWhenUndeployed) {
    const auto officer = Seat(*ShippedOfficer("mara-voss"), BattleshipRoom::Squadrons);
    ASSERT_NE(officer->GetOfficerAction(), nullptr);
    EXPECT_EQ(officer->GetOfficerAction()->Room(), BattleshipRoom::Squadrons);

    // The officer has to leave its first dock before it is seated in the next, and its action then
    // follows the new room.
    SupportDock(*player, BattleshipRoom::Squadrons)->FinalizeUndeploying();
    SupportDock(*player, BattleshipRoom::Weapons)->StartDeploying(officer, true, true);
    ASSERT_NE(officer->GetOfficerAction(), nullptr);
    EXPECT_EQ(officer->GetOfficerAction()->Room(), BattleshipRoom::Weapons);

    // Timed actions, at half speed with the hull damaged; the undeploy takes the dock's time.
    int acted = 0;
    int left = 0;
    // The maker must be in place before the officer is seated again, because the action is built
    // for the dock it enters.
    DeployableOfficer::SetActionMaker(DockType::supportSquadron, [&](DeployableOfficer& _officer) {
        return std::make_unique<CountingAction>(_officer, acted, left);
    });
    SupportDock(*player, BattleshipRoom::Weapons)->FinalizeUndeploying();
    const auto dock = SupportDock(*player, BattleshipRoom::Squadrons);
    dock->StartDeploying(officer, true, true);
    StartFight();
    // Slightly more than the delay of 2 seconds, so exactly one action falls in it. The margin of
    // 0.11 on the timer covers what has already run of the next charge.
    Run(2.05f);
    EXPECT_EQ(acted, 1);
    EXPECT_NEAR(officer->ActionTimer(), 0.0f, 0.11f) << "the charge starts again from 0";
    player->hullDamaged = true;
    // At half speed these 2.05 seconds add only about 1.03 to the charge. A second run of the same
    // length brings it to about 2.05, past the delay of 2, and the second action follows.
    Run(2.05f);
    EXPECT_EQ(acted, 1);
    Run(2.05f);
    EXPECT_EQ(acted, 2);

    dock->StartUndeploying();
    // The room is left and the action dropped as soon as the undeploying starts. The dock itself
    // is empty only after the run of just over 3 seconds below.
    EXPECT_EQ(left, 1);
    EXPECT_EQ(officer->GetOfficerAction(), nullptr);
    Run(3.05f);
    EXPECT_EQ(dock->State(), DockState::undeployed);
    EXPECT_EQ(officer->LinkedDock(), nullptr);
}

TEST_F(DeployableOfficerTest, ACopycatTakesTheAbilityOfTheOfficerSeatedBeforeIt) {
    const auto copycatDefinition = Officer(18, "test-copycat");
    // The copycat sits in dock 1 and leaves dock 0 free for the officer it will copy. With nobody
    // there it keeps its own ability.
    const auto copycat = Seat(*copycatDefinition, BattleshipRoom::Squadrons, 1);
    StartFight();
    Run(0.1f);
    EXPECT_EQ(copycat->EffectiveOfficerAbilityType(), OfficerAbilityType::copycat);

    int changes = 0;
    // Subscribed after the first step, so only the two switches count: to the booster's ability,
    // and back once that officer has left.
    auto subscription = copycat->OnEffectiveAbilityChanged.Subscribe([&](IOfficer&) { ++changes; });
    const auto booster = Seat(*Officer(6, "test-booster"), BattleshipRoom::Squadrons, 0);
    // The copied ability is checked after a step of the fight, both here and after the booster
    // leaves.
    Run(0.1f);
    EXPECT_EQ(copycat->EffectiveOfficerAbilityType(), OfficerAbilityType::boostSquadronFire);
    EXPECT_NE(copycat->GetOfficerAction(), nullptr);

    SupportDock(*player, BattleshipRoom::Squadrons, 0)->FinalizeUndeploying();
    Run(0.1f);
    EXPECT_EQ(copycat->EffectiveOfficerAbilityType(), OfficerAbilityType::copycat);
    EXPECT_EQ(changes, 2);
}

TEST_F(DeployableOfficerTest, CriticalsHurtOfficersExceptRepairSpecialistsAndTheSecondFallKills) {
    const int lost = game->Config().OfficerConfiguration().OfficerHealthLostByCritics();
    // With a loss of 0 the specialist and the ordinary officer would end with the same life, and
    // the test would prove nothing.
    ASSERT_GT(lost, 0);
    const auto specialist = Seat(*Officer(2, "test-repairer"), BattleshipRoom::Hull);
    specialist->ReactToCritical(CriticalEffectType::fire);
    EXPECT_FLOAT_EQ(specialist->Life(), 4.0f);

    const auto officer = Seat(*Officer(1, "test-mender"), BattleshipRoom::Weapons);
    officer->ReactToCritical(CriticalEffectType::fire);
    EXPECT_FLOAT_EQ(officer->Life(), 4.0f - static_cast<float>(lost));

    int removals = 0;
    auto subscription = officer->OnDeployableShouldBeRemoved.Subscribe([&](FightDeployable&) { ++removals; });
    officer->SetLife(0.0f);
    EXPECT_TRUE(officer->Damaged());
    EXPECT_FALSE(officer->OfficerState().HasDied());
    EXPECT_EQ(removals, 0) << "a hurt officer stays aboard";
    // Sets zero again on an officer already at zero. Raising the life to 1 then makes the next
    // zero a real second fall, and the removal is announced once over the whole sequence.
    officer->SetLife(0.0f);
    officer->SetLife(1.0f);
    officer->SetLife(0.0f);
    EXPECT_TRUE(officer->OfficerState().HasDied());
    EXPECT_EQ(removals, 1);
}

class DeployableWeaponTest : public FightFlowTest {
protected:
    // Returns a weapon that is deployed but not yet charged; tests run the fight until
    // IsReadyToFire before they expect a shot.
    std::shared_ptr<DeployableWeapon> Armed(FakeFightBattleship& _side) {
        const auto weapon = AddWeapon(_side);
        WeaponDock(_side)->StartDeploying(weapon, true, true);
        return weapon;
    }
};

TEST_F(DeployableWeaponTest, AWeaponFiresThroughItsDeployedDockAndOnlyThePlayerMarksTheTarget) {
    StartFight();
    for (FakeFightBattleship* side : {player.get(), enemy.get()}) {
        SCOPED_TRACE(side == player.get() ? "player" : "enemy");
        OfficerTestAdmiral admiral(side->Team());
        const auto weapon = Armed(*side);
        HexCell* target = grid->GetCellAt(7, 5);
        // Counts from before the refused order, so the expected single mark also shows that a
        // refusal leaves none.
        int marks = 0;
        auto marking =
            target->OnTargetedByWeaponChanged.Subscribe([&](Weapon&, bool _on) { marks += _on ? 1 : 0; });

        EXPECT_FALSE(admiral.TryFireWeaponAt(weapon, target)) << "not charged yet";
        RunUntil([&] { return weapon->IsReadyToFire(); }, 30.0f);
        ASSERT_TRUE(WeaponDock(*side)->CanAct());
        EXPECT_TRUE(admiral.TryFireWeaponAt(weapon, target));
        EXPECT_EQ(marks, side == player.get() ? 1 : 0);
        EXPECT_EQ(weapon->GetWeapon().Owner(), side);

        // The accepted order alone does not launch anything. The count is taken after it, so the
        // one new entry comes from FireProjectile.
        const int before = battlefield->Updatables().Count();
        weapon->GetWeapon().FireProjectile();  // the presentation releases the shot
        EXPECT_EQ(battlefield->Updatables().Count(), before + 1) << "the shot is stepped with the fight";
    }
}

TEST_F(DeployableWeaponTest, DeployingTwiceKeepsOneRegistrationAndTheTimerCannotBeSet) {
    StartFight();
    const auto weapon = Armed(*player);
    // Armed has already deployed the weapon. If this second call registered it twice, the single
    // shot below would add two updatables instead of one.
    weapon->DeployForFight();
    RunUntil([&] { return weapon->IsReadyToFire(); }, 30.0f);
    weapon->StartFiringAt(*grid->GetCellAt(7, 5));
    const int before = battlefield->Updatables().Count();
    weapon->GetWeapon().FireProjectile();
    EXPECT_EQ(battlefield->Updatables().Count(), before + 1);

    // The refused write is reported in the log and leaves the timer as it was.
    log.Expect("should not happen");
    const float timer = weapon->ActionTimer();
    weapon->SetActionTimer(timer + 1.0f);
    EXPECT_FLOAT_EQ(weapon->ActionTimer(), timer);
}

TEST_F(DeployableWeaponTest, AFireOrderNeedsADeployedOrDeployingDock) {
    StartFight();
    OfficerTestAdmiral admiral(Team::player);
    const auto weapon = Armed(*player);
    RunUntil([&] { return weapon->IsReadyToFire(); }, 30.0f);
    HexCell* target = grid->GetCellAt(7, 5);
    // The order looks at the dock each time IsValid is called: the same object is valid here and
    // invalid once the undeploying starts, though the weapon is still charged.
    const auto fire = ActionDescriptor::BuildFireWeaponType(weapon, target);
    EXPECT_TRUE(fire.IsValid());
    EXPECT_FALSE(fire == fire) << "fire orders are never equal";

    WeaponDock(*player)->StartUndeploying();
    EXPECT_FALSE(fire.IsValid());
    EXPECT_FALSE(admiral.TryFireWeaponAt(weapon, target));
    EXPECT_EQ(admiral.CanFireWeapon(*weapon), ApplicabilityResult::WeaponUndeployed);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
