/*
 * Plays the animations of skeletons/Door on a small figure in stepped time and checks the poses,
 * track times and completion reports that result. A test builds the figure, puts animations on
 * tracks through its AnimationState and steps frames; the poses then show on the transforms of the
 * child objects. Completions of the whole figure collect in one list, and some tests also
 * subscribe to a single entry. The step lengths rely on Open lasting 0.5 s and Idle 1 s.
 */
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/engine/SkeletalData.h"
#include "AnimationTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SkeletalAnimationTest : public AnimationFixture {
protected:
    // A door figure: "Leaf" with a child "Light", animated by skeletons/Door.
    SkeletalAnimation& MakeDoor(std::string starting = "") {
        GameObject& door = MakeObject("Door");
        leaf = &door.CreateChild("Leaf");
        light = &leaf->CreateChild("Light");
        auto skeleton = std::make_unique<SkeletalAnimation>();
        const Json layout{{"skeletonData", "skeletons/Door"}, {"animationName", starting}, {"loop", true}};
        FieldReader fields(layout);
        // The fields are read before the component is added, so the figure has its data and
        // starting animation by the time it joins the door.
        skeleton->Read(fields);
        EXPECT_TRUE(fields.Problems().empty());
        auto& added = static_cast<SkeletalAnimation&>(*door.AddComponent(std::move(skeleton)));
        // The subscription is kept in a member so that it outlives this call and the list goes on
        // filling while the test steps frames.
        completions = added.AnimationState().OnComplete().Subscribe(
            [this](SkeletalTrackEntry& e) { completed.emplace_back(e.AnimationName()); });
        return added;
    }
    float LeafX() const { return leaf->transform().LocalPosition().x; }

    // Both pointers are null until MakeDoor has run, so LeafX may only be called after it. They
    // refer to children of the door and own nothing.
    GameObject* leaf = nullptr;
    GameObject* light = nullptr;
    std::vector<std::string> completed;
    Subscription completions;
};

TEST_F(SkeletalAnimationTest, ATrackPosesThePartsAndCompletesOnceAtItsEnd) {
    SkeletalAnimation& door = MakeDoor();
    ASSERT_TRUE(door.IsValid());
    auto open = door.AnimationState().SetAnimation(0, "Open", false);
    ASSERT_NE(open, nullptr);
    int ownCompletions = 0;
    Subscription own = open->OnComplete().Subscribe([&](SkeletalTrackEntry&) { ++ownCompletions; });
    // Two steps of 0.125 s make 0.25 s, half of Open's length, so the leaf is half way from 0 to
    // 1.
    StepFrames(2, 0.125f);
    EXPECT_NEAR(LeafX(), 0.5f, 1e-5f);
    EXPECT_FALSE(open->IsComplete());
    StepFrames(4, 0.125f);  // past the end: held at the last pose
    EXPECT_NEAR(LeafX(), 1.0f, 1e-5f);
    EXPECT_TRUE(open->IsComplete());
    // The four later steps ran on to 0.75 s, yet the end is reported once to the entry's own
    // subscriber and once to the figure's.
    EXPECT_EQ(ownCompletions, 1);
    EXPECT_THAT(completed, ElementsAre("Open"));
    EXPECT_EQ(door.AnimationState().GetCurrent(0), open.get());  // stays on its track
}

// An entry replaced on its track is taken again for a later animation once nobody holds it (a
// fresh entry, its old handlers gone); one still held is left as it was.
TEST_F(SkeletalAnimationTest, AReplacedEntryIsTakenAgainOnlyOnceNobodyHoldsIt) {
    SkeletalAnimation& door = MakeDoor();
    SkeletalAnimationState& state = door.AnimationState();
    // Only the raw address is kept. Holding the returned handle would count as holding the entry,
    // and it could not be taken again below.
    SkeletalTrackEntry* first = state.SetAnimation(0, "Open", false).get();
    int oldCompletions = 0;
    Subscription old = first->OnComplete().Subscribe([&](SkeletalTrackEntry&) { ++oldCompletions; });
    StepFrames(1, 0.125f);
    // Idle pushes Open off the track, which frees the first entry; the next call then gets it back
    // at the same address.
    state.SetAnimation(0, "Idle", true);
    const auto again = state.SetAnimation(0, "Close", false);
    ASSERT_EQ(again.get(), first);
    EXPECT_EQ(again->AnimationName(), "Close");
    EXPECT_FLOAT_EQ(again->TrackTime(), 0.0f);
    StepFrames(10, 0.125f);
    // The old subscription object is still alive here, but the entry's new use does not reach its
    // handler: Close ends and only the figure's list hears of it.
    EXPECT_EQ(oldCompletions, 0);
    EXPECT_THAT(completed, ElementsAre("Close"));

    // Held by a caller: never taken again, and it reads as it was.
    const auto held = state.SetAnimation(0, "Open", false);
    state.SetAnimation(0, "Idle", true);
    const auto next = state.SetAnimation(0, "Close", false);
    EXPECT_NE(next.get(), held.get());
    EXPECT_EQ(held->AnimationName(), "Open");
}

