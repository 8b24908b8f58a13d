/*
 * Pins down how a UIGroupManager shows, hides and fades its object over time. The fixture
 * subscribes to the group's five events and writes each one as a short text into a single list, so
 * tests compare the order of events as well as their number. A test usually sets a starting state,
 * empties the list with Take, makes a call, steps frames of 0.125 s and compares state, alpha and
 * list. Events left over from the setup would otherwise appear in the next comparison.
 */
#include "1_foundation/ui/UIGroupManager.h"

#include "WidgetFixture.h"

#include "1_foundation/engine/Time.h"

#include <string>
#include <vector>

namespace Velmora::UI {
namespace {

constexpr float step = 0.125f;  // exact in binary, so delays run out on a known frame

// These texts become part of the logged events, such as "step appearing", so a changed spelling
// here breaks the expected lists.
const char* Name(UIGroupManagerState state) {
    switch (state) {
        case UIGroupManagerState::hidden:
            return "hidden";
        case UIGroupManagerState::appearing:
            return "appearing";
        case UIGroupManagerState::shown:
            return "shown";
        case UIGroupManagerState::disapearing:
            return "disapearing";
        case UIGroupManagerState::fading:
            return "fading";
    }
    // Reached only by a value outside the five enumerators.
    return "?";
}

class UIGroupManagerTest : public Testing::WidgetFixture {
protected:
    // The callbacks capture this and write to members of the fixture, which outlive the TearDown
    // that resets the scene. The handles are stored in subscriptions so that they last through the
    // test body.
    void SetUp() override {
        WidgetFixture::SetUp();
        object = &NewObject("Panel");
        group = &object->AddComponent<UIGroupManager>();
        subscriptions.push_back(
            group->OnGroupShowing.Subscribe([this](UIGroupManager&) { events.push_back("showing"); }));
        subscriptions.push_back(
            group->OnGroupShown.Subscribe([this](UIGroupManager&) { events.push_back("shown"); }));
        subscriptions.push_back(
            group->OnGroupHiding.Subscribe([this](UIGroupManager&) { events.push_back("hiding"); }));
        subscriptions.push_back(
            group->OnGroupHidden.Subscribe([this](UIGroupManager&) { events.push_back("hidden"); }));
        subscriptions.push_back(group->OnGroupTransitioning.Subscribe(
            [this](UIGroupManager&, float progress, UIGroupManagerState state) {
                // Kept apart from the text so that the list stays comparable as plain strings; a
                // test that cares about the progress reads it here.
                lastProgress = progress;
                events.push_back(std::string("step ") + Name(state));
            }));
    }
    // Hands over the events logged since the last call and leaves the list empty, so each
    // comparison covers just the calls in between.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    Engine::GameObject* object = nullptr;
    UIGroupManager* group = nullptr;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> events;
    float lastProgress = 0.0f;
};

TEST_F(UIGroupManagerTest, DelayedShowWaitsThenFollowsTheSmoothStepAndEndsShown) {
    group->InstantHide(false, false);
    Take();
    group->defaultShowDelay = 0.25f;
    // The negative delay stands for defaultShowDelay: the fade starts after 0.25 s, two frames of
    // 0.125 s.
    group->Show(-1.0f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(Take(), (std::vector<std::string>{"showing"}));
    StepFrames(2, step);  // the delay
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"step appearing"}));  // the delay ran out
    StepFrames(2, step);                                              // halfway through the 0.5 s fade
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(group->State(), UIGroupManagerState::appearing);
    // Three of the four fade frames are done, t = 0.75: 3 × 0.5625 - 2 × 0.421875 = 0.84375. A
    // linear fade would give 0.75, though at the halfway check both curves give 0.5.
    StepFrames(1, step);  // 3/4: 3t² - 2t³
    EXPECT_FLOAT_EQ(group->Alpha(), 0.84375f);
    Take();
    StepFrames(1, step);
    EXPECT_EQ(group->Alpha(), 1.0f);
    // The shown event comes before the last transition step, and that step already carries the new
    // state.
    EXPECT_EQ(Take(), (std::vector<std::string>{"shown", "step shown"}));
    EXPECT_GE(lastProgress, 1.0f);
    EXPECT_TRUE(group->CanvasGroup().interactable);
}

