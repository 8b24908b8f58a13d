/*
 * Builds battleship display rigs on a HUD canvas and checks that they follow the fight model
 * underneath: weapon docks assigned to doors, hull losses shown as broken modules, and doors and
 * turrets reacting to what their dock does. A rig is laid out first and then bound to a side's
 * shared battleship state, after which the tests change the model and read the rig back. Breakage
 * is kept in the battleship's life, not just in the rig, so several tests build a second rig for
 * the same side and compare the two. Anything animated is advanced by hand in fixed frame steps,
 * and the expected values depend on the sum of those steps.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/battleship/BattleshipDoorController.h"
#include "6_screens/battleship/BattleshipTopViz.h"
#include "6_screens/battleship/BattleshipWeaponsDoorController.h"
#include "6_screens/battleship/DoorLeaf.h"
#include "6_screens/fight/view/BattleshipModuleDestruction.h"
#include "6_screens/fight/view/BattleshipModuleViz.h"

#include "1_foundation/engine/UnseededRandom.h"
#include "2_rules/playerstatus/BattleshipWeaponState.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "6_screens/fight/view/WeaponViz.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

// Battleships with three weapon docks.
class TopVizTest : public HudFightTest {
protected:
    // GoogleTest runs the constructor before SetUp, so the dock count is already in place when
    // SetUp runs.
    TopVizTest() { weaponDocks = 3; }

    // Each call adds another rig to the same canvas and leaves earlier ones alone, so two rigs can
    // show one battleship side by side. Build comes before Init because the layout creates the
    // doors and modules that the battleship's state is then applied to. The returned reference
    // belongs to the new scene object.
    BattleshipTopViz& MakeRig(const BattleshipTopViz::Layout& _layout, BattleshipStateForFight& _side) {
        Engine::GameObject& object =
            WidgetKit::Rect(*canvas, "TopViz", {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 120});
        auto& rig = object.AddComponent<BattleshipTopViz>();
        rig.Build(_layout);
        rig.Init(_side.SharedState(), Palette::Hex(0x3DA5FF));
        return rig;
    }
    // Finds the dock by pointer identity, not by equal content. The result is -1 when the door's
    // link matches none of the side's docks, which is how the tests recognise a door left unused.
    int DockIndexOf(BattleshipWeaponsDoorController& _door, BattleshipStateForFight& _side) {
        const auto& docks = _side.BattleshipState().WeaponDocks();
        for (std::size_t i = 0; i < docks.size(); ++i) {
            if (docks[i].get() == _door.LinkedDock()) return static_cast<int>(i);
        }
        return -1;
    }
};

// Three docks are spread over four doors. Doors off the modules are chosen first and a door on a
// module is used only for what remains, yet the docks are then numbered in door order. In the
// second case doors 2 and 3 are chosen first and door 0 makes up the third, so door 0 holds dock 0
// and doors 2 and 3 hold docks 1 and 2.
TEST_F(TopVizTest, WeaponDocksFillTheDoorsWithoutModulesFirst) {
    struct Case {
        std::vector<bool> doorsOnModule;
        std::vector<int> dockOfDoor;  // -1: the door is not used
        std::vector<bool> holderShown;
    };
    const Case cases[] = {
        {{false, false, true, true}, {0, 1, 2, -1}, {true, false}},
        {{true, true, false, false}, {0, -1, 1, 2}, {true, false}},
    };
    for (const Case& c : cases) {
        BattleshipTopViz::Layout layout;
        layout.doorsOnModule = c.doorsOnModule;
        layout.extraWeaponModuleHolders = 2;
        BattleshipTopViz& rig = MakeRig(layout, *player);
        for (std::size_t i = 0; i < c.dockOfDoor.size(); ++i) {
            EXPECT_EQ(DockIndexOf(*rig.WeaponsDoors()[i], *player), c.dockOfDoor[i]) << "door " << i;
        }
        // A holder is shown for each module door in use, not for each module door present. Both
        // cases put one dock on a module door, so the first holder is on and the second stays off.
        for (std::size_t i = 0; i < c.holderShown.size(); ++i) {
            EXPECT_EQ(rig.ExtraWeaponModuleHolders()[i]->ActiveSelf(), c.holderShown[i]) << "holder " << i;
        }
    }
}

// With two doors for three docks the rig logs the shortage and still links what it can: door 1
// gets dock 1, and the third dock has no door.
TEST_F(TopVizTest, FewerDoorsThanDocksAreReported) {
    log.Allow("has less weapondoors (2) than weapon docks (3)");
    BattleshipTopViz::Layout layout;
    layout.doorsOnModule = {false, false};
    layout.extraWeaponModuleHolders = 0;
    BattleshipTopViz& rig = MakeRig(layout, *player);
    EXPECT_EQ(DockIndexOf(*rig.WeaponsDoors()[1], *player), 1);
}

TEST_F(TopVizTest, BrokenModulesAreStoredAndReplayedByTheNextRig) {
    BattleshipTopViz::Layout layout;
    layout.modules = 4;
    BattleshipTopViz& rig = MakeRig(layout, *player);
    PlayerStatus::BattleshipLife& life = *player->BattleshipState().BattleshipLife();
    // The side starts with two bars of 30, so this damage takes exactly one whole bar and leaves
    // the battleship alive.
    life.Decrease(30.0f);
    EXPECT_EQ(rig.BrokenModulesCount(), 1) << "losing a hull bar breaks one module";
    ASSERT_EQ(life.DestroyedVisualModuleIndex().size(), 1u);
    // The pattern is copied before the second rig exists, so the comparison below is against what
    // the first rig showed at that moment. Which module breaks is not assumed, only that both rigs
    // agree on it.
    std::vector<bool> broken;
    for (BattleshipModuleViz* module : rig.Modules()) broken.push_back(!module->IsIntact());
    BattleshipTopViz& rebuilt = MakeRig(layout, *player);
    for (std::size_t i = 0; i < broken.size(); ++i)
        EXPECT_EQ(!rebuilt.Modules()[i]->IsIntact(), broken[i]) << i;
}

// Each hull bar the model destroys, a module of the rig breaks, in the rig itself and in what it
// stores for the next one; a shield bar bursts instead, the killing bar is left to the death, and
// a rig with every module broken breaks nothing more.
struct TopVizBarCase {
    const char* name;
    int modules;
    int extraBars;  // hull bars of 30 beyond the side's two
    bool shield;    // the last bar added is a regenerating shield (the first to go)
    std::vector<int> brokenAfterEachBar;
};

class TopVizBarTest : public TopVizTest, public ::testing::WithParamInterface<TopVizBarCase> {};

TEST_P(TopVizBarTest, ModulesBreakBarByBar) {
    const TopVizBarCase& c = GetParam();
    BattleshipModuleDestruction::Register();  // the shield's burst is a layout of such blasts
    PlayerStatus::BattleshipLife& life = *player->BattleshipState().BattleshipLife();
    for (int i = 0; i < c.extraBars; ++i) life.AddLifeBar(30.0f);
    // The shield takes the place of the last bar and does not add one: two bars plus one extra
    // give the three entries of the ShieldFirst case.
    if (c.shield) life.SetShieldRegen(30.0f);
    BattleshipTopViz::Layout layout;
    layout.modules = c.modules;
    BattleshipTopViz& rig = MakeRig(layout, *player);
    // The table needs one expected count for each hull part. A shorter list would end the loop
    // with the battleship alive, and a longer one would go on destroying parts after its death.
    ASSERT_EQ(static_cast<int>(c.brokenAfterEachBar.size()), life.GetHullPartCount());
    for (std::size_t bar = 0; bar < c.brokenAfterEachBar.size(); ++bar) {
        SCOPED_TRACE("bar " + std::to_string(bar + 1));
        life.DestroyHullPart();
        EXPECT_EQ(rig.BrokenModulesCount(), c.brokenAfterEachBar[bar]);
        // Intact and broken must add up to the layout's count after every bar, so a module can
        // neither be counted twice nor drop out of both.
        EXPECT_EQ(rig.IntactModulesCount() + rig.BrokenModulesCount(), c.modules);
        // The model's answer is read before any frame runs, while the damaged look appears only
        // during the blast. Twelve frames of 0.05 s give it 0.6 s.
        Frames(12, 0.05f, false);  // the blasts reach the moment the look changes
        for (std::size_t m = 0; m < rig.Modules().size(); ++m) {
            const Engine::GameObject* damaged = rig.Modules()[m]->gameObject().FindChild("Damaged");
            ASSERT_NE(damaged, nullptr);
            EXPECT_EQ(damaged->ActiveSelf(), !rig.Modules()[m]->IsIntact()) << "the look of module " << m;
        }
        // The killing bar ends the comparison, since there is no living battleship left to build a
        // new rig for.
        if (!life.IsAlive()) continue;
        // What a rig built now for the same battleship shows: the same broken modules.
        BattleshipTopViz& rebuilt = MakeRig(layout, *player);
        for (std::size_t m = 0; m < rig.Modules().size(); ++m)
            EXPECT_EQ(rebuilt.Modules()[m]->IsIntact(), rig.Modules()[m]->IsIntact()) << "module " << m;
        // The rebuilt rig is switched off and reset before the next bar falls, so the rig from the
        // start of the test remains the one being followed.
        rebuilt.gameObject().SetActive(false);
        rebuilt.Reset();
    }
    EXPECT_FALSE(life.IsAlive());
}

// In FiveBars four bars break the four modules and the fifth, which kills, adds none.
// FewerModulesThanBars stays at 2 once both modules are gone. ShieldFirst starts at 0 because the
// shield goes first and costs no module.
INSTANTIATE_TEST_SUITE_P(
    Bars, TopVizBarTest,
    ::testing::Values(TopVizBarCase{"TwoBars", 4, 0, false, {1, 1}},
                      TopVizBarCase{"FiveBars", 4, 3, false, {1, 2, 3, 4, 4}},
                      TopVizBarCase{"FewerModulesThanBars", 2, 3, false, {1, 2, 2, 2, 2}},
                      TopVizBarCase{"ShieldFirst", 4, 1, true, {0, 1, 1}}),
    [](const ::testing::TestParamInfo<TopVizBarCase>& _info) { return std::string(_info.param.name); });

// A hull of few bars shows its losses before a bar goes: the rig breaks as many modules as the
// share of the hull lost, short of the last one, which waits for the death.
TEST_F(TopVizTest, AHullOfFewBarsBreaksItsModulesAsItsHullGoes) {
    BattleshipTopViz::Layout layout;
    layout.modules = 4;
    BattleshipTopViz& rig = MakeRig(layout, *player);
    PlayerStatus::BattleshipLife& life = *player->BattleshipState().BattleshipLife();
    ASSERT_FLOAT_EQ(life.GetTotalHullLife(), 60.0f);
    struct Hit {
        float damage;
        int broken;
    };
    // The counts match the share lost times the three modules that may break before death, rounded
    // down. After 20 of 60 that is 1, after 30 it is 1.5 and still 1, after 45 it is 2.25 and so
    // 2, and after 59 it is 2.95 and still 2. The last point kills and adds nothing here.
    const Hit hits[] = {{10.0f, 0}, {10.0f, 1}, {10.0f, 1}, {15.0f, 2}, {14.0f, 2}, {1.0f, 2}};
    float lost = 0.0f;
    for (const Hit& hit : hits) {
        life.Decrease(hit.damage);
        lost += hit.damage;
        EXPECT_EQ(rig.BrokenModulesCount(), hit.broken) << lost << " of 60 lost";
    }
    EXPECT_FALSE(life.IsAlive()) << "the last module goes with the death";
}

TEST_F(TopVizTest, WithTwoIntactModulesThePickBreaksTheFirst) {
    BattleshipTopViz::Layout layout;
    layout.modules = 3;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        // The pick draws on the unseeded generator, so each round fixes its seed. Eight seeds show
        // that the outcome does not depend on the draw when two modules are left.
        Engine::UnseededRandom::Seed(seed);
        Engine::GameObject& object =
            WidgetKit::Rect(*canvas, "TopViz", {0.5f, 0.5f}, {0.5f, 0.5f}, {360, 120});
        auto& rig = object.AddComponent<BattleshipTopViz>();
        rig.Build(layout);
        rig.DestroyNextModules(3, false);  // the third intact module
        // With -1 the rig chooses for itself. Modules 0 and 1 are the ones still intact, and the
        // first has to go.
        rig.DestroyNextModules(-1, false);
        EXPECT_FALSE(rig.Modules()[0]->IsIntact()) << seed;
        EXPECT_TRUE(rig.Modules()[1]->IsIntact()) << seed;
        rig.gameObject().SetActive(false);
    }
}

// The blasts are spaced by a wait of 0.75 to 1.25 s, counted in scaled time. The frame counts are
// chosen so that each check holds for any wait in that range.
TEST_F(TopVizTest, DeathBreaksEveryModuleOneAfterTheOtherInGameTime) {
    BattleshipTopViz::Layout layout;
    layout.modules = 4;
    BattleshipTopViz& rig = MakeRig(layout, *enemy);
    rig.Die();
    Frames(1, 0.05f, false);
    EXPECT_EQ(rig.BrokenModulesCount(), 1);
    Engine::Time::SetTimeScale(0.0f);
    // Forty frames of 0.05 s are 2 s, longer than the longest wait, so a blast timed in unscaled
    // time would show up here.
    Frames(40, 0.05f, false);
    EXPECT_EQ(rig.BrokenModulesCount(), 1) << "paused, the next blast waits";
    Engine::Time::SetTimeScale(1.0f);
    Frames(14, 0.05f, false);
    EXPECT_EQ(rig.BrokenModulesCount(), 1) << "at least 0.75 s between two blasts";
    // This brings the running time since the first blast to about 1.3 s: past the longest single
    // wait, but short of the 1.5 s that two shortest waits need, so the count is exactly 2.
    Frames(12, 0.05f, false);
    EXPECT_EQ(rig.BrokenModulesCount(), 2) << "at most 1.25 s";
    // Three more seconds make about 4.3 s in all, enough for three waits of 1.25 s each.
    Frames(60, 0.05f, false);
    EXPECT_EQ(rig.BrokenModulesCount(), 4);
}

TEST_F(TopVizTest, DoorsOpenWithTheirDockAndAReversalGoesOnFromThePointReached) {
    StartFight();
    BattleshipTopViz& rig = MakeRig({}, *player);
    BattleshipWeaponsDoorController& door = *rig.WeaponsDoors()[0];
    Frames(2, 0.1f);
    EXPECT_EQ(std::string(door.CurrentStateStr()), "Closed");
    const auto weapon = AddWeapon(*player);
    const std::shared_ptr<Dock> dock =
        std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0]);
    // The false leaves the dock in its deploying state, so the door is caught while it opens. The
    // turret must already be there, before any frame has run.
    ASSERT_TRUE(dock->TryDeploying(weapon, false));
    ASSERT_EQ(door.LinkedDock(), dock.get());
    ASSERT_EQ(dock->State(), DockState::deploying);
    EXPECT_EQ(std::string(door.CurrentStateStr()), "Opening");
    EXPECT_TRUE(door.HasWeaponVisual());
    EXPECT_NE(WeaponViz::FindForWeapon(&weapon->GetWeapon()), nullptr)
        << "the door's turret releases the shots";
    Frames(2, 0.1f);
    for (DoorLeaf* leaf : door.Leaves()) ASSERT_NEAR(leaf->TrackTime(), 0.2f, 1e-4f);
    // The tracks last 0.5 s. Open has run for 0.2 s, so Close is entered at 0.5 - 0.2 = 0.3 s,
    // where the leaves are 0.2 / 0.5 = 0.4 open. Starting Close at 0 would make them jump to fully
    // open.
    door.Close();
    EXPECT_EQ(door.CurrentAnimationName(), "Close");
    for (DoorLeaf* leaf : door.Leaves()) {
        EXPECT_NEAR(leaf->TrackTime(), 0.3f, 1e-4f) << "Close starts where Open had reached";
        EXPECT_NEAR(leaf->Openness(), 0.4f, 1e-4f);
    }
    EXPECT_EQ(std::string(door.CurrentStateStr()), "Closing");
    Frames(1, 0.1f);
    EXPECT_EQ(std::string(door.CurrentStateStr()), "Closing") << "0.1 s of the 0.2 s left";
    Frames(1, 0.1f);
    EXPECT_EQ(std::string(door.CurrentStateStr()), "Closed")
        << "both leaves done: the door reports its end once";
    door.Open();
    Frames(10, 0.1f);
    EXPECT_EQ(std::string(door.CurrentStateStr()), "Opened");
}

TEST_F(TopVizTest, TheDoorMakesTheTurretFromItsWeaponsTemplateAndRemakesItWhenTheWeaponChanges) {
    StartFight();
    BattleshipTopViz& rig = MakeRig({}, *player);
    BattleshipWeaponsDoorController& door = *rig.WeaponsDoors()[0];
    const std::shared_ptr<Dock> dock =
        std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0]);
    const auto laser = AddWeapon(*player, "laser-mk1");
    const auto missile = AddWeapon(*player, "missile-mk1");
    ASSERT_TRUE(dock->TryDeploying(laser, true));
    WeaponViz* turret = door.GetWeaponViz();
    ASSERT_NE(turret, nullptr);
    // A search from the end limited to position 0 is a prefix test: the name must begin with the
    // template's id, and whatever follows is free.
    EXPECT_EQ(turret->gameObject().Name().rfind("weapon-viz-laser", 0), 0u) << turret->gameObject().Name();
    EXPECT_EQ(turret->gameObject().Parent(), &door.gameObject());
    EXPECT_EQ(turret->gameObject().SiblingIndex(), 0u) << "drawn under the door leaves";
    EXPECT_EQ(turret->transform().LocalRotation(), Engine::Quaternion::Identity());
    EXPECT_EQ(turret->LinkedDock(), dock.get());
    EXPECT_EQ(WeaponViz::FindForWeapon(&laser->GetWeapon()), turret);

    // Both ends of the undeployment are called by hand, so the dock is empty at once and the
    // door's reaction can be checked without waiting for an animation.
    dock->StartUndeploying();
    dock->FinalizeUndeploying();
    ASSERT_EQ(dock->CurrentDeployable(), nullptr);
    EXPECT_FALSE(door.HasWeaponVisual()) << "an empty dock shows no turret";
    Frames(1);
    EXPECT_EQ(WeaponViz::FindForWeapon(&laser->GetWeapon()), nullptr) << "the laser's turret is gone";
    ASSERT_TRUE(dock->TryDeploying(missile, true));
    ASSERT_NE(door.GetWeaponViz(), nullptr);
    EXPECT_EQ(door.GetWeaponViz()->gameObject().Name().rfind("weapon-viz-missile", 0), 0u);
    EXPECT_EQ(WeaponViz::FindForWeapon(&missile->GetWeapon()), door.GetWeaponViz());
    // A frame passes before counting, so a turret that is already on its way out does not count
    // beside the new one.
    Frames(1);
    int turrets = 0;
    for (std::size_t i = 0; i < door.gameObject().ChildCount(); ++i)
        turrets += door.gameObject().GetChild(i)->GetComponent<WeaponViz>() != nullptr ? 1 : 0;
    EXPECT_EQ(turrets, 1);
}

TEST_F(TopVizTest, AWeaponWithoutAVisualTemplateGetsNoTurret) {
    StartFight();
    BattleshipTopViz& rig = MakeRig({}, *player);
    BattleshipWeaponsDoorController& door = *rig.WeaponsDoors()[0];
    const std::shared_ptr<Dock> dock =
        std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0]);
    // A weapon the definitions do not know has no visual template to name.
    log.Allow("Unable to find def for weapon with id:no-such-weapon")
        .Allow("A battleship weapon without a definition");
    const auto unknown = std::make_shared<DeployableWeapon>(
        std::make_shared<PlayerStatus::BattleshipWeaponState>("no-such-weapon", player->SharedState()));
    log.Expect("Unable to find weapon viz prefab with id: ");
    // The weapon is put into the dock directly. The assertion after it shows that the dock did
    // take the weapon, so the absent turret comes from the missing template and not from a refused
    // deployment.
    dock->StartDeploying(unknown, true, true);
    ASSERT_EQ(dock->CurrentDeployable(), unknown.get());
    log.Verify();
    EXPECT_FALSE(door.HasWeaponVisual());
    EXPECT_EQ(WeaponViz::FindForWeapon(&unknown->GetWeapon()), nullptr)
        << "nothing releases its shots: the fight's weapon watch reports it when it fires";
}

TEST_F(TopVizTest, SquadronDoorsEndInTheStateLastAsked) {
    StartFight();
    BattleshipTopViz& rig = MakeRig({}, *player);
    BattleshipDoorController& doors = rig.SquadronDoors();
    const auto squadron = AddSquadron(*player);
    const std::shared_ptr<Dock> dock =
        std::dynamic_pointer_cast<Dock>(player->BattleshipState().SquadronDocks()[0]);
    dock->TryDeploying(squadron, false);
    // The doors count as opened as soon as they start to open, so Moving is what tells an opening
    // door from one at rest.
    EXPECT_TRUE(doors.DoorsAreOpened());
    EXPECT_TRUE(doors.Moving());
    doors.StartClosingDoors();  // asked while the doors are opening
    Frames(7, 0.1f, false);
    EXPECT_FALSE(doors.DoorsAreOpened());
    EXPECT_EQ(doors.LastReceivedCommand(), BattleshipDoorController::CommandType::Close) << "closing again";
    // The second 0.7 s lets the closing run out. The command falls back to None only when the
    // movement is over, so None and not Moving belong together.
    Frames(7, 0.1f, false);
    EXPECT_EQ(doors.LastReceivedCommand(), BattleshipDoorController::CommandType::None);
    EXPECT_FALSE(doors.Moving());
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
