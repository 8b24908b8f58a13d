/*
 * Puts the fight HUD of one or both battleships on a canvas and checks that it follows the state
 * beneath it: room criticals, docks and hangars, the hit flash, weapon keys, layouts and the info
 * popup. A test prepares a side, binds a HUD to it with MakeHud, changes the battleship or clicks
 * a button, and steps Frames where the HUD needs an update before it is read. Some checks
 * deliberately run with no frame, or with one in which no time passes, to show that the HUD reacts
 * at once. The battlefield's speed and the registered command centre are global, so they reach
 * every HUD in the test.
 */
#include "6_screens/fight/hud/HudFightTestSupport.h"

#include "6_screens/fight/hud/BattleshipStateUI.h"
#include "6_screens/fight/hud/CriticalUIManager.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DeployableCandidatesPanelUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/DockUIGroup.h"
#include "6_screens/fight/hud/FakeCommandCenter.h"
#include "6_screens/fight/hud/InhibitedFightUI.h"
#include "6_screens/fight/hud/PlayerCriticalEffectUI.h"
#include "6_screens/fight/hud/ResourcesUI.h"
#include "6_screens/fight/hud/RoomHeaderUI.h"
#include "6_screens/fight/hud/RoomUI.h"

#include "1_foundation/engine/UIText.h"
#include "6_screens/fight/view/WeaponTargetViz.h"

