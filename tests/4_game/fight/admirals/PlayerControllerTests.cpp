/*
 * Checks single rules of the player controller by calling it, or the raycaster's selection event,
 * directly instead of playing input through the device. Most tests start the fight, bring a dock
 * or a unit into a given state, act once and then compare the controller's state, its selection
 * and the journal. The journal is emptied just before the act, so what it holds afterwards comes
 * from that act and the frames run after it. Tests with several cases share one fight, so each
 * case has to leave the selection and the docks fit for the next.
 */
#include "4_game/fight/admirals/PlayerInputTestSupport.h"

namespace Velmora::Fight::PlayerInput {
namespace {

class PlayerControllerTest : public PlayerInputTest {
protected:
    // Raises the selection event as if the picker had found this cell with no squadron visual
    // under the pointer. The cell needs a view: the map's at() throws for a cell without one.
    void Click(Raycaster::Button _button, Coords _coords) {
        Raycaster::SquadronVizList none;
        raycaster->OnSelection.Raise(_button, view.cellViews.at(grid->GetCellAt(_coords)), none);
    }
};

TEST_F(PlayerControllerTest, ClicksOnEmptySpaceDeselectOrSelectTheCellsObjectByPlatform) {
    StartFight();
    auto rock = std::make_shared<HexCellObject>(Team::all, "rock");
    rock->SetHasAbilityToMove(false);
    rock->SetPosition(*grid->GetCellAt(7, 5));
    battlefield->HcoCreated(rock);
    // The expected events are the full list in order, so an additional or a missing entry fails
    // the case.
    struct Case {
        const char* name;
        const char* group;
        Raycaster::Button button;
        Coords cell;
        bool rockSelected;  // the selection afterwards
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"desktop, left on the rock's cell",
         "pg:desktop",
         Raycaster::Button::Left,
         {7, 5},
         false,
         {"event squadronUnselected"}},
        {"desktop, right with nothing selected", "pg:desktop", Raycaster::Button::Right, {7, 5}, false, {}},
        {"phone, tap on the rock's cell",
         "pg:mobile",
         Raycaster::Button::Left,
         {7, 5},
         true,
         {"event squadronSelected", "state SquadronSelected", "event userCannotMoveSquadron"}},
        // Idle, entered on the way, lets the old selection go once more.
        {"phone, tap on an empty cell",
         "pg:mobile",
         Raycaster::Button::Left,
         {2, 2},
         false,
         {"event squadronUnselected", "state Idle", "event squadronUnselected"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The override stays in force until the next case replaces it; the fixture's TearDown
        // resets it.
        Tools::PlatformOverride::ApplyOverrideText(test.group);
        // Only the empty-cell case starts with the rock selected, so that its click has a
        // selection to let go. The journal is emptied after this, which keeps the entries of the
        // preparation out of the comparison.
        if (test.cell == Coords{2, 2}) controller->SelectSelectable(rock.get(), true);
        TakeJournal();
        Click(test.button, test.cell);
        EXPECT_EQ(controller->SelectedSelectable() == rock.get(), test.rockSelected);
        EXPECT_EQ(TakeJournal(), test.events);
        // Lets the rock go after the phone case that selects it. Whatever this writes to the
        // journal is dropped by the next case's first TakeJournal.
        controller->DeselectSelectable();
    }
}

TEST_F(PlayerControllerTest, UndeployingADockEarlyInItsDeploymentDuringAPauseFinishesAtOnce) {
    StartFight();
    Frame();
    // The timer is a fraction of the deployment: at 0.05 the dock is expected to be empty at once,
    // at 0.5 it still has to go through undeploying.
    struct Case {
        float timer;
        DockState after;
    };
    for (const Case& test : {Case{0.05f, DockState::undeployed}, Case{0.5f, DockState::undeploying}}) {
        SCOPED_TRACE(test.timer);
        // The case before left the battlefield paused.
        Battlefield::SetNormalSpeed();
        player->BattleshipState().AddSquadronState(*ShippedSquadron("fighter-mk1"), false, -1,
                                                   Engine::Guid());
        // The state just added is the last in the list, so back() is this case's squadron.
        auto squadron = std::dynamic_pointer_cast<DeployableSquadron>(
            player->BattleshipState().DeployableSquadrons()->back());
        auto dock = std::dynamic_pointer_cast<Dock>(player->BattleshipState().SquadronDocks()[1]);
        // With false as second argument the dock stays in deploying, which the next line relies
        // on; the fixture's Launch passes true and has a unit straight away.
        dock->StartDeploying(squadron, false, true);
        ASSERT_EQ(dock->GetState(), DockState::deploying);
        dock->SetTimerPercent(test.timer);
        Battlefield::Pause(true);
        controller->UndeployFromDock(dock);
        EXPECT_EQ(dock->GetState(), test.after);
        // Both cases use dock 1. The one that ends in undeploying is completed by hand, since the
        // pause is still on and the dock has to be free again.
        if (dock->GetState() != DockState::undeployed) dock->FinalizeUndeploying();
    }
}

// A fighter selected on its dock's button, wrecked before its destination is chosen, ends the
// choice as one picked on the battlefield does, with nothing asserted: selected while it flies out,
// or while its dock still readies it (the choice began before it had a unit on the battlefield).
TEST_F(PlayerControllerTest, AFighterWreckedWhileLaunchedAndSelectedEndsItsDestinationChoice) {
    StartFight();
    Frame();
    struct Case {
        const char* name;
        // Each case has a dock of its own, so the second does not depend on what the wreck of the
        // first leaves behind in dock 0.
        std::size_t dock;
        bool outBeforeSelected;
    };
    const Case cases[] = {
        {"selected while it flies out", 0, true},
        {"selected while its dock readies it", 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::shared_ptr<DeployableSquadron> squadron;
        auto dock = std::dynamic_pointer_cast<Dock>(player->BattleshipState().SquadronDocks()[test.dock]);
        if (test.outBeforeSelected) {
            squadron = Launch(static_cast<int>(test.dock), {4, 6});
            Frame();
        } else {
            player->BattleshipState().AddSquadronState(*ShippedSquadron("fighter-mk1"), false, -1,
                                                       Engine::Guid());
            squadron = std::dynamic_pointer_cast<DeployableSquadron>(
                player->BattleshipState().DeployableSquadrons()->back());
            dock->StartDeploying(squadron, false, true);
            ASSERT_EQ(dock->GetState(), DockState::deploying);
        }
        // The squadron docks come first in dockUIs, so a squadron dock's index is also the index
        // of its button.
        controller->ActivateDockAction(*dockUIs[test.dock], true);
        ASSERT_EQ(controller->SelectedSelectable(), static_cast<ISelectable*>(squadron.get()));
        ASSERT_EQ(controller->State(), PlayerControllerState::SquadronDestinationSelecting);
        if (!test.outBeforeSelected) {
            // The unit is there only once deployment is finalized. Its visual is added by hand, as
            // Launch does for the other case, and the frame after it shows that the choice goes on
            // across this change.
            dock->FinalizeDeployment();
            ASSERT_NE(squadron->Unit(), nullptr);
            AddVisual(squadron->Unit());
            Frame();
            ASSERT_EQ(controller->State(), PlayerControllerState::SquadronDestinationSelecting);
        }
        // Drops the entries of the selection, so that the first one left below comes from the
        // wreck.
        TakeJournal();
        // Damage far beyond what the fighter can take, with no source given, wrecks it in one
        // call.
        squadron->Unit()->TryReceiveDirectDamages(1000000.0f, nullptr);
        Frame(3);
        EXPECT_EQ(controller->State(), PlayerControllerState::Idle);
        EXPECT_EQ(controller->SelectedSelectable(), nullptr);
        const std::vector<std::string> after = TakeJournal();
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), "event squadronRemoved");
    }
}

// A weapon fires only once its dock has deployed it: activated while it still deploys (here in a
// pause, with nothing or a squadron selected), its dock takes no selection and the workflow stays
// where it was, with nothing asserted; deployed, the same dock selects it and its target is shot.
TEST_F(PlayerControllerTest, AWeaponStillDeployingIsNotTakenUntilItIsDeployed) {
    StartFight();
    const auto squadron = Launch(0, {4, 6});
    Frame();
    player->BattleshipState().AddBattleshipWeaponState("laser-mk1", -1);
    auto weapon =
        std::dynamic_pointer_cast<DeployableWeapon>(player->BattleshipState().DeployableWeapons()->back());
    auto weaponDock = std::dynamic_pointer_cast<Dock>(player->BattleshipState().WeaponDocks()[0]);
    // Not deployed at once, unlike the weapon the fixture's Arm gives: this test needs the time in
    // between.
    weaponDock->StartDeploying(weapon, false, true);
    Frame();
    // The pause keeps the deployment from running on while the cases are played, so both find the
    // dock still deploying.
    Battlefield::Pause(true);
    Frame();
    ASSERT_EQ(weaponDock->GetState(), DockState::deploying);
    struct Case {
        const char* name;
        ISelectable* before;
        PlayerControllerState state;
    };
    // The expected state is the one the case starts in: idle without a selection, choosing a
    // destination with the squadron selected.
    const Case cases[] = {
        {"nothing selected", nullptr, PlayerControllerState::Idle},
        {"its squadron selected", squadron.get(), PlayerControllerState::SquadronDestinationSelecting},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The first button belongs to squadron dock 0, into which Launch put the squadron.
        if (test.before != nullptr) controller->ActivateDockAction(*dockUIs.front(), true);
        ASSERT_EQ(controller->SelectedSelectable(), test.before);
        TakeJournal();
        // The last button is the weapon dock's, because the fixture adds the weapon docks after
        // the squadron docks.
        controller->ActivateDockAction(*dockUIs.back(), true);
        EXPECT_EQ(controller->SelectedSelectable(), test.before);
        EXPECT_EQ(controller->State(), test.state);
        EXPECT_FALSE(weapon->Selected());
        // An empty journal shows that the refused dock caused no state change and no event, not
        // even a deselection followed by a new selection.
        EXPECT_EQ(TakeJournal(), std::vector<std::string>());
        controller->DeselectSelectable();
    }
    // Finished by hand, as the battlefield is still paused; from here the same button has to
    // select the weapon.
    weaponDock->FinalizeDeployment();
    ASSERT_EQ(weaponDock->GetState(), DockState::deployed);
    controller->ActivateDockAction(*dockUIs.back(), true);
    EXPECT_EQ(controller->State(), PlayerControllerState::WeaponTargetSelecting);
    HexCell* target = enemy->BattleshipParts()[0]->MainCell();
    controller->SelectWeaponTarget(view.cellViews.at(target));
    EXPECT_EQ(weapon->GetWeapon().CurrentTarget().get(), static_cast<IWithPosition*>(target));
}

// The game menu's main menu or restart, taken while a squadron's destination is chosen: the game
// leaves the fight screen under a black screen while the fight's scene still runs. The choice
// ends there, as the fight's end does, with nothing asserted while the black screen lasts.
TEST_F(PlayerControllerTest, LeavingTheFightScreenMidChoiceEndsTheChoiceQuietly) {
    StartFight();
    const auto squadron = Launch(0, {4, 6});
    Frame();
    controller->ActivateDockAction(*dockUIs.front(), true);
    ASSERT_EQ(controller->State(), PlayerControllerState::SquadronDestinationSelecting);
    TakeJournal();
    // The current scene is what changes here; the fixture's own scene with the controller goes on
    // being stepped by the frames below.
    GameState::SetCurrentScene(SceneName::none, true);
    // Thirty frames are half a second at the fixture's sixty frames a second, enough to show that
    // nothing comes after the change of state.
    Frame(30);
    EXPECT_EQ(controller->State(), PlayerControllerState::OutOfFight);
    EXPECT_EQ(controller->SelectedSelectable(), nullptr);
    EXPECT_FALSE(squadron->Selected());
    const std::vector<std::string> after = TakeJournal();
    ASSERT_FALSE(after.empty());
    // Being the last entry, it also shows that the controller sent nothing more during the
    // remaining frames.
    EXPECT_EQ(after.back(), "state OutOfFight");
}

TEST_F(PlayerControllerTest, OnTouchTheShotLeavesTheFrameAfterItsTargetIsChosen) {
    // Set before the fight starts, so the controller is started as on a phone.
    Tools::PlatformOverride::ApplyOverrideText("pg:mobile");
    StartFight();
    const auto weapon = Arm();
    Battlefield::Pause(true);
    controller->ActivateDockAction(*dockUIs.back(), true);
    ASSERT_EQ(controller->State(), PlayerControllerState::WeaponTargetSelecting);
    HexCell* target = enemy->BattleshipParts()[0]->MainCell();
    controller->SelectWeaponTarget(view.cellViews.at(target));
    // On touch the choice first rests in this state; the weapon gets its target in the next frame,
    // even though the battlefield is paused.
    EXPECT_EQ(controller->State(), PlayerControllerState::WeaponTargetAcknowledged);
    EXPECT_EQ(weapon->GetWeapon().CurrentTarget(), nullptr) << "not in the frame the target was chosen";
    Frame();
    EXPECT_EQ(weapon->GetWeapon().CurrentTarget().get(), static_cast<IWithPosition*>(target));
    EXPECT_EQ(controller->State(), PlayerControllerState::Idle);
    EXPECT_EQ(controller->WeaponsFiredDuringPause().size(), 1u);
    // The fixture passes the speed change on as the end of a pause. The list of shots that could
    // be taken back is emptied, while the weapon keeps its target.
    Battlefield::SetNormalSpeed();
    EXPECT_TRUE(controller->WeaponsFiredDuringPause().empty())
        << "resuming keeps the shot and forgets the memory";
    EXPECT_FALSE(weapon->HasPendingAction());
    EXPECT_EQ(weapon->GetWeapon().CurrentTarget().get(), static_cast<IWithPosition*>(target));
}

}  // namespace
}  // namespace Velmora::Fight::PlayerInput
