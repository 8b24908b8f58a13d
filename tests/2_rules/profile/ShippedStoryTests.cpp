#include "FakeStoryContext.h"
#include "ProfileTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/engine/ContentPaths.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/gamestate/GameState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus {
namespace {

using Testing::FakeDialogController;
using Testing::FakeStoryContext;

// The game's own story configuration, played by hand the way a first run meets it.
class ShippedStoryTests : public ::testing::Test {
protected:
    static std::shared_ptr<Configuration> Load(std::vector<std::string>& _errors) {
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        return ConfigurationLoader::Load("Configuration", &_errors);
    }
    void TearDown() override {
        GameState::Reset();
        Engine::ContentPaths::Reset();
    }

    // Starts whatever is due at the place the fake run stands, then completes its dialog; returns
    // the event played, or nothing.
    std::string PlayDue() {
        const std::size_t before = dialogs.started.size();
        if (!story.TryStartingStoryDialog(dialogs) || dialogs.started.size() == before) return {};
        dialogs.onCompleted.Raise();
        const std::string played = dialogs.started.back();
        return played.substr(0, played.size() - std::string("_dialog").size());
    }

    TestSupport::LogCapture log;
    FakeStoryContext run;
    FakeDialogController dialogs;
    StoryProgression story;
};

// The opening of the story holds the player in the first sector's premises system, whose points
// (a sun, a beacon, a station, a threatened beacon and a planet with an expedition, in that order)
// open one by one as story events end: the map unlocks point k once k + 1 events have ended. So
// the first sector's story must hold one event for each point after the arrival, each due at its
// point once the one before has ended, and the last of them must end the premises.
TEST_F(ShippedStoryTests, TheFirstSectorsStoryLeadsThroughEveryPointOfThePremisesSystem) {
    std::vector<std::string> errors;
    TestSupport::ConfiguredGame game(Load(errors));
    ASSERT_TRUE(errors.empty()) << errors.front();
    story.LoadConfiguration();

    GameState::SetCurrentScene(SceneName::Navigation, false);
    run.inEntrance = true;
    run.distance = 0;
    run.poiCategory = Navigation::POICategory::Sun;
    EXPECT_EQ(PlayDue(), "story-c1-arrival");
    EXPECT_TRUE(story.IsInStoryPremises());

    GameState::SetCurrentScene(SceneName::Exploration, false);
    run.inEntrance = false;
    run.distance = 1;
    using P = Navigation::POICategory;
    const P points[] = {P::Sun, P::Beacon, P::Station, P::Beacon, P::Planet};
    std::vector<std::string> played;
    for (std::size_t i = 0; i < std::size(points); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(story.IsInStoryPremises()) << "the premises end before their last point";
        // A point further on offers nothing yet (the next beacon's event waits for the station's).
        if (i + 1 < std::size(points) && points[i + 1] != points[i]) {
            run.poiCategory = points[i + 1];
            EXPECT_FALSE(story.HasAvailableStoryEventId());
        }
        run.poiCategory = points[i];
        const std::string event = PlayDue();
        ASSERT_FALSE(event.empty()) << "no story event at point " << i;
        played.push_back(event);
        EXPECT_EQ(story.EndedEventsCount(), static_cast<int>(i) + 2);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"story-c1-star", "story-c1-signal", "story-c1-outpost",
                                                "story-c1-raiders", "story-c1-survivors"}));
    EXPECT_FALSE(story.IsInStoryPremises());
    EXPECT_EQ(PlayDue(), "") << "the first sector has no story left once the premises end";
}

