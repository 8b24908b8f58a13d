/*
 * Builds small tuning records from inline JSON and checks the lookups a run makes in them: docks
 * by sector and faction, difficulty by chapter, and chapter by story event. A lookup outside the
 * data still gives a usable value or a marker, and reports it, so the tests check the result and
 * the captured message together. Chapter records must be linked to difficulties before they can
 * answer.
 */
#include "1_foundation/definitions/DifficultyConfiguration.h"
#include "1_foundation/definitions/DifficultyConfigurationsChapter.h"
#include "1_foundation/definitions/StoryConfiguration.h"

#include "TuningTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Velmora {
namespace {

using TestSupport::LogCapture;
using TestSupport::RecordFromJson;

TEST(DifficultyConfigurationTest, SquadronDocksAddTheFactionDifferenceAndNeverDropBelowOne) {
    // The list is read by sector counted from 1: sector 4 has a base of 4, which the pirate
    // difference lowers to 3.
    const auto difficulty = RecordFromJson<DifficultyConfiguration>(
        R"({"id": "normal", "maxSquadronDockPerSector": [2, 3, 3, 4]})");
    LogCapture log;
    // Church and pirate battleships have one dock fewer than the base.
    EXPECT_EQ(difficulty.GetMaxSquadronDock(1, FactionName::church), 1);
    EXPECT_EQ(difficulty.GetMaxSquadronDock(4, FactionName::pirate), 3);
    EXPECT_EQ(difficulty.GetMaxSquadronDock(2, FactionName::empire), 3);
    EXPECT_THAT(log.asserts, ::testing::IsEmpty());

    const auto single = RecordFromJson<DifficultyConfiguration>(R"({"maxSquadronDockPerSector": [1]})");
    // The base of 1 less one dock would be 0, and the result is held at 1.
    EXPECT_EQ(single.GetMaxSquadronDock(1, FactionName::church), 1);
}

TEST(DifficultyConfigurationTest, SectorOutsideTheListUsesTheNearestEntryAndReports) {
    const auto difficulty =
        RecordFromJson<DifficultyConfiguration>(R"({"maxSquadronDockPerSector": [2, 3, 4]})");
    LogCapture log;
    // Sector 5 would be index 4 of a list of three, so the last entry is used; sector 0 is brought
    // up to index 0.
    EXPECT_EQ(difficulty.GetMaxSquadronDock(5, FactionName::empire), 4);
    EXPECT_EQ(difficulty.GetMaxSquadronDock(0, FactionName::empire), 2);
    EXPECT_THAT(log.asserts,
                ::testing::ElementsAre("maxSquadronDockPerSector has no value for sector 5, using index 2",
                                       "maxSquadronDockPerSector has no value for sector 0, using index 0"));

    const DifficultyConfiguration empty;
    log.asserts.clear();
    // With no entry to fall back on, the result is the minimum of 1 and the report has its own
    // wording.
    EXPECT_EQ(empty.GetMaxSquadronDock(1, FactionName::empire), 1);
    EXPECT_THAT(log.TakeAsserts(),
                ::testing::ElementsAre("maxSquadronDockPerSector is empty and should not"));
}

TEST(DifficultyConfigurationsChapterTest, ChaptersLinkByIdAndUnknownChaptersGetChapterSix) {
    auto chapters = RecordFromJson<DifficultyConfigurationsChapter>(
        R"({"id": "difficulty-normal-chapters", "chapter1Difficulty": "normal-early",
            "chapter2Difficulty": "normal-early", "chapter3Difficulty": "normal-mid",
            "chapter4Difficulty": "normal-mid", "chapter5Difficulty": "normal-late",
            "chapter6Difficulty": "normal-final"})");
    std::map<std::string, DifficultyConfiguration, std::less<>> records;
    for (const char* id : {"normal-early", "normal-mid", "normal-late", "normal-final"}) {
        records[id] = RecordFromJson<DifficultyConfiguration>(std::string(R"({"id": ")") + id + R"("})");
    }
    EXPECT_EQ(chapters.GetDifficultyForChapter(1), nullptr);  // not linked yet
    const auto missing =
        chapters.LinkDifficulties([&](std::string_view _id) -> const DifficultyConfiguration* {
            // The lookup hands out addresses of map elements. A std::map keeps them valid while
            // other keys come and go, so erasing an entry invalidates only pointers to that entry.
            const auto found = records.find(_id);
            return found == records.end() ? nullptr : &found->second;
        });
    EXPECT_THAT(missing, ::testing::IsEmpty());
    EXPECT_EQ(chapters.GetDifficultyForChapter(2)->Id(), "normal-early");
    EXPECT_EQ(chapters.GetDifficultyForChapter(5)->Id(), "normal-late");

    LogCapture log;
    // Chapters on either side of 1 to 6 get the difficulty linked for chapter 6, with one report
    // for each call.
    EXPECT_EQ(chapters.GetDifficultyForChapter(0)->Id(), "normal-final");
    EXPECT_EQ(chapters.GetDifficultyForChapter(7)->Id(), "normal-final");
    EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre("Unknown chapter 0", "Unknown chapter 7"));

    records.erase("normal-mid");
    // Missing ids are listed per chapter and not merged: chapters 3 and 4 both name normal-mid, so
    // it appears twice.
    EXPECT_THAT(chapters.LinkDifficulties([&](std::string_view _id) -> const DifficultyConfiguration* {
        const auto found = records.find(_id);
        return found == records.end() ? nullptr : &found->second;
    }),
                ::testing::ElementsAre("normal-mid", "normal-mid"));
}

TEST(StoryConfigurationTest, ChapterOfTheFirstItemWithThatFirstEvent) {
    const auto story = RecordFromJson<StoryConfiguration>(R"({"storyEvents": [
        {"firstEventId": "story-arrival", "chapterNumber": 2},
        {"firstEventId": "story-arrival", "chapterNumber": 4},
        {"firstEventId": "story-beacon"}]})");
    // Two items share this first event; the earlier one wins, giving 2 and not 4.
    EXPECT_EQ(story.GetChapterNumberFromEventId("story-arrival"), 2);
    EXPECT_EQ(story.GetChapterNumberFromEventId("story-beacon"), 1);  // a new item is in chapter 1
    LogCapture log;
    // An unknown event gives -1, which is not a chapter number, so a caller has to test for it.
    EXPECT_EQ(story.GetChapterNumberFromEventId("story-unknown"), -1);
    EXPECT_THAT(log.TakeAsserts(), ::testing::ElementsAre("No story Event was found with id story-unknown"));
}

}  // namespace
}  // namespace Velmora
