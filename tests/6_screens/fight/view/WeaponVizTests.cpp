/*
 * Exercises the turret visual that stands between a weapon's fire order and the shot it releases.
 * A weapon told to fire waits for the visual's animator, whose fire event releases the projectile;
 * leaving the firing state is the fallback, and cancelling or the end of the fight leaves the shot
 * unreleased. The fixture's order matters: a weapon is deployed and charged in a dock, a visual is
 * bound to that dock, and a frame is stepped before the animator state is read. The later tests
 * cover aiming, the report for a weapon without a visual, and the marker on a targeted cell.
 */
#include "6_screens/fight/view/FightViewTestSupport.h"

#include "1_foundation/engine/TextRenderer.h"
#include "1_foundation/ui/FeedbackColorType.h"
#include "6_screens/fight/view/HexCellUI.h"
#include "6_screens/fight/view/HexGabaritUI.h"
#include "6_screens/fight/view/WeaponFireWatch.h"
#include "6_screens/fight/view/WeaponTargetViz.h"
#include "6_screens/fight/view/WeaponViz.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/ui/InputManager.h"
#include "2_rules/fight/model/Projectile.h"
#include "2_rules/fight/model/Weapon.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/PlayerController.h"
#include "4_game/fight/flow/DeployableWeapon.h"
#include "4_game/fight/flow/Dock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// Each test body builds its own weapons and turrets on top of the base fixture's battlefield,
// grid, hub and log. Arm needs no visual, so a test can leave a weapon without one on purpose.
class WeaponVizTest : public TestSupport::FightViewTest {
protected:
    // A weapon of `_side` deployed at once in its weapon dock `_dock`.
    std::shared_ptr<DeployableWeapon> Arm(BattleshipStateForFight& _side, int _dock,
                                          std::string_view _id = "laser-mk1") {
        // Docks are added until the index exists: asking for dock 1 on a side without docks adds
        // two, and asking again for dock 0 adds none.
        PlayerStatus::BattleshipState& state = _side.BattleshipState();
        while (state.WeaponDocks().size() <= static_cast<std::size_t>(_dock)) state.AddWeaponDock();
        // The new state is taken back from the end of the deployable weapons, so nothing else may
        // add a weapon between this line and the next.
        state.AddBattleshipWeaponState(_id, -1);
        auto weapon = std::dynamic_pointer_cast<DeployableWeapon>(state.DeployableWeapons()->back());
        DockOf(_side, _dock)->StartDeploying(weapon, true, true);
        // Charging comes after deploying, so the weapon returned can be told to fire straight
        // away.
        weapon->InstantCharge(1.0f);
        return weapon;
    }
    // The cast gives a null pointer for a dock of another class, while an index past the end
    // throws from at.
    static std::shared_ptr<Dock> DockOf(BattleshipStateForFight& _side, int _dock) {
        return std::dynamic_pointer_cast<Dock>(
            _side.BattleshipState().WeaponDocks().at(static_cast<std::size_t>(_dock)));
    }
    // A turret shown for that dock, as the battleship's top view makes it.
    WeaponViz& Viz(const std::shared_ptr<Dock>& _dock) {
        // The counter gives each turret object its own name under the hub, as one test may show
        // several.
        Engine::GameObject& object = hub->gameObject().CreateChild("Weapon" + std::to_string(vizCount++));
        // The visual gets the nested turret, barrel and projectile anchor before its component is
        // added and the dock is loaded into it.
        object.CreateChild("Turret").CreateChild("Barrel").CreateChild("ProjectileAnchor");
        WeaponViz& viz = WeaponViz::AddTo(object);
        viz.InitUponWeaponLoad(_dock);
        return viz;
    }
    static std::string_view FsmState(WeaponViz& _viz) { return _viz.CurrentStateStr(); }
    static Engine::AnimatorStateInfo Anim(WeaponViz& _viz) {
        return _viz.GetAnimator()->GetCurrentStateInfo(0);
    }
    // Counts the shots a weapon releases.
    Engine::Subscription CountShots(DeployableWeapon& _weapon, int& _shots) {
        // The callback holds a reference to the counter, so the counter must outlive the
        // subscription. Tests declare the counter first and keep the returned subscription in a
        // local, which is therefore destroyed before it.
        return _weapon.GetWeapon().OnProjectileCreated.Subscribe(
            [&_shots](Weapon&, const std::shared_ptr<Projectile>&) { ++_shots; });
    }

    int vizCount = 0;
};

