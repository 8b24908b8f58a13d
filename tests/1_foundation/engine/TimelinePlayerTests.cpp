/*
 * Plays a four-second timeline and checks which objects it switches on, which signals it raises
 * and when it reports a stop. MakeCutscene builds the object tree and a player from JSON, and its
 * subscriptions record signals and stops in the fixture. The tests then advance time with
 * StepFrames, which raises the signals it passes in order, or jump with SetTime, which raises
 * none. Half-second steps are exact in binary, so times can be compared for equality.
 */
#include "1_foundation/engine/TimelinePlayer.h"
#include "AnimationTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class TimelinePlayerTest : public AnimationFixture {
protected:
    // A cutscene object with "Props/Crystal" and "Pauser" under it, playing timelines/Intro:
    // the crystal is on in [1, 3), the pauser in [2, 4); signals "begin" at 0, "menu" at 2, "end" at 4.
    TimelinePlayer& MakeCutscene(const Json& layout) {
        GameObject& cutscene = MakeObject("Cutscene");
        // The children must exist before the player is added: with playOnAwake it starts during
        // the add and at once switches off the crystal.
        crystal = &cutscene.CreateChild("Props").CreateChild("Crystal");
        pauser = &cutscene.CreateChild("Pauser");
        auto player = std::make_unique<TimelinePlayer>();
        FieldReader fields(layout);
        // Fields are read before the add for the same reason, since the timeline and playOnAwake
        // must already be set when the player wakes.
        player->Read(fields);
        EXPECT_THAT(fields.Problems(), IsEmpty());
        auto& added = static_cast<TimelinePlayer&>(*cutscene.AddComponent(std::move(player)));
        // Subscribing after the add still catches "begin", because a signal at time 0 is raised by
        // the first frame and not by the start itself.
        subs.push_back(added.OnSignal().Subscribe([this](const std::string& s) { signals.push_back(s); }));
        subs.push_back(added.OnStopped().Subscribe([this] { ++stops; }));
        return added;
    }

    GameObject* crystal = nullptr;
    GameObject* pauser = nullptr;
    std::vector<std::string> signals;
    int stops = 0;
    // Declared last, so it is destroyed before the lists and counter that the handlers write to
    // through `this`.
    std::vector<Subscription> subs;
};

TEST_F(TimelinePlayerTest, PlaysActivationsAndSignalsToTheEndThenStops) {
    const Json layout{{"timeline", "timelines/Intro"}, {"playOnAwake", true}};
    TimelinePlayer& player = MakeCutscene(layout);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_DOUBLE_EQ(player.Duration(), 4.0);
    EXPECT_FALSE(crystal->ActiveSelf());  // evaluated at 0 on Play
    struct Step {
        double time;
        bool crystalOn;
        bool pauserOn;
    };
    // The steps land exactly on the clip edges: a clip is on at its start (crystal at 1.0) and
    // already off at its end (crystal at 3.0).
    for (const Step s :
         {Step{0.5, false, false}, Step{1.0, true, false}, Step{1.5, true, false}, Step{2.0, true, true},
          Step{2.5, true, true}, Step{3.0, false, true}, Step{3.5, false, true}}) {
        StepFrames(1, 0.5f);
        EXPECT_DOUBLE_EQ(player.Time(), s.time);
        EXPECT_EQ(crystal->ActiveSelf(), s.crystalOn) << s.time;
        EXPECT_EQ(pauser->ActiveSelf(), s.pauserOn) << s.time;
    }
    EXPECT_THAT(signals, ElementsAre("begin", "menu"));
    // The eighth frame reaches 4.0, which raises "end", reports the stop and rewinds the time to
    // 0.
    StepFrames(1, 0.5f);
    EXPECT_THAT(signals, ElementsAre("begin", "menu", "end"));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(player.State(), TimelinePlayState::Stopped);
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);
    // Frames after the stop must not report it again.
    StepFrames(2, 0.5f);
    EXPECT_EQ(stops, 1);
}

TEST_F(TimelinePlayerTest, PauseResumeAndStop) {
    TimelinePlayer& player = MakeCutscene(Json{{"timeline", "timelines/Intro"}});
    EXPECT_EQ(player.State(), TimelinePlayState::Stopped);
    player.Play();
    StepFrames(2, 0.5f);
    player.Pause();
    // Two seconds pass while paused and are not made up on Resume, which continues from 1.0.
    StepFrames(4, 0.5f);
    EXPECT_DOUBLE_EQ(player.Time(), 1.0);
    player.Resume();
    StepFrames(1, 0.5f);
    EXPECT_DOUBLE_EQ(player.Time(), 1.5);
    player.Stop();
    // Stopping a stopped player raises no second OnStopped.
    player.Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);
    player.Play();  // from the start again: "begin" is raised again
    StepFrames(1, 0.5f);
    EXPECT_THAT(signals, ElementsAre("begin", "begin"));
}

