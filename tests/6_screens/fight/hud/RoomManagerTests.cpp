/*
 * Exercises RoomManagerUI through the RoomControlUI that owns the three rooms: the layout between
 * the minified and magnified ends, the path from a dock click to the open hangar to a deployed
 * card, the critical tints, and the pad grid. Tests of the fight take PlayerControl or
 * EnemyControl after StartFight; tests that need exact dock counts build a ship with MakeState and
 * pass it to MakeControl. The room animates, so each step that depends on a transition first
 * advances time with Seconds. A room shown during a fight holds a pause request, which is why
 * tests that would leave one open finish with Minify(true).
 */
#include "6_screens/fight/hud/RoomControlTestSupport.h"

#include "5_kit/widgets/Palette.h"
#include "6_screens/fight/hud/DeployableCandidateUI.h"
#include "6_screens/fight/hud/DockUI.h"
#include "6_screens/fight/hud/PlayerCriticalEffectUI.h"

#include "4_game/fight/flow/CriticalEffect.h"

#include "1_foundation/definitions/ColorsConfiguration.h"
#include "1_foundation/engine/GridLayoutGroup.h"
#include "1_foundation/engine/Selectable.h"
#include "2_rules/playerstatus/TeamExtensions.h"

#include <gtest/gtest.h>

