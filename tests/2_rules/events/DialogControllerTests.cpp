/*
 * Plays small dialogs through the choice controller and checks whom it waits for and what it hands
 * to its owner. The shared path is a greeting that waits for the user, Continue(false) to bring
 * the choices, a pick that takes effect once the choice views have left, and an outcome that holds
 * the dialog until Continue(true) ends the deferred action. Risky choices are decided by a seeded
 * randomizer, so a test can work out the win or loss from its seed.
 */
#include "2_rules/events/DialogControllerTestSupport.h"

#include <gmock/gmock.h>

namespace Velmora::Dialogs::TestSupport {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using T = DialogTriggerType;
using Link = Tools::Audio::WwiseEventLinkNames;

// A narrator greets, then offers three choices: a trade that ends in an outcome, a risky boarding
// (won: a fight; lost: a chained dialog) and a way out.
std::shared_ptr<DialogDefinition> Meeting() {
    // Tests pick by position: 0 trades, 1 boards, 2 leaves. The WinFail data holds two bookmarks
    // split by a bar, the won one first: a win goes to DIALOG_0.2#1, a loss to DIALOG_0.3#1.
    return MakeDialog(
        "meeting",
        {Entry("DIALOG_0#1", {"Hello there."}, {Trigger(T::Waiting)}),
         Entry("DIALOG_0#2", {"Choose."}, {Trigger(T::Waiting)},
               {Choice("Trade.", DialogChoiceEntryType::Neutral, {Trigger(T::GoToBookmark, "DIALOG_0.1#1")}),
                Choice("Board them.", DialogChoiceEntryType::Risky,
                       {Trigger(T::WinFail, "DIALOG_0.2#1|DIALOG_0.3#1")}),
                Choice("Leave.", DialogChoiceEntryType::Exit, {}, {}, true)}),
         Entry("DIALOG_0.1#1", {"Deal."}, {Trigger(T::Outcome, "a")}, {}, true),
         Entry("DIALOG_0.2#1", {"Won."}, {Trigger(T::Fight, "pirates")}, {}, true),
         Entry("DIALOG_0.3#1", {"Lost."}, {Trigger(T::Dialog, "next"), Trigger(T::Waiting)}, {}, true)});
}

// The id carries the "_localizer" suffix while the trigger in Meeting says just "next", so the
// chain works only if the controller adds the suffix.
std::shared_ptr<DialogDefinition> Next() {
    return MakeDialog("next_localizer", {Entry("DIALOG_0#1", {"Again."}, {Trigger(T::Waiting)}, {}, true)});
}

class DialogControllerTest : public DialogScreenFixture {
protected:
    void SetUp() override {
        DialogScreenFixture::SetUp();
        // Comes after the base set-up, which creates the game whose databases are replaced here.
        UseDialogs({Meeting(), Next()});
    }
    // Plays the greeting and waits for the choices to be interactive.
    void ReachChoices() {
        // The choices become interactive together once the last has arrived, so waiting for the
        // third one covers them all.
        controller->StartWithEventId("meeting");
        ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
        controller->Continue(false);
        ASSERT_TRUE(StepUntil([&] { return Choices().size() == 3 && Choices()[2]->interactive; }));
    }
    // A click just starts the validation; the choice is taken when the views have left, so the
    // helper steps until none is displayed. The choices have to be on screen before the call, as
    // the index goes straight into their list.
    void Pick(int _index) {
        Choices()[static_cast<std::size_t>(_index)]->Click();
        ASSERT_TRUE(StepUntil([&] { return !controller->HasChoiceDisplayed(); }));
    }
};

TEST_F(DialogControllerTest, AnEventPlaysToItsOutcomeAndTheDeferredContinueFinishesIt) {
    controller->StartWithEventId("meeting");
    // Nobody holds the start here, so the dialog has begun before the first frame is stepped.
    EXPECT_FALSE(controller->DialogIsPending());
    ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
    EXPECT_TRUE(narratorView->Visible());
    EXPECT_THAT(narratorView->DisplayedText(), ::testing::HasSubstr("Hello there."));
    EXPECT_TRUE(narratorView->IndicatorShown());
    EXPECT_FALSE(defaultView->Visible());

    // The player's continue moves on; the choices arrive, the first one is taken.
    controller->Continue(false);
    ASSERT_TRUE(StepUntil([&] { return Choices().size() == 3 && Choices()[2]->interactive; }));
    // Shown choices count as a deferred action, not as a wait for the user, which is why the
    // player's continue below has no effect.
    EXPECT_TRUE(controller->WaitingForDeferred());
    EXPECT_FALSE(controller->UserCanContinue());
    controller->Continue(false);  // a choice is awaited: the player's continue does nothing
    EXPECT_TRUE(controller->WaitingForDeferred());
    Pick(0);
    ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
    EXPECT_THAT(outcomes, IsEmpty());  // the outcome follows the line that announces it
    controller->Continue(false);

    ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(controller->WaitingForDeferred());
    // The outcome pauses the dialog without ending it: it is no longer active, yet the completion
    // count stays at 0 until the owner answers.
    EXPECT_FALSE(controller->DialogIsActive());
    EXPECT_FALSE(narratorView->Visible());  // views hide for the outcome panel
    EXPECT_EQ(completions, 0);

    // Passing true is the owner's word that the deferred action is done, and it is what lets the
    // dialog finish.
    controller->Continue(true);
    ASSERT_TRUE(StepUntil([&] { return completions == 1; }));
    EXPECT_TRUE(controller->DialogIsComplete());
    EXPECT_EQ(controller->CurrentDialog(), nullptr);
    // A second completion of the same deferred action is harmless.
    logCapture.Expect("Continue from deferred was not possible");
    controller->Continue(true);
    EXPECT_EQ(host.officerResets, 1);
}

TEST_F(DialogControllerTest, TheActiveFlagFollowsTheWaitsForDeferredActions) {
    std::vector<bool> changes;
    subscriptions.push_back(
        controller->OnDialogIsActiveChanged.Subscribe([&](bool _active) { changes.push_back(_active); }));
    controller->StartWithDialogId("meeting");
    ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
    // Waiting for the user leaves the dialog active, so the start is the one change so far.
    EXPECT_THAT(changes, ElementsAre(true));
    controller->SetWaitingType(DialogWaitingType::DeferredAction);
    // Setting the same wait twice raises no second event. The trace is true from the start, false
    // from the first DeferredAction, nothing from this line, and true again from None.
    controller->SetWaitingType(DialogWaitingType::DeferredAction);
    controller->SetWaitingType(DialogWaitingType::None);
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(DialogControllerTest, ThePlayersContinueWhileTypingSpeedsTheTextUpUntilTheEntryEnds) {
    controller->StartWithDialogId("meeting");
    // Three frames leave the greeting partly typed, so the continue meets running text and not a
    // wait.
    StepFrames(3);
    ASSERT_FALSE(controller->Waiting());
    controller->Continue(false);
    EXPECT_FLOAT_EQ(controller->CurrentDialog()->SpeedMultiplier(), 10.0f);
    EXPECT_EQ(Posted(Link::DialogFastForwardStart), 1);
    ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
    // The tenfold speed belongs to the entry being typed; at its end the multiplier is back at 1,
    // so the next line is not rushed.
    EXPECT_FLOAT_EQ(controller->CurrentDialog()->SpeedMultiplier(), 1.0f);
    EXPECT_EQ(Posted(Link::DialogTextStop), 1);
}

TEST_F(DialogControllerTest, WithoutTypewritingAFrameShowsAWholeEntryAndTheStopSoundFollowsLater) {
    host.typewriting = false;
    controller->StartWithDialogId("meeting");
    StepFrames(2);  // the first frame opens the entry, the next one shows it whole
    EXPECT_TRUE(controller->WaitingForUser());
    EXPECT_EQ(Posted(Link::DialogTextStop), 0);
    // Fifteen more frames, a quarter of a second at 60 a second, are enough for the delayed stop
    // sound, which is posted once.
    StepFrames(15);
    EXPECT_EQ(Posted(Link::DialogTextStop), 1);
}

// The narrator's greeting closes its bubble; the narrator's next line, in the same bubble, opens it
// again once that close has run, so the line is never typed where no one can read it.
TEST_F(DialogControllerTest, ASpeakersNextLineInTheBubbleItsLastLineClosedOpensItAgain) {
    controller->StartWithDialogId("meeting");
    ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
    controller->Continue(false);
    ASSERT_TRUE(StepUntil([&] { return controller->HasChoiceDisplayed(); }));
    // Half a second passes before the check, so a close left over from the greeting would have
    // hidden the bubble by then.
    StepFrames(30);
    EXPECT_TRUE(narratorView->Visible());
    EXPECT_THAT(narratorView->DisplayedText(), ::testing::HasSubstr("Choose."));
}

TEST_F(DialogControllerTest, ChoicesArriveOneAfterTheOtherAndOpenTogether) {
    controller->StartWithDialogId("meeting");
    ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
    controller->Continue(false);
    ASSERT_TRUE(StepUntil([&] { return controller->HasChoiceDisplayed(); }));
    ASSERT_EQ(Choices().size(), 3u);
    EXPECT_EQ(controller->VisibleViews(), 3);
    EXPECT_TRUE(holder->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return choiceShownAt.size() == 3; }));
    const float frame = 1.0f / 60.0f;
    // The choices start 0.15 s apart, so the third comes 0.30 s after the first. Times fall on
    // frame boundaries, hence the tolerance of one frame plus a little for float rounding.
    EXPECT_NEAR(choiceShownAt[1] - choiceShownAt[0], 0.15f, frame + 1e-4f);
    EXPECT_NEAR(choiceShownAt[2] - choiceShownAt[0], 0.30f, frame + 1e-4f);
    for (FakeChoiceView* view : Choices()) EXPECT_TRUE(view->interactive);

