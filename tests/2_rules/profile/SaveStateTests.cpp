/*
 * Exercises a player profile from creation through runs, unlocks, officer growth, seen events and
 * saving. The fixture registers a run factory that notes its arguments, then initialises the
 * profile, and each test changes it through its public methods. Unlocks go in through the unlocks
 * model and show up in the profile's lists, counts and filters. The factory is static and captures
 * the fixture, so it is cleared after each test. The round trip test at the end writes a filled
 * profile to JSON, loads it and compares the two documents.
 */
#include "ProfileTestSupport.h"

#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/tools/TagFilter.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/save/SerializableSaveState.h"
#include "4_game/gamestate/RunState.h"

#include <gtest/gtest.h>

#include <climits>

namespace Velmora {

namespace {

// What the profile handed the run factory for one run.
struct CreatedRun {
    // A copy taken at the hand-over, so its seed and generation count show the state the run
    // started with.
    Tools::SeededRandomizer randomizer;
    int chapter = 0;
    Velmora::Difficulty difficulty = Velmora::Difficulty::None;
};

class SaveStateTests : public ::testing::Test {
protected:
    void SetUp() override {
        SaveState::SetRunFactory(
            [this](Tools::SeededRandomizer _randomizer, int _chapter, Difficulty _difficulty) {
                // The record must copy the randomizer before the next line moves it into the run.
                created.push_back(CreatedRun{_randomizer, _chapter, _difficulty});
                return std::make_shared<RunState>(std::move(_randomizer), _chapter);
            });
        profile.Initialize();
    }
    // The factory holds a pointer to this fixture and would outlive it if it were not removed.
    void TearDown() override { SaveState::SetRunFactory(nullptr); }

    // Keys carry their kind in front, such as "officer-" or "battleship-"; the profile's own lists
    // hold the id without it.
    void Unlock(const std::string& _key) {
        profile.UnlocksModel().AddUnlocked(_key, Engine::DateTime::UtcNow());
    }