namespace Velmora::Fight::TestSupport {

using Widgets::Palette;
namespace {

using PlayerStatus::BattleshipRoom;
using PlayerStatus::Team;

// Adds to the room-control fixture a ship builder with chosen dock counts, so that a layout test
// does not depend on how the ships of the fight are equipped.
class RoomManagerTest : public RoomControlTest {
protected:
    // A battleship state of its own, out of the fight: its docks and support docks are built
    // from the upgrade levels, which are also the definition's maxima.
    std::shared_ptr<PlayerStatus::BattleshipState> MakeState(Team _team, int _squadronDocks, int _weaponDocks,
                                                             int _supportDocks) {
        // One upgrade entry as JSON, keyed by the enum's number. Level and maximum get the same
        // value, so asking for 2 gives two docks and a ceiling of two; a ship upgraded only part
        // of the way cannot be built here.
        const auto upgrade = [](PlayerStatus::UpgradeType _type, int _level) {
            return R"({"upgradeKey": )" + std::to_string(static_cast<int>(_type)) + R"(, "upgradeLevel": )" +
                   std::to_string(_level) + R"(, "maxUpgradeLevel": )" + std::to_string(_level) + "}";
        };
        using PlayerStatus::UpgradeType;
        // One support count serves the three rooms, since it is written for the hull, squadrons
        // and weapons support upgrades alike. The hangar capacities stay at 6 squadrons and 3
        // weapons whatever dock counts are asked for.
        auto definition = Velmora::TestSupport::DefinitionFromJson<BattleshipDefinition>(
            std::string(R"({"id": "room-ship", "tags": [)") +
            (_team == Team::player ? R"("player", "faction=empire")" : R"("enemy", "faction=scrapper")") +
            R"(], "structuresLife": 100, "maxSquadronHangarCapacity": 6, "maxWeaponsHangarCapacity": 3,
            "gridPositions": [{"x": 0, "y": 0}], "upgrades": {"items": [)" +
            upgrade(UpgradeType::SquadronDock, _squadronDocks) + "," +
            upgrade(UpgradeType::WeaponDock, _weaponDocks) + "," +
            upgrade(UpgradeType::HullSupportDock, _supportDocks) + "," +
            upgrade(UpgradeType::SquadronsSupportDock, _supportDocks) + "," +
            upgrade(UpgradeType::WeaponsSupportDock, _supportDocks) + "]}}");
        // CreateFromDefinition only gets a raw pointer, so the fixture's list has to share
        // ownership: without it the definition would be destroyed on return, while the tests go on
        // using the state.
        definitions.push_back(definition);
        // The fixed seed makes anything drawn during the creation come out the same in each run.
        Tools::SeededRandomizer randomizer(7);
        auto state = PlayerStatus::BattleshipState::CreateFromDefinition(definition.get(), _team, randomizer,
                                                                         true, Difficulty::Normal);
        state->BattleshipLife()->Init(30.0f, _team);
        state->BattleshipLife()->AddLifeBar(30.0f);
        return state;
    }
};

// --- Layout -----------------------------------------------------------------------------------

TEST_F(RoomManagerTest, TheLayoutFollowsTheApparitionAndTheSlotCountsOfTheRoom) {
    // A row holds the ship to build, the room and the apparition value t to apply (0 is minified,
    // 1 magnified), then what is expected. The support count applies to the whole ship, so
    // supportDocks and supportSlots agree in each row.
    struct Case {
        Team team;
        int squadronDocks, weaponDocks, supportDocks;
        BattleshipRoom room;
        float t;
        int slots, supportSlots;
        // For the player's magnified squadrons and weapons rooms this makes up for the docks
        // missing from a column of four: 2 docks give 2 * 68 + 40 + 24 = 200, 1 dock gives 3 * 68
        // + 40 + 24 = 268, and a full column keeps 60 + 24 = 84. At t = 0 only the 24 is left.
        float bottomPadding;
    };
    // The enemy rows by numbers: 3 squadron and 2 weapon docks make 5 of the 8 slots, so 3 are
    // added. The squadrons room takes 1 and is full at four, and the other 2 bring the weapons
    // room from 2 to 4. With 1 and 1 docks, six are added, three to each room.
    const Case cases[] = {
        // Two squadron docks and a support dock, magnified: int((64 + 4) * 2) + 40 + 24.
        {Team::player, 2, 1, 1, BattleshipRoom::Squadrons, 1.0f, 2, 1, 200},
        {Team::player, 2, 1, 1, BattleshipRoom::Squadrons, 0.0f, 2, 1, 24},
        // Half-way: int((64 + 3) * 2 * 0.5) + int(20) + 24.
        {Team::player, 2, 1, 1, BattleshipRoom::Squadrons, 0.5f, 2, 1, 111},
        {Team::player, 4, 1, 1, BattleshipRoom::Squadrons, 1.0f, 4, 1, 84},
        {Team::player, 2, 1, 1, BattleshipRoom::Hull, 1.0f, 4, 1, 26},
        // An enemy's two rooms are padded up to eight slots, squadrons first, none past four.
        {Team::enemy, 3, 2, 1, BattleshipRoom::Squadrons, 1.0f, 4, 1, 60 + 24},
        {Team::enemy, 3, 2, 1, BattleshipRoom::Weapons, 1.0f, 4, 1, 60 + 24},
        {Team::enemy, 1, 1, 0, BattleshipRoom::Squadrons, 1.0f, 4, 0, 60 + 24},
        {Team::enemy, 1, 1, 0, BattleshipRoom::Weapons, 1.0f, 4, 0, 60 + 24},
        // A player's room shows what its definition allows, not what it has.
        {Team::player, 1, 1, 0, BattleshipRoom::Weapons, 1.0f, 1, 0, 68 * 3 + 40 + 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PlayerStatus::TeamExtensions::Name(c.team)) + " " +
                     std::to_string(c.squadronDocks) + "/" + std::to_string(c.weaponDocks) + " room " +
                     std::to_string(static_cast<int>(c.room)) + " t " + std::to_string(c.t));
        // Each row gets a new ship and control, so no apparition value or dock list carries over
        // from the row before.
        RoomControlUI& control =
            MakeControl(MakeState(c.team, c.squadronDocks, c.weaponDocks, c.supportDocks));
        RoomManagerUI& manager = control.Manager(c.room);
        EXPECT_EQ(manager.DockUIMaxNumber(), c.slots);
        EXPECT_EQ(manager.SupportDockUIMaxNumber(), c.supportSlots);
        manager.RefreshApparitionState(c.t);
        EXPECT_FLOAT_EQ(manager.RoomLayoutPadding().bottom, c.bottomPadding);
        // Real docks and placeholders together must fill the slot count: the enemy's 3 squadron
        // docks in 4 slots need 1 placeholder. The hull is left out because MakeState gives it
        // support docks only, while its slot count is still 4.
        if (c.room != BattleshipRoom::Hull) {
            EXPECT_EQ(manager.DockUIs().size() + manager.DockPlaceholderCount(),
                      static_cast<std::size_t>(c.slots));
        }
    }
}

TEST_F(RoomManagerTest, TheRoomsHeightAndTitleComeFromTheGridSizesAtEachEnd) {
    RoomControlUI& control = MakeControl(MakeState(Team::player, 2, 1, 1));
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    RoomManagerUI& hull = control.Manager(BattleshipRoom::Hull);

    // Two columns compete for the height and the taller one counts: 82 for the docks against 58
    // for the support docks. With the paddings the minified room measures 82 + 24 + 36 = 142.
    squadrons.RefreshApparitionState(0.0f);
    EXPECT_EQ(squadrons.DockGrid().cellSize, RoomManagerUI::MINIFIED_DOCK_SIZE);
    EXPECT_FLOAT_EQ(squadrons.DockGrid().padding.top, 2.0f);
    EXPECT_FLOAT_EQ(squadrons.SupportDockGrid().padding.top, 8.0f);
    // Docks 38 * 2 + 2 + 2 + 2 against support 42 + 8 + 8; paddings 24 below, 32 + 4 above.
    EXPECT_FLOAT_EQ(squadrons.Height(), 82.0f + 24.0f + 36.0f);
    EXPECT_FLOAT_EQ(squadrons.BackgroundAlpha(), 0.15f);
    EXPECT_FLOAT_EQ(squadrons.TitleFontSize(), 12.0f);

    // The opened room measures 140 + 200 + 52 = 392. The 200 is the bottom padding the layout test
    // works out for two docks, so a change to that formula shows up in both tests.
    squadrons.RefreshApparitionState(1.0f);
    EXPECT_EQ(squadrons.DockGrid().cellSize, RoomManagerUI::MAGNIFIED_DOCK_SIZE);
    EXPECT_EQ(squadrons.CriticalGrid().cellSize, (Engine::Vector2{64, 64}));
    // Docks 64 * 2 + 4 + 4 + 4; paddings 200 below, 48 + 4 above.
    EXPECT_FLOAT_EQ(squadrons.Height(), 140.0f + 200.0f + 52.0f);
    EXPECT_EQ(squadrons.TitleSize(), (Engine::Vector2{234, 48}));
    EXPECT_FLOAT_EQ(squadrons.BackgroundAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(squadrons.TitleFontSize(), 14.0f);

    // The hull room: its support row and, above it, the title, the gauge and their gaps.
    hull.RefreshApparitionState(0.0f);
    EXPECT_FLOAT_EQ(hull.RoomLayoutPadding().top, 32.0f + 4.0f + 32.0f);
    // Here the support row alone sets the inner height, 58, and 26 below and 68 above bring it to
    // 152. The 26 is also what the layout test expects of the magnified hull, so this room's
    // bottom padding is the same at both ends, unlike the squadrons room's.
    EXPECT_FLOAT_EQ(hull.Height(), 42.0f + 8.0f + 8.0f + 26.0f + 68.0f);
    EXPECT_FLOAT_EQ(hull.CriticalGrid().padding.left, 8.0f);
}

// --- Apparition -------------------------------------------------------------------------------

TEST_F(RoomManagerTest, MinifyingDuringTheMagnifyAnimatesBackFromTheValueReached) {
    // Interrupts the opening on purpose. The two assertions on the value reached make sure the
    // room is really between its ends; with a faster opening the test would stop there instead of
    // passing without having tested anything.
    StartFight();
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& weapons = control.Manager(BattleshipRoom::Weapons);
    control.Show(BattleshipRoom::Weapons, false);
    Seconds(0.1f);
    const float reached = weapons.ApparitionPercent();
    ASSERT_GT(reached, 0.0f);
    ASSERT_LT(reached, 1.0f);
    control.Minify(true);
    Seconds(0.1f);
    // If the opening went on or were completed first, the percentage would rise above the value
    // reached.
    EXPECT_LE(weapons.ApparitionPercent(), reached) << "the opening is killed, nothing jumps to the end";
    // The state already reads minified at this point, before the percentage is required to be back
    // at 0, so code that needs the closed size should look at the percentage.
    EXPECT_EQ(weapons.State(), ApparitionState::minified);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(weapons.ApparitionPercent(), 0.0f);
    // Once folded, the room must neither accept interaction nor keep its input context, or it
    // would go on answering the pad from its minified form.
    EXPECT_TRUE(weapons.InteractionBlocked());
    EXPECT_FALSE(weapons.InputContextEnabled());
}

// --- Docks and hangars ------------------------------------------------------------------------

TEST_F(RoomManagerTest, TouchingAnEmptyDockOpensTheHangarSlideAndTouchingItAgainClosesIt) {
    // Follows one full cycle of the hangar: a first click on the empty dock selects it and starts
    // the slide, a second click on the same dock clears the selection and starts the way back.
    // State, selection and HangarOpen change at the click, while the width follows over time.
    StartFight();
    for (int i = 0; i < 3; ++i) AddSquadron(*player);
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    control.Show(BattleshipRoom::Squadrons, false);
    Seconds(0.6f);
    // Capacity 6 and 3 squadrons: 6 slots in 2 columns, the squadrons first.
    ASSERT_EQ(squadrons.HangarSlots().size(), 6u);
    EXPECT_EQ(squadrons.ColumnCount(), 2);
    // The slots exist while the hangar is shut, but HangarCards reports none until it is open, so
    // a test must open the hangar before it indexes a card.
    EXPECT_EQ(squadrons.HangarCards().size(), 0u) << "the cards sit in the closed, inactive hangar";
    EXPECT_FLOAT_EQ(squadrons.HangarWidth(), 0.0f);

    DockUI& dock = *squadrons.DockUIs()[0];
    dock.ClickLeft();
    EXPECT_EQ(std::string(dock.CurrentStateStr()), "LookingAtCandidates");
    EXPECT_EQ(squadrons.SelectedDockUI(), &dock);
    EXPECT_TRUE(squadrons.HangarOpen());
    // 0.1 s falls inside the 0.15 s opening, so the width must lie strictly between 0 and the open
    // width. The next wait leaves ample time to reach the full 214.
    Seconds(0.1f);
    const float opening = squadrons.HangarWidth();
    EXPECT_GT(opening, 0.0f);
    EXPECT_LT(opening, squadrons.HangarOpenWidth()) << "the frame grows over 0.15 s";
    Seconds(0.4f);
    // 2 columns of 96, padding 4 + 4, spacing 4, and 10 for the hangar's edge.
    EXPECT_FLOAT_EQ(squadrons.HangarWidth(), 96.0f * 2 + 4 + 4 + 4 + 10);
    EXPECT_EQ(squadrons.HangarCards().size(), 3u);

    dock.ClickLeft();
    EXPECT_EQ(std::string(dock.CurrentStateStr()), "UnDeployed");
    EXPECT_FALSE(squadrons.HangarOpen());
    EXPECT_EQ(squadrons.SelectedDockUI(), nullptr);
    // 0.15 s is short of the 0.25 s closing, so some width must remain. The cards are gone only
    // once the slide has ended.
    Seconds(0.15f);
    EXPECT_GT(squadrons.HangarWidth(), 0.0f) << "it closes over 0.25 s";
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(squadrons.HangarWidth(), 0.0f);
    EXPECT_TRUE(squadrons.HangarCards().empty());
    control.Minify(true);
}

// Deploying a squadron in a fight hands the view back to the battle: the dock is deploying at
// once, but the room waits a moment before folding. Both sides of that delay are checked, directly
// after the choice and 0.25 s later.
TEST_F(RoomManagerTest, ChoosingASquadronInAFightDeploysItAndMinifiesTheRoomASplitSecondLater) {
    StartFight();
    const auto squadron = AddSquadron(*player);
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    control.Show(BattleshipRoom::Squadrons, false);
    Seconds(0.6f);
    squadrons.DockUIs()[0]->ClickLeft();
    Seconds(0.5f);
    ASSERT_EQ(squadrons.HangarCards().size(), 1u);
    squadrons.HangarCards()[0]->CallMainAction();
    Dock& dock = *squadrons.DockUIs()[0]->GetDock();
    EXPECT_EQ(dock.State(), DockState::deploying);
    EXPECT_EQ(dock.CurrentDeployable(), squadron.get());
    EXPECT_FALSE(control.IsMinifyingOrMinified());
    Seconds(0.25f);
    EXPECT_TRUE(control.IsMinifyingOrMinified());
    // The folding room has given back its pause request, so the fight can run on.
    EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
}

// The counterpart of the squadron case: a weapon goes into its dock and the hangar shuts, yet the
// room stays up, and with it the pause request.
TEST_F(RoomManagerTest, ChoosingAWeaponClosesTheHangarAndKeepsTheRoomOpen) {
    StartFight();
    const auto weapon = AddWeapon(*player);
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& weapons = control.Manager(BattleshipRoom::Weapons);
    control.Show(BattleshipRoom::Weapons, false);
    Seconds(0.6f);
    // No dock was clicked before, so the hangar button has to pick the dock itself. Without a
    // selected dock the card below would have no place to go.
    weapons.OnHangarClickedCb();
    EXPECT_EQ(weapons.SelectedDockUI(), weapons.DockUIs()[0])
        << "the hangar button starts the free dock's choice";
    Seconds(0.5f);
    ASSERT_EQ(weapons.HangarCards().size(), 1u);
    weapons.HangarCards()[0]->CallMainAction();
    EXPECT_EQ(weapons.DockUIs()[0]->GetDock()->CurrentDeployable(), weapon.get());
    EXPECT_FALSE(weapons.HangarOpen());
    // Twice the wait after which the squadron test sees its room folding, so a delayed folding
    // would show here as well.
    Seconds(0.5f);
    EXPECT_FALSE(control.IsMinifyingOrMinified());
    EXPECT_EQ(Battlefield::PauseRequestCount(), 1);
    control.Minify(true);
}

// With no battlefield and the exploration scene, a choice moves the selection on to the next free
// dock instead of folding the room, so a ship can be equipped in one go.
TEST_F(RoomManagerTest, OutsideAFightCandidatesChosenOneAfterAnotherFillTheFreeDocksInOrder) {
    Battlefield::Clear();
    GameState::SetCurrentScene(SceneName::Exploration, false);
    auto state = MakeState(Team::player, 2, 1, 1);
    RoomControlUI& control = MakeControl(state);
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    // The squadrons join the state when the control already exists, so the two cards expected
    // below have to come from the state as it is when the hangar opens.
    state->AddSquadronState(*ShippedSquadron("fighter-mk1"), false, -1, Engine::Guid());
    state->AddSquadronState(*ShippedSquadron("fighter-mk1"), false, -1, Engine::Guid());
    control.Show(BattleshipRoom::Squadrons, false);
    Seconds(0.6f);
    squadrons.DockUIs()[0]->ClickLeft();
    Seconds(0.5f);
    ASSERT_EQ(squadrons.HangarCards().size(), 2u);
    squadrons.HangarCards()[0]->CallMainAction();
    EXPECT_EQ(squadrons.SelectedDockUI(), squadrons.DockUIs()[1]) << "the next free slot is chosen next";
    // Index 1 still means the second squadron: the first choice must not have shortened the card
    // list yet, or this access would run past its end.
    squadrons.HangarCards()[1]->CallMainAction();
    Seconds(1.0f);
    for (DockUI* dockUI : squadrons.DockUIs()) EXPECT_NE(dockUI->GetDock()->CurrentDeployable(), nullptr);
}

// The weapon is docked before the control is fetched and has to reach deployed first, since an
// undeploy ordered from another state would not set up the case.
TEST_F(RoomManagerTest, LongPressingAnUndeployingDockCancelsTheUndeploy) {
    StartFight();
    const auto weapon = AddWeapon(*player);
    auto dock = std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0]);
    dock->TryDeploying(weapon, true);
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& weapons = control.Manager(BattleshipRoom::Weapons);
    Seconds(0.2f);
    ASSERT_EQ(dock->State(), DockState::deployed);
    HudOrders::UndeployFromDock(dock);
    ASSERT_EQ(dock->State(), DockState::undeploying);
    Seconds(0.1f);
    weapons.DockUIs()[0]->ClickRight();
    // Only leaving undeploying is required: whether the dock is deploying or deployed by now
    // depends on timing, and both mean that the undeploy was cancelled.
    EXPECT_NE(dock->State(), DockState::undeploying) << "the long press deployed it again";
}

// On the enemy's side a left click shows the docked unit's information and a second one hides it,
// without starting a choice of candidates.
TEST_F(RoomManagerTest, AnEnemysDockOnlyTogglesItsInformation) {
    StartFight();
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    const auto squadron = AddSquadron(*enemy);
    auto dock = std::dynamic_pointer_cast<Dock>(enemy->BattleshipState().SquadronDocks()[0]);
    dock->TryDeploying(squadron, true);
    RoomControlUI& control = EnemyControl();
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    // The dock's UI is looked up from the model and not by index, so the test holds in whatever
    // order the room lists its docks.
    DockUI* dockUI = squadrons.GetDockUIFromDock(*dock);
    ASSERT_NE(dockUI, nullptr);
    dockUI->ClickLeft();
    EXPECT_EQ(squadrons.DisplayedObject(), squadron.get());
    dockUI->ClickLeft();
    EXPECT_EQ(squadrons.DisplayedObject(), nullptr);
    // The same gesture that changes a dock's order on the player's side must leave the enemy's
    // squadron where it is.
    dockUI->ClickRight();
    EXPECT_EQ(dock->CurrentDeployable(), squadron.get()) << "no order from the enemy's HUD";
    EXPECT_TRUE(squadrons.HangarInfoShown());
    EXPECT_EQ(squadrons.HangarInfoText(),
              std::to_string(enemy->BattleshipState().GetSquadronsThatCanDeployCount()));
}

// With no support docks the officer hangar has no columns, so a click on its button has nothing to
// open. The wait after the click matters: a slide started by mistake would have gained width by
// then.
TEST_F(RoomManagerTest, AnOfficerHangarOfARoomWithoutSupportSlotsStaysClosed) {
    Battlefield::Clear();
    GameState::SetCurrentScene(SceneName::Exploration, false);
    RoomControlUI& control = MakeControl(MakeState(Team::player, 2, 1, 0));
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    EXPECT_EQ(squadrons.SupportDockUIMaxNumber(), 0);
    EXPECT_EQ(squadrons.OfficerColumnCount(), 0);
    control.Show(BattleshipRoom::Squadrons, false);
    Seconds(0.6f);
    squadrons.OnOfficerHangarClickedCb();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(squadrons.OfficerHangarWidth(), 0.0f);
    EXPECT_TRUE(squadrons.SupportDockUIs().empty());
    EXPECT_EQ(squadrons.SupportDockPlaceholderCount(), 0u);
}

// --- Criticals and tints ----------------------------------------------------------------------

TEST_F(RoomManagerTest, ABreachTurnsOnlyItsRoomToTheCriticalTintsUntilTheFightIsCleaned) {
    // A tint is computed for each room: the breach in the weapons room switches its default and
    // current background, while the squadrons room keeps the team's dark color.
    StartFight();
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& weapons = control.Manager(BattleshipRoom::Weapons);
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    const ColorsConfiguration& colors = Palette::Colors();
    player->AddCriticalEffect(BattleshipRoom::Weapons, CriticalEffectType::breach);
    EXPECT_EQ(weapons.DarkDefaultBackgroundColor(), colors.CriticalDarkColor());
    EXPECT_FLOAT_EQ(weapons.DarkBackgroundColor().a, 0.15f) << "minified";
    // The alpha depends on the apparition, 0.15 minified and 1 magnified, so both colors are
    // brought to the same alpha and only their red, green and blue are compared.
    EXPECT_EQ(Palette::WithAlpha(weapons.DarkBackgroundColor(), 1.0f),
              Palette::WithAlpha(colors.BackgroundCriticalDark(), 1.0f));
    EXPECT_EQ(squadrons.DarkDefaultBackgroundColor(),
              PlayerStatus::TeamExtensions::GetTeamDarkColor(Team::player));
    weapons.RefreshApparitionState(1.0f);
    EXPECT_FLOAT_EQ(weapons.DarkBackgroundColor().a, 1.0f) << "magnified";
    EXPECT_TRUE(weapons.CriticalHolderActive());

    // Cleaning and leaving for the exploration scene come first, then the explicit refresh, which
    // reads the room's situation again and must find neither tint nor critical holder to show.
    control.CleanAfterFight();
    GameState::SetCurrentScene(SceneName::Exploration, false);
    weapons.RefreshCriticalHoldersAndColors();
    EXPECT_EQ(weapons.DarkDefaultBackgroundColor(),
              PlayerStatus::TeamExtensions::GetTeamDarkColor(Team::player));
    EXPECT_FALSE(weapons.CriticalHolderActive());
}

// The same click means different things by context: with the room folded it opens the room, with
// the room shown it displays the critical, and with that critical displayed it hides it. The event
// is raised directly, so no pointer or raycast is involved.
TEST_F(RoomManagerTest, ACriticalWidgetOpensItsRoomThenTogglesItsInformation) {
    StartFight();
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& weapons = control.Manager(BattleshipRoom::Weapons);
    player->AddCriticalEffect(BattleshipRoom::Weapons, CriticalEffectType::fire);
    PlayerCriticalEffectUI* widget =
        weapons.GetCriticalEffectUI(CriticalEffectType::fire, BattleshipRoom::Weapons);
    ASSERT_NE(widget, nullptr);
    widget->OnCriticalClicked.Raise(widget->FirstCriticalEffect());
    EXPECT_EQ(control.CurrentShownManager(), &weapons);
    widget->OnCriticalClicked.Raise(widget->FirstCriticalEffect());
    EXPECT_EQ(weapons.DisplayedObject(), widget->FirstCriticalEffect());
    widget->OnCriticalClicked.Raise(widget->FirstCriticalEffect());
    EXPECT_EQ(weapons.DisplayedObject(), nullptr);
    control.Minify(true);
}

TEST_F(RoomManagerTest, TheFightsHandlersAreHeldOnceAndDroppedWhenTheFightIsCleaned) {
    StartFight();
    // Taken before the control is fetched, so the count holds only the handlers that are there
    // without the rooms.
    const std::size_t before = player->OnCriticalAdded.HandlerCount();
    RoomControlUI& control = PlayerControl();
    // A second InitForFight with the same player. Three rooms with one handler each must still
    // give before + 3; subscribing again without a check would give before + 6 and handle each
    // critical twice.
    control.InitForFight(player);
    EXPECT_EQ(player->OnCriticalAdded.HandlerCount(), before + 3)
        << "one per room, however often it is passed down";
    PlayerCriticalEffectUI& widget = *control.Manager(BattleshipRoom::Hull).CriticalWidgets()[0];
    EXPECT_EQ(widget.OnCriticalClicked.HandlerCount(), 1u);
    control.CleanAfterFight();
    EXPECT_EQ(widget.OnCriticalClicked.HandlerCount(), 0u);
    // Back at the starting count, so a cleaned control no longer reacts to criticals added to this
    // player.
    EXPECT_EQ(player->OnCriticalAdded.HandlerCount(), before);
}

// --- Pad navigation ---------------------------------------------------------------------------

TEST_F(RoomManagerTest, ThePadGridLinksEachControlToItsNearestNeighbour) {
    // Cells are addressed as column and row. For the player, column 0 holds the docks, column 1
    // the support docks with the two hangar buttons below them, and column 2 the room info with
    // the criticals under it.
    StartFight();
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    control.Show(BattleshipRoom::Squadrons, false);
    Seconds(0.6f);
    // The support docks take the rows from 1 to this maximum, so the buttons follow at level + 1
    // and level + 2. With a maximum of 1 that is rows 2 and 3.
    const int level =
        player->BattleshipState().BattleshipDef()->MaxSupportDockCountForRoom(BattleshipRoom::Squadrons);
    const auto at = [](int _c, int _r) { return RoomManagerUI::NavGridCell(_c, _r); };
    Engine::Selectable* info = &squadrons.RoomInfoSelectable();
    Engine::Selectable* dock0 = squadrons.DockUIs()[0]->gameObject().GetComponent<Engine::Selectable>();
    Engine::Selectable* dock1 = squadrons.DockUIs()[1]->gameObject().GetComponent<Engine::Selectable>();
    Engine::Selectable* support =
        squadrons.SupportDockUIs()[0]->gameObject().GetComponent<Engine::Selectable>();
    EXPECT_EQ(at(2, 0), info);
    EXPECT_EQ(at(0, 1), dock0);
    EXPECT_EQ(at(0, 2), dock1);
    EXPECT_EQ(at(1, 1), support);
    EXPECT_EQ(at(1, level + 1), &squadrons.OfficerHangarButtonSelectable());
    EXPECT_EQ(at(1, level + 2), &squadrons.HangarButtonSelectable());
    EXPECT_EQ(at(2, 1), nullptr) << "a hidden critical widget leaves a hole";
    EXPECT_EQ(squadrons.FirstSelectable(), dock0);
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), &dock0->gameObject());
    // Down from the room info: the support dock at grid distance 2 beats the first dock at 3.
    EXPECT_EQ(info->GetNavigation().selectOnDown.Get(), support);
    // The distance adds columns and rows: from the room info at [2, 0], the support dock at [1, 1]
    // is 1 + 1 away and the first dock at [0, 1] is 2 + 1. An empty cell is passed over, and a
    // side without controls, such as the left of column 0, gets no link.
    EXPECT_EQ(dock0->GetNavigation().selectOnRight.Get(), support);
    EXPECT_EQ(dock0->GetNavigation().selectOnDown.Get(), dock1);
    EXPECT_EQ(dock1->GetNavigation().selectOnUp.Get(), dock0);
    EXPECT_EQ(dock0->GetNavigation().selectOnLeft.Get(), nullptr);

    // A damages critical in the room: its widget takes [2, 1], one step below the room info.
    player->AddCriticalEffect(BattleshipRoom::Squadrons, CriticalEffectType::damages);
    // The critical changes which cells are filled, so the grid and its links are worked out again
    // before they are read. The widget at distance 1 then displaces the support dock as the way
    // down.
    squadrons.UpdateUINavigation();
    Engine::Selectable* critical =
        squadrons.GetCriticalEffectUI(CriticalEffectType::damages, BattleshipRoom::Squadrons)
            ->gameObject()
            .GetComponent<Engine::Selectable>();
    EXPECT_EQ(at(2, 1), critical);
    EXPECT_EQ(info->GetNavigation().selectOnDown.Get(), critical);
    control.Minify(true);
}

