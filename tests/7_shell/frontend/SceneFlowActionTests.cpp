/*
 * Runs small JSON state machine graphs against the engine and checks what their scene, method and
 * animator actions do. A test sets up scenes or components, starts a graph through the fixture,
 * drives it with events and stepped frames, then compares the active state, the loaded scenes and
 * the captured messages. The action registry, the component methods, the pending unloads, the root
 * scene and the scene list are shared static state. They are therefore cleared around the tests,
 * and an action type must be registered before a graph that uses it is started.
 */
#include "1_foundation/engine/EngineFixture.h"

#include "7_shell/frontend/fsmactions/CallMethodPlus.h"
#include "7_shell/frontend/fsmactions/ComponentMethods.h"
#include "7_shell/frontend/fsmactions/SceneFlowActions.h"
#include "7_shell/frontend/fsmactions/SceneUnloadOperations.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "4_game/root/RootScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::FrontEnd {
namespace {

using ::testing::UnorderedElementsAre;

// A component whose one method graphs call; it counts the calls.
class Counter : public Engine::ComponentOf<Counter> {
public:
    void Touch() { ++calls; }
    int calls = 0;
};

class SceneFlowActionTest : public Engine::Testing::EngineFixture {
protected:
    // The registry is emptied before the actions are registered, so a graph sees just this set.
    // Clearing the root scene puts the tests in confined mode.
    void SetUp() override {
        EngineFixture::SetUp();
        Root::RootScene::Reset();
        Engine::FsmActionRegistry::Reset();
        SceneFlowActions::Register();
        SceneUnloadOperations::Reset();
        systems = Engine::EngineSystems::Install(loop);
    }
    // The machine goes first because it points at an owner object and at actions that use the
    // state cleared after it. The base fixture is torn down last, mirroring SetUp.
    void TearDown() override {
        machine.reset();
        systems.clear();
        SceneUnloadOperations::Reset();
        ComponentMethods::Reset();
        Engine::FsmActionRegistry::Reset();
        Root::RootScene::Reset();
        EngineFixture::TearDown();
    }

    // A machine from a graph text, driven by the owner object when one is given.
    Engine::StateMachine& Start(std::string_view _graph, Engine::GameObject* _owner = nullptr) {
        std::string error;
        auto graph = Engine::StateMachineGraph::FromJson(Engine::Json::parse(_graph), "test.json", &error);
        EXPECT_TRUE(graph) << error;
        machine = std::make_unique<Engine::StateMachine>(
            std::make_shared<const Engine::StateMachineGraph>(std::move(*graph)));
        // The owner has to be set before Start, which enters the start state and runs its actions
        // at once; those may already need the owner's components.
        if (_owner != nullptr) machine->SetOwner(_owner);
        machine->Start();
        // The reference is good until the next Start or machine.reset(), as the fixture holds one
        // machine at a time.
        return *machine;
    }
    // Returns copies of the names, so a result stays usable after its scenes are gone.
    static std::vector<std::string> LoadedNames() {
        std::vector<std::string> names;
        for (const Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
            names.push_back(scene->Name());
        return names;
    }

    std::vector<Engine::Subscription> systems;
    std::unique_ptr<Engine::StateMachine> machine;
};

constexpr std::string_view kLeaveGraph = R"({
  "name": "Leave", "events": ["leave"], "startState": "Screen",
  "states": [
    {"name": "Screen", "actions": [{"type": "SceneLoader", "sceneToUnloadUponExit": "%SCENE%", "addToUnloadFence": true}],
     "transitions": [{"event": "leave", "to": "Fence"}]},
    {"name": "Fence", "actions": [{"type": "SceneUnloadFence"}], "transitions": [{"event": "FINISHED", "to": "Done"}]},
    {"name": "Done"}
  ]})";

