/*
 * Checks how a battleship's room control opens and closes its three rooms and how that ties in
 * with the fight's pause. Show picks a manager, starts its magnify animation, and in a fight
 * registers the control as a holder of the pause; Minify folds the room away and gives the pause
 * up when passed true. Targets and pause counts change at once, whereas sizes, alphas and
 * interaction follow over real time, so the tests check the first group right after a call and the
 * second after stepping 0.6 s. The pause requests belong to the Battlefield and are shared by both
 * sides' controls.
 */
#include "6_screens/fight/hud/RoomControlTestSupport.h"

#include "5_kit/widgets/Palette.h"

#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/ui/UIGroupManager.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
using Widgets::WidgetKit;
namespace {

using PlayerStatus::BattleshipRoom;

TEST_F(RoomControlTest, ShowingARoomMagnifiesItAndHoldsThePauseUntilMinifyReleasesIt) {
    StartFight();
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    ASSERT_FALSE(Battlefield::IsPaused());

    control.Show(BattleshipRoom::Squadrons, false);
    EXPECT_EQ(control.CurrentShownManager(), &squadrons);
    EXPECT_EQ(squadrons.State(), ApparitionState::magnified)
        << "the target state is set as the animation starts";
    EXPECT_TRUE(Battlefield::IsPaused());
    EXPECT_EQ(Battlefield::PauseRequestCount(), 1);
    EXPECT_TRUE(control.OverlayActive());
    EXPECT_TRUE(squadrons.InteractionBlocked()) << "interaction waits for the end of the magnify";
    // Twelve steps of 0.05 s, long enough for the magnify to end. It has to advance on real time,
    // since the control itself has just paused the fight.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(squadrons.ApparitionPercent(), 1.0f) << "the rooms open while the fight is paused";
    EXPECT_FALSE(squadrons.InteractionBlocked());
    EXPECT_TRUE(squadrons.InputContextEnabled());
    // Buttons are offered for the two rooms that are not shown; the shown room has none.
    EXPECT_TRUE(control.ButtonActive(BattleshipRoom::Hull));
    EXPECT_TRUE(control.ButtonActive(BattleshipRoom::Weapons));
    EXPECT_FALSE(control.ButtonActive(BattleshipRoom::Squadrons));
    EXPECT_FLOAT_EQ(control.ButtonAlpha(BattleshipRoom::Hull), 0.5f);
    EXPECT_FLOAT_EQ(control.ButtonWidth(BattleshipRoom::Hull), RoomControlUI::BUTTON_WIDTH);
    EXPECT_FLOAT_EQ(control.Manager(BattleshipRoom::Hull).RoomCanvasAlpha(), 0.0f)
        << "the other rooms fade out";

    // Minify(false): the player aims, the fight stays paused under the control.
    control.Minify(false);
    // The shown manager is cleared and the target state is set at once, while the percentage
    // reaches 0 after the animation.
    EXPECT_EQ(control.CurrentShownManager(), nullptr);
    EXPECT_TRUE(control.IsMinifyingOrMinified());
    EXPECT_EQ(squadrons.State(), ApparitionState::minified);
    EXPECT_EQ(Battlefield::PauseRequestCount(), 1);
    EXPECT_TRUE(Battlefield::IsPaused());
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(squadrons.ApparitionPercent(), 0.0f);
    EXPECT_TRUE(squadrons.InteractionBlocked());
    EXPECT_FLOAT_EQ(control.ButtonWidth(BattleshipRoom::Hull), 0.0f) << "the room buttons fold away";
    EXPECT_FLOAT_EQ(control.ButtonAlpha(BattleshipRoom::Hull), 0.1f);

    // The control still holds the pause from the first Show. Showing again must not add a second
    // request, because the single Minify(true) below has to bring the count to 0.
    control.Show(BattleshipRoom::Squadrons, false);
    control.Minify(true);
    EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
    EXPECT_FALSE(Battlefield::IsPaused()) << "the last holder gone, the speed before the pause comes back";
    EXPECT_FALSE(control.OverlayActive());
}

TEST_F(RoomControlTest, ShowingTheEnemysRoomHandsThePauseFromThePlayersControlToTheEnemys) {
    StartFight();
    RoomControlUI& mine = PlayerControl();
    RoomControlUI& theirs = EnemyControl();
    mine.Show(BattleshipRoom::Weapons, false);
    Seconds(0.6f);

    // The player's control is not called here, yet it must fold its room and drop its request. If
    // it kept the request the count would be 2, and the enemy's Minify(true) would leave the fight
    // paused.
    theirs.Show(BattleshipRoom::Squadrons, false);
    EXPECT_TRUE(mine.IsMinifyingOrMinified());
    EXPECT_EQ(mine.CurrentShownManager(), nullptr);
    EXPECT_EQ(theirs.CurrentShownManager(), &theirs.Manager(BattleshipRoom::Squadrons));
    EXPECT_EQ(Battlefield::PauseRequestCount(), 1) << "one holder: the enemy's control";
    EXPECT_TRUE(Battlefield::IsPaused());
    theirs.Minify(true);
    EXPECT_FALSE(Battlefield::IsPaused());
}

TEST_F(RoomControlTest, TheFightResumingMinifiesAShownRoom) {
    StartFight();
    RoomControlUI& control = PlayerControl();
    // The argument tells whether the fight is paused, so false announces that it resumes. With no
    // room open the call must leave the control as it is.
    control.OnPauseStatusChangedCb(false);
    EXPECT_TRUE(control.IsMinifyingOrMinified()) << "nothing to do while minified";
    control.Show(BattleshipRoom::Hull, false);
    // Show made the control a pause holder, so its request is withdrawn and the speed restored by
    // hand. The callback then runs in the state it reports, with the fight really going.
    Battlefield::UnregisterForPause(&control);
    Battlefield::SetNormalSpeed();
    control.OnPauseStatusChangedCb(false);
    EXPECT_TRUE(control.IsMinifyingOrMinified());
    EXPECT_EQ(control.CurrentShownManager(), nullptr);
}

TEST_F(RoomControlTest, OutsideAFightShowAndMinifyLeaveTheBattlefieldAndTheSelectionAlone) {
    // StartFight is not called, the battlefield is cleared and the scene is exploration, so Show
    // has no fight to pause and no selection to drop.
    Battlefield::Clear();
    GameState::SetCurrentScene(SceneName::Exploration, false);
    int deselections = 0;
    HudOrders::DeselectHook() = [&deselections] { ++deselections; };
    // Without the fight argument InitForFight is skipped, and the control gets the plain
    // battleship state alone.
    RoomControlUI& control = MakeControl(player->SharedState());

    control.Show(BattleshipRoom::Weapons, false);
    EXPECT_EQ(control.CurrentShownManager(), &control.Manager(BattleshipRoom::Weapons));
    EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
    EXPECT_EQ(deselections, 0);
    // The opening animation does not depend on a fight and must still complete.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(control.Manager(BattleshipRoom::Weapons).ApparitionPercent(), 1.0f);
    control.Minify(true);
    EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
    EXPECT_TRUE(control.IsMinifyingOrMinified());
}

TEST_F(RoomControlTest, MinifyBeforeInitAndAShowOfNoRoomChangeNoRoom) {
    StartFight();
    auto& bare = WidgetKit::Rect(*canvas, "Bare", {0, 1}, {0, 1}, {10, 10}).AddComponent<RoomControlUI>();
    // Init was never called on this control, so Minify has no HUD or managers to work with and
    // must return without initializing it.
    bare.Minify(true);
    EXPECT_FALSE(bare.Initialized());

    RoomControlUI& control = PlayerControl();
    // None matches no manager, so nothing is magnified and the control still counts as minified.
    // The pause is taken all the same, and a Minify(true) is needed to release it.
    control.Show(BattleshipRoom::None, false);
    EXPECT_EQ(control.CurrentShownManager(), nullptr);
    EXPECT_TRUE(Battlefield::IsPaused()) << "it still pauses and shows the overlay";
    EXPECT_TRUE(control.OverlayActive());
    EXPECT_TRUE(control.IsMinifyingOrMinified());
    control.Minify(true);
    EXPECT_FALSE(Battlefield::IsPaused());
}

TEST_F(RoomControlTest, TheRoomsStackAndTheOtherRoomsButtonsSitAboveOrBelowTheShownOne) {
    StartFight();
    RoomControlUI& control = PlayerControl();
    const RoomManagerUI& hull = control.Manager(BattleshipRoom::Hull);
    const RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    const RoomManagerUI& weapons = control.Manager(BattleshipRoom::Weapons);
    control.RefreshPosition();
    const float hh = hull.Height();
    const float hs = squadrons.Height();
    const float hw = weapons.Height();
    // The rooms are stacked from the top with gaps of 4. Squadrons is placed by its middle and
    // weapons by its bottom edge: with heights 100, 80 and 60, squadrons sits at -40 - 100 - 4 =
    // -144 and weapons at -100 - 80 - 60 - 8 = -248.
    EXPECT_EQ(WidgetKit::RectOf(squadrons.gameObject()).AnchoredPosition(),
              (Engine::Vector2{0, -0.5f * hs - hh - 4}));
    EXPECT_EQ(WidgetKit::RectOf(weapons.gameObject()).AnchoredPosition(),
              (Engine::Vector2{0, -hh - hs - hw - 8}));
    EXPECT_EQ(control.RoomAnchorPosition(), (Engine::Vector2{4, -6})) << "the player's place in a fight";

    control.Show(BattleshipRoom::Hull, false);
    Seconds(0.6f);
    const Engine::RectTransform& shown = WidgetKit::RectOf(hull.gameObject());
    // The hull is placed by its top edge, so y - h is its bottom. Squadrons comes first, 6 below
    // it, and weapons follows one button height and another 6 further down.
    const float y = shown.AnchoredPosition().y;
    const float h = shown.SizeDelta().y;
    EXPECT_FLOAT_EQ(control.ButtonPosition(BattleshipRoom::Squadrons).y, y - h - 6);
    EXPECT_FLOAT_EQ(control.ButtonPosition(BattleshipRoom::Weapons).y,
                    y - h - 6 - RoomControlUI::BUTTON_HEIGHT - 6);

    control.Show(BattleshipRoom::Weapons, false);
    Seconds(0.6f);
    const Engine::RectTransform& weaponRect = WidgetKit::RectOf(weapons.gameObject());
    // Weapons is placed by its bottom edge, so y plus height is its top, and the buttons go above
    // it. A button is placed by its own top edge, which is why its height is added along with the
    // gap of 6. Squadrons stays nearest to the room and the hull goes one step higher.
    const float above =
        weaponRect.AnchoredPosition().y + weaponRect.SizeDelta().y + RoomControlUI::BUTTON_HEIGHT + 6;
    EXPECT_FLOAT_EQ(control.ButtonPosition(BattleshipRoom::Squadrons).y, above);
    EXPECT_FLOAT_EQ(control.ButtonPosition(BattleshipRoom::Hull).y, above + RoomControlUI::BUTTON_HEIGHT + 6);
}

TEST_F(RoomControlTest, ARoomWithACriticalGetsTheCriticalTintsOnItsButtonUntilTheFightIsCleared) {
    StartFight();
    RoomControlUI& control = PlayerControl();
    player->AddCriticalEffect(BattleshipRoom::Weapons, CriticalEffectType::breach);
    // The tints are read from the criticals during this call, so it has to follow the change.
    // Squadrons has no critical and keeps the team colour.
    control.RefreshOtherButtons();
    const ColorsConfiguration& colors = Palette::Colors();
    EXPECT_EQ(control.ButtonDarkColor(BattleshipRoom::Weapons), colors.BackgroundCriticalDark());
    EXPECT_EQ(control.ButtonDefaultColor(BattleshipRoom::Weapons), colors.DefaultNegative());
    EXPECT_EQ(control.ButtonDefaultColor(BattleshipRoom::Squadrons),
              PlayerStatus::TeamExtensions::GetTeamColor(PlayerStatus::Team::player));

    // The test does not remove the breach itself, so the return to the team colour has to come
    // from the cleanup and the refresh after it.
    control.CleanAfterFight();
    control.RefreshOtherButtons();
    EXPECT_EQ(control.ButtonDefaultColor(BattleshipRoom::Weapons),
              PlayerStatus::TeamExtensions::GetTeamColor(PlayerStatus::Team::player));
}

TEST_F(RoomControlTest, HidingTheDocksKeepsTheHullGaugeAndLeavesThePauseAsItWas) {
    StartFight();
    RoomControlUI& control = PlayerControl();
    Seconds(0.6f);
    control.SetDockVisibility(false);
    Seconds(0.6f);
    for (BattleshipRoom room : {BattleshipRoom::Hull, BattleshipRoom::Squadrons, BattleshipRoom::Weapons})
        EXPECT_FLOAT_EQ(control.Manager(room).RoomCanvasAlpha(), 0.0f);
    ASSERT_NE(control.LifeUICanvasGroup(), nullptr);
    // The hull gauge has a canvas group of its own, so it stays fully visible while the hull room
    // around it is at alpha 0.
    EXPECT_FLOAT_EQ(control.LifeUICanvasGroup()->alpha, 1.0f);
    // Rooms faded to nothing must not take input either, so the container is switched off as well
    // as hidden.
    EXPECT_FALSE(control.Container().CanvasGroup().interactable);
    EXPECT_EQ(Battlefield::PauseRequestCount(), 0);

    control.SetDockVisibility(true);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(control.Manager(BattleshipRoom::Squadrons).RoomCanvasAlpha(), 1.0f);
    EXPECT_TRUE(control.Container().CanvasGroup().interactable);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
