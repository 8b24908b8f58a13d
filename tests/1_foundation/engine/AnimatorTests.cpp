/*
 * Drives clips and controller graphs through frames of chosen length and checks the resulting
 * poses, fired events, state changes and log messages. A typical test turns JSON text into a
 * controller, puts it on a small rig with two lamps, sets parameters or calls Play, steps frames
 * and then reads the animator or the lamps. Events arrive in the flash list of the lamp on the
 * animator's own object, while state behaviours write to one static log shared by their instances.
 * That log has to be cleared and the behaviour type registered before a graph that names it is
 * parsed, which the fixture does before each test.
 */
#include "1_foundation/engine/AnimationClip.h"
#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/Json.h"
#include "AnimationTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Turns graph text into a shared controller. A parse or graph fault is reported as a test failure
// together with its message, and the result is then null, so the calling test goes on instead of
// stopping here. The same error string serves both stages because the second runs only when the
// first succeeded.
std::shared_ptr<const AnimatorController> Graph(std::string_view text) {
    std::string error;
    const auto json = ParseJson(text, "graph.json", &error);
    EXPECT_TRUE(json) << error;
    auto graph = json ? AnimatorController::FromJson(*json, "graph.json", &error) : std::nullopt;
    EXPECT_TRUE(graph) << error;
    return graph ? std::make_shared<const AnimatorController>(std::move(*graph)) : nullptr;
}

// Records the behaviour calls of its state as "<tag>.<Enter|Update|Exit>", with the transition
// being taken when there is one.
class Recorder : public AnimatorStateBehaviour {
public:
    // The graph creates the recorders, so a test holds no pointer to them and reads this one
    // static list instead. It outlives each test and keeps its entries until someone clears it.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Read(FieldReader& fields) override { fields.Read("tag", tag); }
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int layer) override { Note(a, "Enter", layer); }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo&, int layer) override {
        Note(a, "Update", layer);
    }
    void OnStateExit(Animator& a, const AnimatorStateInfo&, int layer) override { Note(a, "Exit", layer); }

    std::string tag;

private:
    // The transition is looked up at the moment of the call, so the entry tells whether the hook
    // ran inside one: taking "Going" logs "slide.Enter(Going)", while a state reached through Play
    // logs plain "idle.Enter".
    void Note(Animator& a, const char* hook, int layer) {
        std::string entry = tag + "." + hook;
        if (a.IsInTransition(layer)) entry += "(" + std::string(a.CurrentTransitionName(layer)) + ")";
        Log().push_back(entry);
    }
};

class AnimatorTest : public AnimationFixture {
protected:
    // Registration has to come before any graph is parsed, because a behaviour type that is
    // unknown at that time is dropped from its state and its hooks would never be logged.
    void SetUp() override {
        AnimationFixture::SetUp();
        Recorder::Log().clear();
        AnimatorStateBehaviourRegistry::Register<Recorder>("Recorder");
    }

    // An object with a lamp on itself and on its child "Bulb", and an animator on `graph`.
    Animator& MakeAnimated(std::shared_ptr<const AnimatorController> graph) {
        // The object owns the components, so the reference and the two lamp pointers are only
        // borrowed. A second call builds another rig and moves both pointers to it; the earlier
        // animator can then no longer be checked through them.
        GameObject& rig = MakeObject();
        lamp = &rig.AddComponent<Lamp>();
        bulb = &rig.CreateChild("Bulb").AddComponent<Lamp>();
        Animator& animator = rig.AddComponent<Animator>();
        animator.SetController(std::move(graph));
        return animator;
    }

    Lamp* lamp = nullptr;
    Lamp* bulb = nullptr;
};

// Going has no exit time, so the trigger alone decides when Idle is left. Slide has no transitions
// and is left only through Play. The order of the parameters matters too, as one test reads them
// by index.
constexpr std::string_view kTwoStates = R"({
  "parameters": [ { "name": "go", "type": "trigger" }, { "name": "hover", "type": "bool" },
                  { "name": "charge", "type": "float" }, { "name": "randomInt", "type": "int" } ],
  "layers": [ { "defaultState": "Idle", "states": [
    { "name": "Idle", "clip": "animations/Spin",
      "behaviours": [ { "type": "Recorder", "tag": "idle" } ],
      "transitions": [ { "name": "Going", "to": "Slide", "conditions": [ { "parameter": "go", "mode": "if" } ] } ] },
    { "name": "Slide", "clip": "animations/Slide",
      "behaviours": [ { "type": "Recorder", "tag": "slide" } ] } ] } ] })";