#include "1_foundation/tools/i18n.h"
#include "2_rules/playerstatus/BattleshipRoomExtensions.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::WidgetKit;
namespace {

using PlayerStatus::BattleshipRoom;
using Tools::Internationalization::i18n;

class BattleshipStateUITest : public HudFightTest {
protected:
    // Binds the HUD to the shared state first and then to the side's state for the fight.
    // shared_from_this requires that a shared_ptr already owns _side. The HUD belongs to its
    // object under the canvas, so the returned reference must not outlive that object, and each
    // call adds one more HUD.
    BattleshipStateUI& MakeHud(BattleshipStateForFight& _side) {
        Engine::GameObject& object = WidgetKit::Fill(*canvas, "BattleshipStateUI");
        auto& hud = object.AddComponent<BattleshipStateUI>();
        hud.Init(_side.SharedState(), nullptr);
        hud.InitForFight(_side.shared_from_this());
        return hud;
    }
    // The copy into a std::string makes the tests compare the state's text by content.
    std::string StateOf(DockUI& _dockUI) { return std::string(_dockUI.CurrentStateStr()); }
};

// The room's heat serves as a clock here. Ten paused frames must leave it exactly as it was, and
// the same ten frames at normal speed must lower it.
TEST_F(BattleshipStateUITest, TheHudStepsItsBattleshipWithTheFightsScaledTime) {
    StartFight();
    BattleshipStateUI& hud = MakeHud(*player);
    player->TryAddHeat(BattleshipRoom::Weapons, 8.0f);
    // Read back rather than taken to be 8, so that the test does not depend on how much of the
    // heat the room accepts.
    const float hot = player->BattleshipState().GetRoomHeat(BattleshipRoom::Weapons);
    Battlefield::Pause(true);
    Frames(10);
    EXPECT_FLOAT_EQ(player->BattleshipState().GetRoomHeat(BattleshipRoom::Weapons), hot)
        << "paused: the rooms do not cool";
    Battlefield::SetNormalSpeed();
    Frames(10);
    EXPECT_LT(player->BattleshipState().GetRoomHeat(BattleshipRoom::Weapons), hot);
    EXPECT_EQ(hud.SquadronLeftCountText(),
              std::to_string(player->BattleshipState().GetSquadronsThatCanDeployCount()));
}

TEST_F(BattleshipStateUITest, ARoomRecoveringFromACriticalShowsItsCountdown) {
    StartFight();
    BattleshipStateUI& hud = MakeHud(*player);
    player->BattleshipState().LockDockForCriticalRecovery(BattleshipRoom::Weapons);
    // No frame lies between the lock and this check, so the countdown has to show at once, and in
    // the locked room alone. Its text is read only after a frame.
    EXPECT_TRUE(hud.CriticalRecoveryShown(BattleshipRoom::Weapons));
    EXPECT_FALSE(hud.CriticalRecoveryShown(BattleshipRoom::Hull));
    Frames(1);
    // Taken after the frame and before another one runs, so it is the same time left that the HUD
    // has just written.
    const float left = player->BattleshipState().GetRoomCriticalRecoveryTimeLeft(BattleshipRoom::Weapons);
    char expected[16];
    // One decimal, as in the HUD: 2.94 seconds left reads "2.9". snprintf would cut a longer
    // number short instead of writing past the 16 bytes.
    std::snprintf(expected, sizeof expected, "%.1f", static_cast<double>(left));
    EXPECT_EQ(hud.CriticalRecoveryText(BattleshipRoom::Weapons),
              i18n::t("velx.global.units.seconds.short", {"DURATION", expected}));
    const std::string last = hud.CriticalRecoveryText(BattleshipRoom::Weapons);
    player->BattleshipState().UnlockDockForCriticalRecovery(BattleshipRoom::Weapons);
    Frames(1);
    EXPECT_FALSE(hud.CriticalRecoveryShown(BattleshipRoom::Weapons));
    EXPECT_EQ(hud.CriticalRecoveryText(BattleshipRoom::Weapons), last) << "the text keeps its last value";
}

// A lost fight clears its battlefield with a room still recovering: nothing counts that time down
// any more, and a countdown frozen over the emptied grid would read as a fight still going on.
TEST_F(BattleshipStateUITest, ARecoveryCountdownGoesWhenTheFightEnds) {
    StartFight();
    BattleshipStateUI& hud = MakeHud(*player);
    player->BattleshipState().LockDockForCriticalRecovery(BattleshipRoom::Weapons);
    Frames(1);
    // The countdown has to be on show first, or its absence after the clear would prove nothing.
    ASSERT_TRUE(hud.CriticalRecoveryShown(BattleshipRoom::Weapons));
    // The room stays locked here, so the countdown must go because the fight is over and not
    // because the recovery is.
    Battlefield::Clear();
    Frames(1);
    EXPECT_FALSE(hud.CriticalRecoveryShown(BattleshipRoom::Weapons));
    player->BattleshipState().UnlockDockForCriticalRecovery(BattleshipRoom::Weapons);
    // Another room than before, locked wholly after the clear, so nothing left over from the fight
    // can decide the result.
    player->BattleshipState().LockDockForCriticalRecovery(BattleshipRoom::Hull);
    EXPECT_FALSE(hud.CriticalRecoveryShown(BattleshipRoom::Hull))
        << "nor does a new one show without a fight";
}

TEST_F(BattleshipStateUITest, OneHangarIsOpenAtATimeAndItFollowsADockThatEmpties) {
    StartFight();
    // The units are added but put in no dock, so the docks stand empty and a left click on one
    // opens its hangar.
    AddSquadron(*player);
    const auto weapon = AddWeapon(*player);
    AddWeapon(*player, "laser-mk1");
    BattleshipStateUI& hud = MakeHud(*player);
    Frames(2);
    DockUI& weaponDock = *hud.WeaponDockUIGroup().DockUIs()[0];
    weaponDock.ClickLeft();
    ASSERT_TRUE(hud.WeaponCandidatesPanelUI().ShownOrShowing());
    DockUI& squadronDock = *hud.SquadronsDockUIGroup().DockUIs()[0];
    squadronDock.ClickLeft();
    // A frame in which no time passes: the change of hangar must not wait for an animation.
    // ShownOrShowing also accepts a panel that is still opening.
    Frames(1, 0.0f);
    EXPECT_TRUE(hud.SquadronCandidatesPanelUI().ShownOrShowing());
    EXPECT_EQ(hud.SquadronCandidatesPanelUI().AttachedDockUI(), &squadronDock);
    EXPECT_FALSE(hud.WeaponCandidatesPanelUI().ShownOrShowing()) << "the weapon hangar closes";
    EXPECT_EQ(StateOf(weaponDock), "UnDeployed") << "and its dock leaves the choice";
    EXPECT_EQ(StateOf(squadronDock), "LookingAtCandidates");
}

TEST_F(BattleshipStateUITest, AnOpenHangarMovesToTheFirstDockThatEmpties) {
    StartFight();
    const auto squadron = AddSquadron(*player);
    AddSquadron(*player);
    BattleshipStateUI& hud = MakeHud(*player);
    const std::shared_ptr<Dock> first =
        std::dynamic_pointer_cast<Dock>(player->BattleshipState().SquadronDocks()[0]);
    // With the first dock taken, the second is the only empty one of the two, and the hangar is
    // opened from there.
    first->TryDeploying(squadron, true);
    Frames(2);
    DockUI& second = *hud.SquadronsDockUIGroup().DockUIs()[1];
    second.ClickLeft();
    ASSERT_EQ(hud.SquadronCandidatesPanelUI().AttachedDockUI(), &second);
    // Both halves of the undeploying are called by hand, so the first dock is already empty when
    // the next frame looks for one. The hangar then has to leave the second dock, although that
    // one is still empty too.
    first->StartUndeploying();
    first->FinalizeUndeploying();
    Frames(1, 0.0f);
    EXPECT_EQ(hud.SquadronCandidatesPanelUI().AttachedDockUI(), hud.SquadronsDockUIGroup().DockUIs()[0]);
    EXPECT_TRUE(hud.SquadronCandidatesPanelUI().ShownOrShowing());
    EXPECT_EQ(StateOf(second), "UnDeployed");
}

// MakeHud has already filled the group once, so the AddDocks call below is the second time. Were
// the old buttons kept, the group would list four instead of two.
TEST_F(BattleshipStateUITest, ADockGroupBuiltTwiceKeepsOnlyItsNewButtons) {
    BattleshipStateUI& hud = MakeHud(*player);
    DockUIGroup& group = hud.SquadronsDockUIGroup();
    ASSERT_EQ(group.DockUIs().size(), 2u);
    group.AddDocks(player->BattleshipState().SquadronDocks(), &hud.SquadronCandidatesPanelUI());
    EXPECT_EQ(group.DockUIs().size(), 2u);
    for (DockUI* dockUI : group.DockUIs()) EXPECT_TRUE(dockUI->gameObject().ActiveSelf());
    // The height follows the most squadron docks the ship can have, not those it has now, and
    // counts at least two. Each dock takes 38, each gap 2 with one gap more than docks, and 4 are
    // added at the end: two docks give 76 + 6 + 4 = 86, three give 114 + 8 + 4 = 126.
    EXPECT_FLOAT_EQ(
        group.ContainerHeight(),
        std::max(
            48.0f,
            38.0f * static_cast<float>(
                        std::max(2, player->BattleshipState().BattleshipDef()->MaxSquadronDockCount())) +
                2.0f *
                    static_cast<float>(
                        std::max(2, player->BattleshipState().BattleshipDef()->MaxSquadronDockCount()) + 1) +
                4.0f));
    EXPECT_GE(group.GroupHeight(), DockUIGroup::MINIMUM_GROUP_HEIGHT);
    Frames(1);
    // Nothing is deployed, so the first available dock must be the first of the new buttons and
    // not one left from the earlier build.
    EXPECT_EQ(group.GetFirstAvailableDock(), group.DockUIs()[0]);
}

// On both sides' HUDs a room's criticals stand on their own line under its header, inside the
// room's column: every badge and the recovery countdown before them lie within the header's width,
// left of the support docks beside it, and what lies below moves down while the line shows. A
// badge left beside the support docks runs out of the column into the battlefield's frame.
TEST_F(BattleshipStateUITest, EachRoomsCriticalsAndCountdownStayInsideItsColumnUnderItsHeader) {
    struct Box {
        // World coordinates with y growing upwards, so "under" in the checks below means a smaller
        // y, and a box's top is its larger y.
        float left, bottom, right, top;
    };
    // Starts from the first corner and widens over all four, so the result depends neither on the
    // order of the corners nor on the sign of the coordinates.
    const auto box = [](Engine::GameObject& _object) {
        std::array<Engine::Vector3, 4> corners;
        WidgetKit::RectOf(_object).GetWorldCorners(corners);
        Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Engine::Vector3& c : corners) {
            b.left = std::min(b.left, c.x);
            b.right = std::max(b.right, c.x);
            b.bottom = std::min(b.bottom, c.y);
            b.top = std::max(b.top, c.y);
        }
        return b;
    };
    // Looks the countdown up by its name among the holder's children. A reference has to be
    // returned in any case, so without such a child the holder itself is measured.
    const auto recoveryOf = [](RoomUI& _room) -> Engine::GameObject& {
        Engine::GameObject& holder = _room.CriticalHolder();
        for (std::size_t i = 0; i < holder.ChildCount(); ++i)
            if (holder.GetChild(i)->Name() == "CriticalRecovery") return *holder.GetChild(i);
        return holder;
    };
    constexpr std::array<BattleshipRoom, 3> rooms{BattleshipRoom::Hull, BattleshipRoom::Squadrons,
                                                  BattleshipRoom::Weapons};
    StartFight();
    struct Side {
        const char* name;
        BattleshipStateForFight& fight;
        BattleshipStateUI& hud;
        // The two tops are the headers' heights before any critical, against which the shifts at
        // the end are measured.
        float squadronsTop = 0.0f;
        float weaponsTop = 0.0f;
    };
    std::array<Side, 2> sides{Side{"player", *player, MakeHud(*player)},
                              Side{"enemy", *enemy, MakeHud(*enemy)}};
    Frames(2);
    for (Side& side : sides) {
        // Has to be read before the loop below adds criticals, since their lines push the lower
        // rooms down.
        side.squadronsTop = box(side.hud.Room(BattleshipRoom::Squadrons).gameObject()).top;
        side.weaponsTop = box(side.hud.Room(BattleshipRoom::Weapons).gameObject()).top;
        // Every kind of critical each room takes (the hull is never breached), as many fires as
        // a room holds, and every room recovering.
        for (BattleshipRoom room : rooms) {
            for (CriticalEffectType type :
                 {CriticalEffectType::damages, CriticalEffectType::breach, CriticalEffectType::fire,
                  CriticalEffectType::fire, CriticalEffectType::fire}) {
                if (room != BattleshipRoom::Hull || type != CriticalEffectType::breach)
                    side.fight.AddCriticalEffect(room, type);
            }
            side.fight.BattleshipState().LockDockForCriticalRecovery(room);
        }
    }
    // Lets the layout take in the new lines before anything is measured.
    Frames(2);
    for (Side& side : sides) {
        SCOPED_TRACE(side.name);
        for (std::size_t r = 0; r < rooms.size(); ++r) {
            SCOPED_TRACE(static_cast<int>(rooms[r]));
            RoomUI& room = side.hud.Room(rooms[r]);
            const Box header = box(room.gameObject());
            ASSERT_TRUE(side.hud.CriticalRecoveryShown(rooms[r]));
            const Box recovery = box(recoveryOf(room));
            // Below the line: the next room's header, or the docks under the room.
            const float below = rooms[r] == BattleshipRoom::Hull
                                    ? box(side.hud.Room(BattleshipRoom::Squadrons).gameObject()).top
                                : rooms[r] == BattleshipRoom::Squadrons
                                    ? box(side.hud.SquadronsDockUIGroup().gameObject()).top
                                    : box(side.hud.WeaponDockUIGroup().gameObject()).top;
            // The support docks stand to the right of the line, so their left edge is the limit
            // for whatever is drawn in it.
            const float supportDocks = box(room.SupportDockUIHolder()).left;
            int badges = 0;
            for (PlayerCriticalEffectUI* widget : side.hud.CriticalManager().Widgets()) {
                // The manager keeps the badges of all rooms in one list.
                if (widget->BattleshipRoom() != rooms[r]) continue;
                ++badges;
                SCOPED_TRACE(static_cast<int>(widget->CriticalType()));
                widget->RefreshUIState();
                // The badge, and the pips of the further fires after it.
                std::vector<Engine::GameObject*> parts{&widget->gameObject()};
                for (std::size_t i = 0; i < widget->gameObject().ChildCount(); ++i) {
                    Engine::GameObject& child = *widget->gameObject().GetChild(i);
                    if (child.Name() != "Counters") continue;
                    for (std::size_t k = 0; k < child.ChildCount(); ++k) {
                        // Pips that are switched off are not drawn, so their boxes must not count.
                        // Three fires leave two pips active, which makes three parts with the
                        // badge.
                        if (child.GetChild(k)->ActiveSelf()) parts.push_back(child.GetChild(k));
                    }
                }
                for (Engine::GameObject* part : parts) {
                    const Box drawn = box(*part);
                    EXPECT_GE(drawn.left, header.left) << part->Name() << " inside the room's column";
                    // The half unit allows for rounding at the right edge of the header; the other
                    // limits are kept without any allowance.
                    EXPECT_LE(drawn.right, header.right + 0.5f)
                        << part->Name() << " inside the room's column";
                    EXPECT_LE(drawn.right, supportDocks) << part->Name() << " short of the support docks";
                    EXPECT_LE(drawn.top, header.bottom) << part->Name() << " under the header";
                    EXPECT_GE(drawn.bottom, below) << part->Name() << " above what follows the room";
                    EXPECT_LE(recovery.right, drawn.left) << part->Name() << " after the countdown";
                }
                if (widget->CriticalType() == CriticalEffectType::fire) {
                    EXPECT_EQ(parts.size(), 3u) << "the badge and two pips";
                }
            }
            // Counts widgets by room, whatever they show: the hull received no breach above, yet
            // it must have three like the other rooms.
            EXPECT_EQ(badges, 3);
            EXPECT_GE(recovery.left, header.left);
            EXPECT_LE(recovery.top, header.bottom);
            EXPECT_GE(recovery.bottom, below);
        }
        // The squadrons room moves down by the hull's line, the weapons room by two lines.
        EXPECT_NEAR(box(side.hud.Room(BattleshipRoom::Squadrons).gameObject()).top,
                    side.squadronsTop - RoomUI::CRITICALS_LINE_HEIGHT, 0.5f);
        // The lines of the hull and of the squadrons both lie above the weapons header and add up.
        // The weapons room's own line lies under that header and does not move it.
        EXPECT_NEAR(box(side.hud.Room(BattleshipRoom::Weapons).gameObject()).top,
                    side.weaponsTop - 2.0f * RoomUI::CRITICALS_LINE_HEIGHT, 0.5f);
    }
}