// Two complete firings run in the loop, then a third is stopped just after its shot to raise the
// fire event again by hand. Repeating the firing shows that the released flag of one firing does
// not block the next.
TEST_F(WeaponVizTest, TheVisualReleasesOneShotPerFiringFromItsAnimationEventAndTwiceInARow) {
    StartFight();
    const auto weapon = Arm(*player, 0);
    WeaponViz& viz = Viz(DockOf(*player, 0));
    StepFrames(1);
    EXPECT_EQ(FsmState(viz), "Deployed") << "the visual joins the dock where it stands";
    EXPECT_EQ(WeaponViz::FindForWeapon(&weapon->GetWeapon()), &viz);
    int shots = 0;
    auto counting = CountShots(*weapon, shots);

    for (int firing = 1; firing <= 2; ++firing) {
        SCOPED_TRACE("firing " + std::to_string(firing));
        // Each round charges again, since the previous firing came before it.
        weapon->InstantCharge(1.0f);
        weapon->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
        EXPECT_EQ(FsmState(viz), "Firing");
        EXPECT_EQ(Anim(viz).name, "Firing");
        EXPECT_EQ(shots, firing - 1) << "the model waits for its visual";
        // The fire event lies between 0.1 and 0.25 seconds after the order: the first step stops
        // short of it and the second passes it.
        StepSeconds(0.1f);
        EXPECT_EQ(shots, firing - 1) << "the shot leaves at the animation's fire event";
        StepSeconds(0.15f);
        EXPECT_EQ(shots, firing);
        EXPECT_TRUE(viz.ProjectileTriggered());
        // At 0.75 seconds in all the firing clip has ended, so state machine and animator must
        // both be back in the deployed state.
        StepSeconds(0.5f);
        EXPECT_EQ(shots, firing) << "one shot per firing";
        EXPECT_EQ(FsmState(viz), "Deployed");
        EXPECT_EQ(Anim(viz).name, "Deployed");
    }

    weapon->InstantCharge(1.0f);
    weapon->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
    // At 0.3 seconds the shot has left but the firing is still under way, which is the moment when
    // a second event could do harm.
    StepSeconds(0.3f);
    ASSERT_EQ(shots, 3);
    log.Expect("WeaponViz tried to fire twice :");
    viz.OnAnimationTriggeredProjectileFireCb();
    EXPECT_EQ(shots, 3) << "a second fire event in one firing does not fire again";
    // The watch reports weapons that have no visual, so it must stay silent through all three
    // firings.
    EXPECT_FALSE(hub->WeaponsWatch().HasReported());
}

// The cancel falls before the fire event, and the state is read without stepping a frame, so the
// visual has to react within the CancelFiring call itself.
TEST_F(WeaponVizTest, AFiringCancelledBeforeItsEventSnapsBackToDeployedWithoutAShot) {
    StartFight();
    const auto weapon = Arm(*player, 0);
    WeaponViz& viz = Viz(DockOf(*player, 0));
    StepFrames(1);
    int shots = 0;
    auto counting = CountShots(*weapon, shots);
    weapon->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
    StepSeconds(0.1f);
    weapon->CancelFiring();
    EXPECT_EQ(FsmState(viz), "Deployed");
    EXPECT_EQ(Anim(viz).name, "Deployed");
    // A normalized time of 1 is the end of the deployed clip: the turret is put straight into its
    // final pose and does not play the clip from its start.
    EXPECT_FLOAT_EQ(Anim(viz).normalizedTime, 1.0f);
    // A full second runs well past the moment of the event, so a shot that was merely delayed
    // would be counted.
    StepSeconds(1.0f);
    EXPECT_EQ(shots, 0);
}