    TestSupport::ProfileGame game;
    TestSupport::LogCapture log;
    SaveState profile;
    std::vector<CreatedRun> created;
};

TEST_F(SaveStateTests, NewProfile) {
    EXPECT_EQ(profile.ChapterNumber(), 1);
    EXPECT_EQ(profile.Difficulty(), Difficulty::Normal);
    EXPECT_NE(profile.StartingBattleshipPrototypeSeed(), -1);
    // Setting up the profile takes exactly one draw; a further draw there would change the random
    // sequence that follows.
    EXPECT_EQ(profile.Randomizer().GenerationCount(), 1);
    EXPECT_EQ(profile.PlayModeHistory(), (std::vector<std::string>{"Normal"}));
    EXPECT_EQ(profile.SaveVersionHistory(), (std::vector<std::string>{"3.0.0"}));
    EXPECT_EQ(profile.GameVersionHistory().size(), 1u);
    EXPECT_FALSE(profile.IsBeforeBigUpdate());
    EXPECT_FALSE(profile.IsBeforeBrenvaleUpdate());
    int unlockable = 0;
    for (const auto& item : profile.UnlocksModel()) {
        EXPECT_FALSE(item.isUnlocked);
        unlockable += item.isUnlockable ? 1 : 0;
    }
    // Counts the items a fresh profile marks as unlockable, so adding or removing one changes this
    // number.
    EXPECT_EQ(unlockable, 26);
    EXPECT_EQ(profile.GetUnlockedBattleshipCount(), 0);
}

TEST_F(SaveStateTests, ChapterNumberIsCappedAtThePlayModesLastChapter) {
    profile.SetChapterNumber(9);
    // Under Normal the last chapter is 6, so 9 is cut to 6, while 3 below is kept as given.
    EXPECT_EQ(profile.ChapterNumber(), 6);
    profile.SetChapterNumber(3);
    EXPECT_EQ(profile.ChapterNumber(), 3);
}

TEST_F(SaveStateTests, CreateNewRun) {
    // Meant for the last part of the test, where the factory has been removed.
    log.Expect("No run factory registered: the run cannot be created");
    profile.SetDifficulty(Difficulty::Hard);
    profile.SetChapterNumber(2);
    // With -1 the profile chooses the seed itself, so two such runs get different ones.
    const auto first = profile.CreateNewRun(-1);
    const auto second = profile.CreateNewRun(-1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_NE(created[0].randomizer.Seed(), created[1].randomizer.Seed());
    // The run gets a randomizer at its start, with no draws taken from it yet.
    EXPECT_EQ(created[0].randomizer.GenerationCount(), 0);
    EXPECT_EQ(profile.LaunchCount(), 2);
    EXPECT_EQ(created[0].chapter, 2);
    EXPECT_EQ(created[0].difficulty, Difficulty::Hard);

    // A given seed is used as it stands, so both runs get 1234 from the start; each still counts
    // as a launch, which brings the count from 2 to 4.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(profile.CreateNewRun(1234), nullptr);
        EXPECT_EQ(created.back().randomizer.Seed(), 1234);
        EXPECT_EQ(created.back().randomizer.GenerationCount(), 0);
    }
    EXPECT_EQ(profile.LaunchCount(), 4);

    SaveState::SetRunFactory(nullptr);
    // Without a factory the call gives a null run and one assert, not a crash.
    EXPECT_EQ(profile.CreateNewRun(1), nullptr);
    EXPECT_EQ(log.asserts.size(), 1u);
}

TEST_F(SaveStateTests, UnlocksFeedTheRecentlyUnlockedLists) {
    Unlock("officer-church-evangelist");
    Unlock("battleship-player-church");
    // Neither an officer nor a battleship, so it must not appear in either list.
    Unlock("chapter-selection");
    EXPECT_EQ(profile.RecentlyUnlockedOfficerIds(), (std::vector<std::string>{"church-evangelist"}));
    EXPECT_EQ(profile.RecentlyUnlockedBattleshipIds(), (std::vector<std::string>{"player-church"}));
    EXPECT_EQ(profile.GetUnlockedOfficerCount(), 1);
    EXPECT_EQ(profile.GetUnlockedBattleshipCount(), 1);
}

TEST_F(SaveStateTests, SpecialOfficerGrowth) {
    const int max = SaveState::MaxSpecialOfficerGrowthLevel();
    // Growth to 1 and the maximum must be different numbers, or the checks below could not tell
    // them apart.
    ASSERT_GT(max, 1);
    profile.AddSpecialOfficerGrowthIfNeeded("officer-church-evangelist");
    // The same officer without the prefix: five calls leave four entries.
    profile.AddSpecialOfficerGrowthIfNeeded("church-evangelist");
    profile.AddSpecialOfficerGrowthIfNeeded("officer-kosh-techMed");
    profile.AddSpecialOfficerGrowthIfNeeded("officer-pirate-smuggler");
    profile.AddSpecialOfficerGrowthIfNeeded("officer-akibara-theKid");
    ASSERT_EQ(profile.SpecialOfficers().size(), 4u);
    Unlock("officer-church-evangelist");
    Unlock("officer-kosh-techMed");
    Unlock("officer-akibara-theKid");
    // A level of -1 stands for the maximum, as the check against max below shows.
    profile.ForceSpecialOfficerGrowth("akibara-theKid", -1);

    // Names the officer to leave out. The other unlocked officers grow by one level, up to the
    // maximum, so church-evangelist goes from 0 to 1.
    profile.UpdateSpecialOfficerGrowth("kosh-techMed");
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("church-evangelist"), 1);
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("kosh-techMed"), 0);      // excluded
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("pirate-smuggler"), 0);   // not unlocked
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("akibara-theKid"), max);  // stays at the maximum
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("nobody"), 0);

    profile.ResetSpecialOfficerGrowth("akibara-theKid");
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("akibara-theKid"), 0);
    profile.ResetSpecialOfficersGrowth();
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("church-evangelist"), 0);
}