// Both clips write to the same rig, one the position and the child's glow, the other the rotation.
// In the table x is twice the time and the spin turns 90 degrees per one-second loop. At 1.5 the
// slide therefore stays at its end value of 2, while the spin wraps to 0.5 and gives 45 degrees.
// At -1 the slide holds its start.
TEST_F(AnimatorTest, ClipSamplesTransformAndComponentFieldsAtTimes) {
    const auto slide = AnimationClip::Load("animations/Slide");
    const auto spin = AnimationClip::Load("animations/Spin");
    ASSERT_TRUE(slide && spin);
    GameObject& rig = MakeObject();
    Lamp& glowing = rig.CreateChild("Bulb").AddComponent<Lamp>();
    struct Case {
        float time;
        float x;  // the non-looping slide holds its ends
        float glow;
        float spinZ;  // the looping spin wraps
    };
    for (const Case c :
         {Case{0.0f, 0.0f, 0.0f, 0.0f}, Case{0.25f, 0.5f, 0.25f, 22.5f}, Case{1.0f, 2.0f, 1.0f, 0.0f},
          Case{1.5f, 2.0f, 1.0f, 45.0f}, Case{-1.0f, 0.0f, 0.0f, 0.0f}}) {
        slide->Sample(rig, c.time);
        EXPECT_NEAR(rig.transform().LocalPosition().x, c.x, 1e-4f) << c.time;
        EXPECT_NEAR(glowing.glow, c.glow, 1e-4f) << c.time;
        spin->Sample(rig, c.time);
        EXPECT_NEAR(rig.transform().LocalEulerAngles().z, c.spinZ, 1e-3f) << c.time;
    }
    // The name is the last part of the asset path, without its folder.
    EXPECT_EQ(slide->Name(), "Slide");
    ASSERT_EQ(slide->Events().size(), 2u);
    EXPECT_EQ(slide->Events()[0].args.intParameter, 7);  // events are kept in time order
}

TEST_F(AnimatorTest, BrokenClipsAreRefusedWithTheFileAndTheFault) {
    logCapture.Expect("Missing asset \"animations/Nowhere\"");
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"loop": true})", "missing field \"duration\""},
        {R"({"duration": -1})", "must not be negative"},
        {R"({"duration": 1, "curves": [{"component": "Transform", "field": "position.q", "keys": []}]})",
         "not an animatable Transform field"},
        {R"({"duration": 1, "curves": [{"component": "Lamp", "field": "glow", "keys": 3}]})",
         "\"keys\" must be an array"},
        {R"({"duration": 1, "events": [{"time": 0.5}]})", "missing field \"function\""},
        {R"({"duration": 1, "events": [{"time": "soon", "function": "Flash"}]})", "finite number"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Each text is well-formed JSON, so the parse result can be dereferenced directly and the
        // refusal comes from the clip reader. The message has to carry both the file name passed
        // in and the specific fault.
        EXPECT_FALSE(AnimationClip::FromJson(*ParseJson(c.json, "Bad.json"), "Bad.json", &error)) << c.json;
        EXPECT_THAT(error, HasSubstr("Bad.json")) << c.json;
        EXPECT_THAT(error, HasSubstr(c.fault)) << c.json;
    }
    EXPECT_FALSE(AnimationClip::Load("animations/Nowhere"));
    EXPECT_TRUE(Logged("Nowhere"));
}

