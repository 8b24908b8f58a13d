/*
 * Drives the story progression through a faked run and fakes of the dialog controller, checking
 * which story item is offered, started and ended. Tests load items into the progression, change
 * the run's fields or raise a dialog's completion, then read back the pools and states. An item
 * moves from idle to in progress to ended, and a recurring one stays in progress. Faction, quest
 * and save tests also need configuration, an event database or a JSON round trip in place before
 * they ask for results.
 */
#include "FakeStoryContext.h"
#include "ProfileTestSupport.h"

#include "1_foundation/definitions/EventDatabase.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

namespace Velmora::PlayerStatus {
namespace {

using Testing::FakeDialogController;
using Testing::FakeStoryContext;

// The defaults describe an item that is due at once in the untouched fixture: chapter 1, sector 1,
// no prerequisites. A test therefore changes only the field whose rule it checks.
StoryEventItem Item(std::string _id, int _chapter = 1, int _sector = 1,
                    StoryEventConditionType _condition = StoryEventConditionType::POINext) {
    StoryEventItem item;
    item.firstEventId = std::move(_id);
    item.chapterNumber = _chapter;
    item.sectorNumber = _sector;
    item.conditionType = _condition;
    return item;
}

// Members are built in declaration order and destroyed in reverse, so the story goes away before
// the dialogs it hooks into and the run and game set up ahead of it.
class StoryProgressionTests : public ::testing::Test {
protected:
    // The scene is reached through static calls, so TearDown has to reset it or the next test
    // would start with it.
    void SetUp() override { GameState::SetCurrentScene(SceneName::Exploration, false); }
    void TearDown() override { GameState::Reset(); }

    // Starts whatever is due, then completes its dialog; returns the event played.
    std::string PlayDue() {
        // The count is compared afterwards because a true result alone does not prove that a
        // dialog was started.
        const std::size_t before = dialogs.started.size();
        if (!story.TryStartingStoryDialog(dialogs) || dialogs.started.size() == before) return {};
        dialogs.onCompleted.Raise();
        std::string played = dialogs.started.back();
        // Drops the seven-character suffix, so "a_dialog" gives "a". It relies on the started
        // dialog's id being the event id plus that suffix.
        return played.substr(0, played.size() - std::string("_dialog").size());
    }

