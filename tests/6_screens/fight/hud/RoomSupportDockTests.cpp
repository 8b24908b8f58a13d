/*
 * Checks how support docks appear in the battleship rooms and how the panels opened from them
 * behave. Rooms are built alone on the canvas for the tests of their dock rows, while the tests of
 * hangars, pointer and info popup build the whole HUD and drive it with clicks and direct pointer
 * calls. The battleship state shared by a side is the source of the docks: it outlives the rooms
 * attached to it, so what one case adds is still there for the next. Most steps are followed by a
 * few frames, because layout and the removal of destroyed objects take effect there.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIGroup.h"
#include "6_screens/fight/hud/FakeCommandCenter.h"
#include "6_screens/fight/hud/RoomUI.h"
#include "6_screens/fight/hud/SupportDockUI.h"

#include "4_game/fight/admirals/player/IHexCellUI.h"
#include "4_game/fight/admirals/player/Raycaster.h"

#include "1_foundation/engine/ObjectHandle.h"
#include "1_foundation/engine/PointerEventData.h"

#include <gtest/gtest.h>

#include <array>

namespace Velmora::Fight::TestSupport {

using Widgets::WidgetKit;
namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

// The rooms of both battleships (one support dock in each room, two allowed by the player's
// battleship), shown on their own or in the player's HUD.
class RoomSupportDockTest : public HudFightTest {
protected:
    void TearDown() override {
        // The picker is reached through a static instance, which would otherwise carry over into
        // the next test; the pointer test begins by relying on there being none.
        Raycaster::ResetStatics();
        HudFightTest::TearDown();
    }
    RoomUI& MakeRoom(BattleshipRoom _room, BattleshipStateForFight& _side) {
        RoomUI& room = WidgetKit::Rect(*canvas, "Room", {0, 1}, {0, 1}, {168, 24}).AddComponent<RoomUI>();
        // The room is built before it is attached, so its holder for support docks exists by the
        // time the battleship's docks are shown in it.
        room.Build(_room);
        room.AttachTo(_side.SharedState());
        return room;
    }
    // The holder's children that stay, in order: 'D' a support dock widget, 'P' an empty place.
    static std::string Row(const RoomUI& _room) {
        std::string row;
        Engine::GameObject& holder = _room.SupportDockUIHolder();
        for (std::size_t i = 0; i < holder.ChildCount(); ++i) {
            Engine::GameObject* child = holder.GetChild(i);
            // A destroyed child stays listed in its holder until it is really removed, so it has
            // to be skipped for the row to show what will remain.
            if (child->IsBeingDestroyed()) continue;
            row += child->GetComponent<SupportDockUI>() != nullptr ? 'D' : 'P';
        }
        return row;
    }
    // The corners run from the bottom left clockwise: 0 is bottom left, 1 top left, 2 top right.
    // The placement test relies on this order when it picks 1 and 2.
    static std::array<Engine::Vector3, 4> Corners(Engine::GameObject& _object) {
        std::array<Engine::Vector3, 4> corners;
        WidgetKit::RectOf(_object).GetWorldCorners(corners);
        return corners;
    }
    BattleshipStateUI& MakeHud() {
        auto& hud = WidgetKit::Fill(*canvas, "Hud").AddComponent<BattleshipStateUI>();
        hud.Init(player->SharedState(), nullptr);
        Frames(1, 0.1f, false);
        return hud;
    }
};

TEST_F(RoomSupportDockTest, ARoomShowsItsSupportDocksAndAnEmptyPlaceForEachThePlayerMayStillGet) {
    struct Case {
        const char* name;
        Team team;
        int added;  // support docks the battleship gets once the room is shown
        int max;
        const char* row;
    };
    // The player's row is filled up to the allowed number: one dock of two gives "DP", and the
    // second dock takes the empty place, "DD". The enemy's maximum is simply the number of docks
    // it has, so its row holds no 'P'. Order matters, since an added dock stays with the
    // battleship: the cases with nothing added must come first for each side.
    const Case cases[] = {
        {"player, one of two", Team::player, 0, 2, "DP"},
        {"player, the second arrives", Team::player, 1, 2, "DD"},
        {"enemy, as many as it has", Team::enemy, 0, 1, "D"},
        {"enemy, the second arrives", Team::enemy, 1, 2, "DD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleshipStateForFight& side = c.team == Team::player ? *player : *enemy;
        RoomUI& room = MakeRoom(BattleshipRoom::Weapons, side);
        // Added after the room was attached, so the room has to take up the new dock without being
        // attached again.
        for (int i = 0; i < c.added; ++i) side.BattleshipState().AddSupportDock(BattleshipRoom::Weapons);
        EXPECT_EQ(room.SupportDockUIMaxNumber(), c.max);
        EXPECT_EQ(Row(room), c.row);
        EXPECT_TRUE(room.SupportDockUIHolder().ActiveSelf());
        ASSERT_FALSE(room.SupportDockUIs().empty());
        EXPECT_EQ(room.SupportDockUIs()[0]->GetDock(),
                  (*side.BattleshipState().GetSupportDocksOfRoom(BattleshipRoom::Weapons))[0].get());
        // The frame after the destruction lets the old room go before the next case puts another
        // one in the same place on the canvas.
        Engine::EngineObject::Destroy(room.gameObject());
        Frames(1, 0.1f, false);
    }

    RoomUI& unattached = MakeRoom(BattleshipRoom::Hull, *player);
    unattached.AttachTo(nullptr);
    EXPECT_EQ(unattached.SupportDockUIMaxNumber(), 0);
    EXPECT_FALSE(unattached.SupportDockUIHolder().ActiveSelf()) << "no battleship, no support docks";
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(RoomSupportDockTest, AttachedAgainThePlayersRoomKeepsItsWidgetsAndTheEnemysMakesThemAnew) {
    RoomUI& playerRoom = MakeRoom(BattleshipRoom::Hull, *player);
    RoomUI& enemyRoom = MakeRoom(BattleshipRoom::Hull, *enemy);
    SupportDockUI* playerWidget = playerRoom.SupportDockUIs().at(0);
    // The enemy's widget is expected to be destroyed, so it is watched through a handle that then
    // reads null. The player's widget is expected to survive, and a plain pointer is enough to
    // compare it.
    Engine::ObjectHandle<Engine::GameObject> enemyWidget(&enemyRoom.SupportDockUIs().at(0)->gameObject());

    playerRoom.AttachTo(player->SharedState());
    enemyRoom.AttachTo(enemy->SharedState());
    Frames(1, 0.1f, false);
    EXPECT_EQ(playerRoom.SupportDockUIs(), std::vector<SupportDockUI*>{playerWidget});
    EXPECT_EQ(Row(playerRoom), "DP") << "one empty place, not one more per attachment";
    EXPECT_EQ(enemyWidget.Get(), nullptr) << "the previous fight's widget is gone";
    ASSERT_EQ(enemyRoom.SupportDockUIs().size(), 1u);
    EXPECT_EQ(Row(enemyRoom), "D");
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(RoomSupportDockTest, TheOfficersHangarOpensBesideTheSupportDockItWasOpenedFrom) {
    StartFight();
    Battlefield::Pause(true);
    BattleshipStateUI& hud = MakeHud();
    DeployableCandidatesPanelUI& officers = hud.OfficerCandidatesPanelUI();
    struct Case {
        const char* name;
        BattleshipRoom room;
        bool fromRow;  // from the room's row of support docks rather than the dock's own widget
        Engine::Vector2 offset;
    };
    // The offset leads from the top right corner of the dock's widget, or of the whole row in the
    // hull room, to the top left corner of the panel. With {-12, 3} and a corner at (200, 500),
    // the panel starts at (188, 503), overlapping the dock by 12.
    const Case cases[] = {
        {"squadrons room", BattleshipRoom::Squadrons, false, {-12, 3}},
        {"weapons room", BattleshipRoom::Weapons, false, {-12, 3}},
        {"hull room", BattleshipRoom::Hull, true, {-20, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomUI& room = hud.Room(c.room);
        SupportDockUI& widget = *room.SupportDockUIs().at(0);
        widget.GetDockUI().ClickLeft();
        Frames(3, 0.1f, false);  // the HUD lays itself out in between
        ASSERT_TRUE(officers.ShownOrShowing());
        ASSERT_EQ(officers.AttachedDockUI(), &widget.GetDockUI());
        EXPECT_TRUE(officers.PlacedBesideSupportDock());
        const Engine::Vector3 corner =
            Corners(c.fromRow ? room.SupportDockUIHolder() : widget.gameObject())[2];
        const Engine::Vector3 topLeft = Corners(officers.gameObject())[1];
        EXPECT_NEAR(topLeft.x, corner.x + c.offset.x, 0.01f);
        EXPECT_NEAR(topLeft.y, corner.y + c.offset.y, 0.01f);
        // All cases share one officers panel, so it is hidden at once and the dock is told to
        // close its side too; the next dock then opens it from a closed state.
        officers.Hide(0.0f);
        widget.GetDockUI().ForceCloseCandidatesPanelUI();
        Frames(1, 0.1f, false);
    }

    // The squadron hangar of a squadron dock stays where the HUD lays it out, beside the group.
    DockUIGroup& group = hud.SquadronsDockUIGroup();
    group.DockUIs()[0]->ClickLeft();
    Frames(3, 0.1f, false);
    DeployableCandidatesPanelUI& squadrons = hud.SquadronCandidatesPanelUI();
    ASSERT_TRUE(squadrons.ShownOrShowing());
    EXPECT_FALSE(squadrons.PlacedBesideSupportDock());
    const Engine::Vector2 at = WidgetKit::RectOf(squadrons.gameObject()).AnchoredPosition();
    const Engine::Vector2 groupAt = WidgetKit::RectOf(group.gameObject()).AnchoredPosition();
    // Here the expected place comes from the group's anchored position, not from the corners of
    // the clicked dock: 96 to the right, at the same height.
    EXPECT_FLOAT_EQ(at.x, groupAt.x + 96.0f);
    EXPECT_FLOAT_EQ(at.y, groupAt.y);
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(RoomSupportDockTest,
       ThePointerOverAHangarKeepsTheFightsPickerOffTheBattlefieldUntilItLeavesOrTheHangarGoes) {
    BattleshipStateUI& hud = MakeHud();
    DeployableCandidatesPanelUI& hangar = hud.SquadronCandidatesPanelUI();
    Engine::PointerEventData pointer;

    // Without a pointer picker (outside a fight) the hangar has nothing to hold.
    hangar.OnPointerEnter(pointer);
    hangar.OnPointerExit(pointer);

    // Created only now, so that the enter and exit above ran with no picker at all. Adding the
    // component is enough to make it the static instance.
    Raycaster& picker = scene->CreateGameObject("Picker").AddComponent<Raycaster>();
    ASSERT_EQ(Raycaster::Instance(), &picker);
    hud.SquadronsDockUIGroup().DockUIs()[0]->ClickLeft();
    ASSERT_TRUE(hangar.ShownOrShowing());
    hangar.OnPointerEnter(pointer);
    EXPECT_TRUE(picker.BlockingUI());
    hangar.OnPointerExit(pointer);
    EXPECT_FALSE(picker.BlockingUI());

    // Closed at once under the pointer, the hangar gets no leave: it lets the picker go itself.
    hangar.OnPointerEnter(pointer);
    // The zero duration deactivates the panel within the call. No exit is sent here, so the hide
    // alone must release the block set by the enter.
    hangar.Hide(0.0f);
    EXPECT_FALSE(hangar.gameObject().ActiveSelf());
    EXPECT_FALSE(picker.BlockingUI());
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(RoomSupportDockTest, TheInfoPopupFollowsTheOfficerOfAHoveredSupportDock) {
    FakeCommandCenter commandCenter;
    // The fake lives on this test's stack while the HUD reaches it through a global pointer, which
    // is set back to null at the end.
    IHudCommandCenter::Set(&commandCenter);
    BattleshipStateUI& hud = MakeHud();
    player->BattleshipState().AddOfficerState(*ShippedOfficer("sable-orin"), false, -1,
                                              DockType::supportSquadron);
    // The officer just added is the last in the list.
    const auto officer = player->BattleshipState().DeployableOfficers()->back();
    SupportDockUI& widget = *hud.Room(BattleshipRoom::Squadrons).SupportDockUIs().at(0);
    // The officer is seated without a frame being run, as the check right after shows.
    widget.GetDock()->StartDeploying(officer, true, true);
    ASSERT_EQ(widget.GetDock()->CurrentDeployable(), officer.get());

    widget.OnEnterAbilityIcon();
    EXPECT_EQ(commandCenter.shown, officer.get());
    // The popup is requested without an anchor object.
    EXPECT_EQ(commandCenter.anchor, nullptr);
    widget.OnExitAbilityIcon();
    EXPECT_EQ(commandCenter.shown, nullptr);

    // Detached, the widget no longer speaks for the HUD.
    widget.Detach();
    // The dock's own widget still exists after the detachment and can be hovered, but that must no
    // longer bring up the officer, although he is still seated.
    widget.GetDockUI().OnHovered(true);
    EXPECT_EQ(commandCenter.shown, nullptr);
    IHudCommandCenter::Set(nullptr);
    EXPECT_TRUE(log.asserts.empty());
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