// The firing state carries an exit behaviour that releases a shot still pending. Without it, a
// clip lacking the event would leave the weapon's order with no projectile.
TEST_F(WeaponVizTest, AFiringAnimationWithoutItsEventStillFiresWhenItEnds) {
    StartFight();
    const auto weapon = Arm(*player, 0);
    WeaponViz& viz = Viz(DockOf(*player, 0));
    // The shipped graph with a firing clip that has no fire event.
    std::string error;
    // The replacement keeps the five state names that the visual plays by name. Firing borrows the
    // deploying clip, has the exit behaviour, and returns to Deployed when its clip has run once,
    // which is exit time 1.
    auto controller =
        Engine::AnimatorController::FromJson(Engine::Json::parse(R"({"parameters": [], "layers": [{
        "name": "Base", "defaultState": "Deployed", "states": [
          {"name": "Undeployed", "transitions": []}, {"name": "Deploying", "transitions": []},
          {"name": "Undeploying", "transitions": []}, {"name": "Deployed", "transitions": []},
          {"name": "Firing", "clip": "animations/WeaponVizDeploying", "behaviours": [{"type": "WeaponVizFiringExit"}],
           "transitions": [{"name": "FireEnded", "to": "Deployed", "conditions": [], "hasExitTime": true, "exitTime": 1}]}],
        "anyStateTransitions": []}]})"),
                                             "NoFireEvent", &error);
    ASSERT_TRUE(controller) << error;
    // The graph is swapped before the first stepped frame and before the order to fire, so the
    // whole firing runs on it.
    viz.GetAnimator()->SetController(
        std::make_shared<const Engine::AnimatorController>(std::move(*controller)));
    StepFrames(1);
    int shots = 0;
    auto counting = CountShots(*weapon, shots);
    weapon->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
    // Half a second is twice the time by which the ordinary clip has released its shot, so a zero
    // here proves that no event fired.
    StepSeconds(0.5f);
    EXPECT_EQ(shots, 0);
    log.Expect("Projectile was not triggered by animation for ");
    // By 1.2 seconds the clip has ended. The transition out of Firing runs the exit behaviour,
    // which logs the expected message and releases the shot once.
    StepSeconds(0.7f);
    EXPECT_EQ(shots, 1) << "released when the animator leaves the firing state";
    EXPECT_EQ(FsmState(viz), "Deployed");
}

// The pause begins 0.1 seconds into the firing, before the fire event, so the shot is still
// pending while the fight stands still.
TEST_F(WeaponVizTest, APauseDuringTheFiringHoldsItsAnimationAndTheShotLeavesOnceAfterPlayResumes) {
    StartFight();
    const auto weapon = Arm(*player, 0);
    WeaponViz& viz = Viz(DockOf(*player, 0));
    StepFrames(1);
    int shots = 0;
    auto counting = CountShots(*weapon, shots);
    weapon->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
    StepSeconds(0.1f);
    const float before = Anim(viz).normalizedTime;
    // As a lesson that opens does.
    Battlefield::Pause(false);
    // Two seconds would be enough to finish the whole firing if the animator followed unpaused
    // time.
    StepSeconds(2.0f);
    EXPECT_EQ(Anim(viz).name, "Firing");
    EXPECT_FLOAT_EQ(Anim(viz).normalizedTime, before) << "paused, the animation holds";
    EXPECT_EQ(shots, 0);
    Battlefield::SetNormalSpeed();
    // The rest of the clip needs less than this second. A count of exactly one shows that the
    // pause neither lost nor doubled the shot.
    StepSeconds(1.0f);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(FsmState(viz), "Deployed");
}

// A fight that ends while the player's turret plays its firing, before the shot leaves the barrel.
struct FightEndDuringFiring {
    // Used as the suffix of the generated test name, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* name;
    bool playerLoses;
    // The fight's setup showed the turret before the battlefield registered its battleship.
    bool turretBeforeBattleship;
};

// Inherits Arm, Viz and CountShots, and adds only the parameter that picks the winner and the
// order of the setup.
class WeaponVizFightEndTest : public WeaponVizTest,
                              public ::testing::WithParamInterface<FightEndDuringFiring> {};

