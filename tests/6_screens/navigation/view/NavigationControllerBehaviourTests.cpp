/*
 * Drives the star map's controller through its states and checks what each action does to fuel,
 * turns, sounds, the hover panel and the fake host. A test opens the map, acts through the
 * controller, a system's view or the underlay, and then steps frames until an expected state is
 * reached. Effects checked before any stepping must happen inside the call itself; those checked
 * after it may take frames. The fixture's log of entered states lets a test compare the whole path
 * of a jump, including states that have already passed when stepping stops.
 */
#include "6_screens/navigation/view/StarMapTestSupport.h"

#include "6_screens/navigation/view/NavigationHostileCounter.h"
#include "6_screens/navigation/view/NavigationPlayerControllerViz.h"
#include "6_screens/navigation/view/NavigationSystemHoverController.h"
#include "6_screens/navigation/view/NavigationSystemHoverUnderlay.h"

#include "1_foundation/engine/Camera.h"
#include "1_foundation/engine/Input.h"
#include "1_foundation/engine/InputEvent.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/MouseFeedback.h"
#include "4_game/diagnostics/AnalyticsHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Navigation::Testing {
namespace {

using ::testing::ElementsAre;
using Names = Tools::Audio::WwiseEventLinkNames;

// Adds the opening of the map and a window on the state log to the star map fixture. Tests that
// must change something between building the screen and showing it call MakeScreen and ShowMap
// themselves.
class StarMapControllerTest : public StarMapFixture {
protected:
    // Opens the map on the player's system and waits for Idle.
    void OpenMap() {
        // The screen has to exist before it is shown, and it starts hidden. These assertions leave
        // OpenMap but not the calling test.
        MakeScreen();
        ASSERT_EQ(State(), "NavigationHidden");
        ShowMap();
        ASSERT_TRUE(StepUntil("Idle"));
    }
    // The states entered from now on.
    void WatchStates() { watchFrom = entered.size(); }
    // Copies the tail of the log from the mark on: with 4 entries logged at WatchStates, the
    // result starts with the fifth. Without a mark it is the whole log.
    std::vector<std::string> States() const {
        return {entered.begin() + static_cast<std::ptrdiff_t>(watchFrom), entered.end()};
    }
    std::size_t watchFrom = 0;
};

TEST_F(StarMapControllerTest, AJumpToANeighbourSpreadsTheAlertMovesTheMarkerAndEntersTheSystem) {
    OpenMap();
    // Marked after the map has opened, so the states of the opening stay out of the path compared
    // below.
    WatchStates();
    NavigationSystem* start = NavigationContext::Get().CurrentSystem();
    NavigationSystem* target = Neighbour();
    // Fuel and turn are read before the jump because the checks below are relative to them.
    const int fuel = Player().Fuel();
    const int turn = Model().CurrentTurn();
    // Sends an earlier event, so that the check on meta_playmode can tell a replaced payload from
    // one merely added to.
    Platform::AnalyticsHelper::GameLaunched();

    Controller().TryNavigateToSystem(ViewOf(target));
    // No frame has been stepped yet: the sound, the turn and the refuel block all belong to the
    // call itself, while the move comes later.
    EXPECT_EQ(Posted(Names::NavigationDestinationValidated), 1);
    EXPECT_EQ(Model().CurrentTurn(), turn + 1);
    EXPECT_TRUE(host.refuelBlocked);

    // When this returns, NavigationHidden has been entered too, as the list below shows. State()
    // would no longer name EnterSystem, so the path is read from the log.
    ASSERT_TRUE(StepUntil("EnterSystem"));
    // Leaving the system recorded the ship's units for telemetry (when it has a battleship), and
    // only them: the payload before is gone.
    EXPECT_FALSE(Platform::AnalyticsHelper::Payload().Contains("meta_playmode"));
    // Compared with HasBattleship instead of a constant, so the check holds with and without a
    // ship.
    EXPECT_EQ(Platform::AnalyticsHelper::Payload().Contains("units_officer_count"),
              GameState::HasBattleship());
    // The host's system view then hides the map.
    EXPECT_THAT(States(),
                ElementsAre("Propagating", "Moving", "NewSystemInit", "EnterSystem", "NavigationHidden"));
    EXPECT_EQ(Player().Fuel(), fuel - 1);
    EXPECT_EQ(NavigationContext::Get().CurrentSystem(), target);
    // The system left was visited: a neutral one turns suspicious.
    EXPECT_EQ(start->AlertLevel(), NavigationAlertLevel::Suspicious);
    EXPECT_EQ(host.systemViewModeCalls, 1);
    EXPECT_EQ(host.intersticeEntries, 1);
    EXPECT_FALSE(host.refuelBlocked);
    // The destination is cleared on arrival, as the refuel block is lifted; either one left behind
    // would carry over into the next jump.
    EXPECT_EQ(Controller().Destination(), nullptr);
    // The counter shows the turns left after the one just played.
    const int left =
        game.Config().NavigationConfiguration().turnsBeforeHostileAtEntrance - Model().CurrentTurn();
    // With a limit of 10 and one turn played, the counter must read 9.
    EXPECT_EQ(Controller().GetParts().navigationHostileCounter->CounterText(), std::to_string(left));
    EXPECT_EQ(Controller().GetParts().playerViz->PlayerSystemViz(), ViewOf(target));
}

TEST_F(StarMapControllerTest, AJumpIsRefusedToTheOwnSystemToAFarSystemAndWithoutFuel) {
    OpenMap();
    // A refused jump: how to find its target, and whether the tank is emptied before the attempt.
    struct Case {
        const char* name;
        // A function, not a pointer, so the system is looked up when the case runs.
        std::function<NavigationSystem*()> target;
        bool emptyTank;
    };
    // The case without fuel comes last because the tank isn't filled again. Placed earlier, it
    // would leave the cases after it with a second ground for refusal.
    const std::vector<Case> cases = {
        {"own system", [] { return NavigationContext::Get().CurrentSystem(); }, false},
        {"two jumps away", [this] { return FarSystem(); }, false},
        {"neighbour without fuel", [this] { return Neighbour(); }, true},
    };
    int failures = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.emptyTank) Player().ChangeFuel(-Player().Fuel());
        // Read after the tank may have been emptied, so the last case expects 0 before and after.
        const int fuel = Player().Fuel();
        const int turn = Model().CurrentTurn();
        NavigationSystem* target = c.target();
        ASSERT_NE(target, nullptr);
        Controller().TryNavigateToSystem(ViewOf(target));
        // Posted counts over the whole test, so the expected number rises with each refusal: 1, 2,
        // 3.
        EXPECT_EQ(Posted(Names::NavigationDestinationValidationFail), ++failures);
        EXPECT_EQ(State(), "Idle");
        EXPECT_EQ(Player().Fuel(), fuel);
        EXPECT_EQ(Model().CurrentTurn(), turn);
        EXPECT_EQ(Controller().Destination(), nullptr);
    }
}

