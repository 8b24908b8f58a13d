/*
 * Generates navigation graphs from the shipped configuration with three fixed seeds and checks the
 * events, the log and the connections of each. The configuration is loaded once and shared, while
 * every seed gets its own graph and its own log capture. Events are refreshed before the log is
 * read, because the refresh is what may log the fallback assertions.
 */
#include "navigation/NavigationTestSupport.h"

#include "definitions/ConfigurationLoader.h"
#include "definitions/EventDatabase.h"
#include "definitions/ShopConfiguration.h"
#include "engine/ContentPaths.h"
#include "navigation/NavigationModel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Navigation {
namespace {

// The game's own content makes whole sectors: every point of interest of an ordinary or exit
// system finds an event, through the fallback filters at worst.
TEST(ContentSectorTest, ShippedContentGeneratesPlayableSectors) {
    Velmora::TestSupport::ConfiguredGame::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    std::vector<std::string> errors;
    auto configuration = ConfigurationLoader::Load("Configuration", &errors);
    ASSERT_NE(configuration, nullptr);
    Velmora::TestSupport::ConfiguredGame game(configuration);
    TestSupport::FakeNavigationContext context;
    const auto& shops = configuration->ShopConfiguration();
    // An empty result means no complaints. The forge limits come from the shop configuration, so
    // this checks the two configurations against each other.
    EXPECT_TRUE(NavigationGraph::ValidateConfiguration(
                    configuration->NavigationConfiguration(), shops.ForgeDistMinFromEntrance(),
                    shops.ForgeSystemPoiCountMin(), shops.ForgeSystemPoiCountMax())
                    .empty());
    for (int seed : {3, 17, 2024}) {
        SCOPED_TRACE(seed);
        // One capture per seed: `asserts` holds the lines of this seed alone, and the capture's
        // own check runs at the end of each pass.
        Velmora::TestSupport::LogCapture log;
        log.Allow("index should not be equal to -1 for filter");
        log.Allow("FALLBACK! Unable to find definition for filter ");
        log.Allow("index should not be equal to -1 for filter ((!background ||");
        NavigationGraph graph(configuration->NavigationConfiguration(), Engine::Vector2(16.0f, 9.0f),
                              Tools::SeededRandomizer(seed));
        for (const auto& system : graph) {
            for (const auto& poi : system->PointsOfInterest()) {
                poi->RefreshEvent(false);
                // The comparison works both ways: a point in an Enter system must have no event,
                // and a point in any other system must have one.
                EXPECT_EQ(poi->HasEvent(), system->Type() != SystemType::Enter) << poi->ToString();
            }
        }
        // Stricter than the allowances above, which match a fragment anywhere in a line: here each
        // assertion must begin with one of the two texts.
        for (const std::string& message : log.asserts) {
            const bool fallback =
                message.starts_with("FALLBACK! ") || message.starts_with("index should not be");
            EXPECT_TRUE(fallback) << message;
        }
        EXPECT_TRUE(graph.IsConnected());
    }
    Engine::ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::Navigation
