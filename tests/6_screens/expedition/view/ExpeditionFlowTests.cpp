/*
 * Checks the order of an expedition against the shipped state graph, then two rules of the scene
 * controller: the speed made from a toggle and a held input, and the music state chosen from a
 * ratio. The graph test only looks up transitions and enters no state. The speed test compares the
 * controller with the shared TimeManager, which it resets before and after.
 */
#include "6_screens/expedition/view/ExpeditionSceneController.h"
#include "6_screens/expedition/view/ExpeditionSceneFsmListener.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/ui/TimeManager.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::Expedition {
namespace {

using Listener = ExpeditionSceneFsmListener;

// Where each event leads from each state of the shipped graph: the order of one expedition.
TEST(ExpeditionFlowGraphTest, TheShippedGraphLeadsThroughTheExpeditionSteps) {
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    auto graph = Engine::StateMachineGraph::Load("fsm/Expedition");
    ASSERT_TRUE(graph.has_value());
    // Returns text in the failing cases too, so a failed row tells an unknown state ("no state")
    // from a state without that event ("none"). The first transition with the event's name wins.
    const auto target = [&](std::string_view _from, std::string_view _event) -> std::string {
        const auto state = graph->FindState(_from);
        if (!state) return "no state";
        for (const Engine::FsmTransition& transition : graph->States()[*state].transitions)
            if (transition.eventName == _event) return transition.targetName;
        return "none";
    };
    struct FlowCase {
        std::string_view from, event, to;
    };
    // MovingTeam to ListeningToOrders is a loop, run again on each order to continue. It is left
    // by a retreat, by reaching the end or by failing, and all three go to the same return state.
    // ExitingExpedition takes the enter event straight to Init, so a second expedition does not
    // pass through Idle.
    const FlowCase cases[] = {
        {"Idle", Listener::EVENT_NAME_EXPEDITION_ENTER, "Init"},
        {"Init", Listener::EVENT_NAME_START_CHOOSE_OFFICER, "OfficerSelection"},
        {"OfficerSelection", Listener::EVENT_NAME_OFFICER_SELECTED, "StartingBrief"},
        {"OfficerSelection", Listener::EVENT_NAME_FORCE_EXIT, "ExitingExpedition"},
        {"StartingBrief", Listener::EVENT_NAME_BRIEF_ENDED, "OfficerLeavingCommandCenter"},
        {"OfficerLeavingCommandCenter", Listener::EVENT_NAME_OFFICER_GONE, "TroopersGoingToExpedition"},
        {"TroopersGoingToExpedition", Listener::EVENT_NAME_TRANSPORT_ARRIVED, "ShowingExpeditionMap"},
        {"ShowingExpeditionMap", Listener::EVENT_NAME_EXPEDITION_MAP_SHOWN, "MovingTeam"},
        {"MovingTeam", Listener::EVENT_NAME_TEAM_MOVED, "SituationInProgress"},
        {"SituationInProgress", Listener::EVENT_NAME_SITUATION_OCCURED, "SituationOutcome"},
        {"SituationOutcome", Listener::EVENT_NAME_OUTCOME_ENDED, "ListeningToOrders"},
        {"SituationOutcome", Listener::EVENT_NAME_END_REACHED, "TroopersReturningToCommandCenter"},
        {"SituationOutcome", Listener::EVENT_NAME_FAILED, "TroopersReturningToCommandCenter"},
        {"ListeningToOrders", Listener::EVENT_NAME_CONTINUE_EXPEDITION, "MovingTeam"},
        {"ListeningToOrders", Listener::EVENT_NAME_RETREAT_FROM_EXPEDITION,
         "TroopersReturningToCommandCenter"},
        // The same event on the way back leads to the end.
        {"TroopersReturningToCommandCenter", Listener::EVENT_NAME_TRANSPORT_ARRIVED, "ExpeditionEnd"},
        {"ExpeditionEnd", Listener::EVENT_NAME_END_ACKNOWLEDGED, "ExitingExpedition"},
        {"ExitingExpedition", Listener::EVENT_NAME_EXPEDITION_ENTER, "Init"},
    };
    for (const FlowCase& c : cases) EXPECT_EQ(target(c.from, c.event), c.to) << c.from << " + " << c.event;
    // Only its presence is checked; no row above leads to or from it.
    EXPECT_TRUE(graph->FindState("UpdatingSearchArea").has_value());
    Engine::ContentPaths::Reset();
}

TEST(ExpeditionSpeedTest, SpeedTextAndFactorFollowTheToggleAndTheHeldInput) {
    UI::TimeManager::Reset();
    ExpeditionSceneController controller;
    // Each input doubles the base factor of 2: none gives 2, one gives 4, both give 2 × 2 × 2 = 8.
    // The text is relative to that base, so a factor of 8 reads "x4".
    struct SpeedCase {
        bool spedUp, held;
        float factor;
        const char* text;
    };
    // Each case changes one input, so each refreshes the speed.
    for (const SpeedCase& c : {SpeedCase{true, false, 4.0f, "x2"},
                               {true, true, 8.0f, "x4"},
                               {false, true, 4.0f, "x2"},
                               {false, false, 2.0f, "x1"}}) {
        // One controller serves all cases, so each row starts from the state the row before left;
        // the last two rows also show the factor coming down again.
        controller.OnFastSpeedToggle(c.spedUp);
        controller.SetFastForwardHeld(c.held);
        EXPECT_FLOAT_EQ(controller.SpeedFactor(), c.factor);
        EXPECT_EQ(controller.SpeedText(), c.text);
        // The factor has to reach the shared manager too, not only the controller's own getter.
        EXPECT_FLOAT_EQ(UI::TimeManager::Instance().UserSpeedupTimeFactor(), c.factor);
    }
    UI::TimeManager::Reset();
}

TEST(ExpeditionMusicTest, TheMusicStateRisesToTheHighestThresholdPassedAndNeverFalls) {
    struct MusicCase {
        float ratio;
        int state, expected;
    };
    // The thresholds 0.25, 0.5 and 0.75 lead to states 1, 2 and 3. A ratio of 0.8 goes from 0
    // straight to 3, while 0.3 from state 2 would give 1 and so stays at 2. In the last row 0.25
    // only equals the first threshold, which is not enough: it must be exceeded.
    for (const MusicCase& c : {MusicCase{0.1f, 0, 0},
                               {0.3f, 0, 1},
                               {0.6f, 0, 2},
                               {0.8f, 0, 3},
                               {0.8f, 3, 3},
                               {0.3f, 2, 2},
                               {0.6f, 1, 2},
                               {0.25f, 0, 0}}) {
        EXPECT_EQ(ExpeditionSceneController::NextMusicState(c.ratio, c.state, 0.25f, 0.5f, 0.75f), c.expected)
            << c.ratio << " from " << c.state;
    }
}

}  // namespace
}  // namespace Velmora::Expedition
