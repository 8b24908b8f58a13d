/*
 * Tests how a listener component binds its methods to the states of a finite state machine and
 * when those methods are called. The fixture builds a game object with a machine and a
 * DockListener; events reach the machine either straight through SendEvent or from a Dock model
 * that mirrors its state changes into it. The listener writes its calls into a journal shared with
 * the fixture, and the tests compare that text, order included. The machine starts with the first
 * frame, so a test steps once before it sends events.
 */
#include "1_foundation/core/FsmListenerBehaviour.h"
#include "1_foundation/core/FsmListenerMethodCaller.h"
#include "1_foundation/core/ModelState.h"

#include "1_foundation/engine/EngineFixture.h"
#include "CoreTestSupport.h"

#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/StateMachineComponent.h"
#include "1_foundation/engine/StateMachines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Core::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A value that is none of the three phases comes out as its number, so an unexpected call stays
// visible in the journal.
std::string PhaseName(FsmListenerPhase _phase) {
    switch (_phase) {
        case FsmListenerPhase::OnEntered:
            return "entered";
        case FsmListenerPhase::OnUpdate:
            return "update";
        case FsmListenerPhase::OnExited:
            return "exited";
    }
    return std::to_string(static_cast<int>(_phase));
}

// A listener whose bindings each test chooses; every call is written as "method phase state<from".
class DockListener : public Engine::ComponentOf<DockListener, FsmListenerBehaviour> {
public:
    using Binding = std::pair<std::string, FsmListenerMethodAttribute>;
    using FsmListenerBehaviour::RegisterToFsm;

    DockListener(std::vector<std::string>* _journal, std::vector<Binding> _bindings)
        : journal(_journal), bindings(std::move(_bindings)) {}

    // Borrowed from the fixture, not owned; two listeners built by one test write into the same
    // journal.
    std::vector<std::string>* journal = nullptr;
    std::vector<Binding> bindings;

protected:
    // Turns the bindings into method entries in their given order, which later decides between
    // equal priorities. A name other than A, B or C adds nothing and raises no error.
    void DeclareFsmListenerMethods(MethodList& _methods) override {
        for (const Binding& binding : bindings) {
            if (binding.first == "A") _methods.Add("A", &DockListener::A, {binding.second});
            if (binding.first == "B") _methods.Add("B", &DockListener::B, {binding.second});
            if (binding.first == "C") _methods.Add("C", &DockListener::C, {binding.second});
        }
    }

private:
    // Entering Deploying from Undeployed through A gives "A entered Deploying<Undeployed". With an
    // empty previous state the text ends at "<", as it does for the start state, exits and
    // updates.
    void Note(const char* _method, FsmListenerPhase _phase, std::string_view _state, std::string_view _from) {
        journal->push_back(std::string(_method) + " " + PhaseName(_phase) + " " + std::string(_state) + "<" +
                           std::string(_from));
    }
    void A(FsmListenerPhase _p, std::string_view _s, std::string_view _f) { Note("A", _p, _s, _f); }
    void B(FsmListenerPhase _p, std::string_view _s, std::string_view _f) { Note("B", _p, _s, _f); }
    void C(FsmListenerPhase _p, std::string_view _s, std::string_view _f) { Note("C", _p, _s, _f); }
};

class Dock : public ModelState<DockState> {};

class FsmListenerTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::StateMachines::Reset();
        // Has to come before LoadTestGraph, which loads "fsm/DockView" as content. If loading
        // fails, the expectation there fails and the graph is null, but SetUp runs on.
        Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
        systems = Engine::EngineSystems::Install(loop);
        graph = LoadTestGraph("DockView");
    }
    void TearDown() override {
        systems.clear();
        Engine::StateMachines::Reset();
        EngineFixture::TearDown();
    }

    // An object with the dock view's machine and a listener with these bindings.
    DockListener& MakeView(std::vector<DockListener::Binding> _bindings, bool _registerOnAwake = true) {
        Engine::GameObject& object = Engine::SceneManager::CreateScene("Test").CreateGameObject("DockView");
        // The machine goes in first, because a listener that registers on awake needs it while it
        // is being added.
        object.AddComponent<Engine::StateMachineComponent>().SetGraph(graph);
        auto listener = std::make_unique<DockListener>(&journal, std::move(_bindings));
        // Set before AddComponent, since registration on awake happens inside that call, before a
        // frame has run.
        listener->SetRegisterOnAwake(_registerOnAwake);
        auto& added = static_cast<DockListener&>(*object.AddComponent(std::move(listener)));
        view = &object;
        return added;
    }
    // Follows view, the object built last, so it needs a MakeView call first and switches machines
    // when a test builds a second view.
    Engine::StateMachine& Machine() {
        return *view->GetComponent<Engine::StateMachineComponent>()->Machine();
    }

    std::vector<Engine::Subscription> systems;
    std::shared_ptr<const Engine::StateMachineGraph> graph;
    std::vector<std::string> journal;
    Engine::GameObject* view = nullptr;
};