    // A click takes the interactivity away from all, and the choice is taken once the views left.
    Choices()[2]->Click();
    for (FakeChoiceView* view : Choices()) EXPECT_FALSE(view->interactive);
    EXPECT_TRUE(controller->ValidationRunning());
    ASSERT_TRUE(StepUntil([&] { return completions == 1; }));
    EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(DialogControllerTest, ARiskyChoiceRollsTheDialogsRandomizerAgainstTheChanceAndTheCharmAlwaysWins) {
    struct Case {
        int seed;
        bool charm;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, false}, Case{4, false}, Case{5, false},
                         Case{1, true}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << (c.charm ? " with the charm" : ""));
        host.luckyCharm = c.charm;
        outcomes.clear();
        // The dialog of the previous case is dropped first, and the new randomizer is set before
        // the start so that the roll draws from it.
        controller->ClearDialogInProgress();
        controller->OverwriteRandomizer(std::make_shared<Tools::SeededRandomizer>(c.seed));
        ReachChoices();
        Pick(1);
        // A second randomizer with the same seed foretells the roll: a first value below 0.7 wins,
        // and the charm wins whatever the value. This holds only while the roll is the dialog's
        // first draw, so a draw added earlier on the path would break the forecast.
        const bool wins = c.charm || Tools::SeededRandomizer(c.seed).Value() < 0.7f;
        ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
        if (wins) {
            // The fight reaches the owner as one Fight item carrying its data.
            EXPECT_EQ(controller->CurrentEntry()->Bookmark(), "DIALOG_0.2#1");
            controller->Continue(false);
            ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
            const auto& items = outcomes.front().OutcomeItems();
            ASSERT_EQ(items.size(), 1u);
            EXPECT_EQ(items[0].type, Outcomes::OutcomeItemType::Fight);
            EXPECT_EQ(items[0].amount, 1);
            EXPECT_EQ(items[0].additionalInformation, "pirates");
            EXPECT_FALSE(controller->DialogIsActive());
        } else {
            EXPECT_EQ(controller->CurrentEntry()->Bookmark(), "DIALOG_0.3#1");
            // The lost branch chains a dialog instead of starting a fight, so nothing reaches the
            // owner as an outcome.
            EXPECT_THAT(outcomes, IsEmpty());
        }
    }
}

