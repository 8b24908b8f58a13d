/*
 * Checks how a custom trigger holds a running dialog and when it lets it go on. The dialog tests
 * play a two-entry dialog until it waits for the player, call Continue and watch for the entry
 * DIALOG_0#2 to become current. Actions that someone else has to finish are played by recorders,
 * which note the request and leave its end to the test. The recorders are locals known to
 * longer-lived objects by pointer, so each is taken out again at the end of its test. The last
 * test parses trigger text without any dialog.
 */
#include "2_rules/events/DialogControllerTestSupport.h"

#include "2_rules/events/SpaceSceneHost.h"

#include <gmock/gmock.h>

namespace Velmora::Dialogs::TestSupport {
namespace {

using T = DialogTriggerType;
using Link = Tools::Audio::WwiseEventLinkNames;

// A line whose custom trigger runs when the player moves on, then a closing line.
std::shared_ptr<DialogDefinition> WithTrigger(const std::string& _data) {
    // The custom trigger stands before Waiting in the first entry. The closing entry has a Waiting
    // trigger of its own, so the dialog rests there and the tests can still read it as the current
    // entry.
    return MakeDialog("custom",
                      {Entry("DIALOG_0#1", {"Listen."}, {Trigger(T::Custom, _data), Trigger(T::Waiting)}),
                       Entry("DIALOG_0#2", {"Done."}, {Trigger(T::Waiting)}, {}, true)});
}

// A speaker figure that knows one attitude, which ends when told to.
class Figure : public ISpeakerCharacter {
public:
    // Holds each attitude asked for, including those that TriggerEvent refuses by returning false.
    std::vector<std::string> played;
    bool TriggerEvent(std::string_view _attitude) override {
        played.emplace_back(_attitude);
        return _attitude == "smile" || _attitude == "talk";
    }
    void ResetAnimationTriggers() override {}
};

class CustomTriggerTest : public DialogScreenFixture {
protected:
    // Plays the first line and moves on; the seconds until the closing line starts, or -1.
    float SecondsUntilTheDialogGoesOn(const std::string& _data, float _limit = 4.0f) {
        UseDialogs({WithTrigger(_data)});
        controller->StartWithDialogId("custom");
        // The -1 also covers a first line that never gets to the waiting state, so callers check
        // for a result of at least 0 before they use it.
        if (!StepUntil([&] { return controller->WaitingForUser(); })) return -1.0f;
        controller->Continue(false);
        // Taken after Continue has returned, so whatever the trigger finishes inside that call
        // counts as no time at all.
        const double start = Engine::Time::TimeSinceStart();
        const auto onClosingLine = [&] {
            // The null check is needed because the dialog may have no current entry while it is
            // being polled.
            return controller->CurrentEntry() != nullptr &&
                   controller->CurrentEntry()->Bookmark() == "DIALOG_0#2";
        };
        // Looked at before any frame is stepped, which tells a trigger that ends at once (0) from
        // one that ends on the next frame (1/60 s).
        if (onClosingLine()) return 0.0f;
        // The limit is turned into frames at 60 a second: 4 s allow 240 frames.
        if (!StepUntil(onClosingLine, static_cast<int>(_limit * 60.0f))) return -1.0f;
        return static_cast<float>(Engine::Time::TimeSinceStart() - start);
    }
};

TEST_F(CustomTriggerTest, EachTriggerSendsTheDialogOnWhenItsActionEnds) {
    const float frame = 1.0f / 60.0f;
    struct Case {
        std::string data;
        float seconds;  // when the dialog goes on
        int alertSounds;
        std::string reported;  // an assertion it logs, if any
    };
    // The cases that report a mistake expect the dialog to go on one frame later: bad data is
    // logged but does not leave the player stuck.
    const std::vector<Case> cases = {
        {"sound:Alert", 1.0f, 1, ""},
        {"sound:Alert,2.5", 2.5f, 1, ""},
        {"sound:alert,soon", 1.0f, 1, ""},  // the link is matched whatever the case; a bad time waits 1 s
        {"soundNonBlocking:Alert", 0.0f, 1, ""},
        {"postAttitude:smile", frame, 0, ""},
        {"postAttitudeBlocking:smile", 0.0f, 0, ""},  // no figure plays it: at once
        {"postAttitude", frame, 0, "An attitude trigger needs the attitude"},
        {"fadeToBlack:1", frame, 0, "There should be at least one fading ImageEffect"},
        {"fadeToBlack", frame, 0, "Wrong params number for Fade To Black Custom Trigger :0 instead of 1"},
        {"fadeEllipsis:0.5,-1,0.5", frame, 0, "Wait Duration cannot be negative"},
        {"fadeOutObject:sky", frame, 0, "Unknown param for custom trigger \"FadeOut\": sky"},
        {"effect:hero-back", frame, 0, "No officer figure can play the effect hero-back"},
        {"addQuest", frame, 0, "The trigger addQuest needs an id"},
        {"dance", frame, 0, ""},  // an unknown action is only a warning
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // One controller serves all the cases, so the dialog of the case before has to be gone
        // first.
        controller->ClearDialogInProgress();
        // Empties the record of posted sounds; without it the second sound case would count 2
        // instead of 1.
        Engine::SoundEngine::Reset();
        // Announced before the dialog runs, since the assertion is logged while the trigger is
        // being handled.
        if (!c.reported.empty()) logCapture.Expect(c.reported);
        const float seconds = SecondsUntilTheDialogGoesOn(c.data);
        ASSERT_GE(seconds, 0.0f);
        // Time moves in whole frames, so one frame of leeway is given, plus a little for float
        // rounding: 1.0 s accepts about 0.983 to 1.017.
        EXPECT_NEAR(seconds, c.seconds, frame + 1e-4f);
        EXPECT_EQ(Posted(Link::DialogTriggeredSoundAlert), c.alertSounds);
        // Verified within the loop, so a missing report is pinned to the case whose data is in the
        // trace.
        logCapture.Verify();
    }
}

TEST_F(CustomTriggerTest, ABlockingAttitudeWaitsForTheFigureToFinishIt) {
    Figure figure;
    narratorView->SetSpeakerVisual(&figure);
    UseDialogs({WithTrigger("postAttitudeBlocking:smile")});
    controller->StartWithDialogId("custom");
    ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
    controller->Continue(false);
    // Half a second at 60 frames a second, far longer than the single frame after which the plain
    // postAttitude lets go.
    StepFrames(30);
    EXPECT_TRUE(controller->WaitingForDeferred());
    // Contains and not an exact list, because other attitudes may be asked of the figure while the
    // line plays.
    EXPECT_THAT(figure.played, ::testing::Contains("smile"));
    figure.OnAttitudeCompleted.Raise(figure, "frown");  // another attitude: still waiting
    EXPECT_TRUE(controller->WaitingForDeferred());
    figure.OnAttitudeCompleted.Raise(figure, "smile");
    // No frame is stepped after the event, so the dialog has to move on within the Raise call
    // itself.
    EXPECT_EQ(controller->CurrentEntry()->Bookmark(), "DIALOG_0#2");
    // The figure is a local, so the view must drop its pointer before the test returns.
    narratorView->SetSpeakerVisual(nullptr);
}

TEST_F(CustomTriggerTest, QuestsAndAchievementsReachTheGame) {
    for (const std::string data : {"addQuest:MyQuest", "achievement:First_Blood"}) {
        controller->ClearDialogInProgress();
        ASSERT_GE(SecondsUntilTheDialogGoesOn(data), 0.0f);
    }
    // The host gathers what both rounds of the loop sent. The quest id keeps its case, while
    // First_Blood arrives as first_blood.
    EXPECT_THAT(host.quests, ::testing::ElementsAre("MyQuest"));
    EXPECT_THAT(host.achievements, ::testing::ElementsAre("first_blood"));
}

// A space scene that records the layers asked for and ends each wait when told to.
class RecordingSpaceScene : public ISpaceSceneHost {
public:
    std::vector<std::string> asked;
    // Holds the callback of the latest request only; a new request replaces one that has not been
    // called yet.
    Done pending;
    void FadeInObject(const std::string& _layer, const std::string& _id, Done _done) override {
        asked.push_back("in " + _layer + " " + _id);
        pending = std::move(_done);
    }
    void FadeOutObject(const std::string& _layer, Done _done) override {
        asked.push_back("out " + _layer);
        pending = std::move(_done);
    }
    void FolderOpen(Done _done) override {
        asked.push_back("open");
        pending = std::move(_done);
    }
    void FolderEnter(Done _done) override {
        asked.push_back("enter");
        pending = std::move(_done);
    }
    // Takes no callback, so nothing can hold the dialog here. The test therefore runs folderReset
    // apart from the triggers that wait.
    void FolderReset() override { asked.push_back("reset"); }
    void DestroyBattleship(Done _done) override {
        asked.push_back("destroy");
        pending = std::move(_done);
    }
};

TEST_F(CustomTriggerTest, SpaceSceneTriggersWaitForTheSceneToReportTheirEnd) {
    RecordingSpaceScene scene;
    SpaceSceneHost::Set(&scene);
    for (const std::string data :
         {"fadeInObject:fg,foreground-cargo", "fadeOutObject:bg", "folderEnter", "destroyBattleship"}) {
        SCOPED_TRACE(data);
        controller->ClearDialogInProgress();
        UseDialogs({WithTrigger(data)});
        controller->StartWithDialogId("custom");
        ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
        controller->Continue(false);
        StepFrames(30);
        EXPECT_TRUE(controller->WaitingForDeferred());
        // Calling an empty std::function would throw, so the test stops here if the scene was
        // never asked.
        ASSERT_TRUE(scene.pending);
        // The member is emptied before the callback runs. A request made from within the callback
        // is thus kept, and the next case cannot find an old one.
        std::exchange(scene.pending, {})();
        StepFrames(2);
        EXPECT_EQ(controller->CurrentEntry()->Bookmark(), "DIALOG_0#2");
    }
    controller->ClearDialogInProgress();
    ASSERT_GE(SecondsUntilTheDialogGoesOn("folderReset"), 0.0f);
    EXPECT_THAT(scene.asked,
                ::testing::ElementsAre("in fg foreground-cargo", "out bg", "enter", "destroy", "reset"));
    // The host was set to the address of a local, which is about to go.
    SpaceSceneHost::Reset();
}

// A full-screen fade that records the fades asked for and ends each when told to.
class RecordingChapterEndFade : public IDialogFadeEffect {
public:
    std::vector<float> toBlack;
    std::function<void()> pending;
    void FadeToBlack(float _duration, std::function<void()> _onEnd) override {
        toBlack.push_back(_duration);
        pending = std::move(_onEnd);
    }
    // This and the next one never call back, so a trigger that waits for either would not end with
    // this recorder.
    void FadeFromBlack(float, std::function<void()>) override {}
    void FadeEllipsis(float, float, float, std::function<void()>, std::function<void()>) override {}
};

// The game above the dialogs, counting the chapter-four ending's calls.
class ChapterEndingHost : public FakeDialogHost {
public:
    void SetFromChapterFour() override { ++chapterFourFlags; }
    void EndCurrentChapter() override { ++chaptersEnded; }
    int chapterFourFlags = 0;
    int chaptersEnded = 0;
};

// The chapter-four ending raises the intro's flag, fades to black over 1 s and, once black, the
// dialog goes on and the chapter ends; without a fade it reports and goes on all the same.
TEST_F(CustomTriggerTest, TheChapterFourEndingRaisesTheIntrosFlagFadesAndEndsTheChapter) {
    ChapterEndingHost ending;
    // Takes the place of the fixture's host, which is put back on the last line.
    DialogHost::Set(&ending);
    RecordingChapterEndFade fade;
    DialogFadeEffects::All().push_back(&fade);
    UseDialogs({WithTrigger("chapterFourSpecialEnding")});
    controller->StartWithDialogId("custom");
    ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
    controller->Continue(false);
    StepFrames(30);
    EXPECT_EQ(ending.chapterFourFlags, 1);
    EXPECT_THAT(fade.toBlack, ::testing::ElementsAre(1.0f));
    // Half a second in, the flag is raised and the fade has been asked for, but neither the dialog
    // nor the chapter may move until the fade reports its end.
    EXPECT_TRUE(controller->WaitingForDeferred());
    EXPECT_EQ(ending.chaptersEnded, 0);
    ASSERT_TRUE(fade.pending);
    std::exchange(fade.pending, {})();
    StepFrames(2);
    EXPECT_EQ(controller->CurrentEntry()->Bookmark(), "DIALOG_0#2");
    EXPECT_EQ(ending.chaptersEnded, 1);
    DialogFadeEffects::Reset();

    controller->ClearDialogInProgress();
    // From here on no fade is registered, so the trigger takes the other path: it reports and
    // still ends the chapter.
    logCapture.Expect("There should be at least one fading ImageEffect On Scene(s)");
    ASSERT_GE(SecondsUntilTheDialogGoesOn("chapterFourSpecialEnding"), 0.0f);
    // The counters run on from the first half, so 2 stands for one more call each.
    EXPECT_EQ(ending.chapterFourFlags, 2);
    EXPECT_EQ(ending.chaptersEnded, 2);
    DialogHost::Set(&host);
}

TEST(CustomTriggerData, TheNameIsTrimmedAndTheParametersSplitAsWritten) {
    struct Case {
        std::string data, name;
        std::vector<std::string> parameters;
        bool pre;
    };
    // Blanks around the name go, but a parameter keeps its own: " preAttitude : talk" gives
    // "preAttitude" and " talk". Text after a second colon is dropped.
    for (const Case& c : {Case{" preAttitude : talk", "preAttitude", {" talk"}, true},
                          Case{"preAttitudeBlocking:smile", "preAttitudeBlocking", {"smile"}, true},
                          Case{"fadeEllipsis:0.5,1,0.5", "fadeEllipsis", {"0.5", "1", "0.5"}, false},
                          Case{"sound:Alert:ignored", "sound", {"Alert"}, false},
                          Case{"postAttitude", "postAttitude", {}, false}}) {
        std::vector<std::string> parameters;
        EXPECT_EQ(CustomTriggerController::ParseCustomTrigger(c.data, parameters), c.name) << c.data;
        EXPECT_EQ(parameters, c.parameters) << c.data;
        EXPECT_EQ(CustomTriggerController::NeedProcessingForPhase(c.data, DialogTriggerProcessingPhase::Pre),
                  c.pre);
        // A trigger belongs to exactly one phase, so the answer for Post is the opposite of the
        // one for Pre.
        EXPECT_EQ(CustomTriggerController::NeedProcessingForPhase(c.data, DialogTriggerProcessingPhase::Post),
                  !c.pre);
    }
    // The second trigger carries the name of a custom action under another type, so a search by
    // text alone would wrongly find it.
    const std::vector<DialogTrigger> triggers = {DialogTrigger(DialogTriggerType::Custom, "sound:Alert"),
                                                 DialogTrigger(DialogTriggerType::Dialog, "fadeToBlack")};
    EXPECT_TRUE(CustomTriggerController::ContainsTrigger(triggers, "sound"));
    EXPECT_FALSE(CustomTriggerController::ContainsTrigger(triggers, "fadeToBlack"));
}

}  // namespace
}  // namespace Velmora::Dialogs::TestSupport