TEST_F(SaveStateTests, Sector2ReachedRollsANewRosterAndGrowsOfficers) {
    // A placeholder entry, so that an empty roster afterwards proves it was cleared.
    profile.OfficerStartingRoster().push_back({});
    profile.AddSpecialOfficerGrowthIfNeeded("officer-church-evangelist");
    profile.AddSpecialOfficerGrowthIfNeeded("officer-kosh-techMed");
    Unlock("officer-church-evangelist");
    Unlock("officer-kosh-techMed");
    // Taken just before the call, because only the difference matters: reaching sector 2 must use
    // one draw.
    const int draws = profile.Randomizer().GenerationCount();
    profile.Sector2Reached("church-evangelist");
    EXPECT_TRUE(profile.OfficerStartingRoster().empty());
    EXPECT_EQ(profile.Randomizer().GenerationCount(), draws + 1);
    // The officer passed in is left out of the growth, while the other unlocked one goes up to 1.
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("church-evangelist"), 0);
    EXPECT_EQ(profile.GetSpecialOfficerGrowth("kosh-techMed"), 1);
}

TEST_F(SaveStateTests, Tutorials) {
    profile.TutorialEnded("fight");
    profile.TutorialEnded("fight");
    profile.TutorialEnded("map");
    EXPECT_TRUE(profile.HasTutorialEnded("fight"));
    const std::string map = "map";
    // A pointer to a name clears that tutorial alone; a null pointer, as used below, clears them
    // all.
    profile.ClearTutorialEnded(&map);
    EXPECT_FALSE(profile.HasTutorialEnded("map"));
    EXPECT_TRUE(profile.HasTutorialEnded("fight"));
    profile.ClearTutorialEnded(nullptr);
    EXPECT_FALSE(profile.HasTutorialEnded("fight"));
}

TEST_F(SaveStateTests, OfficerFilters) {
    auto officer = [](std::string _id, std::initializer_list<std::string_view> _tags) {
        return TestSupport::MakeDefinition<Events::EventDefinition>(std::move(_id), _tags);
    };
    // One plain officer, two tagged as unlockable and the advanced generic one, which the filters
    // treat by its id as it has no tag.
    const std::vector<std::shared_ptr<Events::EventDefinition>> officers{
        officer("generic", {}), officer("church-evangelist", {"unlockable"}),
        officer("kosh-techMed", {"unlockable"}), officer("_generic-officer-advanced", {})};
    auto accepted = [&](Tools::TagFilter& _filter) {
        std::vector<std::string> ids;
        for (const auto& definition : officers) {
            if (_filter.IsMatching(*definition)) ids.push_back(definition->Id());
        }
        return ids;
    };
    Unlock("officer-church-evangelist");

    // None of the officers has the tag "nothing", so this base filter accepts them all and the
    // result depends on the unlocks alone.
    auto offered = profile.AllowOnlyUnlockedOfficer(Tools::TagFilter::FromString("!nothing"));
    EXPECT_EQ(accepted(*offered), (std::vector<std::string>{"generic", "church-evangelist"}));
    // The reverse filter: it drops the unlockable officer already unlocked and keeps the one still
    // locked. The plain officer passes both.
    auto found = profile.ForbidUnlockedOfficer(Tools::TagFilter::FromString("!nothing"));
    EXPECT_EQ(accepted(*found), (std::vector<std::string>{"generic", "kosh-techMed"}));

    // With every officer unlocked there is none left to find, and only then does the advanced
    // generic officer pass.
    for (std::string_view key : SaveState::UNLOCKABLE_OFFICERS) Unlock(std::string(key));
    // A null base filter is accepted and adds no condition of its own.
    auto foundAll = profile.ForbidUnlockedOfficer(nullptr);
    EXPECT_EQ(accepted(*foundAll), (std::vector<std::string>{"generic", "_generic-officer-advanced"}));
}