std::string LeaveGraph(std::string_view _scene) {
    std::string graph(kLeaveGraph);
    // The 7 is the length of %SCENE%, and just the first occurrence is replaced. With "Credits"
    // the action reads "sceneToUnloadUponExit": "Credits". The name goes in unescaped, so it must
    // be valid inside a JSON string.
    graph.replace(graph.find("%SCENE%"), 7, _scene);
    return graph;
}

TEST_F(SceneFlowActionTest, LeavingAStateUnloadsItsScenesAndTheFenceWaitsForThem) {
    struct Case {
        const char* scene;
        std::vector<std::string> kept;
        // Marks the case whose scene isn't loaded. It selects both the expected message count and
        // the number of frames the fence needs.
        bool warns;
    };
    const Case cases[] = {
        {"any", {"_root", "CommandCenter"}, false},
        {"Credits", {"_root", "CommandCenter", "Menu"}, false},
        {"Defeat", {"_root", "CommandCenter", "Menu", "Credits"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        for (const char* name : {"_root", "CommandCenter", "Menu", "Credits"})
            Engine::SceneManager::CreateScene(name);
        // Cleared after the scenes are created and before the graph starts, so the count below
        // belongs to this case alone.
        messages.clear();
        Engine::StateMachine& flow = Start(LeaveGraph(c.scene));
        flow.SendEvent("leave");
        // Checked before any frame is stepped: the scenes drop out of the loaded list during
        // SendEvent, although their unload operations are still pending.
        EXPECT_THAT(LoadedNames(), ::testing::UnorderedElementsAreArray(c.kept));
        EXPECT_EQ(std::count(messages.begin(), messages.end(),
                             std::string("Could not find the scene to unload : Defeat")),
                  c.warns ? 1 : 0);
        // The unloads end with the frame: the fence holds until then (with nothing to wait for, it
        // lets go on its first update).
        EXPECT_EQ(flow.ActiveStateName(), "Fence");
        StepFrames(c.warns ? 1 : 2);
        EXPECT_EQ(flow.ActiveStateName(), "Done");
        EXPECT_TRUE(SceneUnloadOperations::Pending().empty());
        // The machine is dropped before the scenes, and flow must not be used after this. Without
        // the scene reset, the next case would find leftovers beside its own four scenes and its
        // name list would not match.
        machine.reset();
        Engine::SceneManager::Reset();
    }
}

TEST_F(SceneFlowActionTest, AnyWithNothingButTheRootAndTheCommandCentreUnloadsNothingAndSaysNothing) {
    Engine::SceneManager::CreateScene("_root");
    Engine::SceneManager::CreateScene("CommandCenter");
    Engine::StateMachine& flow = Start(LeaveGraph("any"));
    flow.SendEvent("leave");
    // One frame is enough, as in the Defeat case above, because no unload was started for the
    // fence to wait on.
    StepFrames(1);
    EXPECT_EQ(flow.ActiveStateName(), "Done");
    EXPECT_THAT(LoadedNames(), UnorderedElementsAre("_root", "CommandCenter"));
    // The messages are not cleared in this test, so creating the scenes and starting the graph
    // must be silent too.
    EXPECT_TRUE(messages.empty());
}

TEST_F(SceneFlowActionTest, ConfinedModeBranchesAndRootEventsGoNowhereWithoutARoot) {
    // Without a root scene the screen runs alone: the graph takes its confined branch.
    Engine::StateMachine& flow = Start(R"({
      "name": "Alone", "events": ["alone"], "startState": "Start",
      "states": [
        {"name": "Start", "actions": [{"type": "TriggerRootSceneEvent", "onEnterTrigger": "gameStart"},
                                      {"type": "FSMActionOnConfinedMode", "eventName": "alone"}],
         "transitions": [{"event": "alone", "to": "Confined"}]},
        {"name": "Confined"}
      ]})");
    // No frame or event is needed: both actions run while Start enters the first state, and the
    // second sends "alone" straight away.
    EXPECT_EQ(flow.ActiveStateName(), "Confined");
    EXPECT_THAT(messages, ::testing::Contains(::testing::HasSubstr("Unable to trigger \"gameStart\"")));
}

TEST_F(SceneFlowActionTest, AMethodCalledUponExitingRunsOnceWhenItsStateIsLeft) {
    // The two names are the key that "behaviour" and "method" in the graph must match.
    ComponentMethods::Register("Counter", "Touch", &Counter::Touch);
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Screen");
    Engine::GameObject& owner = scene.CreateGameObject("Owner");
    Counter& counter = owner.AddComponent<Counter>();
    Engine::StateMachine& flow = Start(R"({
      "name": "Calls", "events": ["next"], "startState": "A",
      "states": [
        {"name": "A", "actions": [{"type": "CallMethodPlus", "behaviour": "Counter", "method": "Touch", "uponExiting": true}],
         "transitions": [{"event": "next", "to": "B"}]},
        {"name": "B", "actions": [{"type": "CallMethodPlus", "behaviour": "Counter", "method": "Touch"}]}
      ]})",
                                       &owner);
    // Frames spent in A must not call the method, which shows that uponExiting suppresses the call
    // on entry and during updates.
    StepFrames(3);
    EXPECT_EQ(counter.calls, 0);
    flow.SendEvent("next");
    // One call as A is left, one as B is entered.
    EXPECT_EQ(counter.calls, 2);
}

