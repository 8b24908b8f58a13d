/*
 * Drives a DialogModel through small dialogs and checks the order of its events. The usual pattern
 * is to build a shared definition, create a model on it, subscribe an EventLog, let Update type
 * the text, then continue or select a choice and compare the recorded texts. Update alone does not
 * pass a waiting entry. AdvanceToNextEntry gets false to continue from such an entry, and true to
 * go on after a trigger that was handed to the driver. Draw counts of the seeded randomizers are
 * checked as well, because they decide whether a run can be repeated.
 */
#include "2_rules/events/DialogTestSupport.h"

#include "2_rules/events/DialogModel.h"
#include "2_rules/events/FakeOutcomeRun.h"

#include <gtest/gtest.h>

namespace Velmora::Dialogs {
namespace {

using namespace TestSupport;
using Type = DialogTriggerType;
using ChoiceType = DialogChoiceEntryType;

// Records the model's events in order as short texts.
struct EventLog {
    // Has to be created before the model's first Update, since that call raises the started event.
    // The callbacks capture this, so a log must stay where it was built: a copied or moved one
    // would still have its events written to the old object.
    explicit EventLog(DialogModel& _model) {
        subscriptions.push_back(_model.OnDialogStarted.Subscribe([this] { events.push_back("started"); }));
        subscriptions.push_back(
            _model.OnDialogCompleted.Subscribe([this] { events.push_back("completed"); }));
        subscriptions.push_back(_model.OnEntryStarted.Subscribe(
            [this](DialogEntry& _entry) { events.push_back("entry " + _entry.Bookmark()); }));
        subscriptions.push_back(_model.OnEntryUpdated.Subscribe([this](const DialogModelTextInfo& _info) {
            events.push_back("update " + std::to_string(_info.displayedCharactersCount));
        }));
        subscriptions.push_back(
            _model.OnEntryCompleted.Subscribe([this](DialogEntry& _entry, DialogWaitingType _type) {
                // The number at the end is the waiting type. The tests below see 1 for an entry
                // that waits to be continued and 2 for one that offers choices.
                events.push_back("done " + _entry.Bookmark() + " " + std::to_string(static_cast<int>(_type)));
            }));
        subscriptions.push_back(
            _model.OnOutcomeTrigger.Subscribe([this](const Outcomes::OutcomeResult& _result) {
                events.push_back("outcome " + _result.Ids.value_or(""));
                outcomes.push_back(_result);
            }));
        subscriptions.push_back(_model.OnCustomTrigger.Subscribe(
            [this](const std::string& _data) { events.push_back("custom " + _data); }));
        subscriptions.push_back(_model.OnFightTrigger.Subscribe(
            [this](const std::string& _data) { events.push_back("fight " + _data); }));
    }
    std::vector<std::string> events;
    std::vector<Outcomes::OutcomeResult> outcomes;
    // Held here so that the subscriptions last as long as the log. As the last member they are
    // destroyed before the vectors that the callbacks write into.
    std::vector<Engine::Subscription> subscriptions;
};

std::shared_ptr<Tools::SeededRandomizer> Seeded(int _seed = 7) {
    return std::make_shared<Tools::SeededRandomizer>(_seed);
}

TEST(DialogModel, SubEntryDurationsFollowSpeedsAndPauses) {
    DialogGame game;
    const std::string text(46, 'x');
    const auto dialog =
        MakeDialog("d", {Entry("DIALOG_0#1", {SubEntry(text, 0.5f)}, {Trigger(Type::Waiting)})});
    DialogModel model(*dialog, Seeded());
    const DialogSubEntry* subEntry = &model.CurrentClonedDefinition().Entries()[0].SubEntries()[0];
    // The 46 characters take 2.0 seconds, which is 23 per second, and the pause adds 0.5. A
    // multiplier of 2 halves both parts, giving 1.0 + 0.25 = 1.25; passing false leaves the pause
    // out, giving 1.0.
    EXPECT_FLOAT_EQ(model.ComputeSubEntryDuration(subEntry, true), 2.5f);
    model.SetSpeedMultiplier(2.0f);
    EXPECT_FLOAT_EQ(model.ComputeSubEntryDuration(subEntry, true), 1.25f);
    EXPECT_FLOAT_EQ(model.ComputeSubEntryDuration(subEntry, false), 1.0f);
    LogCapture log;
    log.Expect("Giving null to ComputeSubEntryDuration dialog was \"d\"");
    log.Expect("Skip speed multiplier must be greater than or equal to 1.0");
    EXPECT_FLOAT_EQ(model.ComputeSubEntryDuration(nullptr, true), 0.0f);
    model.SetSpeedMultiplier(0.5f);
    EXPECT_EQ(log.asserts.back(), "Skip speed multiplier must be greater than or equal to 1.0");
}

// A model given no randomizer keeps the run reproducible: it draws from a child of the run's
// randomizer, and the omission is reported.
TEST(DialogModel, WithoutARandomizerItDrawsFromAChildOfTheRuns) {
    DialogGame game;
    const auto dialog = MakeDialog("d", {Entry("DIALOG_0#1", {"ab"}, {Trigger(Type::Waiting)})});
    Velmora::TestSupport::FakeOutcomeRun run;
    Tools::SeededRandomizer runRandomizer(1234);
    run.runRandomizer = &runRandomizer;
    // Derived from a separate randomizer with the same seed, so that working out the expected
    // child does not use up a draw of runRandomizer, whose count is checked below.
    Tools::SeededRandomizer expected = Tools::SeededRandomizer(1234).CreateChild(-1);

    const DialogModel first(*dialog, Seeded());  // the first model loads the event texts
    // Capturing starts after the first model was built, so messages from loading the texts stay
    // out of the exact comparison at the end.
    LogCapture log;
    DialogModel model(*dialog, nullptr);
    EXPECT_EQ(model.Randomizer().Seed(), expected.Seed());
    EXPECT_EQ(model.Randomizer().GenerationCount(), 0);
    EXPECT_EQ(runRandomizer.GenerationCount(), 1);
    EXPECT_EQ(log.TakeAsserts(),
              std::vector<std::string>{
                  "A dialog model was given no randomizer: it draws from a child of the run's randomizer"});
}

TEST(DialogModel, OneLongUpdateRunsTheFirstEntryAndStopsAtItsWait) {
    DialogGame game;
    const auto dialog = MakeDialog("d", {Entry("DIALOG_0#1", {"ab", "cd"}, {Trigger(Type::Waiting)}),
                                         Entry("DIALOG_0#2", {"next"}, {Trigger(Type::Waiting)})});
    DialogModel model(*dialog, Seeded());
    EventLog log(model);
    model.Update(10.0f);
    // One long update still reports each sub-entry separately. The first shows 2 characters; the
    // second gives 2 + 2 typed plus the one the count runs ahead, so 5.
    EXPECT_EQ(log.events, (std::vector<std::string>{"started", "entry DIALOG_0#1", "update 2", "update 5",
                                                    "done DIALOG_0#1 1"}));
    EXPECT_TRUE(model.CurrentEntry()->EntryHasBeenShown());
    model.Update(10.0f);  // the time left over was dropped; the entry still waits
    EXPECT_EQ(log.events.size(), 5u);
    model.AdvanceToNextEntry(false);
    EXPECT_EQ(log.events.back(), "entry DIALOG_0#2");
}

TEST(DialogModel, VisibleCountRunsOneAheadFromTheSecondSubEntry) {
    DialogGame game;
    const auto dialog = MakeDialog("d", {Entry("DIALOG_0#1", {"abcd", "efgh"}, {Trigger(Type::Waiting)})});
    // The last argument sets the typing speed to 10 characters per second, so 0.4 seconds types 4
    // characters and 0.1 seconds types one.
    DialogModel model(*dialog, Seeded(), 10.0f);
    EventLog log(model);
    model.Update(0.4f);  // the first piece exactly
    model.Update(0.1f);  // one character of the second
    // 1 typed of "efgh" after the 4 of "abcd": 4 + 1 + 1.
    EXPECT_EQ(log.events.back(), "update 6");
}

// A key is recorded when the entry is left, not when its text has been shown. A Seen trigger needs
// no answer from the driver, so the same call that records the key also starts the next entry.
TEST(DialogModel, SeenOnlyEntryWaitsAndRecordsItsKeyOnContinue) {
    DialogGame game;
    const auto dialog = MakeDialog("d", {Entry("DIALOG_0#1", {"a"}, {Trigger(Type::Seen, "key")}),
                                         Entry("DIALOG_0#2", {"b"}, {Trigger(Type::Waiting)})});
    DialogModel model(*dialog, Seeded());
    EventLog log(model);
    model.Update(10.0f);
    EXPECT_TRUE(model.SeenTriggers.empty());
    EXPECT_EQ(log.events.back(), "done DIALOG_0#1 1");
    model.AdvanceToNextEntry(false);
    EXPECT_EQ(model.SeenTriggers, (std::vector<std::string>{"key"}));
    EXPECT_EQ(log.events.back(), "entry DIALOG_0#2");
}

// The triggers of one entry run in list order, but an outcome interrupts them: the first advance
// raises it and keeps the jump deferred. The driver can then deal with the outcome and has to
// advance again with true, or the dialog would stay at this entry.
TEST(DialogModel, OutcomeThenJumpWaitsForTheDriverBetweenThem) {
    DialogGame game;
    const auto dialog =
        MakeDialog("d", {Entry("DIALOG_0#1", {"a"},
                               {Trigger(Type::Outcome, "a&b"), Trigger(Type::GoToBookmark, "DIALOG_0#3")}),
                         Entry("DIALOG_0#2", {"skipped"}, {Trigger(Type::Waiting)}),
                         Entry("DIALOG_0#3", {"target"}, {Trigger(Type::Waiting)})});
    DialogModel model(*dialog, Seeded());
    EventLog log(model);
    model.Update(10.0f);
    model.AdvanceToNextEntry(false);
    EXPECT_EQ(log.events.back(), "outcome a&b");
    EXPECT_TRUE(model.HasDeferredTriggerLeft());
    model.AdvanceToNextEntry(true);
    EXPECT_EQ(log.events.back(), "entry DIALOG_0#3");
    EXPECT_FALSE(model.HasDeferredTriggerLeft());
}

// A pre-phase trigger runs before its entry starts. Ten seconds of updates therefore type nothing,
// and the entry event is raised when the driver advances with true; after that, typing goes on as
// usual.
TEST(DialogModel, PreAttitudeHoldsTheTextUntilTheDriverContinues) {
    DialogGame game;
    const auto dialog = MakeDialog(
        "d",
        {Entry("DIALOG_0#1", {"a"}, {Trigger(Type::Custom, "preAttitude:angry"), Trigger(Type::Waiting)})});
    DialogModel model(*dialog, Seeded());
    EventLog log(model);
    model.Update(10.0f);
    EXPECT_EQ(log.events, (std::vector<std::string>{"started", "custom preAttitude:angry"}));
    EXPECT_TRUE(model.IsProcessingPreTriggers());
    model.AdvanceToNextEntry(true);
    EXPECT_EQ(log.events.back(), "entry DIALOG_0#1");
    model.Update(10.0f);
    EXPECT_EQ(log.events.back(), "done DIALOG_0#1 1");
}

TEST(DialogModel, ChoicesEndOrBranch) {
    DialogGame game;
    const auto dialog = MakeDialog(
        "d",
        {Entry("DIALOG_0#1", {"a"}, {Trigger(Type::Waiting)},
               {Choice("leave", ChoiceType::Exit, {}, {}, true),
                Choice("dare", ChoiceType::Risky, {Trigger(Type::WinFail, "DIALOG_0.1#1|DIALOG_0.2#1")})}),
         Entry("DIALOG_0.1#1", {"won"}, {Trigger(Type::Waiting)}, {}, true),
         Entry("DIALOG_0.2#1", {"lost"}, {Trigger(Type::Waiting)}, {}, true)});
    {
        DialogModel model(*dialog, Seeded());
        EventLog log(model);
        model.Update(10.0f);
        EXPECT_EQ(log.events.back(), "done DIALOG_0#1 2");
        // False means the choice was lost, so the part after the bar is used and the model jumps
        // to DIALOG_0.2#1, past the winning entry.
        model.SelectChoiceEntry(model.CurrentEntry()->ChoiceEntries()[1], false);
        EXPECT_EQ(log.events.back(), "entry DIALOG_0.2#1");
    }
    DialogModel model(*dialog, Seeded());
    EventLog log(model);
    model.Update(10.0f);
    model.SelectChoiceEntry(model.CurrentEntry()->ChoiceEntries()[0], true);
    EXPECT_EQ(log.events.back(), "completed");
    EXPECT_TRUE(model.DialogIsComplete());
    // Once complete, the model must stay silent: a further advance or update may not raise another
    // event, or listeners would handle the ending twice.
    const std::size_t count = log.events.size();
    model.AdvanceToNextEntry(false);
    model.Update(5.0f);
    EXPECT_EQ(log.events.size(), count);
}

// The cost attached to a choice's condition is held by the model when that choice is selected. A
// later outcome that contains the keyword puts the held items in front of its own, which is why
// Scrap -10 is expected at index 0.
TEST(DialogModel, ConditionKeywordMergesTheHeldCostFirst) {
    DialogGame game;
    const auto dialog = MakeDialog(
        "d",
        {Entry("DIALOG_0#1", {"a"}, {Trigger(Type::Waiting)},
               {Choice("pay", ChoiceType::Neutral, {Trigger(Type::GoToBookmark, "DIALOG_0.1#1")},
                       {Condition(DialogChoiceConditionType::Resources, {"cost"})})}),
         Entry("DIALOG_0.1#1", {"paid"}, {Trigger(Type::Outcome, "a & fromChoiceCondition")}, {}, true)});
    DialogModel model(*dialog, Seeded());
    EventLog log(model);
    model.Update(10.0f);
    // Taken from the model's own clone, so the result set on the condition belongs to this run and
    // does not reach the shared dialog.
    DialogChoiceEntry& pay = model.CurrentEntry()->ChoiceEntries()[0];
    pay.Conditions()[0].SetGeneratedOutcomeResult([] {
        Outcomes::OutcomeResult cost(Outcomes::OutcomeContext::EventOutcome, "cost");
        cost.OutcomeItems().push_back(Outcomes::OutcomeItem(Outcomes::OutcomeItemType::Scrap, -10));
        return cost;
    }());
    model.SelectChoiceEntry(pay, true);
    model.Update(10.0f);
    model.AdvanceToNextEntry(false);
    ASSERT_EQ(log.outcomes.size(), 1u);
    ASSERT_FALSE(log.outcomes[0].OutcomeItems().empty());
    EXPECT_EQ(log.outcomes[0].OutcomeItems()[0],
              Outcomes::OutcomeItem(Outcomes::OutcomeItemType::Scrap, -10));
    EXPECT_EQ(log.outcomes[0].outcomeResultContext, Outcomes::OutcomeContext::EventOutcome);

    LogCapture missing;
    missing.Expect("There should be an outcome from the previous condition in d");
    DialogModel fresh(*dialog, Seeded());
    // No choice was selected in this fresh model, so nothing is held and the keyword is reported.
    // The keyword is recognised in lower case and without spaces around the ampersand.
    fresh.GenerateOutcomeResult("a&fromchoicecondition");
    ASSERT_FALSE(missing.asserts.empty());
    EXPECT_TRUE(missing.asserts.back().starts_with(
        "There should be an outcome from the previous condition in d at "));
}

// Resolving an @ key costs one draw, and it is resolved only if OnOutcomeTrigger has a subscriber.
// Both models share one randomizer, so the final count of 1 covers the two runs together. Adding a
// listener therefore shifts the later draws of a shared randomizer.
TEST(DialogModel, OutcomeKeysDrawOnlyWhenSomeoneListens) {
    DialogGame game;
    const auto dialog =
        MakeDialog("d", {Entry("DIALOG_0#1", {"a"}, {Trigger(Type::Outcome, "@treasure")}, {}, true)});
    auto randomizer = Seeded();
    DialogModel silent(*dialog, randomizer);
    silent.Update(10.0f);
    silent.AdvanceToNextEntry(false);
    EXPECT_EQ(randomizer->GenerationCount(), 0);

    DialogModel heard(*dialog, randomizer);
    EventLog log(heard);
    heard.Update(10.0f);
    heard.AdvanceToNextEntry(false);
    ASSERT_EQ(log.outcomes.size(), 1u);
    EXPECT_EQ(randomizer->GenerationCount(), 1);
    EXPECT_TRUE(log.outcomes[0].Ids.value_or("").starts_with("treasure-"));
}

TEST(DialogModel, MissingBookmarkChangesNothing) {
    DialogGame game;
    const auto dialog = MakeDialog("d", {Entry("DIALOG_0#1", {"a"}, {Trigger(Type::Waiting)})});
    DialogModel model(*dialog, Seeded());
    model.Update(1.0f);
    LogCapture log;
    log.Expect("A bookmarked entry should exist with bookmark 'nowhere'");
    // The failed jump must leave the current entry in place, so a wrong bookmark in the content
    // does not lose the player's position.
    model.JumpToBookmarkedEntry("nowhere", true);
    EXPECT_EQ(model.CurrentEntryBookmark(), "DIALOG_0#1");
    EXPECT_EQ(log.asserts.back(), "A bookmarked entry should exist with bookmark 'nowhere'");
}

TEST(DialogModel, NeverChangesTheSharedDefinition) {
    DialogGame game;
    const auto dialog =
        MakeDialog("d", {Entry("DIALOG_0#1", {"Take <hl>it</hl>"}, {Trigger(Type::Waiting)})});
    DialogModel model(*dialog, Seeded());
    model.Update(10.0f);
    // Markup is split in the clone, where the text becomes "Take " and "it". The shared definition
    // keeps its single raw text and its unset shown flag, so another model built on it starts
    // fresh.
    EXPECT_EQ(model.CurrentClonedDefinition().Entries()[0].SubEntryCount(), 2);
    EXPECT_EQ(dialog->Entries()[0].SubEntryCount(), 1);
    EXPECT_FALSE(dialog->Entries()[0].EntryHasBeenShown());
}

TEST(DialogModel, SurrenderFollowsTheDialogTags) {
    DialogGame game;
    struct Case {
        std::vector<std::string> tags;
        bool canSurrender;
    };
    // One of these tags is enough to forbid surrender, and a dialog without tags allows it. The
    // answer is available without a first Update, as it depends on the definition and not on
    // progress.
    for (const Case& c : std::vector<Case>{{{}, true},
                                           {{"boss"}, false},
                                           {{"no-surrender"}, false},
                                           {{"local-ruler"}, false},
                                           {{"special=story"}, false}}) {
        const auto dialog = MakeDialog("d", {Entry("DIALOG_0#1", {"a"}, {})}, c.tags);
        EXPECT_EQ(DialogModel(*dialog, Seeded()).CanSurrender(), c.canSurrender)
            << (c.tags.empty() ? "" : c.tags[0]);
    }
}

}  // namespace
}  // namespace Velmora::Dialogs