TEST_F(BattleshipStateUITest, ThePlayersHullFlashesByTheStrengthOfTheHit) {
    struct Case {
        float amount;
        float intensity;
    };
    // The amounts are changes of life, so a loss is negative. The three cases fit the loss divided
    // by 30 with a floor of 0.4: 15 gives 0.5, 60 gives 2.0, and 3 would give 0.1 but is raised to
    // 0.4.
    for (const Case& c : {Case{-15.0f, 0.5f}, Case{-3.0f, 0.4f}, Case{-60.0f, 2.0f}}) {
        EXPECT_FLOAT_EQ(BattleshipStateUI::ImpactIntensity(c.amount), c.intensity) << c.amount;
    }
    StartFight();
    BattleshipStateUI& playerHud = MakeHud(*player);
    BattleshipStateUI& enemyHud = MakeHud(*enemy);
    // Both ships lose the same 15 points, so the side is the only thing that can make their HUDs
    // differ.
    player->BattleshipState().BattleshipLife()->Decrease(15.0f);
    enemy->BattleshipState().BattleshipLife()->Decrease(15.0f);
    Frames(2, 0.1f);
    EXPECT_NEAR(playerHud.ImpactAlpha(), 0.2f, 1e-3f) << "peak 0.4 x intensity 0.5";
    EXPECT_FALSE(enemyHud.ImpactActive()) << "the enemy's HUD never flashes";
    // Another 2.5 seconds, by which time the flash must have ended by itself.
    Frames(25, 0.1f);
    EXPECT_FALSE(playerHud.ImpactActive());
}