// The turret has to stop its pending shot when the fight ends under it, whichever side wins. The
// setup order is varied because a turret bound before its battleship is registered must still
// learn of the defeat.
TEST_P(WeaponVizFightEndTest, TheFiringOfAFightThatEndsReleasesNoShotAndReportsNothing) {
    const FightEndDuringFiring& end = GetParam();
    if (end.turretBeforeBattleship) {
        // Another fight, set up in that order.
        Battlefield::Clear();
        // The fixture's pointers still refer to the cleared fight, so battlefield, grid, overlay
        // and both sides are all set again before anything uses them.
        battlefield = &Battlefield::CreateInstance();
        grid = &battlefield->SetGrid(13, 9, 0.5f);
        overlay->AttachTo(*grid);
        // These battleships are registered later, by the BattleshipCreated calls that follow the
        // turret's creation.
        player = AddBattleship(Team::player, false);
        enemy = AddBattleship(Team::enemy, false);
    }
    const auto weapon = Arm(*player, 0);
    WeaponViz& viz = Viz(DockOf(*player, 0));
    // Registration comes after the turret is bound but before the fight starts, which is the order
    // this case is about.
    if (end.turretBeforeBattleship) {
        battlefield->BattleshipCreated(player);
        battlefield->BattleshipCreated(enemy);
    }
    StartFight();
    StepFrames(1);
    int shots = 0;
    auto counting = CountShots(*weapon, shots);
    weapon->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
    StepSeconds(0.1f);
    // Both checks make sure that the fight ends in the middle of a firing with its shot
    // unreleased; otherwise a count of zero would prove nothing.
    ASSERT_EQ(Anim(viz).name, "Firing");
    ASSERT_FALSE(viz.ProjectileTriggered());

    // The fight's view has no player controller here.
    log.Allow("PlayerController instance was null !");
    BattleshipStateForFight& beaten = end.playerLoses ? *player : *enemy;
    // The loop stops at the first hit that kills, and ten hits is the limit, so a battleship that
    // cannot die fails the next check instead of hanging the test.
    for (int i = 0; i < 10 && Life(beaten).IsAlive(); ++i) Life(beaten).ChangeBy(-1000.0f);
    ASSERT_FALSE(Battlefield::HasInstance()) << "the fight is over";
    // The battlefield is gone by now, so from here the test reads only the turret and its own
    // counter.
    StepSeconds(1.0f);
    EXPECT_EQ(shots, 0) << "no shot leaves once the fight is over";
    EXPECT_EQ(viz.gameObject().ActiveSelf(), !end.playerLoses)
        << "the turrets of a defeated battleship are hidden";
    // A loser's turret is hidden, so its state is checked only when the player wins.
    if (!end.playerLoses) {
        EXPECT_EQ(FsmState(viz), "Deployed") << "the winner's animation plays out";
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, WeaponVizFightEndTest,
                         ::testing::Values(FightEndDuringFiring{"PlayerWins", false, false},
                                           FightEndDuringFiring{"PlayerLoses", true, false},
                                           FightEndDuringFiring{"PlayerLosesWithTurretShownFirst", true,
                                                                true}),
                         [](const ::testing::TestParamInfo<FightEndDuringFiring>& _info) {
                             return std::string(_info.param.name);
                         });

// The first half follows a dock that undeploys in the middle of a firing, the second compares
// weapons of both sides that are selected alike.
TEST_F(WeaponVizTest, TheTurretRunsItsUndeployAnimationBackwardsAndOnlyThePlayersSelectedWeaponAims) {
    StartFight();
    const auto weapon = Arm(*player, 0);
    const auto dock = DockOf(*player, 0);
    WeaponViz& viz = Viz(dock);
    StepFrames(1);
    weapon->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
    int cancels = 0;
    auto cancelling = weapon->GetWeapon().OnFiringCanceled.Subscribe([&](Weapon&) { ++cancels; });
    // The turret is turned by 40 degrees first, so that the return to no rotation is a visible
    // change.
    viz.transform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, 40.0f));
    dock->StartUndeploying();
    StepFrames(1);
    EXPECT_EQ(FsmState(viz), "Undeploying");
    EXPECT_GE(cancels, 1) << "undeploying cancels the firing";
    EXPECT_EQ(viz.transform().LocalRotation(), Engine::Quaternion::Identity());
    // Undeploying runs with a timer that is read in reverse: at 0.25 the animation stands at 1 -
    // 0.25 = 0.75.
    dock->SetTimerPercent(0.25f);
    StepFrames(1);
    EXPECT_EQ(Anim(viz).name, "Undeploying");
    EXPECT_NEAR(Anim(viz).normalizedTime, 0.75f, 1e-4f);

    // Aiming: only the player's weapon selected for a target follows the pointer.
    const auto playerWeapon = Arm(*player, 1);
    WeaponViz& aimed = Viz(DockOf(*player, 1));
    const auto enemyWeapon = Arm(*enemy, 0);
    WeaponViz& enemyViz = Viz(DockOf(*enemy, 0));
    // Both weapons are selected before the state is raised, so the side is the only thing that can
    // tell them apart.
    playerWeapon->SetSelected(true);
    enemyWeapon->SetSelected(true);
    hub->OnPlayerStateChanged.Raise(PlayerControllerState::WeaponTargetSelecting);
    EXPECT_TRUE(aimed.FollowMouse());
    EXPECT_FALSE(enemyViz.FollowMouse()) << "enemy weapons never follow the pointer";
    // Leaving target selection ends the following even though the weapon is still selected.
    hub->OnPlayerStateChanged.Raise(PlayerControllerState::Idle);
    EXPECT_FALSE(aimed.FollowMouse());
}