TEST_F(SkeletalAnimationTest, ALoopCompletesAtEachEndAndAtMostOncePerStep) {
    SkeletalAnimation& door = MakeDoor("Idle");  // started by the layout, looping
    StepFrames(1, 0.25f);
    EXPECT_NEAR(light->transform().LocalEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_NEAR(light->transform().LocalScale().x, 1.5f, 1e-5f);
    // Four steps of 0.25 s land exactly on Idle's end, and reaching the end already counts as
    // completing.
    StepFrames(3, 0.25f);  // reaches 1.0
    EXPECT_THAT(completed, ElementsAre("Idle"));
    StepFrames(1, 3.5f);  // 4.5: three more ends, one report
    EXPECT_THAT(completed, ElementsAre("Idle", "Idle"));
    // The animation time wraps within the clip, 4.5 - 4 = 0.5, while the track time goes on
    // counting across loops.
    EXPECT_NEAR(door.AnimationState().GetCurrent(0)->AnimationTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(door.AnimationState().GetCurrent(0)->TrackTime(), 4.5f, 1e-5f);
}

TEST_F(SkeletalAnimationTest, QueuedAnimationsFollowTheirDelays) {
    SkeletalAnimation& door = MakeDoor();
    SkeletalAnimationState& state = door.AnimationState();
    state.SetAnimation(0, "Open", false);
    auto close = state.AddAnimation(0, "Close", false, 0.0f);  // right after Open's end
    auto idle = state.AddAnimation(0, "Idle", true, 0.25f);    // 0.25 s after Close starts
    // A delay of 0 is replaced by the time left until the entry before it ends, here Open's full
    // 0.5 s.
    EXPECT_FLOAT_EQ(close->Delay(), 0.5f);
    StepFrames(1, 0.375f);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Open");
    StepFrames(1, 0.25f);  // 0.625: Close has played the 0.125 past Open's end
    EXPECT_EQ(state.GetCurrent(0), close.get());
    EXPECT_NEAR(close->TrackTime(), 0.125f, 1e-5f);
    StepFrames(1, 0.125f);
    EXPECT_EQ(state.GetCurrent(0), idle.get());
    // At 0.75 s Idle's delay, counted from Close's start at 0.5 s, is over. Close gave way without
    // completing, so only Open is listed.
    EXPECT_THAT(completed, ElementsAre("Open"));

    // On an empty track the delay is a wait before the first pose.
    auto late = state.AddAnimation(1, "Open", false, 0.5f);
    // The leaf is put by hand where Open would not leave it, so a pose applied too early would
    // show.
    leaf->transform().SetLocalPosition({7.0f, 0.0f, 0.0f});
    StepFrames(1, 0.25f);
    EXPECT_LT(late->TrackTime(), 0.0f);
    EXPECT_FLOAT_EQ(LeafX(), 7.0f);  // Idle does not touch the leaf, the waiting Open not yet
    // The first 0.25 s of this step use up the rest of the wait, and the other 0.25 s take Open
    // half way.
    StepFrames(1, 0.5f);
    EXPECT_NEAR(LeafX(), 0.5f, 1e-5f);
}

TEST_F(SkeletalAnimationTest, AReversedDoorGoesOnFromWhereItWas) {
    SkeletalAnimation& door = MakeDoor();
    SkeletalAnimationState& state = door.AnimationState();
    state.SetAnimation(0, "Open", false);
    StepFrames(1, 0.2f);
    const float reached = LeafX();
    auto close = state.SetAnimation(0, "Close", false);
    // Close retraces Open backwards, so 0.2 s before its end the leaf stands where Open had it 0.2
    // s after its start.
    close->SetTrackTime(close->AnimationDuration() - 0.2f);
    // A step of no length applies the pose for the new track time without moving that time on.
    StepFrames(1, 0.0f);
    EXPECT_NEAR(LeafX(), reached, 1e-5f);
}

TEST_F(SkeletalAnimationTest, TimeScalesAndFreezing) {
    SkeletalAnimation& door = MakeDoor();
    auto open = door.AnimationState().SetAnimation(0, "Open", false);
    struct Case {
        float figureScale;
        float stateScale;
        float entryScale;
        float worldScale;
        bool unscaled;
        float expectedTime;
    };
    // The scales multiply: figure 2 and entry 0.5 turn a step of 0.1 s into 0.1 * 2 * 0.5 = 0.1.
    // The last two cases differ only in unscaled time, which lets the figure advance while the
    // world's scale is 0.
    for (const Case c :
         {Case{1, 1, 1, 1, false, 0.1f}, Case{0, 1, 1, 1, false, 0.0f}, Case{2, 1, 0.5f, 1, false, 0.1f},
          Case{1, 3, 1, 1, false, 0.3f}, Case{1, 1, 1, 0, false, 0.0f}, Case{1, 1, 1, 0, true, 0.1f}}) {
        door.SetTimeScale(c.figureScale);
        door.AnimationState().SetTimeScale(c.stateScale);
        open->SetTimeScale(c.entryScale);
        door.SetUnscaledTime(c.unscaled);
        Time::SetTimeScale(c.worldScale);
        // One entry serves all the cases, so its time goes back to 0 or the steps would add up.
        open->SetTrackTime(0.0f);
        StepFrames(1, 0.1f);
        EXPECT_NEAR(open->TrackTime(), c.expectedTime, 1e-5f) << c.figureScale << " " << c.worldScale;
    }
}

TEST_F(SkeletalAnimationTest, ACompletionHandlerMayPlayAnotherAnimation) {
    SkeletalAnimation& door = MakeDoor();
    SkeletalAnimationState& state = door.AnimationState();
    auto open = state.SetAnimation(0, "Open", false);
    state.AddAnimation(0, "Close", false, 0.0f);
    Subscription back =
        open->OnComplete().Subscribe([&](SkeletalTrackEntry&) { state.SetAnimation(0, "Idle", true); });
    // The step passes Open's end at 0.5 s with Close already due, so the handler's Idle and the
    // queue compete for the track.
    StepFrames(1, 0.75f);
    ASSERT_NE(state.GetCurrent(0), nullptr);
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Idle");  // the queued Close went with the old entry
    // Idle starts at 0: the 0.25 s left of the step are not passed on to it, whereas a queued
    // entry does play such a remainder.
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), 0.0f);
}