// The weapons go into the second and third docks and the first stays empty, so the fallback to the
// first dock and the choice of a ready weapon give different answers.
TEST_F(RoomManagerTest, TheWeaponsRoomStartsOnTheFirstReadyWeapon) {
    StartFight();
    auto state = MakeState(Team::player, 1, 3, 1);
    std::vector<std::shared_ptr<DeployableWeapon>> weapons;
    for (int i = 0; i < 2; ++i) {
        state->AddBattleshipWeaponState("laser-mk1", -1);
        weapons.push_back(std::dynamic_pointer_cast<DeployableWeapon>(state->DeployableWeapons()->back()));
    }
    const auto docks = state->WeaponDocks();
    std::dynamic_pointer_cast<Dock>(docks[1])->TryDeploying(weapons[0], true);
    std::dynamic_pointer_cast<Dock>(docks[2])->TryDeploying(weapons[1], true);
    RoomControlUI& control = MakeControl(state);
    RoomManagerUI& room = control.Manager(BattleshipRoom::Weapons);
    room.FillNavGridBuffer();
    EXPECT_EQ(room.FirstSelectable(), room.DockUIs()[0]->gameObject().GetComponent<Engine::Selectable>())
        << "no weapon ready: the first dock";
    // Only the weapon in the third dock is charged. The start must skip the empty dock and the
    // docked but unready weapon, so being occupied is not enough in this room.
    weapons[1]->InstantCharge(1.0f);
    ASSERT_TRUE(weapons[1]->IsReadyToFire());
    room.FillNavGridBuffer();
    EXPECT_EQ(room.FirstSelectable(), room.DockUIs()[2]->gameObject().GetComponent<Engine::Selectable>());
}