TEST_F(StarMapControllerTest, TwoRegisteredAlertChangesEachCostATurnBeforeAJumpMoves) {
    MakeScreen();
    // Set before the map is shown, because the opening itself uses up the first change. The count
    // runs 2, 1, 0 while the turn goes to turn + 1 and turn + 2; the jump's own turn then makes
    // turn + 3.
    Run().alertChangesRegistered = 2;
    const int turn = Model().CurrentTurn();
    NavigationSystem* start = NavigationContext::Get().CurrentSystem();
    ShowMap();
    // One second after the map shows, one turn plays and the map waits in Idle.
    ASSERT_TRUE(StepUntil("Idle"));
    EXPECT_EQ(Model().CurrentTurn(), turn + 1);
    // One opening uses one change, not both.
    EXPECT_EQ(Run().alertChangesRegistered, 1);

    // The next jump chosen plays one more turn and does not move.
    Controller().TryNavigateToSystem(ViewOf(Neighbour()));
    ASSERT_TRUE(StepUntil("Idle"));
    EXPECT_EQ(Model().CurrentTurn(), turn + 2);
    EXPECT_EQ(Run().alertChangesRegistered, 0);
    // The jump was spent on the waiting turn, so the player still stands where the map was opened.
    EXPECT_EQ(NavigationContext::Get().CurrentSystem(), start);

    // The jump after that moves.
    NavigationSystem* target = Neighbour();
    Controller().TryNavigateToSystem(ViewOf(target));
    ASSERT_TRUE(StepUntil("EnterSystem"));
    EXPECT_EQ(Model().CurrentTurn(), turn + 3);
    EXPECT_EQ(NavigationContext::Get().CurrentSystem(), target);
}