// Chapter two as a player meets it, sector by sector: the arrival opens each sector's story, whose
// events are due one after the other at their points (the next one not before the last has ended),
// and a new run in the chapter opens on the recap of the sectors played so far, the one through the
// gate before any. A sector's story ends with its last event.
TEST_F(ShippedStoryTests, ChapterTwosStoryLeadsThroughEachSectorAndEachNewRunOpensOnItsRecap) {
    std::vector<std::string> errors;
    TestSupport::ConfiguredGame game(Load(errors));
    ASSERT_TRUE(errors.empty()) << errors.front();
    story.SetProfileChapterProvider([] { return 2; });
    story.LoadConfiguration();
    run.chapter = 2;

    using P = Navigation::POICategory;
    struct Stop {
        P point;
        const char* event;
    };
    struct Sector {
        std::vector<Stop> stops;
        const char* recapAfter;
        // The Phalanx's start, outside the chapter's own story, is met in the second sector once
        // the first has ended.
        const char* outsiderAfter = nullptr;
    };
    const Sector sectors[] = {
        {{{P::Beacon, "dazadad_event"}, {P::Station, "story-c2-toll"}}, "recap-c2-keeper_event"},
        {{{P::Sun, "invisible-folder_event"},
          {P::Planet, "story-c2-master-node"},
          {P::Beacon, "story-c2-choir"}},
         "recap-c2-folder_event",
         "story-phalanx-start"},
        {{{P::Beacon, "story-flagship-wreck"},
          {P::Planet, "story-c2-master-node-deep"},
          {P::Station, "story-c2-outriders"}},
         "recap-c2-wreck_event"},
    };
    const char* arrivals[] = {"story-c2-arrival", "story-c2-pilgrims", "story-c2-last-sector"};
    EXPECT_EQ(story.GetStoryRecapEventId(2), "recap-c2-gate_event");
    for (int sector = 1; sector <= 3; ++sector) {
        SCOPED_TRACE(sector);
        run.sector = sector;
        GameState::SetCurrentScene(SceneName::Navigation, false);
        run.inEntrance = true;
        run.distance = 0;
        EXPECT_EQ(PlayDue(), arrivals[sector - 1]);

        GameState::SetCurrentScene(SceneName::Exploration, false);
        run.inEntrance = false;
        run.distance = 2;
        const std::vector<Stop>& stops = sectors[sector - 1].stops;
        for (std::size_t i = 0; i < stops.size(); ++i) {
            SCOPED_TRACE(stops[i].event);
            // The next point's event is not due before this one's has ended.
            if (i + 1 < stops.size()) {
                run.poiCategory = stops[i + 1].point;
                std::string main;
                EXPECT_NE(story.GetFirstAvailableStoryEventId(main).value_or(""), stops[i + 1].event);
            }
            run.poiCategory = stops[i].point;
            EXPECT_EQ(PlayDue(), stops[i].event);
        }
        if (const char* outsider = sectors[sector - 1].outsiderAfter) {
            EXPECT_EQ(PlayDue(), outsider);
        }
        for (const P point : {P::Sun, P::Beacon, P::Planet, P::Station}) {
            run.poiCategory = point;
            EXPECT_FALSE(story.HasAvailableStoryEventId()) << "the sector's story is over";
        }
        EXPECT_EQ(story.GetStoryRecapEventId(2), sectors[sector - 1].recapAfter);
    }
}

// A sector's story met point by point, as a player crossing it would: the entrance first, then
// each point at the distance from the entrance given. Every event must be due at its point once
// the one before it has ended, and nothing else may come first.
struct StoryStop {
    bool entrance;
    Navigation::POICategory category;
    int distance;
    const char* event;
};

