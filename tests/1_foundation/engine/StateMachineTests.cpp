/*
 * Checks how a machine runs its graph: the order of exit and enter hooks, the delivery of events
 * sent or queued at awkward moments, updates, stopping, lead actions and inactive owners. Most
 * tests compare a shared journal, into which recording actions and phase listeners write one line
 * per call, so the order between the two is visible as well. Tests drive a machine either directly
 * through SendEvent and Update, or through Frame, which moves the clock and ticks the running
 * machines. The fixture resets the global parts, registers the recording action and empties the
 * journal before each test.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Time.h"

#include "support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

// The registry creates the recording actions from JSON, so they have no link to the test that runs
// them and need a place that can be reached from anywhere. The list is created on first use and
// lives until the program ends, so SetUp has to empty it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes its hooks into the journal as "<hook> <tag>", and may send an event from OnEnter / OnExit.
class RecordAction : public FsmAction {
public:
    // Only "tag" is required; the other fields may be missing. The chain stops at the first field
    // that cannot be read, so error holds the message for that one.
    bool Read(const Json& fields, std::string& error) override {
        return ReadText(fields, "tag", tag_, true, error) &&
               ReadText(fields, "onEnter", onEnter_, false, error) &&
               ReadText(fields, "onExit", onExit_, false, error) &&
               ReadFlag(fields, "finish", finish_, error);
    }
    void OnEnter() override {
        Journal().push_back("enter " + tag_);
        // An action that finishes here gets no updates, yet it still gets OnExit when the state is
        // left. UpdateRunsUnfinishedActionsUntilTheStateIsLeft sees both.
        if (finish_) Finish();
        if (!onEnter_.empty()) Machine().SendEvent(onEnter_);
    }
    void OnUpdate() override { Journal().push_back("update " + tag_); }
    void OnExit() override {
        Journal().push_back("exit " + tag_);
        // This runs in the middle of a transition, so the event is held back until the transition
        // is complete and is then matched against the new state.
        if (!onExit_.empty()) Machine().SendEvent(onExit_);
    }

private:
    std::string tag_, onEnter_, onExit_;
    bool finish_ = false;
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        StateMachines::Reset();
        FsmActionRegistry::Reset();
        // Has to follow the registry reset, which would remove the type again. Graphs using
        // "Record" must be read after this, or their actions would be left out.
        FsmActionRegistry::Register<RecordAction>("Record");
        Journal().clear();
        logSub_ = PlatformLog::OnMessage().Subscribe([this](const LogMessage& m) {
            // Plain log lines are skipped, so only warnings and worse count as problems.
            if (m.type != LogType::Log) problems_.push_back(m.text);
        });
    }
    void TearDown() override {
        StateMachines::Reset();
        FsmActionRegistry::Reset();
        PlatformLog::Reset();
        Time::Reset();
    }

    // Gives null after a recorded failure. The checks before each dereference are needed because
    // EXPECT does not end the function.
    static std::shared_ptr<const StateMachineGraph> Graph(std::string_view text) {
        std::string error;
        auto json = ParseJson(text, "test.json", &error);
        EXPECT_TRUE(json.has_value()) << error;
        if (!json) return nullptr;
        auto graph = StateMachineGraph::FromJson(*json, "test.json", &error);
        EXPECT_TRUE(graph.has_value()) << error;
        if (!graph) return nullptr;
        return std::make_shared<const StateMachineGraph>(std::move(*graph));
    }

    // Records the machine's state phases into the journal.
    void Listen(StateMachine& machine) {
        // The subscription is stored because listening ends when it is released. Lines are written
        // in the order of the calls, so they show where a listener runs among the action hooks.
        phaseSubs_.push_back(machine.OnStatePhase().Subscribe(
            [](FsmPhase phase, std::string_view state, std::string_view from) {
                const char* name = phase == FsmPhase::Entered  ? "Entered "
                                   : phase == FsmPhase::Exited ? "Exited "
                                                               : "Update ";
                std::string line = name + std::string(state);
                // The origin is empty for the first state after a start and for the exit and
                // update phases, which gives lines such as "Entered Closed" without "from".
                if (!from.empty()) line += " from " + std::string(from);
                Journal().push_back(line);
            }));
    }

    static void Frame(float dt = 0.1f) {
        Time::BeginFrame(dt, dt);
        StateMachines::Tick();
    }

    std::vector<std::string> problems_;
    Subscription logSub_;
    // Members of the fixture outlive the local variables of a test, so these subscriptions are
    // released after the machines they listen to are destroyed.
    std::vector<Subscription> phaseSubs_;
    // Fails the test on an error, assertion or exception line it does not expect.
    TestSupport::LogCapture logCapture_;
};

using Lines = std::vector<std::string>;

// "reset" has a different target in each place, so the resulting state tells which transition was
// used. From "Closed" it leads back to "Closed", from "Open" to "Broken", and from "Broken", which
// has none of its own, the global one leads to "Open".
constexpr std::string_view DoorGraph = R"({
  "name": "Door", "events": ["open", "close", "slam", "reset"], "startState": "Closed",
  "states": [
    { "name": "Closed",
      "actions": [ {"type": "Record", "tag": "c1"}, {"type": "Record", "tag": "c2"} ],
      "transitions": [ {"event": "open", "to": "Open"}, {"event": "reset", "to": "Closed"} ] },
    { "name": "Open",
      "actions": [ {"type": "Record", "tag": "o1"} ],
      "transitions": [ {"event": "close", "to": "Closed"}, {"event": "reset", "to": "Broken"} ] },
    { "name": "Broken" }
  ],
  "globalTransitions": [ {"event": "slam", "to": "Broken"}, {"event": "reset", "to": "Open"} ]
})";

TEST_F(StateMachineTest, TransitionsRunExitHooksThenEnterHooksWithListenersFirst) {
    StateMachine machine(Graph(DoorGraph));
    Listen(machine);
    EXPECT_EQ(machine.ActiveState(), nullptr);
    EXPECT_EQ(machine.Name(), "Door");

    machine.Start();
    // The listener is told of the state before its actions are entered, and the actions are
    // entered in written order.
    EXPECT_EQ(Journal(), (Lines{"Entered Closed", "enter c1", "enter c2"}));
    EXPECT_EQ(machine.PreviousStateName(), "");

    Journal().clear();
    machine.SendEvent("open");
    // The old state is left completely before the new one is announced. Exit hooks run in written
    // order too, c1 before c2, and not in reverse.
    EXPECT_EQ(Journal(),
              (Lines{"Exited Closed", "exit c1", "exit c2", "Entered Open from Closed", "enter o1"}));
    EXPECT_EQ(machine.ActiveStateName(), "Open");
    EXPECT_EQ(machine.PreviousStateName(), "Closed");
    EXPECT_FALSE(machine.IsSwitchingState());

    // A transition to the active state leaves and enters it again.
    machine.SendEvent("close");
    // Cleared only now, so the hooks run by "close" are not part of the comparison.
    Journal().clear();
    machine.SendEvent("reset");
    EXPECT_EQ(Journal(), (Lines{"Exited Closed", "exit c1", "exit c2", "Entered Closed from Closed",
                                "enter c1", "enter c2"}));
    EXPECT_TRUE(problems_.empty());
}

TEST_F(StateMachineTest, EventsWithoutATransitionChangeNothing) {
    StateMachine machine(Graph(DoorGraph));
    Listen(machine);
    machine.SendEvent("open");  // not started: ignored
    EXPECT_EQ(machine.ActiveState(), nullptr);
    EXPECT_TRUE(Journal().empty());

    machine.Start();
    Journal().clear();
    // Three ways to have no match: "close" is declared but has no transition from "Closed",
    // "undeclared" is not in the graph, and the last name is empty. None of them runs a hook or
    // logs a problem.
    for (const char* event : {"close", "undeclared", ""}) {
        machine.SendEvent(event);
        EXPECT_EQ(machine.ActiveStateName(), "Closed") << event;
    }
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(problems_.empty());
}

TEST_F(StateMachineTest, GlobalTransitionsApplyFromAnyStateUnlessTheStateHasItsOwn) {
    StateMachine machine(Graph(DoorGraph));
    machine.Start();
    machine.SendEvent("slam");
    EXPECT_EQ(machine.ActiveStateName(), "Broken");
    machine.SendEvent("reset");  // Broken has no "reset": the global one goes to Open
    EXPECT_EQ(machine.ActiveStateName(), "Open");
    machine.SendEvent("reset");  // Open's own "reset" wins over the global one
    EXPECT_EQ(machine.ActiveStateName(), "Broken");

    machine.SendEvent("reset");
    machine.SendEvent("close");
    // An ASSERT, because the table below holds only for "Closed"; from another state each mismatch
    // would be a misleading follow-on failure.
    ASSERT_EQ(machine.ActiveStateName(), "Closed");
    struct Case {
        const char* event;
        bool state;
        bool global;
    };
    // The two queries are answered separately. "reset" is true for both, although the state's own
    // transition is the one that would be taken.
    for (const Case& c : {Case{"open", true, false}, Case{"close", false, false}, Case{"slam", false, true},
                          Case{"reset", true, true}, Case{"undeclared", false, false}}) {
        EXPECT_EQ(machine.HasTransition(c.event), c.state) << c.event;
        EXPECT_EQ(machine.HasGlobalTransition(c.event), c.global) << c.event;
    }
    machine.Stop();
    EXPECT_FALSE(machine.HasTransition("open"));  // no active state
    // Global transitions belong to the graph and not to a state, so a stopped machine still
    // reports them.
    EXPECT_TRUE(machine.HasGlobalTransition("slam"));
}

// The transitions on "second" from B and C back to A catch a wrong order. Delivered right away
// inside the action's hook, or before "third", the event would send the machine back to A instead
// of on to E.
TEST_F(StateMachineTest, EventsSentDuringATransitionAreDeliveredInOrderBeforeSendEventReturns) {
    // Leaving A sends "first"; entering B, its listener (which runs before B's actions) sends "third"
    // and B's action "second". Delivered one after the other in that order they walk B -> C -> D -> E.
    StateMachine machine(Graph(R"({
      "events": ["go", "first", "second", "third"], "startState": "A",
      "states": [
        { "name": "A", "actions": [ {"type": "Record", "tag": "a", "onExit": "first"} ],
          "transitions": [ {"event": "go", "to": "B"} ] },
        { "name": "B", "actions": [ {"type": "Record", "tag": "b", "onEnter": "second"} ],
          "transitions": [ {"event": "first", "to": "C"}, {"event": "second", "to": "A"} ] },
        { "name": "C", "transitions": [ {"event": "third", "to": "D"}, {"event": "second", "to": "A"} ] },
        { "name": "D", "transitions": [ {"event": "second", "to": "E"} ] },
        { "name": "E" }
      ]
    })"));
    std::vector<std::string> seenInB;
    Subscription sub =
        machine.OnStatePhase().Subscribe([&](FsmPhase phase, std::string_view state, std::string_view) {
            if (phase != FsmPhase::Entered || state != "B") return;
            machine.SendEvent("third");
            // Read directly after the send, so it shows that "third" was only put in line: the
            // machine is still in B and the transition is still under way.
            seenInB.push_back(std::string(machine.ActiveStateName()) +
                              (machine.IsSwitchingState() ? " switching" : ""));
        });
    Listen(machine);
    machine.Start();
    Journal().clear();

    machine.SendEvent("go");
    EXPECT_EQ(seenInB, (Lines{"B switching"}));  // still in B when its own send returned
    // Each state is entered and left in full before the next event is taken. The line "enter b"
    // comes before "Exited B" although "first" had been waiting since A was left.
    EXPECT_EQ(Journal(),
              (Lines{"Exited A", "exit a", "Entered B from A", "enter b", "Exited B", "exit b",
                     "Entered C from B", "Exited C", "Entered D from C", "Exited D", "Entered E from D"}));
    EXPECT_EQ(machine.ActiveStateName(), "E");
    // The flag is cleared once the line of events is empty, before the outer SendEvent returns.
    EXPECT_FALSE(machine.IsSwitchingState());
}

TEST_F(StateMachineTest, QueuedEventsWaitForTheNextUpdate) {
    StateMachine machine(Graph(DoorGraph));
    machine.QueueEvent("open");  // kept for the first update after Start
    machine.Start();
    // Starting does not deliver the queue; the event waits for an update even though it was there
    // first.
    EXPECT_EQ(machine.ActiveStateName(), "Closed");
    machine.Update();
    EXPECT_EQ(machine.ActiveStateName(), "Open");

    // One queued while the queue is delivered waits for the update after.
    Subscription sub =
        machine.OnStatePhase().Subscribe([&](FsmPhase phase, std::string_view state, std::string_view) {
            // "close" comes from the queue, so this listener adds "open" while that same queue is
            // being delivered. Were it taken in the same pass, the machine would be in "Open"
            // after one update and not after two.
            if (phase == FsmPhase::Entered && state == "Closed") machine.QueueEvent("open");
        });
    machine.QueueEvent("close");
    machine.Update();
    EXPECT_EQ(machine.ActiveStateName(), "Closed");
    machine.Update();
    EXPECT_EQ(machine.ActiveStateName(), "Open");

    // Without this, entering "Closed" in the restart below would queue another "open", and the
    // last check would fail.
    sub.Reset();
    machine.QueueEvent("close");
    machine.Stop();  // drops it
    machine.Start();
    machine.Update();
    EXPECT_EQ(machine.ActiveStateName(), "Closed");
}

TEST_F(StateMachineTest, UpdateRunsUnfinishedActionsUntilTheStateIsLeft) {
    StateMachine machine(Graph(R"({
      "events": ["go"], "startState": "A",
      "states": [
        { "name": "A", "actions": [ {"type": "Record", "tag": "done", "finish": true}, {"type": "Record", "tag": "busy"} ],
          "transitions": [ {"event": "go", "to": "B"} ] },
        { "name": "B" }
      ]
    })"));
    Listen(machine);
    machine.Start();
    Journal().clear();
    machine.Update();
    // The first action finished while it was entered, so only "busy" is updated, after the
    // listener has heard of the update.
    EXPECT_EQ(Journal(), (Lines{"Update A", "update busy"}));

    // An update listener that leaves the state stops the rest of that state's updates.
    Subscription sub =
        machine.OnStatePhase().Subscribe([&](FsmPhase phase, std::string_view, std::string_view) {
            // The send runs the whole transition inside the listener. When control returns to the
            // update, the state is no longer the one that was being updated, so "busy" gets no
            // update line.
            if (phase == FsmPhase::Update) machine.SendEvent("go");
        });
    Journal().clear();
    machine.Update();
    // Both actions are exited, the finished one too, and the new state gets no update in the same
    // call.
    EXPECT_EQ(Journal(), (Lines{"Update A", "Exited A", "exit done", "exit busy", "Entered B from A"}));
}

TEST_F(StateMachineTest, AStateWhoseActionsAreAllDoneTakesItsFinishedTransition) {
    StateMachine machine(Graph(R"({
      "startState": "Intro",
      "states": [
        { "name": "Intro", "actions": [ {"type": "Record", "tag": "i", "finish": true} ],
          "transitions": [ {"event": "FINISHED", "to": "Empty"} ] },
        { "name": "Empty", "transitions": [ {"event": "FINISHED", "to": "Wait"} ] },
        { "name": "Wait", "actions": [ {"type": "Wait", "seconds": 0.25} ],
          "transitions": [ {"event": "FINISHED", "to": "End"} ] },
        { "name": "End", "actions": [ {"type": "Record", "tag": "e", "finish": true} ] }
      ]
    })"));
    machine.Start();
    // One Start passes through two states. "Intro" finishes while it is entered, and "Empty" has
    // no actions, which counts as finished at once. "Wait" is the first state that has something
    // left to do.
    EXPECT_EQ(machine.ActiveStateName(), "Wait");
    // After 0.2 s the wait of 0.25 s still runs; the next 0.1 s brings it to 0.3 s and ends it.
    // The action names no event, so finishing alone moves the machine on.
    Frame(0.2f);
    EXPECT_EQ(machine.ActiveStateName(), "Wait");
    Frame(0.1f);
    EXPECT_EQ(machine.ActiveStateName(), "End");
    Frame();
    EXPECT_EQ(machine.ActiveStateName(), "End");  // no FINISHED transition: stays
}

TEST_F(StateMachineTest, EndlessEventPingPongIsCutOffAndReported) {
    // The limit is per call: the event passed to SendEvent and all that it sets off are counted
    // together.
    logCapture_.Expect("more than 100 events in one go");
    StateMachine machine(Graph(R"({
      "events": ["ping", "pong", "go"], "startState": "Idle",
      "states": [
        { "name": "Idle", "transitions": [ {"event": "go", "to": "A"} ] },
        { "name": "A", "actions": [ {"type": "Record", "tag": "a", "onEnter": "ping"} ],
          "transitions": [ {"event": "ping", "to": "B"} ] },
        { "name": "B", "actions": [ {"type": "Record", "tag": "b", "onEnter": "pong"} ],
          "transitions": [ {"event": "pong", "to": "A"} ] }
      ],
      "globalTransitions": [ {"event": "go", "to": "Idle"} ]
    })"));
    machine.Start();
    // Entering A sends "ping" and entering B sends "pong", so each delivery creates the next event
    // and the call would not end by itself.
    machine.SendEvent("go");
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("events in one go"), std::string::npos) << problems_[0];
    // "go" enters A, then each of the 99 pings and pongs delivered leaves one state and enters the other.
    EXPECT_EQ(Journal().size(), 1 + (StateMachine::MaxEventsPerSend - 1) * 2);
    // The cut-off must also end the switching phase; a flag left on would make the machine treat
    // later events as sent during a transition.
    EXPECT_FALSE(machine.IsSwitchingState());
    EXPECT_TRUE(machine.IsActive());
    // After "go", 99 deliveries alternate between B and A, starting with B, and an odd number ends
    // in B. B has no "go" of its own, so the global transition takes it to "Idle".
    machine.SendEvent("go");  // still driven normally
    EXPECT_EQ(machine.ActiveStateName(), "Idle");
}

TEST_F(StateMachineTest, StopLeavesTheStateAndAStopDuringATransitionWaitsForItsEnd) {
    StateMachine machine(Graph(DoorGraph));
    Listen(machine);
    machine.Start();
    Journal().clear();
    machine.Stop();
    // Stopping runs the same exit hooks as a transition, in the same order, and enters nothing.
    EXPECT_EQ(Journal(), (Lines{"Exited Closed", "exit c1", "exit c2"}));
    EXPECT_FALSE(machine.IsActive());
    EXPECT_EQ(machine.ActiveState(), nullptr);
    // The state that was stopped becomes the previous one, although no new state took its place.
    EXPECT_EQ(machine.PreviousStateName(), "Closed");

    machine.Start();
    Subscription sub =
        machine.OnStatePhase().Subscribe([&](FsmPhase phase, std::string_view state, std::string_view) {
            if (phase == FsmPhase::Entered && state == "Open") {
                machine.SendEvent("close");  // dropped by the stop
                // Called while "Open" is being entered. The stop is put off so that "o1" is
                // entered and then exited as a pair, instead of being exited without having been
                // entered.
                machine.Stop();
            }
        });
    Journal().clear();
    machine.SendEvent("open");
    // The line "enter o1" after the Stop call shows the delay. There is no "Entered Closed", so
    // the "close" sent just before was not delivered.
    EXPECT_EQ(Journal(), (Lines{"Exited Closed", "exit c1", "exit c2", "Entered Open from Closed", "enter o1",
                                "Exited Open", "exit o1"}));
    EXPECT_FALSE(machine.IsActive());
}

TEST_F(StateMachineTest, TickUpdatesRunningMachinesAndToleratesOnesDestroyedOnTheWay) {
    // The machines share one graph, which they only read; state, queue and listeners belong to
    // each machine.
    auto graph = Graph(DoorGraph);
    // Held by pointer so that each machine can be destroyed at a chosen moment, also from inside a
    // listener during the tick.
    auto first = std::make_unique<StateMachine>(graph, "first");
    auto second = std::make_unique<StateMachine>(graph, "second");
    auto stopped = std::make_unique<StateMachine>(graph, "stopped");
    EXPECT_EQ(StateMachines::Count(), 3u);
    first->Start();
    second->Start();

    int secondUpdates = 0;
    // Declared outside the listener, so the machine built there lives on after the tick and can be
    // checked.
    std::unique_ptr<StateMachine> late;
    Subscription killer =
        first->OnStatePhase().Subscribe([&](FsmPhase phase, std::string_view, std::string_view) {
            if (phase != FsmPhase::Update) return;
            // Destroys a machine that the current tick has yet to reach. The tick must notice this
            // and skip it, or it would update an object that is gone.
            second.reset();
            late = std::make_unique<StateMachine>(graph, "late");
            late->Start();
            // The queued event makes an update visible: the machine stays in "Closed" until it
            // gets one.
            late->QueueEvent("open");
        });
    Subscription counter =
        second->OnStatePhase().Subscribe([&](FsmPhase phase, std::string_view, std::string_view) {
            if (phase == FsmPhase::Update) ++secondUpdates;
        });
    // Queued for a machine that is not started, so it would show up as a state change if the tick
    // updated it by mistake.
    stopped->QueueEvent("open");

    Frame();
    EXPECT_EQ(secondUpdates, 0);
    EXPECT_EQ(late->ActiveStateName(), "Closed");  // built during the tick: updated from the next frame
    // The destroyed "second" has left the list and "late" has joined it, next to "first" and
    // "stopped". Machines are counted while they exist, whether they run or not.
    EXPECT_EQ(StateMachines::Count(), 3u);
    // Otherwise the next frame would replace "late" with a new machine, and its move to "Open"
    // could not be seen.
    killer.Reset();
    Frame();
    EXPECT_EQ(late->ActiveStateName(), "Open");
    EXPECT_EQ(stopped->ActiveState(), nullptr);  // not running: not updated

    late.reset();
    first.reset();
    stopped.reset();
    // Destroying a machine is enough to take it off the list; no separate call is needed.
    EXPECT_EQ(StateMachines::Count(), 0u);
}

}  // namespace
}  // namespace Velmora::Engine

namespace Velmora::Engine {
namespace {

// A lead action given by code; it holds its state until told to finish.
class LeadRecord : public FsmAction {
public:
    void OnEnter() override { Journal().push_back("enter lead"); }
    void OnUpdate() override {
        // Written before the finish check, so the update in which the action ends is in the
        // journal as well.
        Journal().push_back("update lead");
        if (finishOnUpdate) Finish();
    }
    void OnExit() override { Journal().push_back("exit lead"); }
    // Read on each update, so the test can let the state go between two frames through the pointer
    // it keeps.
    bool finishOnUpdate = false;
};

TEST_F(StateMachineTest, LeadActionRunsFirstAndHoldsItsStateUntilFinished) {
    logCapture_.Expect("state \"A\" already has a lead action");
    logCapture_.Expect("no state 9 for a lead action");
    StateMachine machine(Graph(R"({
      "name": "Lead", "events": ["go"], "startState": "A",
      "states": [
        { "name": "A", "actions": [ {"type": "Record", "tag": "a", "finish": true} ],
          "transitions": [ {"event": "FINISHED", "to": "B"} ] },
        { "name": "B" } ] })"));
    auto lead = std::make_unique<LeadRecord>();
    // Taken before the move, since the unique_ptr is empty afterwards. The machine owns the action
    // from then on, so the pointer is good only while the machine lives.
    LeadRecord* leadAction = lead.get();
    ASSERT_EQ(machine.SetLeadAction(0, std::move(lead)), leadAction);
    // A refusal returns null and logs an error, and the first lead action stays in place. Index 9
    // is refused as well, because the graph has only the states 0 and 1.
    EXPECT_EQ(machine.SetLeadAction(0, std::make_unique<LeadRecord>()), nullptr);  // one per state
    EXPECT_EQ(machine.SetLeadAction(9, std::make_unique<LeadRecord>()), nullptr);
    problems_.clear();

    // The lead action was set before the start, so it is there when "A" is entered for the first
    // time.
    machine.Start();
    Frame();
    // The action from the graph finished while it was entered, which alone would have raised
    // FINISHED. The state waits for its lead action as well.
    EXPECT_EQ(machine.ActiveStateName(), "A");  // the graph's action is done, the lead is not
    leadAction->finishOnUpdate = true;
    Frame();
    EXPECT_EQ(machine.ActiveStateName(), "B");
    // The lead action comes before the graph's action on entering and on exiting. It does not hold
    // back the entry of "a"; it only delays the end of the state.
    EXPECT_EQ(Journal(),
              (Lines{"enter lead", "enter a", "update lead", "update lead", "exit lead", "exit a"}));
}

TEST_F(StateMachineTest, MachineOnAnInactiveOwnerWaitsForItToBeActive) {
    StateMachine machine(Graph(DoorGraph));
    GameObject& owner = SceneManager::CreateScene("Owner").CreateGameObject("Door");
    machine.SetOwner(&owner);
    machine.Start();
    // The machine stays started and keeps its state; only its updates pause.
    owner.SetActive(false);
    EXPECT_FALSE(machine.OwnerActive());
    // Queued events are delivered by an update, so this one shows whether the tick reached the
    // machine: it still waits after the first frame and is delivered in the first frame after the
    // owner is active again.
    machine.QueueEvent("open");
    Frame();
    EXPECT_EQ(machine.ActiveStateName(), "Closed");
    owner.SetActive(true);
    Frame();
    EXPECT_EQ(machine.ActiveStateName(), "Open");
    // TearDown does not reset the scene manager, so the test removes its own scene. The checks
    // above are EXPECTs, so this line is reached even when one of them fails.
    SceneManager::Reset();
}

}  // namespace
}  // namespace Velmora::Engine
