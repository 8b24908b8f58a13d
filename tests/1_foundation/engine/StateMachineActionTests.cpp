/*
 * Runs the actions that can sit in a state (waiting, sending events, loading and unloading scenes,
 * and one registered by the test) inside real machines built from small JSON graphs. Clock,
 * machine list and action registry are process-wide, so the fixture resets them around each test.
 * Frame moves the clock and then ticks the running machines, which is how timed actions advance.
 * Scene work goes to a fake service that keeps the load callbacks, so a test decides when a load
 * ends and how. Log messages are gathered in problems_, where tests look for the reports they
 * expect.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/FsmActionRegistry.h"
#include "1_foundation/engine/IFsmSceneService.h"
#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/engine/StateMachine.h"
#include "1_foundation/engine/StateMachines.h"
#include "1_foundation/engine/Time.h"

#include "support/LogCapture.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine {
namespace {

// A scene manager stand-in: loads wait until the test completes them.
class FakeSceneService : public IFsmSceneService {
public:
    struct Load {
        std::string scene;
        bool additive;
        // Kept after the request is recorded, so a test can end the load late, with either result,
        // or after the requesting machine is destroyed.
        LoadedCb loaded;
    };

    void LoadSceneAsync(std::string_view sceneName, bool additive, LoadedCb loaded) override {
        // The name is copied because a string_view does not own its text, while the record is read
        // long after this call.
        loads.push_back({std::string(sceneName), additive, std::move(loaded)});
    }
    bool UnloadScene(std::string_view sceneName) override {
        unloads.emplace_back(sceneName);
        // "NotLoaded" is the one name that reports failure, which gives a test its way to the
        // warning path.
        return sceneName != "NotLoaded";
    }

    std::vector<Load> loads;
    std::vector<std::string> unloads;
};

class StateMachineActionTest : public ::testing::Test {
protected:
    // The resets come before the subscription, so messages from before the test do not land in
    // problems_.
    void SetUp() override {
        Time::Reset();
        StateMachines::Reset();
        FsmActionRegistry::Reset();
        logSub_ = PlatformLog::OnMessage().Subscribe([this](const LogMessage& m) {
            // No type is filtered out, so an empty problems_ means that not even a plain log line
            // was written. The type goes in front of the text so that a test can check it, as in
            // "Warning ...".
            problems_.push_back(std::string(PlatformLog::TypeName(m.type)) + " " + m.text);
        });
    }
    // The tests set a global scene service, while UnloadSceneAndTheSceneServiceChoice begins by
    // needing none. The reset here and the one in SetUp keep the tests independent of their order.
    void TearDown() override {
        StateMachines::Reset();
        FsmActionRegistry::Reset();
        PlatformLog::Reset();
        Time::Reset();
    }

    // Returns null after a recorded failure when the text does not parse or is no valid graph. The
    // EXPECT lines do not end the function, so the conditional expressions are what keeps an empty
    // optional from being dereferenced.
    static std::shared_ptr<const StateMachineGraph> Graph(std::string_view text) {
        std::string error;
        auto json = ParseJson(text, "test.json", &error);
        EXPECT_TRUE(json.has_value()) << error;
        auto graph = json ? StateMachineGraph::FromJson(*json, "test.json", &error) : std::nullopt;
        EXPECT_TRUE(graph.has_value()) << error;
        return graph ? std::make_shared<const StateMachineGraph>(std::move(*graph)) : nullptr;
    }

    // A state "Run" holding the given action, going to "Done" on "done".
    static std::shared_ptr<const StateMachineGraph> OneAction(const std::string& action) {
        // "done" serves twice: the test sends it to go from "Idle" to "Run", and the action under
        // test sends it to go from "Run" to "Done". "Run" has no FINISHED transition, so an action
        // that finishes without sending its event leaves the machine in "Run".
        return Graph(R"({ "events": ["done", "back"], "startState": "Idle", "states": [
            { "name": "Idle", "transitions": [ {"event": "done", "to": "Run"} ] },
            { "name": "Run", "actions": [ )" +
                     action + R"( ], "transitions": [ {"event": "done", "to": "Done"} ] },
            { "name": "Done", "transitions": [ {"event": "back", "to": "Idle"} ] } ] })");
    }

    static void Frame(float dt) {
        // The clock moves first, so that the actions updated by the tick see the time of this
        // frame and not of the one before.
        Time::BeginFrame(dt, dt);
        StateMachines::Tick();
    }

    // Frames of `dt` until the machine leaves "Run" (at most `limit`); returns how many it took.
    static int FramesUntilDone(StateMachine& machine, float dt, int limit = 100) {
        // Counting starts at 1 and the state is checked after each frame, so 4 means that the
        // fourth frame left "Run". A machine still there after the last frame gives -1.
        for (int frame = 1; frame <= limit; ++frame) {
            Frame(dt);
            if (machine.ActiveStateName() == "Done") return frame;
        }
        return -1;
    }

    std::vector<std::string> problems_;
    Subscription logSub_;
    // Fails the test on an error, assertion or exception line it does not expect.
    TestSupport::LogCapture logCapture_;
};

TEST_F(StateMachineActionTest, WaitAndDelayedSendEventFollowTheirClock) {
    struct Case {
        const char* action;
        float timeScale;
        int frames;  // of 0.25 s
    };
    // With frames of 0.25 s, a wait of 1 s takes 4 frames at scale 1. At scale 0.5 each frame adds
    // 0.125 s, so it takes 8, unless "realTime" ignores the scale. A wait of 0.9 s is still short
    // at 0.75 s and ends in the fourth frame. At scale 0 a scaled delay gains nothing, hence -1.
    const Case cases[] = {
        {R"({"type": "Wait", "seconds": 1, "event": "done"})", 1.0f, 4},
        {R"({"type": "Wait", "seconds": 1, "event": "done"})", 0.5f, 8},
        {R"({"type": "Wait", "seconds": 1, "event": "done", "realTime": true})", 0.5f, 4},
        {R"({"type": "Wait", "seconds": 0.9, "event": "done"})", 1.0f, 4},
        {R"({"type": "SendEvent", "event": "done", "delay": 0.5})", 1.0f, 2},
        {R"({"type": "SendEvent", "event": "done", "delay": 0.5})", 0.0f, -1},
        {R"({"type": "SendEvent", "event": "done", "delay": 0.5, "realTime": true})", 0.0f, 2},
    };
    for (const Case& c : cases) {
        Time::Reset();
        StateMachine machine(OneAction(c.action));
        machine.Start();
        // This frame passes before "Run" is entered and must not count towards the timer. If it
        // did, the first case would end after 3 frames instead of 4.
        Frame(0.25f);
        Time::SetTimeScale(c.timeScale);
        machine.SendEvent("done");  // enters "Run" part way through a frame
        EXPECT_EQ(FramesUntilDone(machine, 0.25f, 20), c.frames) << c.action << " at scale " << c.timeScale;
    }
    EXPECT_TRUE(problems_.empty());
}

// No frame is run here, so "Done" can only be reached if the event sent while entering "Run" is
// delivered before the outer SendEvent returns. The previous state shows that "Run" was really
// entered on the way.
TEST_F(StateMachineActionTest, ImmediateEventsAreSentWhileTheStateIsEntered) {
    for (const char* action : {R"({"type": "SendEvent", "event": "done"})",
                               R"({"type": "Wait", "seconds": 0, "event": "done"})"}) {
        StateMachine machine(OneAction(action));
        machine.Start();
        machine.SendEvent("done");
        EXPECT_EQ(machine.ActiveStateName(), "Done") << action;
        EXPECT_EQ(machine.PreviousStateName(), "Run") << action;
    }
}

TEST_F(StateMachineActionTest, ATimerRestartsWhenItsStateIsEnteredAgain) {
    StateMachine machine(OneAction(R"({"type": "Wait", "seconds": 1, "event": "done"})"));
    machine.Start();
    machine.SendEvent("done");
    Frame(0.75f);
    machine.Stop();  // leaves "Run" mid-wait
    machine.Start();
    machine.SendEvent("done");
    Frame(0.5f);
    // The second visit has waited 0.5 s. Had the 0.75 s of the first visit been kept, the sum of
    // 1.25 s would have ended the wait already.
    EXPECT_EQ(machine.ActiveStateName(), "Run");
    Frame(0.5f);
    EXPECT_EQ(machine.ActiveStateName(), "Done");
}

// The loads are told apart by their index: 0 is the first visit, 1 the visit whose load fails, 2
// the load of the other machine, and 3 the visit after the restart.
TEST_F(StateMachineActionTest, LoadSceneFinishesWhenTheSceneIsReady) {
    logCapture_.Expect("scene \"MainMenu\" could not be loaded");
    auto service = std::make_shared<FakeSceneService>();
    StateMachines::SetSceneService(service);
    auto graph = OneAction(R"({"type": "LoadScene", "scene": "MainMenu", "event": "done"})");

    StateMachine machine(graph);
    machine.Start();
    machine.SendEvent("done");
    ASSERT_EQ(service->loads.size(), 1u);
    EXPECT_EQ(service->loads[0].scene, "MainMenu");
    // The action's JSON says nothing about the mode, so this is its default.
    EXPECT_TRUE(service->loads[0].additive);
    // Time alone does not end a load; the state holds until the callback is called.
    Frame(1.0f);
    EXPECT_EQ(machine.ActiveStateName(), "Run");
    service->loads[0].loaded(true);
    // The callback moves the machine at once, with no tick in between.
    EXPECT_EQ(machine.ActiveStateName(), "Done");

    // A failed load is reported and sends nothing.
    machine.SendEvent("back");
    machine.SendEvent("done");
    ASSERT_EQ(service->loads.size(), 2u);
    service->loads[1].loaded(false);
    EXPECT_EQ(machine.ActiveStateName(), "Run");
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("scene \"MainMenu\" could not be loaded"), std::string::npos) << problems_[0];

    // A load that ends after its state was left, or after its machine is gone, is ignored.
    auto other = std::make_unique<StateMachine>(graph);
    other->Start();
    other->SendEvent("done");
    machine.Stop();
    machine.Start();
    machine.SendEvent("done");  // a new load for the new visit
    ASSERT_EQ(service->loads.size(), 4u);
    service->loads[1].loaded(true);  // the stopped visit's
    EXPECT_EQ(machine.ActiveStateName(), "Run");
    // Load 2 is still pending here, so its callback is called below with no machine left behind
    // it.
    other.reset();
    service->loads[2].loaded(true);
    service->loads[3].loaded(true);
    EXPECT_EQ(machine.ActiveStateName(), "Done");
}

TEST_F(StateMachineActionTest, UnloadSceneAndTheSceneServiceChoice) {
    logCapture_.Expect("no scene service to unload \"Credits\"");
    auto global = std::make_shared<FakeSceneService>();
    auto own = std::make_shared<FakeSceneService>();
    auto unload = [](const char* scene) {
        return OneAction(std::string(R"({"type": "UnloadScene", "event": "done", "scene": ")") + scene +
                         "\"}");
    };

    // Without any service: reported, finished, no event.
    StateMachine lonely(unload("Credits"));
    lonely.Start();
    lonely.SendEvent("done");
    EXPECT_EQ(lonely.ActiveStateName(), "Run");
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_NE(problems_[0].find("no scene service to unload \"Credits\""), std::string::npos) << problems_[0];
    // Cleared so that the count at the end of the test covers only the warning about "NotLoaded".
    problems_.clear();

    StateMachines::SetSceneService(global);
    StateMachine machine(unload("Credits"));
    machine.Start();
    machine.SendEvent("done");
    // Unloading reports its result directly, so the event is sent while "Run" is being entered and
    // no frame is needed.
    EXPECT_EQ(machine.ActiveStateName(), "Done");
    EXPECT_EQ(global->unloads, (std::vector<std::string>{"Credits"}));

    // The machine's own service comes first; a scene that is not loaded warns and goes on.
    StateMachine mine(unload("NotLoaded"));
    mine.SetSceneService(own);
    mine.Start();
    mine.SendEvent("done");
    // The event is sent even though the service returned false; only the warning tells the two
    // outcomes apart.
    EXPECT_EQ(mine.ActiveStateName(), "Done");
    EXPECT_EQ(own->unloads, (std::vector<std::string>{"NotLoaded"}));
    EXPECT_EQ(global->unloads.size(), 1u);
    ASSERT_EQ(problems_.size(), 1u);
    EXPECT_EQ(problems_[0].rfind("Warning", 0), 0u) << problems_[0];
}

// A game action with a field of its own: counts its updates and finishes after `count`.
class CountAction : public FsmAction {
public:
    // Checks the type before converting, so a missing "count" and one such as 2.5 are both refused
    // with a message instead of being read as a number.
    bool Read(const Json& fields, std::string& error) override {
        const auto it = fields.find("count");
        if (it == fields.end() || !it->is_number_integer()) {
            error = "needs an integer \"count\"";
            return false;
        }
        count_ = it->get<int>();
        return true;
    }
    // The count starts over on each visit, while count_ comes from the graph and stays.
    void OnEnter() override { seen_ = 0; }
    void OnUpdate() override {
        // The increment comes first, so a count of 3 finishes in the third update, and a count of
        // 0 or 1 in the first.
        if (++seen_ >= count_) Finish();
    }

private:
    int count_ = 0;
    int seen_ = 0;
};

TEST_F(StateMachineActionTest, GameActionsAreRegisteredByTypeName) {
    logCapture_.Expect("action type \"Count\" is already registered");
    logCapture_.Expect("action type \"Wait\" is already registered");
    EXPECT_TRUE(FsmActionRegistry::Register<CountAction>("Count"));
    EXPECT_FALSE(FsmActionRegistry::Register<CountAction>("Count"));
    EXPECT_FALSE(FsmActionRegistry::Register<CountAction>("Wait"));  // built-ins cannot be replaced
    EXPECT_EQ(problems_.size(), 2u);

    // FINISHED is used without an "events" list: the machine raises it itself once the state's
    // actions are done.
    StateMachine machine(Graph(R"({ "startState": "A", "states": [
        { "name": "A", "actions": [ {"type": "Count", "count": 3} ], "transitions": [ {"event": "FINISHED", "to": "B"} ] },
        { "name": "B" } ] })"));
    machine.Start();
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(machine.ActiveStateName(), "A");
    Frame(0.1f);
    EXPECT_EQ(machine.ActiveStateName(), "B");

    // Resetting drops the types registered by the game and keeps the built-in ones, which is why
    // the test registers "Count" for itself.
    FsmActionRegistry::Reset();
    EXPECT_FALSE(FsmActionRegistry::Has("Count"));
    EXPECT_TRUE(FsmActionRegistry::Has("LoadScene"));
}

}  // namespace
}  // namespace Velmora::Engine