TEST_F(TimelinePlayerTest, ASignalHandlerThatPausesHoldsTheTimelineAtTheSignal) {
    TimelinePlayer& player = MakeCutscene(Json{{"timeline", "timelines/Intro"}});
    Subscription pause = player.OnSignal().Subscribe([&](const std::string& s) {
        if (s == "menu") player.Pause();
    });
    player.Play();
    StepFrames(1, 3.5f);  // crosses "menu" at 2 and would reach 3.5
    EXPECT_THAT(signals, ElementsAre("begin", "menu"));
    // The handler runs in the middle of the advance, so the pause cuts the frame short at 2.0. The
    // remaining 1.5 seconds are dropped, which is why the next half second ends at 2.5.
    EXPECT_DOUBLE_EQ(player.Time(), 2.0);
    EXPECT_TRUE(pauser->ActiveSelf());
    player.Resume();
    StepFrames(1, 0.5f);  // resumes after the signal: "menu" is not raised again
    EXPECT_THAT(signals, ElementsAre("begin", "menu"));
    EXPECT_DOUBLE_EQ(player.Time(), 2.5);
}

TEST_F(TimelinePlayerTest, ManualTimeJumpsWithoutSignalsAndEvaluates) {
    TimelinePlayer& player =
        MakeCutscene(Json{{"timeline", "timelines/Intro"}, {"timeUpdateMode", "manual"}});
    player.Play();
    // Cleared so that the later check covers just the manual frames and the jump.
    signals.clear();
    StepFrames(3, 0.5f);
    EXPECT_DOUBLE_EQ(player.Time(), 0.0);  // manual: frames do not move it
    player.Pause();
    player.SetTime(2.5);
    player.Evaluate();
    // At 2.5 the clips [1, 3) and [2, 4) overlap, so both objects are on.
    EXPECT_TRUE(crystal->ActiveSelf());
    EXPECT_TRUE(pauser->ActiveSelf());
    EXPECT_THAT(signals, IsEmpty());
    player.SetTime(99.0);
    EXPECT_DOUBLE_EQ(player.Time(), 4.0);  // clamped to the timeline

    player.SetTime(2.0);
    player.SetTimeUpdateMode(TimelineUpdateMode::UnscaledGameTime);
    // A stopped game clock shows that the unscaled mode takes effect: the time still moves from
    // 2.0 to 2.5.
    Time::SetTimeScale(0.0f);
    player.Resume();
    StepFrames(1, 0.5f);  // a signal exactly where the jump landed is still due
    EXPECT_THAT(signals, ElementsAre("menu"));
    EXPECT_DOUBLE_EQ(player.Time(), 2.5);
}

TEST_F(TimelinePlayerTest, LoopAndHoldAtTheEnd) {
    TimelinePlayer& looping = MakeCutscene(Json{{"timeline", "timelines/Intro"}, {"wrapMode", "loop"}});
    looping.Play();
    // One long frame passes all three signals, wraps at 4 and spends the remaining 0.5 in the next
    // round, where "begin" is due again.
    StepFrames(1, 4.5f);
    EXPECT_THAT(signals, ElementsAre("begin", "menu", "end", "begin"));
    EXPECT_DOUBLE_EQ(looping.Time(), 0.5);
    EXPECT_TRUE(looping.IsPlaying());
    looping.SetWrapMode(TimelineWrapMode::Hold);
    signals.clear();
    // From 0.5 the frames go to 2.5, passing "menu", and then to 4.5, which is held at 4.0 after
    // "end". Holding counts as playing, so no stop is reported.
    StepFrames(2, 2.0f);
    EXPECT_THAT(signals, ElementsAre("menu", "end"));
    EXPECT_DOUBLE_EQ(looping.Time(), 4.0);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_EQ(stops, 0);
}

TEST_F(TimelinePlayerTest, BrokenTimelinesAreRefused) {
    // The expected error has to be registered before Read logs it.
    logCapture.Expect("Missing asset \"timelines/Nowhere\"");
    struct Case {
        const char* json;
        const char* fault;
    };
    const Case cases[] = {
        {R"({"tracks": [{"type": "audio"}]})", "unknown track type \"audio\""},
        {R"({"tracks": [{"type": "activation", "target": "A", "clips": [{"start": 2, "end": 1}]}]})",
         "start <= end"},
        {R"({"tracks": [{"type": "signal", "signals": [{"time": 1}]}]})", "missing field \"name\""},
        {R"({"duration": -2})", "must not be negative"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TimelineAsset::FromJson(*ParseJson(c.json, "Bad.json"), "Bad.json", &error)) << c.json;
        EXPECT_THAT(error, HasSubstr(c.fault)) << c.json;
    }
    const Json layout{{"timeline", "timelines/Nowhere"}, {"wrapMode", "bounce"}};
    TimelinePlayer player;
    FieldReader fields(layout);
    player.Read(fields);
    // Reading goes on after the first problem, so the missing asset and the unknown wrap mode are
    // both reported.
    EXPECT_EQ(fields.Problems().size(), 2u);
    EXPECT_EQ(player.Timeline(), nullptr);
}

}  // namespace
}  // namespace Velmora::Engine::Testing