TEST_F(SaveStateTests, SeenEvents) {
    profile.MarkEventAsSeen("a");
    profile.MarkEventAsSeen("b");
    profile.MarkEventAsSeen("a");
    // The newest comes first and an id appears once: a, then b a, then a b, as seeing "a" again
    // moves it to the front.
    EXPECT_EQ(profile.LastSeenEvents(), (std::list<std::string>{"a", "b"}));
    // Distances start at 1 for the newest event, and an event never seen is INT_MAX away, as is a
    // null definition.
    EXPECT_EQ(profile.GetEventDistanceFromLastOccurence("a"), 1);
    EXPECT_EQ(profile.GetEventDistanceFromLastOccurence("b"), 2);
    EXPECT_EQ(profile.GetEventDistanceFromLastOccurence("never"), INT_MAX);
    // The cast picks the overload that takes a definition, since a bare nullptr could also convert
    // to a string argument.
    EXPECT_EQ(profile.GetEventDistanceFromLastOccurence(static_cast<const Events::EventDefinition*>(nullptr)),
              INT_MAX);

    auto x = TestSupport::MakeDefinition<Events::EventDefinition>("x");
    auto y = TestSupport::MakeDefinition<Events::EventDefinition>("y");
    EXPECT_EQ(profile.GetOldestEvent({nullptr, x.get(), y.get()}), x.get());  // neither seen: the first
    profile.MarkEventAsSeen("x");
    // An event never seen counts as older than any seen one, so y wins although x was seen only
    // once.
    EXPECT_EQ(profile.GetOldestEvent({x.get(), y.get()}), y.get());
    profile.MarkEventAsSeen("y");
    profile.MarkEventAsSeen("x");
    // The order seen is now x, y from newest to oldest, so y is returned; marking y again turns
    // the answer to x.
    EXPECT_EQ(profile.GetOldestEvent({x.get(), y.get()}), y.get());
    profile.MarkEventAsSeen("y");
    EXPECT_EQ(profile.GetOldestEvent({x.get(), y.get()}), x.get());
    // Null entries are skipped, and a list with nothing else gives null.
    EXPECT_EQ(profile.GetOldestEvent({nullptr}), nullptr);
    EXPECT_FALSE(profile.GetOldestEventId({}).has_value());
}

TEST_F(SaveStateTests, NewFactionEventsAreSpreadOverTheSeenList) {
    auto events = std::make_shared<Events::EventDatabase>();
    events->Init("events", Tools::TagsList());
    // Gives 212 events, 12 of them new ones of the faction. The first 50 old ones are then marked
    // as seen.
    for (int i = 0; i < 200; ++i) {
        events->Entries().push_back(
            TestSupport::MakeDefinition<Events::EventDefinition>("old-" + std::to_string(i)));
    }
    for (int i = 0; i < 12; ++i) {
        events->Entries().push_back(TestSupport::MakeDefinition<Events::EventDefinition>(
            "new-" + std::to_string(i), {"faction=pragmah", "special=new"}));
    }
    game.Defs().SetDatabase(DatabaseType::Events, events);
    for (int i = 0; i < 50; ++i) profile.MarkEventAsSeen("old-" + std::to_string(i));
    // Kept to check that the insertion never puts a new event behind the oldest seen one.
    const std::string last = profile.LastSeenEvents().back();

    // A fixed seed makes the chosen events and their places the same in each run of the test.
    Tools::SeededRandomizer randomizer(7);
    const auto filter = Tools::TagFilter::FromString("faction=pragmah");
    profile.UpdateSeenWithNewEvents(*filter, randomizer);
    // The 50 seen events plus 3 of the 12 new ones. That is close to the new events' share of the
    // database: 12 of 212, applied to 50, is about 2.8.
    EXPECT_EQ(profile.LastSeenEvents().size(), 53u);
    EXPECT_EQ(profile.LastSeenEvents().back(), last);
    const auto newCount = std::count_if(profile.LastSeenEvents().begin(), profile.LastSeenEvents().end(),
                                        [](const std::string& _id) { return _id.starts_with("new-"); });
    EXPECT_EQ(newCount, 3);
}

TEST_F(SaveStateTests, NoNewEventsGoIntoAnEmptySeenList) {
    Tools::SeededRandomizer randomizer(7);
    const auto filter = Tools::TagFilter::FromString("faction=pragmah");
    // New events are spread among seen ones, so with nothing seen the list stays empty.
    profile.UpdateSeenWithNewEvents(*filter, randomizer);
    EXPECT_TRUE(profile.LastSeenEvents().empty());
}