TEST_F(SceneFlowActionTest, ANegativeExitTimeCountsBackFromTheClipsEndOnEveryEntry) {
    Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
    std::string error;
    auto controller = Engine::AnimatorController::FromJson(Engine::Json::parse(R"({
      "layers": [ { "defaultState": "Idle", "states": [
        { "name": "Idle" },
        { "name": "Play", "clip": "animations/TwoSeconds" } ] } ] })"),
                                                           "graph.json", &error);
    // Stops the test here on a parse error, since the controller is dereferenced below.
    ASSERT_TRUE(controller) << error;
    Engine::Scene& scene = Engine::SceneManager::CreateScene("Screen");
    Engine::GameObject& owner = scene.CreateGameObject("Owner");
    owner.AddComponent<Engine::Animator>().SetController(
        std::make_shared<const Engine::AnimatorController>(std::move(*controller)));
    Engine::StateMachine& flow = Start(R"({
      "name": "Anim", "events": ["played", "again"], "startState": "Playing",
      "states": [
        {"name": "Playing", "actions": [{"type": "FsmAnimatorStateController", "stateName": "Play",
                                         "eventWhenExitState": "played", "exitCondition": "exitTime", "exitTime": -0.5}],
         "transitions": [{"event": "played", "to": "Waiting"}]},
        {"name": "Waiting", "actions": [{"type": "FsmAnimatorStateController", "stateName": "Idle"}],
         "transitions": [{"event": "again", "to": "Playing"}]}
      ]})",
                                       &owner);
    // The exit point is 2 - 0.5 = 1.5 s, so the checks at 1.4 s and 1.6 s sit either side of it
    // with a frame's margin. Read as a fraction of the clip, -0.5 would mean 1.0 s and fail the
    // first check. The second pass catches time carried over from the first entry, which would end
    // the state early.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        // 1.4 s of the 2 s clip: not yet; by 1.6 s the event has left the state.
        for (int frame = 0; frame < 14; ++frame) {
            StepFrames(1, 0.1f);
            // Updated after the frame, so the action sees the animator time that frame has just
            // reached.
            machine->Update();
        }
        EXPECT_EQ(flow.ActiveStateName(), "Playing");
        for (int frame = 0; frame < 2; ++frame) {
            StepFrames(1, 0.1f);
            machine->Update();
        }
        EXPECT_EQ(flow.ActiveStateName(), "Waiting");
        flow.SendEvent("again");
    }
}

}  // namespace
}  // namespace Velmora::FrontEnd