TEST_F(StarMapControllerTest, ASkippedTurnLetsTheJumpPassWithoutAdvancingTheSector) {
    // A negative count stands for turns to skip, the reverse of the positive count in the test
    // before. It is set before OpenMap, and the icon checked below must show once the map is idle.
    Run().alertChangesRegistered = -1;
    OpenMap();
    ASSERT_TRUE(Controller().GetParts().navigationHostileCounter->DelayedIconShown());
    const int turn = Model().CurrentTurn();
    NavigationSystem* target = Neighbour();
    Controller().TryNavigateToSystem(ViewOf(target));
    // The skip is consumed inside the call, going from -1 to 0, and the turn number stays put.
    EXPECT_EQ(Run().alertChangesRegistered, 0);
    EXPECT_EQ(Model().CurrentTurn(), turn);
    ASSERT_TRUE(StepUntil("EnterSystem"));
    // Checked again on arrival, to catch a turn played late, during the move.
    EXPECT_EQ(Model().CurrentTurn(), turn);
    EXPECT_EQ(NavigationContext::Get().CurrentSystem(), target);
    // The delay display goes once the skipped turn is used.
    EXPECT_FALSE(Controller().GetParts().navigationHostileCounter->DelayedIconShown());
}

TEST_F(StarMapControllerTest, WaitingForFuelGivesOneFuelAndPassesExactlyOneTurn) {
    OpenMap();
    // Emptying the tank brings up the refuel panel at once, without a frame in between.
    Player().ChangeFuel(-Player().Fuel());
    EXPECT_TRUE(Controller().RefuelPanelShown());
    EXPECT_TRUE(Controller().RefuelPanelInputEnabled());
    const int turn = Model().CurrentTurn();
    NavigationSystem* start = NavigationContext::Get().CurrentSystem();

    Controller().OnWaitAndRefuelButtonClicked();
    // Input goes off within the click, before the fuel arrives, so the panel doesn't accept input
    // while the wait is being played.
    EXPECT_FALSE(Controller().RefuelPanelInputEnabled());
    StepFrames(2);
    EXPECT_EQ(Player().Fuel(), 1);
    EXPECT_EQ(Model().CurrentTurn(), turn + 1);
    ASSERT_TRUE(StepUntil("Idle"));
    // The same turn number as before Idle: returning to Idle must not play a second turn.
    EXPECT_EQ(Model().CurrentTurn(), turn + 1);
    EXPECT_EQ(NavigationContext::Get().CurrentSystem(), start);
    // The panel is given 40 frames to go away; it isn't expected to vanish the moment Idle is
    // reached.
    StepFrames(40);
    EXPECT_FALSE(Controller().RefuelPanelShown());
}

TEST_F(StarMapControllerTest, BackAndSwipeDownCloseTheMapOnlyInIdleOnTheMapWithTheMenuClosed) {
    OpenMap();
    // The open menu is the one obstacle here: the map is in Idle, where closing would otherwise
    // work.
    host.menuOpen = true;
    Controller().CloseStarMapFromInput();
    EXPECT_EQ(host.systemViewModeCalls, 0);
    host.menuOpen = false;
    // With the menu closed again, the direction alone makes this swipe do nothing.
    Controller().OnSwipeCb(UI::SwipeDirection::Up);
    EXPECT_EQ(host.systemViewModeCalls, 0);

    // During a jump neither closes the map.
    Controller().TryNavigateToSystem(ViewOf(Neighbour()));
    ASSERT_EQ(State(), "Propagating");
    Controller().CloseStarMapFromInput();
    Controller().OnSwipeCb(UI::SwipeDirection::Down);
    EXPECT_EQ(host.systemViewModeCalls, 0);
    ASSERT_TRUE(StepUntil("EnterSystem"));
    // This first call comes from entering the system at the end of the jump, not from the input
    // refused above.
    EXPECT_EQ(host.systemViewModeCalls, 1);

    // Back in Idle with the map as the main screen, a swipe down closes it.
    GameState::SetCurrentScene(SceneName::Navigation, false);
    // An event waiting at the new point would send the opening map straight back to the system
    // view, so it is marked as played and Idle can be reached.
    if (POI* poi = NavigationContext::Get().CurrentPOI(); poi != nullptr && poi->HasEvent())
        poi->EventProcessed();
    ShowMap();
    ASSERT_TRUE(StepUntil("Idle"));
    Controller().OnSwipeCb(UI::SwipeDirection::Down);
    // One call from the jump and one from the swipe.
    EXPECT_EQ(host.systemViewModeCalls, 2);
    EXPECT_EQ(State(), "NavigationHidden");
}