TEST_F(AnimatorTest, EventsFireOnceWhenCrossedAcrossLoopsAndBigSteps) {
    // Spin loops every second with events at 0 ("start") and 0.5 ("half").
    Animator& animator = MakeAnimated(Graph(kTwoStates));
    // Eight steps of 0.125 add up to exactly 1. The very first step includes its starting point,
    // which is why the event at 0 fires; later steps exclude their start and include their end, so
    // no event on a boundary is fired twice.
    StepFrames(8, 0.125f);  // plays [0, 1]: start, half, then start again at 1
    EXPECT_THAT(lamp->flashes, ElementsAre("start", "half", "start"));
    lamp->flashes.clear();
    StepFrames(1, 2.25f);  // (1, 3.25]
    // The events crossed lie at 1.5, 2, 2.5 and 3. The one at 1 belongs to the previous step.
    EXPECT_THAT(lamp->flashes, ElementsAre("half", "start", "half", "start"));
    EXPECT_THAT(bulb->flashes, IsEmpty());  // events go to the animator's own object
    // Normalized time is not wrapped for a looping clip: its whole part counts finished loops,
    // here 3, and the fraction is the place in the current one.
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 3.25f, 1e-4f);

    // A non-looping clip fires each event once, even when one step jumps past its end.
    lamp->flashes.clear();
    animator.Play("Slide", 0, 0.0f);
    // The first frame after Play stays at the requested time, so the second one makes the jump
    // from 0 to 5, past the end of the one-second clip.
    StepFrames(2, 5.0f);
    EXPECT_THAT(lamp->flashes, ElementsAre("half", "end"));
    // A huge step on the looping clip is bounded: only the last loops fire.
    lamp->flashes.clear();
    animator.Play("Idle", 0, 0.0f);
    // This zero-length step uses up the frame that holds the requested time and fires the event at
    // 0. With that entry cleared, the count below covers the huge step alone.
    StepFrames(1, 0.0f);
    lamp->flashes.clear();
    StepFrames(1, 1.0e6f);
    // Each loop of Spin has two events, hence the factor of two on the loop limit.
    EXPECT_EQ(lamp->flashes.size(), 2u * AnimationClip::MaxLoopsPerStep);
}

// The handler calls Play while the animator is still handing out events of the same step. The
// change of state has to take effect at once and drop the remaining events of the old state,
// without the rest of the three seconds running on in the new one.
TEST_F(AnimatorTest, AnEventThatChangesStateEndsTheStepsOtherEvents) {
    Animator& animator = MakeAnimated(Graph(kTwoStates));
    lamp->onFlash = [&](const AnimationEventArgs& args) {
        if (args.stringParameter == "start") animator.Play("Slide", 0, 0.0f);
    };
    StepFrames(1, 3.0f);  // would cross start, half, start, ... of Spin
    EXPECT_THAT(lamp->flashes, ElementsAre("start"));
    EXPECT_TRUE(animator.IsInState("Slide"));
    // Slide is still at its start. Had the leftover time been applied to it, x would have been at
    // its end value of 2.
    EXPECT_NEAR(lamp->transform().LocalPosition().x, 0.0f, 1e-5f);
}

// Builds a fresh graph for each row, in which a single condition guards the way from A to B, and
// gives it one frame to react. Comparisons are strict: a charge of exactly 0.5 is not greater than
// 0.5. The "ifNot" row that sets nothing moves because a bool starts out false.
TEST_F(AnimatorTest, TransitionsFollowConditionsAndConsumeTriggers) {
    struct Case {
        const char* parameter;
        const char* mode;
        float threshold;
        std::function<void(Animator&)> set;
        bool moves;
    };
    const Case cases[] = {
        {"go", "if", 0, [](Animator& a) { a.SetTrigger("go"); }, true},
        {"go", "if", 0,
         [](Animator& a) {
             a.SetTrigger("go");
             a.ResetTrigger("go");
         },
         false},
        {"hover", "if", 0, [](Animator& a) { a.SetBool("hover", true); }, true},
        {"hover", "ifNot", 0, [](Animator&) {}, true},
        {"hover", "ifNot", 0, [](Animator& a) { a.SetBool("hover", true); }, false},
        {"charge", "greater", 0.5f, [](Animator& a) { a.SetFloat("charge", 0.75f); }, true},
        {"charge", "greater", 0.5f, [](Animator& a) { a.SetFloat("charge", 0.5f); }, false},
        {"charge", "less", 0.5f, [](Animator& a) { a.SetFloat("charge", 0.25f); }, true},
        {"randomInt", "equals", 2, [](Animator& a) { a.SetInteger("randomInt", 2); }, true},
        {"randomInt", "notEqual", 2, [](Animator& a) { a.SetInteger("randomInt", 2); }, false},
    };
    for (const Case& c : cases) {
        std::string text =
            R"({ "parameters": [ { "name": "go", "type": "trigger" }, { "name": "hover", "type": "bool" },
            { "name": "charge", "type": "float" }, { "name": "randomInt", "type": "int" } ],
          "layers": [ { "states": [ { "name": "A", "transitions": [ { "to": "B", "conditions": [
            { "parameter": "PARAM", "mode": "MODE", "threshold": THRESHOLD } ] } ] }, { "name": "B" } ] } ] })";
        // The placeholders are in capitals so that the search cannot hit the lower-case keys such
        // as "parameter" and "mode". The lengths 5, 4 and 9 are those of the placeholders and must
        // change with them.
        text.replace(text.find("PARAM"), 5, c.parameter);
        text.replace(text.find("MODE"), 4, c.mode);
        text.replace(text.find("THRESHOLD"), 9, std::to_string(c.threshold));
        Animator& animator = MakeAnimated(Graph(text));
        c.set(animator);
        StepFrames(1);
        EXPECT_EQ(animator.IsInState("B"), c.moves) << c.parameter << " " << c.mode;
        // GetBool also reads triggers. Both rows end with the trigger unset, in one case because
        // the transition took it and in the other because it was reset before the frame.
        if (std::string_view(c.parameter) == "go") {
            EXPECT_FALSE(animator.GetBool("go"));  // used or reset
        }
    }
}

