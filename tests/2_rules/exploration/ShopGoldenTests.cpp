// A point of interest saves only its randomizer, and its shop's content is drawn from it, so the
// units drawn for every shipped shop and the number of draws taken are fixed here for seeds 1 to
// 50 in the first sector of a run. A change to the draw order fails this test; set
// VELMORA_UPDATE_GOLDEN=1 to rewrite the file on purpose.

#include "2_rules/exploration/ExplorationTestSupport.h"

#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora {
namespace {

const std::filesystem::path kGoldenFile =
    std::filesystem::path(VELMORA_TEST_DATA_DIR) / "golden" / "shop-contents.txt";

TEST(ShopGolden, ShippedShopsDrawTheSameUnitsWithTheSameNumberOfDraws) {
    TestSupport::ShippedRun run;
    const auto* shops = GameConfig::GetDatabase<Events::ShopDatabase>(DatabaseType::Shops);
    ASSERT_NE(shops, nullptr);
    std::ostringstream out;
    out << "# shop seed draws: entries\n";
    for (const auto& definition : shops->Entries()) {
        if (definition == nullptr) continue;
        for (int seed = 1; seed <= 50; ++seed) {
            auto shop = Shop::Copy(*definition);
            Tools::SeededRandomizer randomizer(seed);
            shop->GenerateContent(randomizer, 0);
            ASSERT_TRUE(shop->ContentIsFullyGenerated()) << definition->Id() << " " << seed;
            out << definition->Id() << ' ' << seed << ' ' << randomizer.GenerationCount() << ':';
            for (const auto& item : shop->ShopItems()) {
                if (item->Definition() == nullptr) continue;
                out << ' ' << item->Definition()->Id();
                if (item->ToSerializeData().proceduralSeed != 0)
                    out << '(' << item->ToSerializeData().proceduralSeed << ')';
            }
            out << '\n';
        }
    }
    const std::string drawn = out.str();
    if (std::getenv("VELMORA_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(kGoldenFile, std::ios::binary) << drawn;
        GTEST_SKIP() << "rewrote " << kGoldenFile;
    }
    std::ifstream file(kGoldenFile, std::ios::binary);
    ASSERT_TRUE(file) << "missing " << kGoldenFile;
    std::stringstream golden;
    golden << file.rdbuf();
    EXPECT_EQ(drawn, golden.str());
}

}  // namespace
}  // namespace Velmora