// The enemy's docks sit in column 4 instead of column 0, and with no unit docked the pad starts on
// the room info, not on an empty dock as it does for the player.
TEST_F(RoomManagerTest, AnEnemysRoomIsMirroredAndStartsOnADockThatHoldsAUnit) {
    StartFight();
    RoomControlUI& control = EnemyControl();
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    squadrons.FillNavGridBuffer();
    EXPECT_EQ(squadrons.FirstSelectable(), &squadrons.RoomInfoSelectable()) << "no dock holds a unit";
    EXPECT_EQ(RoomManagerUI::NavGridCell(4, 1),
              squadrons.DockUIs()[0]->gameObject().GetComponent<Engine::Selectable>());
    EXPECT_EQ(RoomManagerUI::NavGridCell(0, 1), nullptr);

    const auto squadron = AddSquadron(*enemy);
    std::dynamic_pointer_cast<Dock>(enemy->BattleshipState().SquadronDocks()[1])
        ->TryDeploying(squadron, true);
    // NavGridCell is read through the class, not through a room, so a test fills the buffer from
    // the room it means just before reading. This second fill also picks up the newly docked
    // squadron.
    squadrons.FillNavGridBuffer();
    EXPECT_EQ(squadrons.FirstSelectable(),
              squadrons.DockUIs()[1]->gameObject().GetComponent<Engine::Selectable>());
}