TEST_F(SaveStateTests, DeathsAreToldBySectorsTriedAndDone) {
    // sectorDone keeps its starting value throughout: one sector tried is not yet a death, a
    // second one is.
    profile.sectorTried = 1;
    EXPECT_FALSE(profile.HasDiedAtLeastOnce());
    profile.sectorTried = 2;
    EXPECT_TRUE(profile.HasDiedAtLeastOnce());
}

TEST_F(SaveStateTests, ProfileSurvivesItsDocument) {
    // No event database is configured here, so the quest id added below cannot be looked up and
    // these messages are logged.
    log.Expect("Database is null for type Events on Definitions holder");
    log.Expect("Generic Type parameter is wrong for type Events on");
    log.Expect("Unlocked quest id should exist in event database:");
    profile.SetLaunchCount(4);
    profile.SetDifficulty(Difficulty::Hard);
    profile.SetChapterNumber(3);
    profile.sectorTried = 5;
    profile.sectorDone = 3;
    profile.fightWonCount = 12;
    profile.zavozadAddedToMapAtLeastOne = true;
    profile.hasWonLastRun = true;
    // One extra draw moves the randomizer past its starting point, so the loaded generation count
    // shows that the position is saved, not just the seed.
    profile.Randomizer().IntValue();
    Unlock("officer-church-evangelist");
    Unlock("battleship-player-church");
    profile.TutorialEnded("fight");
    profile.MarkEventAsSeen("event-a");
    profile.MarkEventAsSeen("event-b");
    profile.AddSpecialOfficerGrowthIfNeeded("officer-special-maximus-akai");
    profile.ForceSpecialOfficerGrowth("special-maximus-akai", 2);
    profile.StoryProgression().AddUnlockedQuestId("quest-signal");

    const auto written = profile.ToSerialisableData();
    EXPECT_EQ(written->saveVersion, "3.0.0");
    // Goes through the JSON text and back, so a field that is not written or not read is caught,
    // not only one missed in the copy to the document.
    const auto read = Serialization::SerializableSaveState::DeserializeFromJson(written->ToJson());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Condition(), Core::SerializableStateCondition::Complete);
    std::string error;
    const auto loaded = SaveState::CreateFromData(*read, &error);
    ASSERT_NE(loaded, nullptr) << error;

    // Saved again, the loaded profile gives the same document.
    EXPECT_EQ(loaded->ToSerialisableData()->ToJsonTree(), written->ToJsonTree());
    EXPECT_EQ(loaded->Randomizer().GenerationCount(), profile.Randomizer().GenerationCount());
    // "event-b" was seen last, so it must still be at the front: the order of the list is saved
    // too.
    EXPECT_EQ(loaded->LastSeenEvents().front(), "event-b");
    EXPECT_TRUE(loaded->UnlocksModel().IsUnlocked("battleship-player-church"));
    // Never unlocked here, so it must come back as still open to unlocking.
    EXPECT_TRUE(loaded->UnlocksModel().IsUnlockable("battleship-player-pirate"));
    EXPECT_EQ(loaded->GetSpecialOfficerGrowth("special-maximus-akai"), 2);
    // A new unlock still reaches the loaded profile's lists.
    loaded->UnlocksModel().AddUnlocked("officer-pirate-smuggler", Engine::DateTime::UtcNow());
    EXPECT_EQ(loaded->RecentlyUnlockedOfficerIds().back(), "pirate-smuggler");

    // An unlock moment that cannot be read fails the whole profile.
    read->unlocksData.items->front().unlockedAt = "yesterday";
    // Reuses the document that loaded well above, so the changed date alone explains the null
    // result; the error must quote the unreadable text.
    EXPECT_EQ(SaveState::CreateFromData(*read, &error), nullptr);
    EXPECT_NE(error.find("yesterday"), std::string::npos);
}

}  // namespace
}  // namespace Velmora
