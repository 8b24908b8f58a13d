/*
 * Tests how a model passes its state changes on to code listeners and to the state machines of
 * registered providers. A change sends a provider two events, one for leaving the old state and
 * one for entering the new, named after those states. The Echo graph shows which events arrive,
 * since its machine enters a state named like the event; the DockView graph shows what happens
 * when a machine has no matching transition. Problems come out as log text, so the tests that look
 * for them open a LogCapture before the change.
 */
#include "1_foundation/core/ModelState.h"

#include "CoreTestSupport.h"

#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/StateMachines.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Velmora::TestSupport::LogCapture;

class DockModel : public ModelState<DockState> {
public:
    // Stands for the model in log messages, which is why the expected texts below contain
    // DockModel#1.
    std::string ModelText() const override { return "DockModel#1"; }
};

class ModelStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlatformLog::SetEcho(false);
        Engine::StateMachines::Reset();
        // Both graphs are loaded as content, so the root is set before them.
        Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
        echo = LoadTestGraph("Echo");
        dockView = LoadTestGraph("DockView");
    }
    void TearDown() override {
        Engine::ContentPaths::Reset();
        Engine::StateMachines::Reset();
    }

    std::shared_ptr<const Engine::StateMachineGraph> echo, dockView;
    DockModel dock;
};

TEST_F(ModelStateTest, EachProviderGetsLeaveThenEnterTheFirstBeforeTheSecond) {
    FakeProvider first(echo), second(echo);
    dock.RegisterToStateMachineProvider(first);
    dock.RegisterToStateMachineProvider(second);
    // The providers' own lists cannot show the order across two machines, so both subscriptions
    // write into this one.
    std::vector<std::string> order;
    auto a = first.machine->OnStatePhase().Subscribe(
        [&](Engine::FsmPhase _p, std::string_view _s, std::string_view) {
            if (_p == Engine::FsmPhase::Entered) order.push_back("first " + std::string(_s));
        });
    auto b = second.machine->OnStatePhase().Subscribe(
        [&](Engine::FsmPhase _p, std::string_view _s, std::string_view) {
            if (_p == Engine::FsmPhase::Entered) order.push_back("second " + std::string(_s));
        });

    // The change from undeployed to deploying gives model_leave_undeployed and model_deploying;
    // the first provider has both before the second has either.
    dock.ChangeState(DockState::deploying);
    EXPECT_THAT(order, ElementsAre("first model_leave_undeployed", "first model_deploying",
                                   "second model_leave_undeployed", "second model_deploying"));
}

TEST_F(ModelStateTest, SameStateRaisesNothingButAllowedChangeStateIfDoes) {
    FakeProvider provider(echo);
    dock.RegisterToStateMachineProvider(provider);
    std::vector<std::string> changes;
    auto sub = dock.OnStateChanged().Subscribe([&](ModelState<DockState>&, DockState _old, DockState _new) {
        changes.push_back(std::string(ToString(_old)) + ">" + std::string(ToString(_new)));
    });

    // The model starts in undeployed, so this is no change: neither listener nor provider hears of
    // it, and registering sent nothing either.
    dock.ChangeState(DockState::undeployed);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(provider.entered, IsEmpty());

    // The list names the states the model may come from. With undeployed in it, the change goes
    // through even to the same state, with both events and the listener call.
    dock.ChangeStateIf(DockState::undeployed, {DockState::undeployed, DockState::deployed});
    EXPECT_THAT(changes, ElementsAre("undeployed>undeployed"));
    EXPECT_THAT(provider.entered, ElementsAre("model_leave_undeployed", "model_undeployed"));
}

TEST_F(ModelStateTest, RefusedChangeStateIfReportsAndKeepsTheState) {
    LogCapture log;
    int raised = 0;
    auto sub = dock.OnStateChanged().Subscribe([&](auto&, DockState, DockState) { ++raised; });
    // The model is in undeployed, which the list lacks, so the state stays, no listener runs, and
    // one assert names the target, the current state and the allowed ones.
    dock.ChangeStateIf(DockState::undeploying, {DockState::deployed, DockState::deploying});
    EXPECT_EQ(dock.State(), DockState::undeployed);
    EXPECT_EQ(raised, 0);
    EXPECT_THAT(log.TakeAsserts(),
                ElementsAre("Upon changing State of DockModel#1 To \"undeploying\", previousState "
                            "\"undeployed\" is not handled. PreviousState should be among "
                            "[deployed, deploying]"));
}

