#include "2_rules/navigation/EventContentCheck.h"
#include "2_rules/navigation/NavigationTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilter.h"
#include "1_foundation/tools/TaggableItems.h"
#include "2_rules/navigation/POI.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Velmora::Navigation {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The shipped content, loaded as the game loads it and installed as the configuration in use.
class ShippedEvents : public ::testing::Test {
protected:
    void SetUp() override {
        Velmora::TestSupport::ConfiguredGame::Reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
        std::vector<std::string> errors;
        std::shared_ptr<Configuration> configuration;
        {
            Velmora::TestSupport::LogCapture quiet;
            configuration = ConfigurationLoader::Load("Configuration", &errors);
        }
        ASSERT_NE(configuration, nullptr);
        EXPECT_THAT(errors, IsEmpty());
        game = std::make_unique<Velmora::TestSupport::ConfiguredGame>(configuration);
    }
    void TearDown() override {
        game.reset();
        Engine::Assets::Reset();
        Engine::ContentPaths::Reset();
    }

    // The shipped events, edited, in place of the configuration's.
    void ReplaceEvents(const std::function<void(Engine::Json&)>& _edit) {
        std::ifstream file(std::string(VELMORA_CONTENT_DIR) + "/definitions/Events.json");
        std::stringstream text;
        text << file.rdbuf();
        Engine::Json json = Engine::Json::parse(text.str());
        _edit(json);
        auto events = Definitions::CreateDatabase(DatabaseType::Events);
        std::vector<std::string> errors;
        events->ReadEntries(json.at("entries"), "definitions/Events.json", errors);
        EXPECT_THAT(errors, IsEmpty());
        events->SetAssetName("definitions/Events.json");
        game->Defs().SetDatabase(DatabaseType::Events, events);
    }

    std::unique_ptr<Velmora::TestSupport::ConfiguredGame> game;
};

TEST_F(ShippedEvents, EveryEventIsPickedSafelyAndShowsWhatItNames) {
    EXPECT_THAT(TestSupport::EventContentCheck::Run(game->Config()), IsEmpty());
}

// The exit of each sector of every chapter meets its ruling faction's boss of that sector,
// and only it: the filter the exit's point builds keeps one event, whatever the draw. House AS rules
// a sector of the last chapter too, where its chapter-three bosses have no place.
TEST_F(ShippedEvents, EachSectorsExitMeetsThatChaptersAndSectorsBoss) {
    struct Exit {
        int chapter;
        int sector;
        const char* boss;
    };
    const Exit exits[] = {{1, 1, "boss-scrapper-gorrek"},
                          {1, 2, "boss-scrapper-brine"},
                          {1, 3, "boss-scrapper-queen"},
                          {2, 1, "boss-church-abbess"},
                          {2, 2, "boss-church-confessor"},
                          {2, 3, "boss-church-inquisitor"},
                          {3, 1, "boss-houseas-toll-gate"},
                          {3, 2, "boss-houseas-duke"},
                          {3, 3, "boss-houseas-warlord"},
                          {4, 1, "boss-housekb-baron"},
                          {4, 2, "boss-housekb-margravine"},
                          {4, 3, "boss-housekb-marshal"},
                          {5, 1, "boss-empire-governor"},
                          {5, 2, "boss-empire-high-admiral"},
                          {5, 3, "boss-empire-regent"},
                          {6, 2, "boss-warlord"},
                          {6, 3, "boss-warlord"},
                          {6, 4, "boss-church-inquisitor"}};
    const Events::EventDatabase* events = game->Defs().Events();
    ASSERT_NE(events, nullptr);
    for (const auto& [chapter, sector, boss] : exits) {
        SCOPED_TRACE(boss);
        TestSupport::FakeNavigationContext context;
        context.chapter = chapter;
        context.sector = sector;
        context.mainFaction = Configuration::GetMainFaction(chapter, sector);
        Tools::SeededRandomizer draw(7);
        const std::string text = POI::BuildEventFilter(EventType::Boss, POICategory::Sun, false, false,
                                                       sector == (chapter == 6 ? 4 : 3), context.mainFaction,
                                                       false, true, true, false, draw, false, false);
        const std::unique_ptr<Tools::TagFilter> filter = Tools::TagFilter::FromString(text);
        ASSERT_NE(filter, nullptr) << text;
        const Tools::TaggableItems items(events->Entries());
        std::vector<float> weights;
        Tools::TagFilter::InitWeights(items, weights);
        filter->Filter(items, &weights);
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < weights.size(); ++i)
            if (weights[i] > 0.0f) kept.push_back(events->Entries()[i]->Id());
        EXPECT_EQ(kept, std::vector<std::string>{boss}) << text;
    }
}

TEST_F(ShippedEvents, PlantedFaultsAreReportedWithFileAndPosition) {
    // An event no filter keeps, one whose dialog takes more hull than its tags say, one whose
    // foreground has no template.
    std::size_t first = 0;
    const Engine::Json planted = TestSupport::ReadTestJson("PlantedEvents.json");
    ReplaceEvents([&](Engine::Json& _json) {
        first = _json["entries"].size();
        for (const auto& entry : planted["entries"]) _json["entries"].push_back(entry);
    });
    const auto at = [first](std::size_t _planted) {
        return "definitions/Events.json: entries[" + std::to_string(first + _planted) + "].tags: ";
    };
    const auto problems = TestSupport::EventContentCheck::Run(game->Config());
    EXPECT_THAT(
        problems,
        Contains(at(0) + "planted-unreachable-wreck: no filter a point of interest builds keeps the event"));
    EXPECT_THAT(
        problems,
        Contains(at(1) + "planted-untagged-flare: its dialog can give 'lose-hull-m', which takes 2 hull, "
                         "without the tag outcome-id=lose-hull-m"));
    EXPECT_THAT(
        problems,
        Contains(at(2) + "planted-missing-tanker: no Prefabs definition 'foreground-civilianship-tanker'"));
    EXPECT_EQ(problems.size(), 3u);

    // Without the warlord, three of the factions a run makes the main one have no boss.
    ReplaceEvents([](Engine::Json& _json) {
        auto& entries = _json["entries"];
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)["id"] == "boss-warlord") {
                entries.erase(it);
                break;
            }
        }
    });
    EXPECT_THAT(TestSupport::EventContentCheck::Run(game->Config()),
                Contains(AllOf(HasSubstr("no event fits the filter a point of interest builds: "),
                               HasSubstr("@event-boss && faction=houseas"))));
}

}  // namespace
}  // namespace Velmora::Navigation