TEST_F(StarMapControllerTest, ALockedStarMapButtonKeepsTheMapOpen) {
    OpenMap();
    int lock = 0;
    // The address of the local serves as the lock's key, so the unlock below has to pass the same
    // address.
    StarMapHost::Get().LockStarMap(&lock);
    Controller().CloseStarMapFromInput();
    EXPECT_EQ(host.systemViewModeCalls, 0);
    // The refused close must leave the state as it was, not just spare the host a call.
    EXPECT_EQ(State(), "Idle");
    StarMapHost::Get().UnlockStarMap(&lock);
    Controller().CloseStarMapFromInput();
    EXPECT_EQ(host.systemViewModeCalls, 1);
    EXPECT_EQ(State(), "NavigationHidden");
}

TEST_F(StarMapControllerTest, AStoryDialogHoldsTheMapInShowingUntilItEnds) {
    MakeScreen();
    // Set before ShowMap, since the host is asked for a dialog while the map is opening.
    host.storyDialogToTell = true;
    ShowMap();
    EXPECT_EQ(State(), "NavigationShowing");
    // The host keeps the callback that ends the dialog. Calling it is what lets the map go on from
    // NavigationShowing to Idle.
    ASSERT_TRUE(host.storyDialogEnd);
    host.storyDialogEnd();
    EXPECT_TRUE(StepUntil("Idle"));
}

// The player stands at the entrance with its event still to be played.
class StarMapPendingEventTest : public StarMapControllerTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the flag is already down
    // when the base fixture sets up the run.
    StarMapPendingEventTest() { playEntranceEvent = false; }
};

TEST_F(StarMapPendingEventTest, AMapOpenedWhereAnEventWaitsHandsBackToTheSystemView) {
    MakeScreen();
    POI* poi = NavigationContext::Get().CurrentPOI();
    ASSERT_NE(poi, nullptr);
    // An event is supplied only if the entrance has none, so the test doesn't depend on what the
    // sector placed there.
    if (!poi->HasEvent()) poi->SetEventId(std::string("an-event-still-to-play"), nullptr);
    ASSERT_TRUE(poi->HasEvent());
    WatchStates();
    Controller().ShowNavigation();
    StepFrames(60);
    // Idle is missing from the path: with an event waiting, the map never settles for input.
    EXPECT_THAT(States(),
                ElementsAre("NavigationShowing", "NewSystemInit", "EnterSystem", "NavigationHidden"));
    EXPECT_EQ(host.systemViewModeCalls, 1);
    // Entered from the map's opening, not from a jump: the entering sound still plays once.
    EXPECT_EQ(Posted(Names::NavigationEnterSystem), 1);
}

TEST_F(StarMapControllerTest, HoveringSelectsAndShowsThePanelOnlyForNormalSystemsAndOnlyInIdle) {
    OpenMap();
    NavigationSystemHoverController& panel = *Controller().GetParts().hoverPanel;
    NavigationSystemViz* neighbour = ViewOf(Neighbour());
    // Checked first because the panel opens for normal systems; a neighbour of another type would
    // fail below for the wrong reason.
    ASSERT_EQ(neighbour->SystemModel()->Type(), SystemType::Normal);
    StepFrames(5);
    neighbour->OnPointerEnter();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(panel.CurrentSystem(), neighbour);
    EXPECT_TRUE(neighbour->Hovered());
    EXPECT_EQ(Posted(Names::NavigationSystemHoverReachable), 1);
    neighbour->OnPointerExit();
    // The panel may take some frames to close after the pointer leaves, hence the stepping before
    // the checks.
    StepFrames(20);
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_FALSE(neighbour->Hovered());

    // The Enter and Exit systems are highlighted but open no panel.
    ViewOf(Graph().EndSystem())->OnPointerEnter();
    StepFrames(20);
    EXPECT_FALSE(panel.IsOpen());
    // The exit still answers the pointer with the out-of-reach sound, so the missing panel doesn't
    // mean the hover went unnoticed.
    EXPECT_EQ(Posted(Names::NavigationSystemHoverOutOfReach), 1);
}

