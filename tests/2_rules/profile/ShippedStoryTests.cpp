#include "FakeStoryContext.h"
#include "ProfileTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/engine/ContentPaths.h"
#include "2_rules/profile/StoryProgression.h"
#include "4_game/gamestate/GameState.h"

#include <gtest/gtest.h>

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
    };
    const Sector sectors[] = {
        {{{P::Beacon, "dazadad_event"}, {P::Station, "story-c2-toll"}}, "recap-c2-keeper_event"},
        {{{P::Sun, "invisible-folder_event"},
          {P::Planet, "story-c2-master-node"},
          {P::Beacon, "story-c2-choir"}},
         "recap-c2-folder_event"},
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
        for (const P point : {P::Sun, P::Beacon, P::Planet, P::Station}) {
            run.poiCategory = point;
            EXPECT_FALSE(story.HasAvailableStoryEventId()) << "the sector's story is over";
        }
        EXPECT_EQ(story.GetStoryRecapEventId(2), sectors[sector - 1].recapAfter);
    }
}

}  // namespace
}  // namespace Velmora::PlayerStatus