// A transition with several conditions needs them all. While "ready" is false the trigger is not
// spent by the failed attempts, so it still counts three frames later, when the second condition
// finally holds.
TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesIt) {
    Animator& animator = MakeAnimated(Graph(R"({
      "parameters": [ { "name": "go", "type": "trigger" }, { "name": "ready", "type": "bool" } ],
      "layers": [ { "states": [
        { "name": "A", "transitions": [ { "to": "B", "conditions": [ { "parameter": "go", "mode": "if" },
                                                                    { "parameter": "ready", "mode": "if" } ] } ] },
        { "name": "B" } ] } ] })"));
    animator.SetTrigger("go");
    StepFrames(3);
    EXPECT_TRUE(animator.IsInState("A"));
    EXPECT_TRUE(animator.GetBool("go"));
    animator.SetBool("ready", true);
    StepFrames(1);
    EXPECT_TRUE(animator.IsInState("B"));
    EXPECT_FALSE(animator.GetBool("go"));
}

// The step of 0.125 has an exact binary form, so the sums land exactly on 1 and 1.5 and the frame
// in which each transition happens is certain.
TEST_F(AnimatorTest, ExitTimeWaitsForThePlayedFraction) {
    // Slide does not loop (1 s): its exit at 1 waits for the end. Spin loops: an exit time of 0.5
    // with a condition is offered only when play crosses the half of a loop.
    Animator& animator = MakeAnimated(Graph(R"({
      "parameters": [ { "name": "leave", "type": "bool" } ],
      "layers": [ { "states": [
        { "name": "Slide", "clip": "animations/Slide", "transitions": [ { "to": "Spin", "hasExitTime": true, "exitTime": 1 } ] },
        { "name": "Spin", "clip": "animations/Spin", "transitions": [ { "to": "Done", "hasExitTime": true, "exitTime": 0.5,
            "conditions": [ { "parameter": "leave", "mode": "if" } ] } ] },
        { "name": "Done" } ] } ] })"));
    // Seven steps reach 0.875, just short of the exit time; the eighth reaches 1 and leaves the
    // state.
    StepFrames(7, 0.125f);
    EXPECT_TRUE(animator.IsInState("Slide"));
    StepFrames(1, 0.125f);
    EXPECT_TRUE(animator.IsInState("Spin"));
    // The new state starts at exactly zero in the frame of the transition, with no time carried
    // over, so the steps below can be counted from here.
    EXPECT_EQ(animator.GetCurrentStateInfo(0).normalizedTime, 0.0f);
    StepFrames(6, 0.125f);  // 0.75 into the loop, past its half with "leave" unset
    // Setting the condition after the exit point has passed does not make up for the missed
    // chance. The transition has to wait for the next crossing, one loop later.
    animator.SetBool("leave", true);
    StepFrames(4, 0.125f);  // reaches 1.25: no half crossed yet
    EXPECT_TRUE(animator.IsInState("Spin"));
    StepFrames(2, 0.125f);  // crosses 1.5
    EXPECT_TRUE(animator.IsInState("Done"));
}

// The controller loads although one of its clips is missing: the fault is logged and the state
// stays in the graph without a clip. The same trigger is then used twice, first to reach Dead and
// then while already there.
TEST_F(AnimatorTest, AnyStateTransitionsAndDefaultStateFromFile) {
    logCapture.Expect("Missing asset \"animations/Missing\"");
    logCapture.Expect("animations/Door.json: layer 0 state 2: clip \"animations/Missing\" is missing");
    Animator& animator = MakeAnimated(AnimatorController::Load("animations/Door"));
    ASSERT_NE(animator.Controller(), nullptr);
    EXPECT_TRUE(Logged("animations/Missing"));  // the state keeps no clip
    StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Closed"));
    animator.SetTrigger("Die");
    StepFrames(1);
    EXPECT_TRUE(animator.IsInState("Dead"));
    EXPECT_EQ(animator.CurrentClip(0), nullptr);
    // Time advances in a state without a clip as well. These frames bring it well above zero, so
    // that a restart by the second trigger would show as a small value.
    StepFrames(30);
    animator.SetTrigger("Die");
    StepFrames(1);  // no transition to itself: the state is not restarted
    EXPECT_GT(animator.GetCurrentStateInfo(0).normalizedTime, 0.4f);
    // No transition used the second trigger, so it remains set.
    EXPECT_TRUE(animator.GetBool("Die"));
}