TEST_F(ModelStateTest, ReRegisteringAfterTheListEmptiedMirrorsOnceToTheNewProviderOnly) {
    FakeProvider old(echo), fresh(echo);
    dock.RegisterToStateMachineProvider(old);
    dock.UnRegisterFromStateMachineProvider(old, false);
    dock.ChangeState(DockState::deploying);  // applies the buffered removal, sends nothing
    EXPECT_THAT(old.entered, IsEmpty());
    EXPECT_EQ(dock.ProviderCount(), 0u);

    dock.RegisterToStateMachineProvider(fresh);
    // The new provider joined when the model was already in deploying, so its first event is
    // model_leave_deploying; the earlier change is not sent to it afterwards.
    dock.ChangeState(DockState::deployed);
    dock.ChangeState(DockState::undeploying);
    EXPECT_THAT(fresh.entered, ElementsAre("model_leave_deploying", "model_deployed", "model_leave_deployed",
                                           "model_undeploying"));
    EXPECT_THAT(old.entered, IsEmpty());
}

TEST_F(ModelStateTest, UnregisteringDuringTheSendsIsServedThisPassAndGoneTheNext) {
    FakeProvider leaving(echo), staying(echo);
    dock.RegisterToStateMachineProvider(leaving);
    dock.RegisterToStateMachineProvider(staying);
    // The request comes from inside the model's own sends, while the second provider still waits
    // for its events. Removal takes effect with the next change, so the pass in progress reaches
    // both, and the leaving provider misses just the change to deployed.
    auto sub = leaving.machine->OnStatePhase().Subscribe(
        [&](Engine::FsmPhase _p, std::string_view _s, std::string_view) {
            if (_p == Engine::FsmPhase::Entered && _s == "model_deploying") {
                dock.UnRegisterFromStateMachineProvider(leaving, false);
            }
        });
    dock.ChangeState(DockState::deploying);
    dock.ChangeState(DockState::deployed);
    EXPECT_THAT(leaving.entered, ElementsAre("model_leave_undeployed", "model_deploying"));
    EXPECT_THAT(staying.entered, ElementsAre("model_leave_undeployed", "model_deploying",
                                             "model_leave_deploying", "model_deployed"));
}

TEST_F(ModelStateTest, NoProvidersMeansCodeListenersOnly) {
    int raised = 0;
    auto sub = dock.OnStateChanged().Subscribe([&](auto&, DockState, DockState) { ++raised; });
    LogCapture log;
    // With no provider there is no machine to check for a transition, so the listener is called
    // and no assert is logged.
    dock.ChangeState(DockState::deployed);
    EXPECT_EQ(raised, 1);
    EXPECT_THAT(log.asserts, IsEmpty());
}

TEST_F(ModelStateTest, MissingTransitionForTheEnterEventIsReportedUnlessSilenced) {
    FakeProvider provider(dockView);
    dock.RegisterToStateMachineProvider(provider);
    LogCapture log;
    dock.ChangeState(DockState::deploying);  // Undeployed has it
    dock.ChangeState(DockState::unusable);   // Deploying has no transition on model_unusable
    // The message gives the machine's state and the model's state before the change. The two
    // changes also sent leave events, yet the missing enter event is the one thing reported.
    EXPECT_THAT(
        log.asserts,
        ElementsAre("No transition found for event \"model_unusable\" in State \"Deploying\" model state "
                    "was \"deploying\" in StateMachine \"DockView\""));
    EXPECT_EQ(provider.machine->ActiveStateName(), "Deploying");

    log.asserts.clear();
    provider.silenced = "model_deployed";
    dock.ChangeState(DockState::deployed);
    EXPECT_THAT(log.TakeAsserts(), IsEmpty());

    // A global transition handles any event name it carries.
    provider.machine->SendEvent("jam");
    EXPECT_EQ(provider.machine->ActiveStateName(), "Jammed");
}

TEST_F(ModelStateTest, StoppedMachineGetsAWarningAndTheEventsAnyway) {
    FakeProvider provider(dockView);
    // A stopped machine has no current state. The capture files that message under others, not
    // under asserts.
    provider.machine->Stop();
    dock.RegisterToStateMachineProvider(provider);
    LogCapture log;
    dock.ChangeState(DockState::deploying);
    EXPECT_THAT(log.others, ElementsAre("Current State is null for state machine : DockView for event : "
                                        "model_deploying"));
    EXPECT_THAT(log.asserts, IsEmpty());
}

TEST_F(ModelStateTest, ProviderGoneWithoutUnregisteringIsReportedNotCalled) {
    auto provider = std::make_unique<FakeProvider>(echo);
    dock.RegisterToStateMachineProvider(*provider);
    // The provider dies while still registered. The model notices this at the next change and
    // reports the event it was checking.
    provider.reset();
    LogCapture log;
    dock.ChangeState(DockState::deployed);
    EXPECT_THAT(log.TakeAsserts(),
                ElementsAre("fsmProvider was null when checking event \"model_deployed\" from "
                            "state \"undeployed\" of DockModel#1"));
}

TEST_F(ModelStateTest, StateWithoutAName) {
    // 9 is no DockState, so ToString returns empty text and StateText gives the number instead.
    EXPECT_EQ(ModelState<DockState>::StateText(static_cast<DockState>(9)), "9");
}

}  // namespace
}  // namespace Velmora::Core::Testing