// Chapters three to six as a player plays them one after the other (or from chapter selection): a
// new run in a chapter opens on the chapter's recap before anything happened, each sector's story can
// be met in full, and the recap follows the story sector by sector.
TEST_F(ShippedStoryTests, ALaterChaptersStoryCanBeMetSectorBySectorAndItsRecapFollowsIt) {
    std::vector<std::string> errors;
    TestSupport::ConfiguredGame game(Load(errors));
    ASSERT_TRUE(errors.empty()) << errors.front();
    story.LoadConfiguration();

    using P = Navigation::POICategory;
    struct Chapter {
        int number;
        const char* openingRecap;
        std::vector<std::vector<StoryStop>> sectors;
        std::vector<const char*> recapsAfter;
    };
    const Chapter chapters[] = {
        {3,
         "recap-c3-houses_localizer",
         {{{true, P::Sun, 0, "story-c3-arrival"},
           {false, P::Station, 1, "story-c3-toll"},
           {false, P::Beacon, 2, "story-overloaded-relay"}},
          {{false, P::Sun, 1, "story-c3-herald"},
           {false, P::Planet, 1, "story-c3-garrison"},
           {false, P::Beacon, 2, "story-c3-cryoprison"}},
          {{false, P::Station, 1, "story-c3-broker"},
           {false, P::Beacon, 1, "story-c3-outriders"},
           {false, P::Sun, 2, "story-c3-warlord-sun"}}},
         {"recap-c3-relay_localizer", "recap-c3-dedirir_localizer", "recap-c3-warlord_localizer"}},
        {4,
         "recap-c4-walls_localizer",
         {{{true, P::Sun, 0, "story-c4-arrival"},
           {false, P::Station, 1, "story-c4-fort"},
           {false, P::Planet, 1, "story-c4-quarry"}},
          {{false, P::Sun, 1, "story-c4-convoy"},
           {false, P::Planet, 1, "story-c4-keep"},
           {false, P::Beacon, 2, "story-c4-shard"}},
          {{false, P::Station, 1, "story-c4-harbour"},
           {false, P::Beacon, 1, "story-c4-siege-line"},
           {false, P::Sun, 2, "story-c4-vault"}}},
         {"recap-c4-quarry_localizer", "recap-c4-shard_localizer", "recap-c4-vault_localizer"}},
        {5,
         "recap-c5-core_localizer",
         {{{true, P::Sun, 0, "story-c5-arrival"},
           {false, P::Sun, 1, "chapter-five-empire-forced-fight-1_event"},
           {false, P::Planet, 1, "story-c5-loyalists"},
           {false, P::Beacon, 1, "story-c5-picket"}},
          {{false, P::Sun, 1, "story-c5-refugees"},
           {false, P::Station, 1, "story-c5-shipyard"},
           {false, P::Planet, 2, "story-c5-tower"}},
          {{false, P::Station, 1, "story-c5-carrow-station"},
           {false, P::Beacon, 1, "story-c5-herald"},
           {false, P::Sun, 2, "story-c5-gate-sun"}}},
         {"recap-c5-governor_localizer", "recap-c5-tower_localizer", "recap-c5-gate_localizer"}},
        {6,
         "recap-c6-approach_localizer",
         {{{true, P::Sun, 0, "story-c6-arrival"},
           {false, P::Station, 1, "story-c6-pirate-toll"},
           {false, P::Planet, 1, "story-c6-fallen-vanguard"}},
          {{false, P::Sun, 1, "story-c6-hollin"},
           {false, P::Beacon, 1, "story-c6-holdouts"},
           {false, P::Planet, 2, "story-c6-voice"}},
          {{false, P::Station, 1, "story-c6-last-lane"},
           {false, P::Beacon, 1, "story-c6-houses-fleet"},
           {false, P::Sun, 2, "story-c6-throne-sun"}}},
         {"recap-c6-wrecks_localizer", "recap-c6-voice_localizer", "recap-c6-throne_localizer"}},
    };
    for (const Chapter& chapter : chapters) {
        SCOPED_TRACE("chapter " + std::to_string(chapter.number));
        run.chapter = chapter.number;
        // The Empire's events stay out of chapter five until its story has met the crown's frigates.
        EXPECT_EQ(story.HasSeenStoryEventEmpireChapterFive(), chapter.number > 5);
        EXPECT_EQ(story.GetStoryRecapDialogIdLocalizer(chapter.number), chapter.openingRecap);
        for (std::size_t s = 0; s < chapter.sectors.size(); ++s) {
            SCOPED_TRACE("sector " + std::to_string(s + 1));
            run.sector = static_cast<int>(s) + 1;
            for (const StoryStop& stop : chapter.sectors[s]) {
                SCOPED_TRACE(stop.event);
                GameState::SetCurrentScene(stop.entrance ? SceneName::Navigation : SceneName::Exploration,
                                           false);
                run.inEntrance = stop.entrance;
                run.poiCategory = stop.category;
                run.distance = stop.distance;
                EXPECT_EQ(PlayDue(), stop.event);
            }
            EXPECT_EQ(story.GetStoryRecapDialogIdLocalizer(chapter.number), chapter.recapsAfter[s]);
            // The exit plays its boss, not a story event.
            run.inExit = true;
            EXPECT_FALSE(story.HasAvailableStoryEventId());
            run.inExit = false;
        }
    }
    EXPECT_TRUE(log.TakeAsserts().empty());
}