TEST_F(AnimatorTest, BehavioursRunOnEnterUpdateAndExitWithTheTransitionName) {
    Animator& animator = MakeAnimated(Graph(kTwoStates));
    StepFrames(2);
    animator.SetTrigger("go");
    StepFrames(1);
    // In the frame that takes the transition the old state still gets its update, then its exit,
    // and then the new state is entered. The new state gets no update in that frame, so the list
    // ends with its enter call.
    EXPECT_THAT(Recorder::Log(), ElementsAre("idle.Enter", "idle.Update", "idle.Update", "idle.Update",
                                             "idle.Exit(Going)", "slide.Enter(Going)"));
    Recorder::Log().clear();
    animator.Play("Idle");           // played, not transitioned: no transition name
    animator.Play("Idle", 0, 0.5f);  // the current state again: only its time moves
    // No frame is stepped between the calls and this check, so Play itself runs the exit and enter
    // hooks. The second Play adds no entry because the state is already current.
    EXPECT_THAT(Recorder::Log(), ElementsAre("slide.Exit", "idle.Enter"));
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-6f);
}

// The first frame at speed 0 still fires Spin's event at time 0, which accounts for "start" in the
// list further down. Play then applies the pose before it returns: halfway through Slide, x is 1
// and the glow 0.5 with no frame stepped.
TEST_F(AnimatorTest, PlayShowsTheStateAtOnceAtTheGivenTime) {
    Animator& animator = MakeAnimated(Graph(kTwoStates));
    animator.SetSpeed(0.0f);
    StepFrames(1);
    animator.Play("Slide", -1, 0.5f);
    EXPECT_NEAR(lamp->transform().LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(bulb->glow, 0.5f, 1e-4f);
    StepFrames(3);  // speed 0 holds the pose; the time itself fires the event there once
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-6f);
    EXPECT_THAT(lamp->flashes, ElementsAre("start", "half"));
    // A state scrubbed every frame shows exactly the time it is given.
    animator.SetSpeed(1.0f);
    // The frame after Play must not add its own length, or a scrubbed state would run ahead of the
    // requested time. For 0.1, 0.2 and 0.3 the expected x is 0.2, 0.4 and 0.6.
    for (float t : {0.1f, 0.2f, 0.3f}) {
        animator.Play("Slide", 0, t);
        StepFrames(1);
        EXPECT_NEAR(lamp->transform().LocalPosition().x, 2.0f * t, 1e-4f);
    }
    // An unknown state name is logged and leaves the current state in place.
    animator.Play("Nowhere");
    EXPECT_TRUE(Logged("state \"Nowhere\" not found"));
    EXPECT_TRUE(animator.IsInState("Slide"));
}

// A frame of 0.125 at speed 2 moves the one-second clip by 0.25. With a time scale of 0 the
// default mode stands still. Unscaled mode ignores that scale but still applies the animator's
// speed, which brings the total to 0.5.
TEST_F(AnimatorTest, SpeedScaledAndUnscaledTime) {
    Animator& animator = MakeAnimated(Graph(kTwoStates));
    animator.SetSpeed(2.0f);
    StepFrames(1, 0.125f);
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    Time::SetTimeScale(0.0f);
    StepFrames(1, 0.125f);
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.25f, 1e-6f);
    animator.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    StepFrames(1, 0.125f);
    EXPECT_NEAR(animator.GetCurrentStateInfo(0).normalizedTime, 0.5f, 1e-6f);
}