// Stacks three layers, the room, its open hangar and the room information on top. Each back
// removes just the topmost one, so the hangar must survive the first press and the room the
// second.
TEST_F(RoomManagerTest, BackStepsOutOfTheInformationThenTheHangarThenTheRoom) {
    StartFight();
    AddSquadron(*player);
    RoomControlUI& control = PlayerControl();
    RoomManagerUI& squadrons = control.Manager(BattleshipRoom::Squadrons);
    control.Show(BattleshipRoom::Squadrons, false);
    Seconds(0.6f);
    squadrons.DockUIs()[0]->ClickLeft();
    Seconds(0.5f);
    squadrons.ShowRoomInfo();
    ASSERT_NE(squadrons.DisplayedObject(), nullptr);
    squadrons.OnBackFromInput();
    EXPECT_EQ(squadrons.DisplayedObject(), nullptr);
    EXPECT_TRUE(squadrons.HangarOpen());
    squadrons.OnBackFromInput();
    EXPECT_FALSE(squadrons.HangarOpen());
    EXPECT_FALSE(control.IsMinifyingOrMinified());
    squadrons.OnBackFromInput();
    EXPECT_TRUE(control.IsMinifyingOrMinified());
    EXPECT_EQ(Battlefield::PauseRequestCount(), 0);
}