TEST_F(BattleshipStateUITest, AWeaponDocksKeyIsTheSameOnItsButtonItsTooltipAndTheCellsItAimsAt) {
    StartFight();
    // One more dock, so that each of the two weapons has its own. It is added before the HUD is
    // built, and the HUD must then show two keys.
    player->BattleshipState().AddWeaponDock();
    const std::vector<std::shared_ptr<DeployableWeapon>> weapons{AddWeapon(*player), AddWeapon(*player)};
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        auto dock = std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks().at(i));
        // A dock that already holds a unit is left as it is; TryDeploying is called for the empty
        // ones alone.
        if (dock->CurrentDeployable() == nullptr) {
            ASSERT_TRUE(dock->TryDeploying(weapons[i], true));
        }
    }
    BattleshipStateUI& hud = MakeHud(*player);
    Frames(2);
    std::vector<Engine::UIText*> texts;
    hud.WeaponDockUIGroup().gameObject().GetComponentsInChildren(texts, true);
    std::vector<std::string> keys;
    for (const Engine::UIText* text : texts) {
        // Gathered in the order of the object tree, which the loop below takes to be the order of
        // the docks when it sets keys[i] against dock i.
        if (text->gameObject().Name() == "Hotkey") keys.push_back(text->Text());
    }
    ASSERT_EQ(keys.size(), 2u);
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        SCOPED_TRACE("weapon dock " + std::to_string(i));
        auto* dock = dynamic_cast<Dock*>(player->BattleshipState().WeaponDocks().at(i).get());
        // Taken from the dock and not from weapons[i], because a dock that was already filled
        // keeps its own weapon.
        auto* weapon = dynamic_cast<DeployableWeapon*>(dock->CurrentDeployable());
        ASSERT_NE(weapon, nullptr);
        const std::string number = std::to_string(WeaponTargetViz::WeaponNumber(&weapon->GetWeapon()));
        // Weapon docks are numbered from 6 on: dock 0 has key 6 and dock 1 has key 7.
        EXPECT_EQ(number, std::to_string(6 + i));
        EXPECT_EQ(keys[i], number) << "the button's key";
        // The tooltip holds more than the key, so the translated hotkey phrase is searched for
        // within it.
        EXPECT_NE(hud.WeaponDockUIGroup().DockUIs()[i]->Card().TooltipText().find(
                      i18n::t("velx.general.hotkey", {"HOTKEY", number})),
                  std::string::npos)
            << "the tooltip's key";
    }
}