// Parameters keep the order of the graph text, and an index past the last one gives null. A setter
// with an unknown name or the wrong type only logs: the float "charge" keeps its 0 after the
// attempt to set it as a bool.
TEST_F(AnimatorTest, ParametersAreListedAndMisuseIsLogged) {
    Animator& animator = MakeAnimated(Graph(kTwoStates));
    ASSERT_EQ(animator.ParameterCount(), 4u);
    EXPECT_EQ(animator.GetParameter(0)->type, AnimatorParameterType::Trigger);
    EXPECT_EQ(animator.GetParameter(3)->name, "randomInt");
    EXPECT_EQ(animator.GetParameter(4), nullptr);
    animator.SetFloat("nothing", 1.0f);
    EXPECT_TRUE(Logged("parameter \"nothing\" does not exist"));
    animator.SetBool("charge", true);
    EXPECT_TRUE(Logged("parameter \"charge\" is of another type"));
    EXPECT_EQ(animator.GetFloat("charge"), 0.0f);
}

// The animator reads its fields before it belongs to any object, and the settings must survive
// being attached.
TEST_F(AnimatorTest, ReadsItsGraphFromASceneLayout) {
    logCapture.Expect("Missing asset \"animations/Missing\"");
    logCapture.Expect("animations/Door.json: layer 0 state 2: clip \"animations/Missing\" is missing");
    logCapture.Expect("Missing asset \"animations/Nowhere\"");
    GameObject& rig = MakeObject();
    auto animator = std::make_unique<Animator>();
    const Json layout{{"controller", "animations/Door"}, {"speed", 0.5}, {"updateMode", "unscaledTime"}};
    FieldReader fields(layout);
    animator->Read(fields);
    EXPECT_THAT(fields.Problems(), IsEmpty());
    // Ownership passes to the object here and leaves the local pointer empty, so the checks below
    // go through the returned component.
    Animator& added = static_cast<Animator&>(*rig.AddComponent(std::move(animator)));
    EXPECT_EQ(added.Speed(), 0.5f);
    EXPECT_EQ(added.UpdateMode(), AnimatorUpdateMode::UnscaledTime);
    ASSERT_NE(added.Controller(), nullptr);
    EXPECT_EQ(AnimatorController::Load("animations/Door").get(), added.Controller());  // shared

    Animator other;
    const Json brokenLayout{{"controller", "animations/Nowhere"}, {"updateMode", "sometimes"}};
    FieldReader broken(brokenLayout);
    other.Read(broken);
    EXPECT_EQ(other.Controller(), nullptr);
    // Reading goes on after the missing controller, so the bad update mode is reported as well.
    EXPECT_EQ(broken.Problems().size(), 2u);
}

TEST_F(AnimatorTest, BrokenGraphsAreRefusedWithTheFault) {
    logCapture.Expect("unknown state behaviour type \"Nope\"");
    AnimatorStateBehaviourRegistry::Register<Recorder>("Recorder");
    struct Case {
        const char* json;
        const char* fault;
    };
    // Each graph is meant to fail for one reason only. The row with the unknown target, for
    // example, sets an exit time, because a transition with neither conditions nor an exit time is
    // refused for that alone.
    const Case cases[] = {
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", "duplicate state \"A\""},
        {R"({"layers": [{"defaultState": "B", "states": [{"name": "A"}]}]})", "unknown default state \"B\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]}]})",
         "unknown target state \"B\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "conditions or an exit time"},
        {R"({"parameters": [{"name": "p", "type": "float"}], "layers": [{"states": [{"name": "A",
            "transitions": [{"to": "A", "conditions": [{"parameter": "p", "mode": "if"}]}]}]}]})",
         "does not apply to parameter \"p\""},
        {R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A",
            "conditions": [{"parameter": "q", "mode": "if"}]}]}]}]})",
         "unknown parameter \"q\""},
        {R"({"parameters": [{"name": "p", "type": "string"}], "layers": [{"states": [{"name": "A"}]}]})",
         "unknown type \"string\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson(*ParseJson(c.json, "Bad.json"), "Bad.json", &error))
            << c.json;
        EXPECT_THAT(error, HasSubstr("Bad.json")) << c.json;
        EXPECT_THAT(error, HasSubstr(c.fault)) << c.json;
    }
    // An unknown behaviour type is left out with a message; the graph still loads.
    const auto graph =
        Graph(R"({"layers": [{"states": [{"name": "A", "behaviours": [{"type": "Nope"}]}]}]})");
    ASSERT_NE(graph, nullptr);
    // The state itself survives with an empty behaviour list, unlike the references to unknown
    // states or parameters above, which refuse the whole graph.
    EXPECT_TRUE(graph->Layers()[0].states[0].behaviours.empty());
    EXPECT_TRUE(Logged("unknown state behaviour type \"Nope\""));
}

}  // namespace
}  // namespace Velmora::Engine::Testing
