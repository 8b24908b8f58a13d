#include "4_game/gamestate/RunTestSupport.h"

#include "4_game/bot/BotRun.h"

#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/StoryConfiguration.h"
#include "1_foundation/engine/Time.h"
#include "2_rules/profile/SaveState.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/fight/flow/FightSideFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace Velmora::Bot {
namespace {

// Fewer seeds than chapter one's: a run of a later chapter is longer, and the sanitizer build
// plays every run several times slower, so there chapters four to six play one seed each.
#if defined(__SANITIZE_ADDRESS__)
constexpr int CHAPTER_SEEDS = 3;
constexpr int LAST_CHAPTERS_SEEDS = 1;
#else
constexpr int CHAPTER_SEEDS = 10;
constexpr int LAST_CHAPTERS_SEEDS = CHAPTER_SEEDS;
#endif

// Whole runs of the later chapters at Normal, each started as the main menu's chapter choice starts
// it, from a profile past its first start that has reached the chapter.
class BotChapterRunTest : public TestSupport::SavedRunTest {
protected:
    static BotRunRecord PlayRun(int _seed, int _chapter) {
        TestSupport::RunGame game;
        Fight::FightSideFactory::Register();
        game.Profile().fightWonCount = 2;
        game.Profile().firstStartDone = true;
        game.Profile().SetChapterNumber(_chapter);
        Engine::Time::BeginFrame(60.0f, 60.0);
        BotRunSettings settings;
        settings.seed = _seed;
        settings.chapter = _chapter;
        return BotRun::Play(settings);
    }

    static void AllowKnownLines(TestSupport::LogCapture& _log) {
        // As chapter one's runs: no sound bank headless, no top-view rig below the screens, and a
        // squadron back of its own accord.
        _log.Allow("Wwise/WwiseEventLinks");
        _log.Allow("unknown component type \"BattleshipTopVizRig\"").Allow("has no battleship view");
        _log.Allow("The undeployment was complete but no event callback is registered");
    }
};

constexpr int LATER_CHAPTERS[] = {2, 3, 4, 5, 6};

// The boss events a run's journal names, in order.
std::vector<std::string> BossEvents(const std::string& _journal) {
    std::vector<std::string> ids;
    for (std::size_t at = _journal.find("event boss-"); at != std::string::npos;
         at = _journal.find("event boss-", at + 1)) {
        const std::size_t begin = at + std::string("event ").size();
        ids.push_back(_journal.substr(begin, _journal.find('\n', begin) - begin));
    }
    return ids;
}

TEST_F(BotChapterRunTest, EveryRunOfALaterChapterEndsAndFollowsItsStory) {
    for (const int chapter : LATER_CHAPTERS) {
        const std::string prefix = "c" + std::to_string(chapter) + "-";
        // Each story event's prerequisites, to check the order the runs end them in.
        std::map<std::string, std::vector<std::string>> prerequisites;
        {
            TestSupport::RunGame game;
            for (const StoryEventItem& item : game.Config().StoryConfiguration().StoryEvents())
                prerequisites[item.firstEventId] = item.prerequisiteEvents;
        }
        const int seeds = chapter <= 3 ? CHAPTER_SEEDS : LAST_CHAPTERS_SEEDS;
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " seed " + std::to_string(seed));
            TestSupport::LogCapture log;
            AllowKnownLines(log);
            const BotRunRecord record = PlayRun(seed, chapter);
            EXPECT_TRUE(record.end == "chapter end" || record.end == "defeat") << record.end << "\n"
                                                                               << record.journal;
            EXPECT_TRUE(record.noChoiceAt.empty()) << record.noChoiceAt.front();
            EXPECT_TRUE(record.unfinishedEvents.empty()) << record.unfinishedEvents.front() << "\n"
                                                         << record.journal;
            for (const BotRunFight& fight : record.fights)
                EXPECT_NE(fight.outcome, "unfinished") << fight.enemyId;
            // A new run in the chapter opens on its own recap, then on the story of its arrival.
            EXPECT_EQ(record.recap.rfind("recap-" + prefix, 0), 0u) << record.recap;
            ASSERT_FALSE(record.storyEnded.empty()) << record.journal;
            EXPECT_EQ(record.storyEnded.front(), "story-" + prefix + "arrival");
            if (chapter == 5) {
                // The crown's frigates find the fleet at its first jump, and only then do the Empire's
                // events come into the chapter: its bosses are the Empire's own.
                if (record.storyEnded.size() > 1) {
                    EXPECT_EQ(record.storyEnded[1],
                              PlayerStatus::StoryProgression::STORY_EVENT_EMPIRE_CHAPTER_FIVE_ID)
                        << record.journal;
                }
                for (const std::string& boss : BossEvents(record.journal))
                    EXPECT_EQ(boss.rfind("boss-empire-", 0), 0u) << boss << "\n" << record.journal;
            }
            // The story goes in its order: each event ends after those it needs.
            for (std::size_t at = 0; at < record.storyEnded.size(); ++at) {
                const auto begin = record.storyEnded.begin();
                for (const std::string& needed : prerequisites[record.storyEnded[at]])
                    EXPECT_NE(std::find(begin, begin + static_cast<std::ptrdiff_t>(at), needed),
                              begin + static_cast<std::ptrdiff_t>(at))
                        << record.storyEnded[at] << " ended before " << needed;
            }
            // Every sector left was left past its boss, met through its boss event and beaten.
            for (const BotRunSectorStart& start : record.sectors) {
                if (start.sector == record.sectorReached && record.end != "chapter end") continue;
                const bool beaten =
                    std::any_of(record.fights.begin(), record.fights.end(), [&](const BotRunFight& _fight) {
                        return _fight.sector == start.sector && _fight.boss &&
                               (_fight.outcome == "victory" || _fight.outcome == "surrender");
                    });
                EXPECT_TRUE(beaten) << "sector " << start.sector << "\n" << record.journal;
            }
            if (record.end == "chapter end") {
                EXPECT_TRUE(record.fights.back().boss) << record.journal;
                // Chapter four ends on its own fade to black after the marshal's fall.
                EXPECT_EQ(record.journal.find("custom chapterFourSpecialEnding") != std::string::npos,
                          chapter == 4)
                    << record.journal;
                // Chapter six's last stand meets its three bosses one after the other, each beaten
                // one picking the next, as the fights' own ends count them.
                if (chapter == 6) {
                    std::vector<std::string> lastStand;
                    for (const BotRunFight& fight : record.fights)
                        if (fight.sector == 3 && fight.boss) lastStand.push_back(fight.enemyId);
                    EXPECT_EQ(lastStand, (std::vector<std::string>{"boss-houseas-final", "boss-pragmah",
                                                                   "boss-phalanx"}))
                        << record.journal;
                }
            }
        }
    }
}

TEST_F(BotChapterRunTest, OneSeedPlaysTheSameChapterRunTwice) {
    TestSupport::LogCapture log;
    AllowKnownLines(log);
    // Chapter five stands for the last three: its story holds the Empire back until its first fight.
    for (const int chapter : {2, 3, 5}) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const BotRunRecord first = PlayRun(7, chapter);
        EXPECT_EQ(first.journal, PlayRun(7, chapter).journal);
        EXPECT_NE(first.journal.find("story story-c" + std::to_string(chapter) + "-arrival"),
                  std::string::npos)
            << first.journal;
    }
}

}  // namespace
}  // namespace Velmora::Bot