// Chapter one's last sector, after the prison hulk: the Queen's tolls, her yard and her fortress,
// then the recap that tells them.
TEST_F(ShippedStoryTests, ChapterOnesLastSectorHasItsStoryAfterThePrisonHulk) {
    std::vector<std::string> errors;
    TestSupport::ConfiguredGame game(Load(errors));
    ASSERT_TRUE(errors.empty()) << errors.front();
    story.LoadConfiguration();
    for (const char* id : {"story-c1-arrival", "story-c1-star", "story-c1-signal", "story-c1-outpost",
                           "story-c1-raiders", "story-c1-survivors", "story-c1-beacon", "story-jail-cell"}) {
        story.EventStarted(id);
        story.EventEnded(id);
    }
    EXPECT_EQ(story.GetStoryRecapDialogIdLocalizer(1), "recap-c1-idrin_localizer");
    GameState::SetCurrentScene(SceneName::Exploration, false);
    run.sector = 3;
    using P = Navigation::POICategory;
    for (const StoryStop& stop : {StoryStop{false, P::Station, 1, "story-c1-tolls"},
                                  StoryStop{false, P::Planet, 1, "story-c1-scrapyard"},
                                  StoryStop{false, P::Sun, 2, "story-c1-fortress-sun"}}) {
        SCOPED_TRACE(stop.event);
        run.poiCategory = stop.category;
        run.distance = stop.distance;
        EXPECT_EQ(PlayDue(), stop.event);
    }
    EXPECT_EQ(story.GetStoryRecapDialogIdLocalizer(1), "recap-c1-fortress_localizer");
}

// The Phalanx and the Pragmah join the maps only once their story start has been seen, and each
// start is the only way to it: it must be a story item of its own that a profile further along
// meets at its place once the story before it has ended.
TEST_F(ShippedStoryTests, EachOutsidersStartIsMetOnceTheStoryBeforeItHasEnded) {
    std::vector<std::string> errors;
    std::shared_ptr<Configuration> configuration = Load(errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    TestSupport::ConfiguredGame game(configuration);
    GameState::SetCurrentScene(SceneName::Exploration, false);
    const StoryConfiguration& shipped = configuration->StoryConfiguration();
    struct Case {
        std::string startId;
        bool (StoryProgression::*seen)() const;
    };
    for (const Case& c : {Case{shipped.PhalanxStartEventId(), &StoryProgression::HasSeenPhalanxStart},
                          Case{shipped.ZavozadStartEventId(), &StoryProgression::HasSeenZavozadStart}}) {
        SCOPED_TRACE(c.startId);
        StoryProgression progression;
        progression.LoadConfiguration();
        progression.SetProfileChapterProvider([] { return 6; });
        const auto& pool = progression.IdleEventsPool();
        const auto item = std::find_if(pool.begin(), pool.end(), [&](const StoryEventItem& _item) {
            return _item.FirstEventDefinitionId() == c.startId;
        });
        ASSERT_NE(item, pool.end()) << "no story item starts it, so its power never reaches the maps";
        const StoryEventItem start = *item;
        run.chapter = start.ChapterNumber();
        run.sector = start.SectorNumber();
        run.inEntrance = false;
        run.distance = std::max(start.MinSystemDistanceFromEntrance(), 1);
        run.poiCategory = Navigation::POICategory::Planet;
        run.seenNewFaction = false;
        // Plays whatever is due at the place, at most a few events; returns them in turn.
        const auto playAll = [&] {
            std::vector<std::string> played;
            for (int i = 0; i < 8; ++i) {
                const std::size_t before = dialogs.started.size();
                if (!progression.TryStartingStoryDialog(dialogs) || dialogs.started.size() == before) break;
                dialogs.onCompleted.Raise();
                const std::string& dialog = dialogs.started.back();
                played.push_back(dialog.substr(0, dialog.size() - std::string("_dialog").size()));
            }
            return played;
        };
        ASSERT_FALSE(start.PrerequisiteEvents().empty()) << "a fresh profile would meet it in the opening";
        EXPECT_THAT(playAll(), ::testing::Not(::testing::Contains(c.startId)));
        for (const std::string& before : start.PrerequisiteEvents()) {
            progression.EventStarted(before);
            progression.EventEnded(before);
        }
        EXPECT_FALSE((progression.*c.seen)());
        EXPECT_THAT(playAll(), ::testing::Contains(c.startId));
        EXPECT_TRUE((progression.*c.seen)());
    }
}

}  // namespace
}  // namespace Velmora::PlayerStatus