TEST_F(FsmListenerTest, ModelDrivenGraphCallsEnteredAndExitedBindings) {
    DockListener& listener =
        MakeView({{"A", FsmListenerMethodAttribute("Undeployed",
                                                   FsmListenerPhase::OnEntered | FsmListenerPhase::OnExited)},
                  {"B", FsmListenerMethodAttribute("Deploying", FsmListenerPhase::OnEntered)}});
    ASSERT_TRUE(listener.Registered());
    StepFrames(1);  // the machine starts with its component
    EXPECT_THAT(journal, ElementsAre("A entered Undeployed<"));

    Dock dock;
    dock.RegisterToStateMachineProvider(listener);
    // Drops the start entry, so what follows comes from the model's change alone.
    journal.clear();
    dock.ChangeState(DockState::deploying);
    EXPECT_THAT(journal, ElementsAre("A exited Undeployed<", "B entered Deploying<Undeployed"));
    EXPECT_EQ(listener.CurrentStateStr(), "Deploying");
}

TEST_F(FsmListenerTest, HigherPriorityFirstEqualPrioritiesInRegistrationOrder) {
    // B is declared second but has priority 10, so it runs before A and C, which share the default
    // priority and keep their declared order.
    MakeView({{"A", FsmListenerMethodAttribute("Deploying", FsmListenerPhase::OnEntered)},
              {"B", FsmListenerMethodAttribute("Deploying", FsmListenerPhase::OnEntered).Priority(10)},
              {"C", FsmListenerMethodAttribute("Deploying", FsmListenerPhase::OnEntered)}});
    StepFrames(1);
    Machine().SendEvent("model_deploying");
    EXPECT_THAT(journal, ElementsAre("B entered Deploying<Undeployed", "A entered Deploying<Undeployed",
                                     "C entered Deploying<Undeployed"));
}

TEST_F(FsmListenerTest, PatternBindingFiresOnEveryEntryWithItsPhase) {
    // The pattern is searched for within the state name: "ing$" hits Deploying and Undeploying but
    // not Deployed, Undeployed or Jammed. A sees six entries and, bound to entering alone, stays
    // silent on exits; B gives an entry and an exit for each of its two states, which makes ten
    // lines.
    MakeView(
        {{"A", FsmListenerMethodAttribute(".*", FsmListenerPhase::OnEntered).UsesRegex()},
         {"B", FsmListenerMethodAttribute("ing$", FsmListenerPhase::OnEntered | FsmListenerPhase::OnExited)
                   .UsesRegex()}});
    StepFrames(1);
    Dock dock;
    dock.RegisterToStateMachineProvider(*view->GetComponent<DockListener>());
    dock.ChangeState(DockState::deploying);
    dock.ChangeState(DockState::deployed);
    dock.ChangeState(DockState::undeploying);
    dock.ChangeState(DockState::undeployed);
    Machine().SendEvent("jam");
    EXPECT_THAT(journal, ElementsAre("A entered Undeployed<", "A entered Deploying<Undeployed",
                                     "B entered Deploying<Undeployed", "B exited Deploying<",
                                     "A entered Deployed<Deploying", "A entered Undeploying<Deployed",
                                     "B entered Undeploying<Deployed", "B exited Undeploying<",
                                     "A entered Undeployed<Undeploying", "A entered Jammed<Undeployed"));
}