// Neither weapon gets a turret here, so nothing can release its shot. The watch keeps a flag for
// the fight and logs on the first such order only.
TEST_F(WeaponVizTest, AWeaponWithoutAVisualNeverFiresAndSaysSoOncePerFight) {
    StartFight();
    const auto first = Arm(*player, 0);
    const auto second = Arm(*player, 1);
    int shots = 0;
    auto counting = CountShots(*first, shots);
    // One message is expected for two orders; the second weapon fires at another cell and adds no
    // report.
    log.Expect("has no weapon visual in the fight");
    first->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
    second->StartFiringAt(*grid->GetCellAt(Coords(8, 5)));
    StepSeconds(1.0f);
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(hub->WeaponsWatch().HasReported());
    // The first expectation is settled here, so that the same text expected below must be logged
    // anew.
    log.Verify();

    // A watch of the next fight reports again.
    WeaponFireWatch nextFight;
    // A new watch starts with its flag unset, even on the same battlefield.
    nextFight.Watch(*battlefield);
    // The weapon still has its unfinished order from before, so it is deployed afresh and then
    // charged before it fires again.
    first->DeployForFight();
    log.Expect("has no weapon visual in the fight");
    first->InstantCharge(1.0f);
    first->StartFiringAt(*grid->GetCellAt(Coords(8, 4)));
    EXPECT_TRUE(nextFight.HasReported());
}

// The marker lists a weapon from its order until its shot ends or its firing is cancelled. The
// test takes both ways out, then clears the marker directly.
TEST_F(WeaponVizTest, TheCellMarkerShowsTheHotkeysOfTheWeaponsLockedOnItUntilTheirShotsLand) {
    StartFight();
    const auto inFirstDock = Arm(*player, 0);
    const auto inSecondDock = Arm(*player, 1);
    Viz(DockOf(*player, 0));
    Viz(DockOf(*player, 1));
    StepFrames(1);
    HexCell* cell = grid->GetCellAt(Coords(8, 4));
    WeaponTargetViz* marker = overlay->GetCellUIFromCell(cell)->WeaponTarget();
    ASSERT_NE(marker, nullptr);
    EXPECT_FALSE(marker->IsShown());

    // The expected text is built from the input manager's own mapping, so the comparison follows
    // the key layout.
    const auto hotkey = [](int _position) {
        return std::to_string(
            UI::InputManager::GetDockHotKeyIndexFromDock(UI::InputManager::DockKind::Weapon, _position));
    };
    EXPECT_EQ(WeaponTargetViz::WeaponNumber(&inFirstDock->GetWeapon()), 6) << "the first weapon dock's key";
    // The second dock fires first, so a list in order of firing would show the numbers the wrong
    // way round.
    inSecondDock->StartFiringAt(*cell);
    inFirstDock->StartFiringAt(*cell);
    EXPECT_TRUE(marker->IsShown());
    EXPECT_EQ(marker->WeaponsNumberText(), hotkey(0) + hotkey(1)) << "sorted by number";
    // The numbers are read on their dark badge, not on the room's red, and the badge holds both.
    EXPECT_GE(Engine::Color::ContrastRatio(marker->WeaponsNumber()->color, WeaponTargetViz::BADGE_COLOR),
              4.5);
    EXPECT_GT(marker->WeaponsNumber()->color.r, marker->WeaponsNumber()->color.g) << "still the danger red";
    // The badge needs at least 0.17 for each number, so 0.34 for two.
    EXPECT_GE(marker->BadgeWidth(), 2 * 0.17f);

    inFirstDock->SetHovered(true);
    EXPECT_TRUE(marker->IsWeaponHoveredShown());
    inFirstDock->SetHovered(false);
    EXPECT_FALSE(marker->IsWeaponHoveredShown());

    // Both shots leave; the first dock's lands first (it fired second but the shots are equal).
    StepSeconds(0.3f);
    EXPECT_EQ(marker->FiredProjectileCount(), 2);
    EXPECT_EQ(marker->WeaponsNumberText(), hotkey(0) + hotkey(1)) << "listed until the shots end";
    // Frames are stepped one at a time so that the first change of the count can be seen. A drop
    // from 2 straight to 0 means both shots ended in one frame. At 60 frames a second the limit of
    // 600 is ten seconds.
    for (int frame = 0; frame < 600 && marker->LockedWeaponCount() == 2; ++frame) StepFrames(1);
    EXPECT_EQ(marker->LockedWeaponCount(), 0) << "both shots landed in the same frame";
    EXPECT_FALSE(marker->IsShown());

    // A cancelled firing leaves the marker at once.
    inFirstDock->InstantCharge(1.0f);
    inSecondDock->InstantCharge(1.0f);
    inFirstDock->StartFiringAt(*cell);
    inSecondDock->StartFiringAt(*cell);
    // Only the first weapon is cancelled, so the second dock's number must remain alone.
    inFirstDock->GetWeapon().CancelFiring();
    EXPECT_EQ(marker->WeaponsNumberText(), hotkey(1));
    EXPECT_FLOAT_EQ(marker->BadgeWidth(), WeaponTargetViz::BADGE_HEIGHT) << "one number: a square badge";
    // Reset empties the marker while the second weapon's firing is still pending.
    marker->Reset();
    EXPECT_FALSE(marker->IsShown());
    EXPECT_EQ(marker->LockedWeaponCount(), 0);
}

