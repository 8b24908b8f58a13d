/*
 * Follows two kinds of dialog view through showing and hiding, and checks when each raises Shown
 * and Hidden. MakeView writes both events into a list owned by the test, so order and timing can
 * be read as plain strings. The animated view moves through a small state graph and reports as
 * frames are stepped; the stackable one reports at the call and fades afterwards. Both need the
 * engine systems that the fixture installs on its loop, since animation and fading advance only
 * with frames.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "6_screens/events/view/AnimatedDialogView.h"
#include "6_screens/events/view/StackableDialogView.h"

#include "1_foundation/engine/Animator.h"
#include "1_foundation/engine/AnimatorController.h"
#include "1_foundation/engine/AnimatorStateBehaviourRegistry.h"
#include "1_foundation/engine/CanvasGroup.h"
#include "1_foundation/engine/EngineSystems.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Dialogs {
namespace {

// Appearing runs half a second after the show trigger; Disappearing likewise after the hide one.
constexpr std::string_view kViewGraph = R"({
  "parameters": [ { "name": "DialogEntryShow", "type": "trigger" }, { "name": "DialogEntryHide", "type": "trigger" } ],
  "layers": [ { "defaultState": "Hidden", "states": [
    { "name": "Hidden", "transitions": [ { "to": "Appearing", "conditions": [ { "parameter": "DialogEntryShow", "mode": "if" } ] } ] },
    { "name": "Appearing", "speed": 2, "behaviours": [ { "type": "AnimatedDialogViewStateMachineBehaviour" } ],
      "transitions": [ { "to": "Disappearing", "conditions": [ { "parameter": "DialogEntryHide", "mode": "if" } ] } ] },
    { "name": "Disappearing", "speed": 2, "behaviours": [ { "type": "AnimatedDialogViewStateMachineBehaviour" } ],
      "transitions": [ { "to": "Hidden", "hasExitTime": true, "exitTime": 1 } ] } ] } ] })";

class DialogViewKindsTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Tweens::Reset();
        // The systems stay connected to the loop as long as these subscriptions are held, so the
        // result must be kept.
        systems = Engine::EngineSystems::Install(loop);
        // The name has to match the "type" of the behaviours in kViewGraph, and it is registered
        // before a test loads that graph.
        Engine::AnimatorStateBehaviourRegistry::Register<AnimatedDialogViewStateMachineBehaviour>(
            "AnimatedDialogViewStateMachineBehaviour");
        scene = &Engine::SceneManager::CreateScene("Views");
    }
    void TearDown() override {
        // The systems are let go first, so they are off the loop before the tweens, the registry
        // and the base fixture are reset.
        systems.clear();
        Engine::Tweens::Reset();
        Engine::AnimatorStateBehaviourRegistry::Reset();
        EngineFixture::TearDown();
    }
    template <class View>
    View& MakeView(std::vector<std::string>& _events) {
        Engine::GameObject& object = scene->CreateGameObject("View");
        View& view = object.AddComponent<View>();
        // The list is captured by reference: later events land in the test's own list, and
        // clearing it there starts a fresh record.
        subscriptions.push_back(
            view.Shown.Subscribe([&_events](DialogView&) { _events.push_back("shown"); }));
        subscriptions.push_back(
            view.Hidden.Subscribe([&_events](DialogView&) { _events.push_back("hidden"); }));
        return view;
    }

    Engine::Scene* scene = nullptr;
    std::vector<Engine::Subscription> systems;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(DialogViewKindsTest, AnAnimatedViewIsShownPastAppearingAndHiddenOnLeavingDisappearing) {
    std::vector<std::string> events;
    AnimatedDialogView& view = MakeView<AnimatedDialogView>(events);
    std::string error;
    auto graph = Engine::AnimatorController::FromJson(*Engine::ParseJson(kViewGraph, "view.json"),
                                                      "view.json", &error);
    ASSERT_TRUE(graph) << error;
    // The graph is copied into a shared, constant controller, so the animator does not depend on
    // the local one.
    view.gameObject().AddComponent<Engine::Animator>().SetController(
        std::make_shared<const Engine::AnimatorController>(*graph));
    StepFrames(1);

    view.Show();
    StepFrames(20);  // a third of a second: still appearing
    EXPECT_TRUE(events.empty());
    // At 60 frames a second, 40 frames are two thirds of a second, past the half second that
    // Appearing takes.
    StepFrames(20);
    ASSERT_FALSE(events.empty());
    // Only the first entry is checked, because the view may have reported "shown" more than once
    // by now.
    EXPECT_EQ(events.front(), "shown");
    events.clear();

    view.Hide(false);
    // Hide only starts the animation here; no frame has passed, so nothing is reported yet.
    EXPECT_TRUE(events.empty());
    // One sound for Show and one for Hide, the second already counted before the animation moves.
    EXPECT_EQ(view.SoundsPlayed(), 2);
    StepFrames(40);
    // "Appearing" keeps reporting until it is left; the hide comes once "Disappearing" is left.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "hidden");
    // Unlike "shown", "hidden" must come exactly once, or a listener would handle the end of the
    // view twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), "hidden"), 1);
    EXPECT_FALSE(view.gameObject().ActiveSelf());

    // Hidden while switched off, or at once: hidden now, no animation, no sound.
    events.clear();
    // The finished hide has switched the object off, so this call has no animation to wait for and
    // reports directly.
    view.Hide(false);
    // Switched on again so that the next call tests the immediate argument and not the inactive
    // object.
    view.gameObject().SetActive(true);
    view.Hide(true);
    EXPECT_EQ(events, (std::vector<std::string>{"hidden", "hidden"}));
    EXPECT_EQ(view.SoundsPlayed(), 2);
}

TEST_F(DialogViewKindsTest, AnAnimatedViewWithoutItsAnimatorShowsAndHidesAtOnceAndSaysSoOnce) {
    // Expected once although three calls follow that would each want the animator: the view must
    // remember that it has complained.
    logCapture.Expect("has no animator with the states Appearing and Disappearing", 1);
    std::vector<std::string> events;
    AnimatedDialogView& view = MakeView<AnimatedDialogView>(events);
    StepFrames(1);
    view.Show();
    view.Hide(false);
    view.Show();
    // No frame is stepped between the calls, so all three events were raised inside them.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden", "shown"}));
}

TEST_F(DialogViewKindsTest, AStackableViewReportsHiddenBeforeItsFadeEnds) {
    std::vector<std::string> events;
    StackableDialogView& view = MakeView<StackableDialogView>(events);
    auto& group = view.gameObject().AddComponent<Engine::CanvasGroup>();
    // Starting from transparent makes the later value of 1 proof that the fade in ran.
    group.alpha = 0.0f;
    StepFrames(1);
    view.Show();
    EXPECT_EQ(events, std::vector<std::string>{"shown"});
    // 30 steps of 0.02 are 0.6 seconds, enough for the whole fade in.
    StepFrames(30, 0.02f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);

    view.Hide(false);
    // Hidden is raised at the call, so a listener must not take it to mean that the object is
    // already invisible or inactive.
    EXPECT_EQ(events, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_TRUE(view.gameObject().ActiveSelf());  // still fading
    // After 0.1 seconds the view is still partly visible; 30 more steps bring the total to 0.7, by
    // which time the fade has ended and switched the object off.
    StepFrames(5, 0.02f);
    EXPECT_GT(group.alpha, 0.0f);
    StepFrames(30, 0.02f);
    EXPECT_FALSE(view.gameObject().ActiveSelf());
}

}  // namespace
}  // namespace Velmora::Dialogs