TEST_F(FsmListenerTest, UpdateBindingHoldsTheStateEnteredOnlyLetsItGo) {
    // Jammed waits one second, then finishes back to Undeployed.
    MakeView({{"A", FsmListenerMethodAttribute("Jammed", FsmListenerPhase::OnEntered)}});
    StepFrames(1);
    Machine().SendEvent("jam");
    StepFrames(90);
    EXPECT_EQ(Machine().ActiveStateName(), "Undeployed");

    journal.clear();
    // Builds a second object with the same graph. The jam below goes to its machine alone, so the
    // first listener, which shares the journal, adds nothing.
    MakeView({{"A", FsmListenerMethodAttribute("Jammed", FsmListenerPhase::OnUpdate)}});
    StepFrames(1);
    Machine().SendEvent("jam");
    StepFrames(90);
    // The update binding keeps Jammed from finishing: after the same 90 frames the machine is
    // still there, with one call for each frame.
    EXPECT_EQ(Machine().ActiveStateName(), "Jammed");
    EXPECT_EQ(journal.size(), 90u);
    EXPECT_EQ(journal.front(), "A update Jammed<");
}

TEST_F(FsmListenerTest, MissingStateFailsRegistrationButKeepsEarlierCalls) {
    logCapture.Expect("State 'Exploding' does not exists on 'DockView'");
    DockListener& listener =
        MakeView({{"A", FsmListenerMethodAttribute("Deploying", FsmListenerPhase::OnEntered)},
                  {"B", FsmListenerMethodAttribute("Exploding", FsmListenerPhase::OnEntered)}});
    EXPECT_FALSE(listener.Registered());
    EXPECT_THAT(messages, ::testing::Contains("State 'Exploding' does not exists on 'DockView'"));
    // A was bound before B failed, and its binding stays in force although Registered() is false.
    StepFrames(1);
    Machine().SendEvent("model_deploying");
    EXPECT_THAT(journal, ElementsAre("A entered Deploying<Undeployed"));
}

TEST_F(FsmListenerTest, RegisteringTwiceIsHarmlessAndUnregisteringEmptiesTheCalls) {
    DockListener& listener =
        MakeView({{"A", FsmListenerMethodAttribute("Deploying", FsmListenerPhase::OnEntered)}}, false);
    EXPECT_FALSE(listener.Registered());
    EXPECT_TRUE(listener.RegisterToFsm());
    // The second call also reports success but adds no second binding: one event gives one journal
    // line.
    EXPECT_TRUE(listener.RegisterToFsm());
    StepFrames(1);
    Machine().SendEvent("model_deploying");
    EXPECT_THAT(journal, ElementsAre("A entered Deploying<Undeployed"));

    listener.UnregisterFromFsm();
    EXPECT_FALSE(listener.Registered());
    journal.clear();
    Machine().SendEvent("model_deployed");
    Machine().SendEvent("model_undeploying");
    Machine().SendEvent("model_deployed");
    EXPECT_THAT(journal, IsEmpty());
    // The cast gives null for another type of action, so the assertion checks the kind of action
    // as well as its presence before it is used.
    auto* caller =
        dynamic_cast<FsmListenerMethodCaller*>(Machine().LeadAction(*graph->FindState("Deploying")));
    ASSERT_NE(caller, nullptr);  // the calling action stays, empty
    EXPECT_THAT(caller->EnteredMethods(), IsEmpty());
}

TEST_F(FsmListenerTest, InactiveOwnerGetsOnlyDeclaredEventsWhenItRunsAgain) {
    DockListener& listener =
        MakeView({{"A", FsmListenerMethodAttribute(".*", FsmListenerPhase::OnEntered).UsesRegex()}});
    StepFrames(1);
    Dock dock;
    dock.RegisterToStateMachineProvider(listener);
    journal.clear();
    view->SetActive(false);
    dock.ChangeState(DockState::deploying);
    // A tick leaves the machine of an inactive object alone: Undeployed stays active and nothing
    // is called.
    Engine::StateMachines::Tick();
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(Machine().ActiveStateName(), "Undeployed");

    view->SetActive(true);
    // The model_deploying event sent while the object was inactive was kept, not lost. This tick
    // delivers it without a new change of the model.
    Engine::StateMachines::Tick();
    EXPECT_THAT(journal, ElementsAre("A entered Deploying<Undeployed"));
}

TEST_F(FsmListenerTest, DestroyedListenerIsNoLongerCalled) {
    DockListener& listener =
        MakeView({{"A", FsmListenerMethodAttribute("Deploying", FsmListenerPhase::OnEntered)}});
    StepFrames(1);
    // The listener reference is dead from here on; Machine() still works, because it goes through
    // view to the machine's own component.
    Engine::EngineObject::DestroyImmediate(listener);
    Machine().SendEvent("model_deploying");
    EXPECT_THAT(journal, IsEmpty());
}

}  // namespace
}  // namespace Velmora::Core::Testing
