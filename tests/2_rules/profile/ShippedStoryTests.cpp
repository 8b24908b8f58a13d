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
