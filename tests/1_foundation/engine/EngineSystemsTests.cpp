/*
 * Checks that the engine's separate systems work together when installed on one loop: component
 * updates, routines, tweens and scene loading from a state machine. Each test builds a manual
 * clock and a loop, installs the systems and then steps frames by hand. Code that runs inside a
 * frame writes to a shared journal, and the tests read the order of events from it.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/Component.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/engine/EngineLoop.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/ManualClock.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/Routine.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachineGraph.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/engine/Tweens.h"
#include "1_foundation/engine/WaitFrames.h"

#include "support/LogCapture.h"

#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

// Routines and components reach the running test's entries through this pointer. It is set only
// between SetUp and TearDown, and the writers do not check it for null.
std::vector<std::string>* journal = nullptr;

// Writes its entry before waiting, so the first one appears as soon as the routine is started, and
// one more follows per frame.
Routine CountFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        journal->push_back("routine " + std::to_string(i));
        co_await WaitFrames(1);
    }
}

class Blinker : public ComponentOf<Blinker> {
public:
    void Start() override { StartRoutine(CountFrames(10)); }
    void Update() override { journal->push_back("update"); }
};

class EngineSystemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineSystems::ResetAll();
        journal = &entries;
    }
    void TearDown() override {
        // The engine is reset while the journal is still set, and only then is the pointer
        // cleared.
        EngineSystems::ResetAll();
        journal = nullptr;
    }
    std::vector<std::string> entries;
    // Fails the test on an error, assertion or exception line it does not expect.
    TestSupport::LogCapture logCapture_;
};

TEST_F(EngineSystemsTest, AFrameRunsUpdateThenRoutinesThenTweens) {
    ManualClock clock(0.5f);
    EngineLoop loop(clock);
    // The returned object is kept for the whole test. Being declared after the loop, it is
    // destroyed before it.
    const auto systems = EngineSystems::Install(loop);
    Scene& scene = SceneManager::CreateScene("Test");
    GameObject& object = scene.CreateGameObject("blinker");
    object.AddComponent<Blinker>();
    float value = 0.0f;
    // The tween lasts ten seconds, so it is still running through both steps of half a second and
    // writes once in each.
    Tweens::To([&] { return value; },
               [&](float v) {
                   value = v;
                   journal->push_back("tween");
               },
               1.0f, 10.0f)
        .SetEase(Ease::Linear);

    loop.Step();
    loop.Step();
    // In the first frame "routine 0" comes before the update, because Start launches the routine
    // and it runs at once up to its first wait. The second frame shows the regular order: update,
    // routine, tween.
    EXPECT_EQ(entries,
              (std::vector<std::string>{"routine 0", "update", "tween", "update", "routine 1", "tween"}));
}

TEST_F(EngineSystemsTest, RoutinesStopWhenTheirObjectIsDeactivated) {
    ManualClock clock(0.5f);
    EngineLoop loop(clock);
    const auto systems = EngineSystems::Install(loop);
    GameObject& object = SceneManager::CreateScene("Test").CreateGameObject("blinker");
    object.AddComponent<Blinker>();
    loop.Step();
    object.SetActive(false);
    // Drops what the first, active frame wrote, so anything found afterwards was written while the
    // object was inactive.
    entries.clear();
    loop.Step();
    loop.Step();
    EXPECT_TRUE(entries.empty());
}

TEST_F(EngineSystemsTest, StateMachinesLoadScenesThroughTheSceneManager) {
    EngineSystems::Configure();
    ManualClock clock(0.1f);
    EngineLoop loop(clock);
    const auto systems = EngineSystems::Install(loop);
    // The scene named in the graph is loaded from the content directory, so the root has to be set
    // before the machine starts.
    ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    std::string error;
    const auto graph = StateMachineGraph::FromJson(Json::parse(R"({
        "name": "Boot", "events": ["loaded"], "startState": "Loading",
        "states": [
            {"name": "Loading", "actions": [{"type": "LoadScene", "scene": "Root", "event": "loaded"}],
             "transitions": [{"event": "loaded", "to": "Ready"}]},
            {"name": "Ready"}
        ]})"),
                                                   "Boot.json", &error);
    ASSERT_TRUE(graph) << error;
    // The machine takes shared ownership of a graph it cannot change.
    StateMachine machine(std::make_shared<const StateMachineGraph>(std::move(*graph)));
    machine.Start();
    // Loading may take several frames. The limit of five makes a load that never finishes fail the
    // check below instead of hanging the test.
    for (int i = 0; i < 5 && machine.ActiveStateName() != "Ready"; ++i) loop.Step();
    EXPECT_EQ(machine.ActiveStateName(), "Ready");
    EXPECT_NE(SceneManager::GetSceneByName("Root"), nullptr);
    ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::Engine