TEST_F(UIGroupManagerTest, DelayedHideScalesOnlyTheRunningFade) {
    group->InstantShow();
    group->Fade(0.4f, 0.0f, 0.0f);
    StepFrames(1, step);
    ASSERT_FLOAT_EQ(group->Alpha(), 0.4f);
    group->Hide(0.25f, 0.5f);
    StepFrames(2, step);  // the delay runs out: 0.4 of 0.5 s is left to travel
    // Travelling 0.4 of the full range takes 0.4 × 0.5 = 0.2 s. One frame reaches 0.125 s and is
    // still on its way; the next passes 0.2 s and ends hidden. An unscaled fade would need four
    // frames.
    StepFrames(1, step);
    EXPECT_EQ(group->State(), UIGroupManagerState::disapearing);
    StepFrames(1, step);
    EXPECT_EQ(group->State(), UIGroupManagerState::hidden);
    EXPECT_FALSE(object->ActiveSelf());
    // The stored duration is untouched, so repeated delayed hides never wear it down to nothing.
    EXPECT_FLOAT_EQ(group->fadeDuration, 0.5f);
}

TEST_F(UIGroupManagerTest, UndelayedHideTakesTheWholeDurationFromTheCurrentAlpha) {
    group->InstantShow();
    group->Fade(0.4f, 0.0f, 0.0f);
    StepFrames(1, step);
    group->Hide(0.0f, 0.5f);
    // Here the 0.5 s is not shortened for the lower start. After 0.25 s the smooth step stands at
    // one half, so alpha is half of 0.4, and two more frames are needed to reach hidden.
    StepFrames(2, step);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.2f);
    StepFrames(2, step);
    EXPECT_EQ(group->State(), UIGroupManagerState::hidden);
}

TEST_F(UIGroupManagerTest, ZeroDurationFadesEndOnTheirFirstStep) {
    group->InstantHide(false, false);
    group->Show(0.0f, 0.0f);
    StepFrames(1, step);
    EXPECT_EQ(group->State(), UIGroupManagerState::shown);
    // An exact comparison: a progress of 0 / 0 would be NaN, which equals nothing, and would fail
    // here.
    EXPECT_EQ(group->Alpha(), 1.0f);
}

// No frame is stepped in this test, so each listed event is raised by the call itself.
TEST_F(UIGroupManagerTest, StateTableOfShowAndHide) {
    // Show while appearing changes nothing; while shown it reports showing and shown again.
    group->InstantHide(false, false);
    group->Show(0.0f);
    Take();
    group->Show(0.0f);
    EXPECT_TRUE(Take().empty());
    group->InstantShow();
    EXPECT_EQ(Take(), (std::vector<std::string>{"shown"}));
    group->Show(0.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"showing", "shown"}));
    // Hide while hidden with the content active goes through the instant hide.
    group->InstantHide(true, false);
    Take();
    group->Hide(0.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"hiding", "hidden"}));
    // Hide with the content inactive reports hidden and keeps the state.
    object->SetActive(true);
    // Puts the group into a state that is neither shown nor hidden, so the last check can tell
    // whether Hide changed it.
    group->Fade(0.5f, 0.0f, 1.0f);
    object->SetActive(false);
    group->Hide(0.0f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"hidden"}));
    EXPECT_EQ(group->State(), UIGroupManagerState::fading);
}

// An alpha of 0.01 is all but invisible, yet Toggle takes the group as visible and starts to hide
// it. Only after the instant hide does it show.
TEST_F(UIGroupManagerTest, ToggleCountsOnlyAlphaZeroAsHidden) {
    group->InstantShow();
    group->Fade(0.01f, 0.0f, 0.0f);
    StepFrames(1, step);
    group->Toggle();
    EXPECT_EQ(group->State(), UIGroupManagerState::disapearing);
    group->InstantHide(false, false);
    group->Toggle();
    EXPECT_EQ(group->State(), UIGroupManagerState::appearing);
}

TEST_F(UIGroupManagerTest, UnscaledClockRunsWhilePausedAndIsShowingSinceCounts) {
    // The scale is set through a static call, so the last line of the test returns it to 1. A
    // failed EXPECT does not leave the test, so that line is still reached.
    Engine::Time::SetTimeScale(0.0f);
    group->InstantHide(false, false);
    group->Show(0.0f, 0.25f);
    StepFrames(2, step);
    EXPECT_EQ(group->State(), UIGroupManagerState::shown);
    // The fade ended on the frame just stepped, so the 0.125 s can only be met if the time spent
    // appearing counts as well.
    EXPECT_TRUE(group->IsShowingSince(0.125f));
    EXPECT_FALSE(group->IsShowingSince(1.0f));
    group->Fade(0.5f, 0.0f, 1.0f);
    EXPECT_FALSE(group->IsShowingSince(0.0f));
    // A scaled-time group stands still.
    group->useUnscaledTime = false;
    group->InstantHide(false, false);
    group->Show(0.0f, 0.25f);
    // Twice the length of the fade, yet with a time scale of 0 the group is still appearing.
    StepFrames(4, step);
    EXPECT_EQ(group->State(), UIGroupManagerState::appearing);
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace Velmora::UI