// The text beside the cursor tells the jump's cost of the system under the pointer, next to it.
// A system the pad selects tells its cost on its panel only: nothing floats by the mouse, wherever
// it was left, and nothing stays there for the system the pointer no longer speaks of.
TEST_F(StarMapControllerTest, TheCostBesideTheCursorIsToldOnlyForTheSystemUnderThePointer) {
    OpenMap();
    Engine::GameObject& feedbackObject =
        Engine::SceneManager::CreateScene("Feedback").CreateGameObject("MouseFeedback");
    auto& feedback = feedbackObject.AddComponent<UI::MouseFeedback>();
    Engine::GameObject& textObject = feedbackObject.CreateChild("Text");
    auto& text = textObject.AddComponent<Engine::UIText>();
    // Wired by hand, as this feedback object is built in the test and has no text of its own.
    feedback.additionalText = &text;
    Engine::Input::MutableDevices().SetMousePresent(true);
    // Pushes the move as an input event and steps two frames, so that the hover is worked out
    // through the normal input path instead of being set directly.
    auto moveMouse = [this](Engine::Vector2 _to) {
        Engine::InputEvent move;
        move.kind = Engine::InputEvent::Kind::MouseMove;
        move.position = _to;
        Engine::Input::Push(move);
        StepFrames(2);
    };
    // Projects the system's position through the main camera at the time of the call, so it is
    // evaluated right before each move.
    auto screenOf = [this](const NavigationSystem* _system) {
        const Engine::Vector3 at =
            Engine::Camera::Main()->WorldToScreenPoint(ViewOf(_system)->transform().Position());
        return Engine::Vector2{at.x, at.y};
    };
    // A hidden text counts as empty, so one comparison with "" covers both a hidden and a blank
    // label.
    auto besideCursor = [&] { return textObject.ActiveSelf() ? text.Text() : std::string(); };
    NavigationSystemHoverController& panel = *Controller().GetParts().hoverPanel;
    NavigationSystem* neighbour = Neighbour();
    NavigationSystem* far = FarSystem();
    ASSERT_NE(far, nullptr);
    // Parks the pointer in a corner; the assertion below confirms that no system lies under it.
    moveMouse({2.0f, 2.0f});
    ASSERT_EQ(GraphViz().PointerHoveredSystemViz(), nullptr);

    // OnSelect is the pad's way in: it opens the panel without moving the pointer.
    ViewOf(neighbour)->OnSelect();
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_EQ(besideCursor(), "") << "selected by the pad";

    // The same neighbour is now under the pointer, and that alone makes the cost appear.
    moveMouse(screenOf(neighbour));
    ASSERT_EQ(GraphViz().PointerHoveredSystemViz(), ViewOf(neighbour));
    EXPECT_EQ(besideCursor(),
              Tools::Internationalization::i18n::t("velx.navigation.systemHover.navigationCost.label"));
    moveMouse(screenOf(far));
    ASSERT_EQ(GraphViz().PointerHoveredSystemViz(), ViewOf(far));
    EXPECT_EQ(besideCursor(), Tools::Internationalization::i18n::t("velx.navigation.systemHover.outOfReach"));

    // The pad takes the selection back to the neighbour while the pointer rests on the far system.
    ViewOf(neighbour)->OnSelect();
    // Selection and pointer now disagree: the panel follows the pad to the neighbour, and the text
    // for the far system has to go.
    EXPECT_EQ(panel.CurrentSystem(), ViewOf(neighbour));
    EXPECT_EQ(besideCursor(), "");
    // Input devices are global, so the mouse made present and moved here is reset for the tests
    // that follow.
    Engine::Input::Reset();
}