TEST_F(BattleshipStateUITest, ThePlayersCountersAndInhibitedFightsShowOnlyInTheCommandCentreLayout) {
    // Both sides get the same inhibited fight, so whatever differs between the two HUDs comes from
    // the side they show.
    player->BattleshipState().AddInhibitedFights(1);
    enemy->BattleshipState().AddInhibitedFights(1);
    BattleshipStateUI& hud = MakeHud(*player);
    BattleshipStateUI& enemyHud = MakeHud(*enemy);
    Frames(5, 0.1f, false);
    EXPECT_FALSE(hud.Resources().gameObject().ActiveSelf());
    EXPECT_EQ(hud.InhibitedFight().Alpha(), 0.0f);

    hud.SwitchToCommandCenterMode();
    // The enemy's HUD is switched as well, to show that this layout brings up neither its counters
    // nor its inhibited fights.
    enemyHud.SwitchToCommandCenterMode();
    Frames(5, 0.1f, false);
    EXPECT_TRUE(hud.Resources().gameObject().ActiveSelf());
    EXPECT_EQ(hud.InhibitedFight().Alpha(), 1.0f);
    EXPECT_FALSE(enemyHud.Resources().gameObject().ActiveSelf());
    EXPECT_EQ(enemyHud.InhibitedFight().Alpha(), 0.0f);

    hud.SwitchToCombatMode();
    // No frame runs after the switch back: both parts must be gone at once, whereas they were
    // given five frames to appear.
    EXPECT_FALSE(hud.Resources().gameObject().ActiveSelf());
    EXPECT_EQ(hud.InhibitedFight().Alpha(), 0.0f);
}

