#include "2_rules/navigation/NavigationTestSupport.h"

#include "1_foundation/definitions/ConfigurationLoader.h"
#include "1_foundation/definitions/EventDatabase.h"
#include "1_foundation/definitions/FactionNameExtensions.h"
#include "1_foundation/definitions/ShopConfiguration.h"
#include "1_foundation/engine/ContentPaths.h"
#include "2_rules/navigation/NavigationModel.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmora::Navigation {
namespace {

// The game's own content makes whole sectors: every point of interest of an ordinary or exit
// system finds an event, whatever the alert and the threats, without the fallback filters.
TEST(ContentSectorTest, ShippedContentGeneratesPlayableSectors) {
    Velmora::TestSupport::ConfiguredGame::Reset();
    Engine::ContentPaths::SetRoot(VELMORA_CONTENT_DIR);
    std::vector<std::string> errors;
    auto configuration = ConfigurationLoader::Load("Configuration", &errors);
    ASSERT_NE(configuration, nullptr);
    Velmora::TestSupport::ConfiguredGame game(configuration);
    TestSupport::FakeNavigationContext context;
    const auto& shops = configuration->ShopConfiguration();
    EXPECT_TRUE(NavigationGraph::ValidateConfiguration(
                    configuration->NavigationConfiguration(), shops.ForgeDistMinFromEntrance(),
                    shops.ForgeSystemPoiCountMin(), shops.ForgeSystemPoiCountMax())
                    .empty());
    // Negative and police anomalies are due.
    context.eventsSinceNegative = 1000;
    context.anomaliesSinceNegative = 1000;
    const NavigationAlertLevel alerts[] = {NavigationAlertLevel::Neutral, NavigationAlertLevel::Suspicious,
                                           NavigationAlertLevel::Hostile};
    // Every sector of every chapter, under its ruling faction, on one of three seeds in turn: a boss
    // event may belong to a chapter and a sector.
    const int seeds[] = {3, 17, 2024};
    int draw = 0;
    for (int chapter = 1; chapter <= 6; ++chapter) {
        for (int sector = 1; sector <= (chapter == 6 ? 4 : 3); ++sector) {
            const FactionName main = Configuration::GetMainFaction(chapter, sector);
            const int seed = seeds[draw++ % 3];
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " sector " + std::to_string(sector) +
                         " seed " + std::to_string(seed));
            context.chapter = chapter;
            context.sector = sector;
            context.lastSector = sector == (chapter == 6 ? 4 : 3);
            context.mainFaction = main;
            Velmora::TestSupport::LogCapture log;
            NavigationGraph graph(configuration->NavigationConfiguration(), Engine::Vector2(16.0f, 9.0f),
                                  Tools::SeededRandomizer(seed));
            int index = 0;
            for (const auto& system : graph) {
                if (system->Type() == SystemType::Normal) system->ForceAlertLevel(alerts[index % 3]);
                for (const auto& poi : system->PointsOfInterest()) {
                    poi->SetPotentialThreat(++index % 2 == 0);
                    poi->RefreshEvent(false);
                    EXPECT_EQ(poi->HasEvent(), system->Type() != SystemType::Enter) << poi->ToString();
                }
            }
            // Every faction a pick draws has its events: no pick falls back.
            EXPECT_THAT(log.asserts, ::testing::IsEmpty()) << FactionNameExtensions::ToString(main);
            EXPECT_TRUE(graph.IsConnected());
        }
    }
    Engine::ContentPaths::Reset();
}

}  // namespace
}  // namespace Velmora::Navigation