TEST_F(SkeletalAnimationTest, UnknownAnimationsAndBrokenDataAreReported) {
    logCapture.Expect("no animation named \"Dance\"");
    logCapture.Expect("track -1 is invalid");
    SkeletalAnimation& door = MakeDoor();
    EXPECT_EQ(door.AnimationState().SetAnimation(0, "Dance", true), nullptr);
    EXPECT_TRUE(Logged("no animation named \"Dance\""));
    EXPECT_EQ(door.AnimationState().AddAnimation(-1, "Open", true, 0.0f), nullptr);
    // Neither refused call left an entry on the track.
    EXPECT_EQ(door.AnimationState().GetCurrent(0), nullptr);

    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({})", "missing field \"animations\""},
        {R"({"animations": [{"name": "A"}]})", "missing field \"duration\""},
        {R"({"animations": [{"name": "A", "duration": 1}, {"name": "A", "duration": 2}]})",
         "duplicate animation"},
        {R"({"animations": [{"name": "A", "duration": 1, "parts": [{"path": "P", "keys": [{"time": 0,
            "position": [1]}]}]}]})",
         "two finite numbers"},
    };
    for (const Case& c : cases) {
        std::string error;
        // The texts are well-formed JSON, so parsing succeeds and it is FromJson that must refuse
        // their content and name the fault.
        EXPECT_FALSE(SkeletalData::FromJson(*ParseJson(c.json, "Bad.json"), "Bad.json", &error)) << c.json;
        EXPECT_THAT(error, HasSubstr(c.fault)) << c.json;
    }
    SkeletalAnimation& lost = MakeObject("Lost").AddComponent<SkeletalAnimation>();
    EXPECT_FALSE(lost.IsValid());
    StepFrames(1);  // a figure without data does nothing
}

}  // namespace
}  // namespace Velmora::Engine::Testing