    TestSupport::ProfileGame game;
    TestSupport::LogCapture log;
    FakeStoryContext run;
    FakeDialogController dialogs;
    StoryProgression story;
};

TEST_F(StoryProgressionTests, RecurringItemPlaysItsIdsInOrderAndNeverEnds) {
    StoryEventItem recurring = Item("a");
    recurring.subsequentEventId = {"b", "c"};
    recurring.recurring = true;
    story.LoadStoryEvents({recurring});

    std::vector<std::string> played;
    // Four plays against three ids: the first id, then the two subsequent ones, then the last one
    // again because the list has run out.
    for (int i = 0; i < 4; ++i) played.push_back(PlayDue());
    EXPECT_EQ(played, (std::vector<std::string>{"a", "b", "c", "c"}));
    ASSERT_EQ(story.InProgressEvents().size(), 1u);
    EXPECT_EQ(story.InProgressEvents()[0].encounterCount, 4);
    EXPECT_TRUE(story.EndedEventIds().empty());
    EXPECT_EQ(run.poiEvents, (std::vector<std::string>{"a", "b", "c", "c"}));
}

// "second" stays blocked until "first" has ended. The third call returns an empty string because
// neither item recurs and both have been played.
TEST_F(StoryProgressionTests, NonRecurringItemEndsAndUnlocksWhatNeedsIt) {
    StoryEventItem second = Item("second");
    second.prerequisiteEvents = {"first"};
    story.LoadStoryEvents({Item("first"), second});
    EXPECT_EQ(PlayDue(), "first");
    EXPECT_EQ(story.EndedEventIds(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(story.GetEventState("first"), StoryEventInProgressState::Ended);
    EXPECT_EQ(PlayDue(), "second");
    EXPECT_EQ(PlayDue(), "");
}

TEST_F(StoryProgressionTests, LaterChapterItemNeedsTheProfileToHaveReachedIt) {
    StoryEventItem item = Item("later", 2);
    story.LoadStoryEvents({item});
    EXPECT_FALSE(story.HasAvailableStoryEventId());

    // The braces copy the item into the loaded list, so changing the flag has no effect on the
    // story until the item is loaded again.
    item.allowLaterChapter = true;
    story.LoadStoryEvents({item});
    // The flag is not enough by itself: with no provider set, the profile does not count as having
    // reached chapter 2.
    EXPECT_FALSE(story.HasAvailableStoryEventId());
    int profileChapter = 2;
    // The lambda holds a reference to a local, so the provider may only be called while this test
    // body is running.
    story.SetProfileChapterProvider([&] { return profileChapter; });
    EXPECT_TRUE(story.HasAvailableStoryEventId());
}

// Availability is asked for each item directly, without loading it, so a row depends only on the
// condition, the place flags and the category. For example, POINext is refused at the entrance,
// while AwakeningSummary is accepted there and refused at the exit.
TEST_F(StoryProgressionTests, PlaceConditions) {
    struct Case {
        StoryEventConditionType condition;
        bool entrance;
        bool exit;
        Navigation::POICategory category;
        bool available;
    };
    using C = StoryEventConditionType;
    using P = Navigation::POICategory;
    const Case cases[] = {
        {C::POINext, false, false, P::Planet, true},
        {C::POINext, true, false, P::Planet, false},
        {C::POISun, false, false, P::Sun, true},
        {C::POISun, false, false, P::Planet, false},
        {C::POIBeacon, false, false, P::Beacon, true},
        {C::POIStation, false, true, P::Station, false},
        {C::SystemFirst, true, false, P::Sun, true},
        {C::SystemLast, false, true, P::Sun, true},
        {C::POIAnyNonSun, false, false, P::Sun, false},
        {C::POIAnyNonSun, false, false, P::Station, true},
        {C::AwakeningSummary, true, false, P::Sun, true},
        {C::AwakeningSummary, false, true, P::Sun, false},
        {C::LockedOptionalStoryQuest, false, false, P::Planet, false},
    };
    // Each pass overwrites all three place fields, so no row inherits from the one before it. The
    // message identifies a failing row by its condition number and flags.
    for (const Case& c : cases) {
        run.inEntrance = c.entrance;
        run.inExit = c.exit;
        run.poiCategory = c.category;
        EXPECT_EQ(story.IsAvailable(Item("x", 1, 1, c.condition)), c.available)
            << static_cast<int>(c.condition) << " entrance " << c.entrance << " exit " << c.exit;
    }
}

TEST_F(StoryProgressionTests, StarMapAndDistanceRules) {
    GameState::SetCurrentScene(SceneName::Navigation, false);
    StoryEventItem item = Item("x");
    EXPECT_FALSE(story.IsAvailable(item));
    // On the navigation scene the same item goes from refused to available through this flag
    // alone.
    item.forceStartOnStarmapInS2S3 = true;
    EXPECT_TRUE(story.IsAvailable(item));
    item.minSystemDistanceFromEntrance = 2;
    EXPECT_FALSE(story.IsAvailable(item));
    // A distance equal to the minimum is enough: 2 against 2 passes.
    run.distance = 2;
    EXPECT_TRUE(story.IsAvailable(item));
    // The item belongs to sector 1, so moving the run to sector 2 refuses it even though the flag
    // and distance still fit.
    run.sector = 2;
    EXPECT_FALSE(story.IsAvailable(item));
}

TEST_F(StoryProgressionTests, NothingIsOfferedAtAQuestOrZavozadPointOfInterest) {
    story.LoadStoryEvents({Item("a")});
    run.poiHasQuest = true;
    EXPECT_FALSE(story.HasAvailableStoryEventId());
    // One flag is cleared before the other is set, which shows that each blocks the offer by
    // itself.
    run.poiHasQuest = false;
    run.poiHasZavozad = true;
    EXPECT_FALSE(story.HasAvailableStoryEventId());
    run.poiHasZavozad = false;
    EXPECT_TRUE(story.HasAvailableStoryEventId());
}

// The two opening ids come from the configuration, which must be in place before the progression
// is used. This test builds its own progression after that instead of using the fixture's, which
// was constructed earlier.
TEST_F(StoryProgressionTests, ARunPlaysAtMostOneFactionOpening) {
    Engine::Json storyJson = Engine::Json::object();
    storyJson["zavozadStartEventId"] = "zavozad-start";
    storyJson["phalanxStartEventId"] = "phalanx-start";
    auto configuration = std::make_shared<Configuration>();
    Engine::Json root = Engine::Json::object();
    root["normalStoryConfiguration"] = storyJson;
    Engine::JsonRecord::FromJson(root, *configuration);
    TestSupport::ConfiguredGame configured(configuration);

    StoryProgression progression;
    progression.LoadStoryEvents({Item("zavozad-start"), Item("phalanx-start")});
    progression.EventStarted("zavozad-start");
    progression.EventEnded("zavozad-start");
    EXPECT_TRUE(run.seenNewFaction);
    EXPECT_TRUE(progression.HasSeenZavozadStart());
    std::string mainId;
    // "phalanx-start" has not been played, yet nothing is offered, because the run is marked as
    // having seen a new faction.
    EXPECT_FALSE(progression.GetFirstAvailableStoryEventId(mainId).has_value());
    // The limit lives in the run, not in the progression: clearing the flag makes the second
    // opening available, while the first stays ended.
    run.seenNewFaction = false;  // the next run
    EXPECT_EQ(progression.GetFirstAvailableStoryEventId(mainId).value_or(""), "phalanx-start");
}

TEST_F(StoryProgressionTests, DialogEndIsRecordedWhenTheLastChainedDialogCompletes) {
    story.LoadStoryEvents({Item("a")});
    ASSERT_TRUE(story.TryStartingStoryDialog(dialogs));
    EXPECT_EQ(dialogs.started, (std::vector<std::string>{"a_dialog"}));
    EXPECT_TRUE(story.IstoryEventInState("a", StoryEventInProgressState::InProgress));
    // A next dialog id that is set at completion means the conversation goes on, so the event
    // stays in progress and the hook stays attached for the following completion.
    dialogs.nextDialogId = "follow-up";
    dialogs.onCompleted.Raise();
    EXPECT_TRUE(story.IstoryEventInState("a", StoryEventInProgressState::InProgress));
    dialogs.nextDialogId.clear();
    dialogs.onCompleted.Raise();
    EXPECT_TRUE(story.IstoryEventInState("a", StoryEventInProgressState::Ended));
    EXPECT_FALSE(story.HasPendingEndEventAction());
    // If the hook were still attached, this completion would end "a" a second time, which is
    // reported as an assert.
    dialogs.onCompleted.Raise();  // the hook is gone
    EXPECT_TRUE(log.asserts.empty());
}

TEST_F(StoryProgressionTests, ResetEndActionDisarmsTheHookForGood) {
    story.LoadStoryEvents({Item("a"), Item("b")});
    ASSERT_TRUE(story.TryStartingStoryDialog(dialogs));
    story.ResetEndEventAction();  // the run ended mid-dialog
    // A second controller keeps the two completions apart, so the test can raise the old one and
    // the new one separately.
    FakeDialogController next;
    // With the hook disarmed, completion can no longer end "a", so it is ended by hand and "b"
    // becomes the item that starts next.
    story.EventEnded("a");
    ASSERT_TRUE(story.TryStartingStoryDialog(next));
    dialogs.onCompleted.Raise();  // the old dialog closing must not end anything
    EXPECT_TRUE(story.IstoryEventInState("b", StoryEventInProgressState::InProgress));
    next.onCompleted.Raise();
    EXPECT_TRUE(story.IstoryEventInState("b", StoryEventInProgressState::Ended));
}

// The first start and end are valid; the four calls after them are misuse. Only three reports
// result, because starting an unknown id is ignored silently. The misspelling in the expected
// texts is part of the exact match.
TEST_F(StoryProgressionTests, MisuseIsReportedAndChangesNothing) {
    story.LoadStoryEvents({Item("a")});
    story.EventStarted("a");
    story.EventEnded("a");
    story.EventStarted("a");
    story.EventEnded("a");
    story.EventEnded("unknown");
    story.EventStarted("unknown");
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{
                  "Trying to start an ended Story event wich should never happen: a",
                  "Trying to end an already ended Story event wich should never happen: a",
                  "Trying to end a Story event not started wich should never happen: unknown"}));
    EXPECT_EQ(story.EndedEventIds(), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(story.InProgressEvents().empty());
}

TEST_F(StoryProgressionTests, RecapIsTheSummaryFurthestAlong) {
    using C = StoryEventConditionType;
    StoryEventItem opening = Item("c1-recap-opening_event", 1, 0, C::AwakeningSummary);
    StoryEventItem middle = Item("c1-recap-middle_event", 1, 0, C::AwakeningSummary);
    middle.prerequisiteEvents = {"x"};
    StoryEventItem late = Item("c1-recap-late_event", 1, 0, C::AwakeningSummary);
    late.prerequisiteEvents = {"x", "y"};
    story.LoadStoryEvents({opening, middle, late, Item("x"), Item("y")});
    // Chapter 2 has no summary item, so the fallback id is returned.
    EXPECT_EQ(story.GetStoryRecapEventId(2), "introduction_event");
    EXPECT_EQ(story.GetStoryRecapEventId(1), "c1-recap-opening_event");
    story.EventStarted("x");
    story.EventEnded("x");
    // The opening summary still qualifies, having no prerequisites, but the one that needs "x" is
    // further along and wins.
    EXPECT_EQ(story.GetStoryRecapEventId(1), "c1-recap-middle_event");
    story.EventStarted("y");
    story.EventEnded("y");
    // The localizer id is the recap event id with its "_event" ending replaced by "_localizer".
    EXPECT_EQ(story.GetStoryRecapDialogIdLocalizer(1), "c1-recap-late_localizer");
}

TEST_F(StoryProgressionTests, ChapterResetLeavesOtherChaptersAlone) {
    story.LoadStoryEvents({Item("c1"), Item("c2a", 2), Item("c2b", 2)});
    // Leaves chapter 2 with one ended and one in-progress item, so the reset must return items to
    // idle from both states.
    for (const char* id : {"c1", "c2a", "c2b"}) {
        story.EventStarted(id);
        if (std::string(id) != "c2b") story.EventEnded(id);
    }
    EXPECT_FALSE(story.IsChapterStoryReset(2));
    story.ResetEventForChapter(2);
    EXPECT_TRUE(story.IsChapterStoryReset(2));
    EXPECT_FALSE(story.IsChapterStoryReset(1));
    EXPECT_EQ(story.EndedEventIds(), (std::vector<std::string>{"c1"}));
    EXPECT_EQ(story.IdleEventsPool().size(), 2u);
}

// An id absent from the database is reported and dropped. One lacking the special tags is reported
// but kept, and a repeated one is reported without being added twice.
TEST_F(StoryProgressionTests, StoryQuests) {
    log.Expect("Unlocked quest id should exist in event database: missing");
    log.Expect("story quest should have special=story and special=quest");
    log.Expect("Trying to add a story quest already unlocked: quest");
    log.Expect("Shouldn't try to mark a quest as seen if it was not");
    auto events = TestSupport::MakeDatabase<Events::EventDatabase>({
        TestSupport::MakeDefinition<Events::EventDefinition>("quest", {"special=story", "special=quest"}),
        TestSupport::MakeDefinition<Events::EventDefinition>("plain"),
    });
    // Must come before the unlock calls, which look each id up in this database.
    game.Defs().SetDatabase(DatabaseType::Events, events);
    story.LoadStoryEvents({Item("quest", 1, 1, StoryEventConditionType::LockedOptionalStoryQuest)});

    story.AddUnlockedQuestId("missing");
    story.AddUnlockedQuestId("plain");
    story.AddUnlockedQuestId("quest");
    story.AddUnlockedQuestId("quest");
    EXPECT_EQ(story.UnlockedStoryQuestEventIds(), (std::vector<std::string>{"plain", "quest"}));
    // "plain" is unlocked too but has no loaded story item, so only "quest" is inserted, and only
    // while the run is in that item's sector.
    EXPECT_EQ(story.GetQuestIdsToInsert(), (std::vector<std::string>{"quest"}));
    run.sector = 2;
    EXPECT_TRUE(story.GetQuestIdsToInsert().empty());
    EXPECT_FALSE(story.HasAvailableStoryEventId());  // never offered as a story event

    // Takes the quest from idle straight to ended and removes it from the unlocked list, with no
    // start call in between.
    story.MarkStoryQuestAsSeen("quest");
    EXPECT_EQ(story.EndedEventIds(), (std::vector<std::string>{"quest"}));
    EXPECT_EQ(story.UnlockedStoryQuestEventIds(), (std::vector<std::string>{"plain"}));
    // Cleared so that the count below covers only the repeated call.
    log.asserts.clear();
    story.MarkStoryQuestAsSeen("quest");
    ASSERT_EQ(log.asserts.size(), 1u);
    EXPECT_EQ(log.asserts[0],
              "Shouldn't try to mark a quest as seen if it was not available and idle :quest");
}

TEST_F(StoryProgressionTests, SavedProgressRebuildsThePoolsFromTheConfiguration) {
    log.Expect("Database is null for type Events on Definitions holder");
    log.Expect("Generic Type parameter is wrong for type Events on");
    log.Expect("Unlocked quest id should exist in event database: nothing");
    StoryEventItem old = Item("old");
    StoryEventItem next = Item("next");
    next.prerequisiteEvents = {"old-step"};
    StoryEventItem oldStep = Item("old-step");
    StoryEventItem started = Item("started");
    started.subsequentEventId = {"started-2"};
    started.recurring = true;
    story.LoadStoryEvents({next, oldStep, old, started});
    // Direct start and end calls do not check prerequisites, so "next" can end although "old-step"
    // never played. That produces the obsolete step the reload has to drop.
    story.EventStarted("next");
    story.EventEnded("next");
    story.EventStarted("started");
    story.AddUnlockedQuestId("nothing");  // reported, not kept

    const SerializableStoryEventData data = story.ToSerialisableData();
    const Engine::Json json = Engine::JsonRecord::ToJson(data);
    SerializableStoryEventData read;
    ASSERT_TRUE(Engine::JsonRecord::FromJson(json, read));
    std::unique_ptr<StoryProgression> loaded = StoryProgression::CreateFromData(read);
    // The saved data supplies the progress and this call supplies the items, so the pools can be
    // checked only after it.
    loaded->LoadStoryEvents({next, oldStep, old, started});
    // "old-step" is needed by an ended item: obsolete, never offered again.
    EXPECT_EQ(loaded->GetEventState("old-step"), StoryEventInProgressState::Idle);
    // Of four items, "next" has ended, "started" is in progress and "old-step" is obsolete, which
    // leaves "old". The obsolete one still reports Idle as its state, so the state alone does not
    // prove that an item is in the pool.
    ASSERT_EQ(loaded->IdleEventsPool().size(), 1u);
    EXPECT_EQ(loaded->IdleEventsPool()[0].firstEventId, "old");
    ASSERT_EQ(loaded->InProgressEvents().size(), 1u);
    std::string mainId;
    // One encounter was saved, so the second id is due, and it comes ahead of the idle "old". The
    // main id stays the item's first id.
    EXPECT_EQ(loaded->GetFirstAvailableStoryEventId(mainId).value_or(""), "started-2");
    EXPECT_EQ(mainId, "started");

    // An empty JSON object is valid input and gives a progression with nothing ended.
    SerializableStoryEventData empty;
    ASSERT_TRUE(Engine::JsonRecord::FromJson(Engine::Json::object(), empty));
    EXPECT_EQ(StoryProgression::CreateFromData(empty)->EndedEventsCount(), 0);
}

// Item "a" never ends here; moving the run from sector 1 to sector 2 is what changes the answer.
TEST_F(StoryProgressionTests, StoryPremisesLastUntilTheLastPremiseEnds) {
    story.LoadStoryEvents({Item("a")});
    EXPECT_TRUE(story.IsInStoryPremises());
    run.sector = 2;
    EXPECT_FALSE(story.IsInStoryPremises());
}

}  // namespace
}  // namespace Velmora::PlayerStatus