TEST_F(DialogControllerTest, AChainedDialogStartsOnTheStarMapAndWaitsForTheNextCutsceneElsewhere) {
    struct Case {
        SceneName scene;
        bool startsAtOnce;
    };
    for (const Case c : {Case{SceneName::Exploration, true}, Case{SceneName::Navigation, true},
                         Case{SceneName::CommandCenter, false}}) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        Core::MainScene::Set(c.scene, false);
        host.cutsceneDialogs.clear();
        controller->ClearDialogInProgress();
        // A seed whose roll loses.
        int seed = 1;
        while (Tools::SeededRandomizer(seed).Value() < 0.7f) ++seed;
        controller->OverwriteRandomizer(std::make_shared<Tools::SeededRandomizer>(seed));
        ReachChoices();
        Pick(1);
        ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
        controller->Continue(false);
        StepFrames(2);
        // In Exploration and Navigation the chained dialog is already the current one after two
        // frames; in CommandCenter the host has been given its id instead. Either way the
        // controller's own next id is empty afterwards, so it cannot start twice.
        if (c.startsAtOnce) {
            EXPECT_EQ(controller->CurrentDialogId(), "next_localizer");
            EXPECT_THAT(host.cutsceneDialogs, IsEmpty());
        } else {
            EXPECT_THAT(host.cutsceneDialogs, ElementsAre("next_localizer"));
        }
        EXPECT_EQ(controller->NextDialogId(), "");
    }
}