// The turret takes its target from the impact area of the player controller, so both are built
// here by hand. A paused stretch comes first, then one measured frame, then a full second to
// finish the turn.
TEST_F(WeaponVizTest, AnAimedTurretTurnsTowardTheImpactAreaOnlyWhileTheFightRuns) {
    StartFight();
    const auto weapon = Arm(*player, 0);
    WeaponViz& viz = Viz(DockOf(*player, 0));
    auto& impact = hub->gameObject().CreateChild("Impact").AddComponent<HexGabaritUI>();
    auto& controller = hub->gameObject().CreateChild("PlayerController").AddComponent<PlayerController>();
    controller.SetDeployableCandidatesPanels({});
    // The controller must know the impact area before target selection is raised, as the turret
    // starts to follow at that point.
    controller.InitPlayerControllerForFight(&impact, nullptr, nullptr, nullptr);
    impact.Init(*grid, HexGabarit::GetNeighbourGabaritForRange(0), HexGabaritCellState::StandardBSWeapon,
                false, {}, {}, true);
    impact.Show();
    // The area is centred away from the turret's resting direction, so there is an angle to turn
    // through.
    impact.CenterOnCoords(Coords(8, 2), false);
    weapon->SetSelected(true);
    hub->OnPlayerStateChanged.Raise(PlayerControllerState::WeaponTargetSelecting);
    ASSERT_TRUE(viz.FollowMouse());

    Battlefield::Pause(false);
    StepFrames(10);
    EXPECT_EQ(viz.CurrentOrientation(), Engine::Quaternion::Identity()) << "paused, the turret keeps still";
    const float full = Engine::Quaternion::Angle(viz.CurrentOrientation(), viz.TargetOrientation());
    // The target is already computed during the pause. An angle above 10 degrees keeps the
    // measured first step well short of the full turn.
    ASSERT_GT(full, 10.0f);

    Battlefield::SetNormalSpeed();
    StepFrames(1);
    const float turned = Engine::Quaternion::Angle(Engine::Quaternion::Identity(), viz.CurrentOrientation());
    // The speed is four times the remaining angle per second, but at least 70 degrees per second,
    // and one frame lasts a sixtieth of a second. With 30 degrees left, 120 / 60 gives 2 degrees;
    // with 15 left, the floor applies and 70 / 60 gives about 1.17.
    EXPECT_NEAR(turned, std::max(70.0f, full * 4.0f) / 60.0f, 0.05f) << "a quarter of a second when far off";
    StepSeconds(1.0f);
    // The turret points along its local y axis, so the rotated up vector must equal the unit
    // direction to the area's centre in the x and y plane.
    const Engine::Vector3 up = viz.CurrentOrientation() * Engine::Vector3{0.0f, 1.0f, 0.0f};
    const Engine::Vector3 from = viz.Position();
    const Engine::Vector3 to = impact.GabaritCenterPosition();
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    EXPECT_NEAR(up.x, (to.x - from.x) / length, 1e-3f);
    EXPECT_NEAR(up.y, (to.y - from.y) / length, 1e-3f);
    EXPECT_EQ(viz.transform().LocalRotation(), viz.CurrentOrientation());
    // The controller made here registers in static state, which is cleared so that the next test
    // starts without it.
    PlayerController::ResetStatics();
}

}  // namespace
}  // namespace Velmora::Fight