TEST_F(StarMapControllerTest, AClickRightAfterTheMapShowsIsDropped) {
    MakeScreen();
    ShowMap();
    ASSERT_TRUE(StepUntil("Idle"));
    // Shown again: the graph view's show frame is now.
    GraphViz().StartShowing();
    // Clicked in the very frame of StartShowing, so the click must be dropped and the state stay
    // Idle.
    ViewOf(Neighbour())->OnPointerClick(0);
    EXPECT_EQ(State(), "Idle");
    // The same click is repeated after five frames, which shows that timing caused the refusal and
    // not the target.
    StepFrames(5);
    ViewOf(Neighbour())->OnPointerClick(0);
    EXPECT_EQ(State(), "Propagating");
}

TEST_F(StarMapControllerTest, ALongPressJumpsOnlyFromTheHoveredSystemOrTheExit) {
    OpenMap();
    NavigationSystemHoverUnderlay& underlay =
        *Controller().GetParts().hoverPanelUnderlay->GetComponent<NavigationSystemHoverUnderlay>();
    auto screenOf = [](const NavigationSystem* _system, NavigationGraphViz& _graph) {
        const Engine::Vector3 at = Engine::Camera::Main()->WorldToScreenPoint(
            _graph.GetSystemVizFromModel(_system)->transform().Position());
        return Engine::Vector2{at.x, at.y};
    };
    NavigationSystem* neighbour = Neighbour();
    const Engine::Vector2 onNeighbour = screenOf(neighbour, GraphViz());
    // Confirms that the point really hits the neighbour; otherwise the refusals below could come
    // from pressing on empty space.
    ASSERT_EQ(underlay.GetSystemVizUnderPointer(onNeighbour), ViewOf(neighbour));
    // Not hovered: refused; the right button: refused.
    EXPECT_FALSE(underlay.ValidateLongPressStart(onNeighbour, 0));
    EXPECT_EQ(underlay.LongPressStartSystem(), nullptr);
    ViewOf(neighbour)->SetHovered(true);
    // Hovering is now satisfied, so the button is the only reason left to refuse.
    EXPECT_FALSE(underlay.ValidateLongPressStart(onNeighbour, 1));
    // The Exit is taken even when not hovered, though it is out of reach.
    EXPECT_FALSE(underlay.ValidateLongPressStart(screenOf(Graph().EndSystem(), GraphViz()), 0));
    // The return value and the recorded system are separate: the exit is remembered as the start
    // of the press even though the call answers false.
    EXPECT_EQ(underlay.LongPressStartSystem(), ViewOf(Graph().EndSystem()));
    // A cancel forgets the recorded system, so the next press starts from a clean slate.
    underlay.OnPointerLongPressCancel();
    EXPECT_EQ(underlay.LongPressStartSystem(), nullptr);

    EXPECT_TRUE(underlay.ValidateLongPressStart(onNeighbour, 0));
    // Ending the press starts the jump at once: state and destination are checked without stepping
    // a frame.
    underlay.OnPointerLongPressEnd();
    EXPECT_EQ(State(), "Propagating");
    EXPECT_EQ(Controller().Destination(), ViewOf(neighbour));
}

TEST_F(StarMapControllerTest, ATapBesideTheOpenPanelClosesIt) {
    OpenMap();
    StepFrames(5);
    ViewOf(Neighbour())->OnPointerEnter();
    ASSERT_TRUE(Controller().GetParts().hoverPanel->IsOpen());
    NavigationSystemHoverUnderlay& underlay =
        *Controller().GetParts().hoverPanelUnderlay->GetComponent<NavigationSystemHoverUnderlay>();
    // Makes sure the tap lands beside every system; on a system it could mean something other than
    // closing the panel.
    ASSERT_EQ(underlay.GetSystemVizUnderPointer({1.0f, 1.0f}), nullptr);
    underlay.OnPointerClick({1.0f, 1.0f}, 0);
    StepFrames(20);
    EXPECT_FALSE(Controller().GetParts().hoverPanel->IsOpen());
    // The tap closes the panel and nothing more: no jump may start from it.
    EXPECT_EQ(State(), "Idle");
}

}  // namespace
}  // namespace Velmora::Navigation::Testing