TEST_F(DialogControllerTest, ADialogTriggerNamesTheNextDialogWithItsLocalizerSuffix) {
    struct Case {
        std::string data, next;
    };
    // In this scene the next id goes to the host, where the test can read it.
    Core::MainScene::Set(SceneName::CommandCenter, false);
    // "next" gains the suffix, "next_localizer" does not gain it a second time, and an empty name
    // stores nothing.
    for (const Case& c :
         {Case{"next", "next_localizer"}, Case{"next_localizer", "next_localizer"}, Case{"", ""}}) {
        host.cutsceneDialogs.clear();
        UseDialogs({MakeDialog(
            "chain",
            {Entry("DIALOG_0#1", {"Hi."}, {Trigger(T::Dialog, c.data), Trigger(T::Waiting)}, {}, true)})});
        controller->ClearDialogInProgress();
        // An id left from before must not reach the host. The case with empty data shows it best,
        // since there the list has to stay empty.
        controller->SetNextDialogId("stale");
        controller->StartWithDialogId("chain");
        ASSERT_TRUE(StepUntil([&] { return controller->WaitingForUser(); }));
        controller->Continue(false);
        StepFrames(1);
        EXPECT_EQ(controller->NextDialogId(), "") << c.data;
        if (c.next.empty()) {
            EXPECT_THAT(host.cutsceneDialogs, IsEmpty());
        } else {
            EXPECT_THAT(host.cutsceneDialogs, ElementsAre(c.next)) << c.data;
        }
    }
}

TEST_F(DialogControllerTest, AnOwnerThatHoldsTheStartLeavesTheDialogPendingUntilItRunsIt) {
    // Declared before the subscription that fills it, so it outlives that callback.
    std::vector<std::function<void()>> held;
    auto hold = controller->OnDialogStartedOrResumed.Subscribe(
        [&](const std::function<void()>& _a) { held.push_back(_a); });
    int started = 0;
    auto count = controller->OnDialogStarted.Subscribe([&] { ++started; });
    controller->StartWithDialogId("meeting");
    // Frames alone do not start a held dialog; it begins inside the call to the function the owner
    // was given.
    StepFrames(5);
    EXPECT_TRUE(controller->DialogIsPending());
    EXPECT_EQ(controller->CurrentDialog(), nullptr);
    ASSERT_EQ(held.size(), 1u);
    held[0]();
    EXPECT_FALSE(controller->DialogIsPending());
    EXPECT_EQ(started, 1);

    // A bookmark jump is handed over too, and lands where it was asked to once run.
    controller->GoToBookmark("DIALOG_0.1#1");
    ASSERT_EQ(held.size(), 2u);
    // The first function stays in the list, so the jump is the second one. It clears the wait as
    // well, and the entry it lands on is current as soon as the call returns.
    held[1]();
    EXPECT_EQ(controller->CurrentEntry()->Bookmark(), "DIALOG_0.1#1");
    EXPECT_EQ(controller->WaitingType(), DialogWaitingType::None);
}

TEST_F(DialogControllerTest, AStartThatFailsIsReportedAndCompletesSoItsOwnerDoesNotWait) {
    // Both messages are announced up front; the starts below log them.
    logCapture.Expect("Dialog Id nowhere was not found in database");
    logCapture.Expect("Event Id lost was not found in database");
    controller->StartWithDialogId("nowhere");
    // The failed start is over within the call: no frame is stepped, and completion has been
    // raised once, as for a dialog played to its end.
    EXPECT_FALSE(controller->DialogIsPending());
    EXPECT_TRUE(controller->DialogIsComplete());
    EXPECT_EQ(completions, 1);
    controller->StartWithEventId("lost");
    EXPECT_EQ(controller->CurrentDialog(), nullptr);
}

}  // namespace
}  // namespace Velmora::Dialogs::TestSupport