TEST_F(RoomManagerTest, NextAndPreviousRoomCycleOnlyOutsideAFightAndTheEnemyInputOpensTheOtherSide) {
    StartFight();
    RoomControlUI& mine = PlayerControl();
    RoomControlUI& theirs = EnemyControl();
    mine.Show(BattleshipRoom::Squadrons, false);
    // During the fight the request for the next room is ignored and the squadrons room stays the
    // one shown.
    mine.Manager(BattleshipRoom::Squadrons).OpenNextRoom();
    EXPECT_EQ(mine.CurrentShownManager(), &mine.Manager(BattleshipRoom::Squadrons));
    // Crossing over opens the same room on the other side and folds the player's, so the two
    // controls do not both stay magnified.
    mine.Manager(BattleshipRoom::Squadrons).OpenEnemyRoomFromInput();
    EXPECT_EQ(theirs.CurrentShownManager(), &theirs.Manager(BattleshipRoom::Squadrons));
    EXPECT_TRUE(mine.IsMinifyingOrMinified());
    theirs.Minify(true);

    // Without a battlefield the cycle works: squadrons, weapons, hull, and one step back from the
    // hull to the weapons.
    Battlefield::Clear();
    mine.Show(BattleshipRoom::Squadrons, false);
    mine.Manager(BattleshipRoom::Squadrons).OpenNextRoom();
    EXPECT_EQ(mine.CurrentShownManager(), &mine.Manager(BattleshipRoom::Weapons));
    mine.Manager(BattleshipRoom::Weapons).OpenNextRoom();
    EXPECT_EQ(mine.CurrentShownManager(), &mine.Manager(BattleshipRoom::Hull));
    mine.Manager(BattleshipRoom::Hull).OpenPrevRoom();
    EXPECT_EQ(mine.CurrentShownManager(), &mine.Manager(BattleshipRoom::Weapons));
    mine.Minify(true);
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
