/*
 * Checks that a dock button's state name, the dock's own state and the hangar panel agree after
 * clicks, a card choice and lock changes. A test starts the fight, makes a candidates panel with
 * one or two buttons, then acts through a button or straight on the dock. Ordinary frames let a
 * button settle or a trip finish; zero-length frames let the widgets catch up while timers and
 * trips stand still.
 */
#include "6_screens/fight/hud/HudTestSupport.h"

#include "6_screens/fight/hud/DeployableCandidateUI.h"

#include "1_foundation/engine/StateMachineComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velmora::Fight::TestSupport {
namespace {

class DockUITest : public HudTest {
protected:
    std::string StateOf(DockUI& _dockUI) { return std::string(_dockUI.CurrentStateStr()); }
};

// What a click on a dock button does, by the button's state: the state the button ends in, the
// dock's state and whether the hangar is open on it.
TEST_F(DockUITest, ClicksDecideByTheButtonsState) {
    struct Case {
        const char* name;
        std::function<void(Dock&, DockUI&)> arrange;
        bool right;
        const char* buttonState;
        DockState dockState;
        bool hangarOpen;
    };
    // The rows that need a squadron capture this and read player only when called, so they use the
    // battleship of their own round although the table is built once, before the fixture is
    // rebuilt.
    const Case cases[] = {
        {"empty dock, left: the hangar opens", [](Dock&, DockUI&) {}, false, "LookingAtCandidates",
         DockState::undeployed, true},
        {"locked empty dock, left: nothing", [](Dock& _dock, DockUI&) { _dock.StartLockTimer(false, 5.0f); },
         false, "UnDeployed", DockState::undeployed, false},
        {"looking at candidates, left: the choice is cancelled", [](Dock&, DockUI& _ui) { _ui.ClickLeft(); },
         false, "UnDeployed", DockState::undeployed, false},
        {"empty dock, right: nothing", [](Dock&, DockUI&) {}, true, "UnDeployed", DockState::undeployed,
         false},
        {"deployed squadron, right: undeploys",
         [this](Dock& _dock, DockUI&) { _dock.TryDeploying(AddSquadron(*player), true); }, true,
         "UnDeploying", DockState::undeploying, false},
        {"squadron flying home, right: it turns back to the field",
         [this](Dock& _dock, DockUI&) {
             // The squadron has to be out at once here: the breached row, arranged the same way,
             // expects Deployed after a single ordinary frame.
             _dock.TryDeploying(AddSquadron(*player), true);
             _dock.StartUndeploying();
         },
         true, "Deployed", DockState::deployed, false},
        {"breached deployed squadron, right: nothing",
         [this](Dock& _dock, DockUI&) {
             _dock.TryDeploying(AddSquadron(*player), true);
             _dock.SetIsBreached(true);
         },
         true, "Deployed", DockState::deployed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartFight();
        const std::shared_ptr<Dock> dock = SquadronDock(*player, 0);
        DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
        DockUI& dockUI = MakeDockUI(panel, dock);
        Frames(1);
        // The button must be in its first state before arranging, since one row already clicks it
        // there. A failed assertion leaves the whole test, so later rows do not run.
        ASSERT_EQ(StateOf(dockUI), "UnDeployed");
        c.arrange(*dock, dockUI);
        // Arranging may change the dock directly, so the button gets a frame to follow it before
        // the click is decided by its state.
        Frames(1);
        if (c.right) {
            dockUI.ClickRight();
        } else {
            dockUI.ClickLeft();
        }
        // With a zero step the click takes effect but no time passes, so an undeploying dock is
        // still caught on its way.
        Frames(1, 0.0f);
        EXPECT_EQ(StateOf(dockUI), c.buttonState);
        EXPECT_EQ(dock->State(), c.dockState);
        EXPECT_EQ(panel.ShownOrShowing() && panel.AttachedDockUI() == &dockUI, c.hangarOpen);
        Engine::EngineObject::DestroyImmediate(dockUI.gameObject());
        Engine::EngineObject::DestroyImmediate(panel.gameObject());
        // Rebuilding the fixture by hand gives each row a new fight; the SetUp after the last row
        // pairs with the TearDown that GoogleTest calls itself.
        TearDown();
        SetUp();
    }
}

TEST_F(DockUITest, ChoosingACardInTheHangarDeploysTheSquadronOnTheDock) {
    StartFight();
    const auto squadron = AddSquadron(*player);
    const std::shared_ptr<Dock> dock = SquadronDock(*player, 0);
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    int selections = 0;
    const Engine::Subscription chosen = panel.OnCandidateSelectedForDock.Subscribe(
        [&](const std::shared_ptr<AbstractDeployable>& _unit, DockUI& _dockUI) {
            // Counting the calls lets the test tell one announcement of the choice from a repeated
            // one.
            ++selections;
            HudOrders::OnDeployableCandidateSelection(_unit, _dockUI);
        });
    DockUI& dockUI = MakeDockUI(panel, dock);
    Frames(1);
    dockUI.ClickLeft();
    ASSERT_TRUE(panel.ShownOrShowing());
    // One squadron was added, so one card is expected; asserting it also guards the index below.
    ASSERT_EQ(panel.Cards().size(), 1u);
    panel.Cards()[0]->CallMainAction();
    Frames(1, 0.0f);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(dock->State(), DockState::deploying);
    EXPECT_EQ(dock->CurrentDeployable(), squadron.get());
    EXPECT_FALSE(panel.ShownOrShowing()) << "the hangar closes once a unit is chosen";
    EXPECT_EQ(StateOf(dockUI), "Deploying");
    EXPECT_EQ(dockUI.Card().DeployCandidate(), squadron.get())
        << "the button's card shows the deploying squadron";
    Frames(40);
    EXPECT_EQ(dock->State(), DockState::deployed);
    EXPECT_EQ(StateOf(dockUI), "Deployed");
}

TEST_F(DockUITest, ASecondDockOfTheSamePanelTakesTheHangarOver) {
    StartFight();
    AddSquadron(*player);
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    DockUI& first = MakeDockUI(panel, SquadronDock(*player, 0), 0);
    DockUI& second = MakeDockUI(panel, SquadronDock(*player, 1), 1);
    Frames(1);
    first.ClickLeft();
    // No frame runs between the two clicks, so the handover has to work within a single frame.
    second.ClickLeft();
    Frames(1, 0.0f);
    EXPECT_EQ(StateOf(first), "UnDeployed") << "the first dock's choice is closed first";
    EXPECT_EQ(StateOf(second), "LookingAtCandidates");
    EXPECT_EQ(panel.AttachedDockUI(), &second);
    EXPECT_TRUE(panel.ShownOrShowing());
}

TEST_F(DockUITest, TheLockShowsItsWholeSecondsAndItsShareOfTheDuration) {
    StartFight();
    const std::shared_ptr<Dock> dock = SquadronDock(*player, 0);
    DeployableCandidatesPanelUI& panel = MakePanel(DeployableType::squadron);
    DockUI& dockUI = MakeDockUI(panel, dock);
    dock->SetSquadronLockTime(4.6f, 1.0f);
    dock->StartLockTimer(false, 2.3f);
    // The zero step keeps the full 2.3 seconds on the timer for the text and the gauge.
    Frames(1, 0.0f);
    EXPECT_TRUE(dockUI.LockShown());
    // The remaining 2.3 seconds are rounded up to 3; rounding down or to the nearest would give 2.
    EXPECT_EQ(dockUI.LockText(), "3");
    // The divisor is read back from the dock, so the check follows whatever duration the dock
    // derives from its lock time.
    EXPECT_NEAR(dockUI.LockGaugeFill(), 2.3f / dock->SquadronLockDuration(), 1e-4f);
    EXPECT_FALSE(dockUI.PlusIconShown()) << "a locked dock takes no unit";
    dock->RemoveLockTimer();
    Frames(1, 0.0f);
    EXPECT_FALSE(dockUI.LockShown());
    EXPECT_TRUE(dockUI.PlusIconShown());
    EXPECT_FLOAT_EQ(dockUI.Card().ContentInset(), DeployableCandidateUI::HOTKEY_INSET)
        << "a player's squadron dock in a fight leaves room for its hotkey";
}

}  // namespace
}  // namespace Velmora::Fight::TestSupport