TEST_F(BattleshipStateUITest, TheInfoPopupFollowsHoveredDocksAndHangarCards) {
    FakeCommandCenter commandCenter;
    // The HUD reports hovers to this global pointer, and the fake records the unit shown and its
    // anchor. The fake lives on the test's stack, so the pointer is set back to null at the end,
    // before the fake is destroyed.
    IHudCommandCenter::Set(&commandCenter);
    StartFight();
    const auto weapon = AddWeapon(*player);
    const auto spare = AddSquadron(*player);
    BattleshipStateUI& hud = MakeHud(*player);
    auto weaponDock = std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0]);
    // Deployed after the HUD was built, so the button has to learn of the weapon from its dock.
    weaponDock->TryDeploying(weapon, true);
    DockUI& weaponButton = *hud.WeaponDockUIGroup().DockUIs()[0];
    DockUI& emptyButton = *hud.SquadronsDockUIGroup().DockUIs()[0];
    Frames(1, 0.1f, false);

    weaponButton.OnHovered(true);
    EXPECT_EQ(commandCenter.shown, weapon.get());
    // The popup is anchored to the weapons room's header, not to the button under the pointer.
    EXPECT_EQ(commandCenter.anchor, &hud.Room(BattleshipRoom::Weapons).gameObject());
    weaponButton.OnHovered(false);
    EXPECT_EQ(commandCenter.shown, nullptr);
    emptyButton.OnHovered(true);
    EXPECT_EQ(commandCenter.shown, nullptr) << "an empty dock shows nothing";

    // The dock emptied under the popup takes it down.
    weaponButton.OnHovered(true);
    // The button is still hovered and nobody tells it otherwise, so the emptying alone has to
    // close the popup.
    weaponDock->StartUndeploying();
    weaponDock->FinalizeUndeploying();
    EXPECT_EQ(commandCenter.shown, nullptr);

    // A hangar card of a unit in no dock shows it, without anchor, while highlighted.
    emptyButton.ClickLeft();
    Frames(6, 0.1f, false);
    DeployableCandidateUI* card = nullptr;
    // The card is found by its unit, not by its place in the panel, and the list may contain null
    // entries, which are skipped.
    for (DeployableCandidateUI* c : hud.SquadronCandidatesPanelUI().Cards())
        if (c != nullptr && c->DeployCandidate() == spare.get()) card = c;
    ASSERT_NE(card, nullptr);
    card->SetHighlighted(true);
    EXPECT_EQ(commandCenter.shown, spare.get());
    EXPECT_EQ(commandCenter.anchor, nullptr);
    card->SetUnHighlighted();
    EXPECT_EQ(commandCenter.shown, nullptr);
    IHudCommandCenter::Set(nullptr);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
