/*
 * These tests pin the shop's prices, first with the default tariffs and then with tariffs read
 * from JSON. Each price is asked for by bare tier or by a definition whose tags hold the tier, and
 * the two ways are compared through their expected numbers. A definition without a tier tag still
 * gets a price, but raises an assert that the log capture must expect beforehand.
 */
#include "definitions/ShopConfiguration.h"

#include "definitions/DefinitionsTestSupport.h"
#include "definitions/TuningTestSupport.h"

#include "definitions/AuxiliarySystemDefinition.h"
#include "definitions/BattleshipWeaponDefinition.h"
#include "definitions/Configuration.h"
#include "definitions/OfficerDefinition.h"
#include "definitions/SquadronDefinition.h"

#include <gtest/gtest.h>

namespace Velmora::Exploration {
namespace {

using TestSupport::ConfiguredGame;
using TestSupport::LogCapture;
using TestSupport::MakeDefinition;

TEST(ShopConfiguration, TierAndDefinitionPricesWithTheDefaults) {
    ConfiguredGame game;
    const ShopConfiguration shop;
    EXPECT_EQ(shop.GetOfficerPrice(2.0f), 150);
    EXPECT_EQ(shop.GetSquadronPrice(3.0f), 210);
    EXPECT_EQ(shop.GetBattleshipWeaponPrice(1.0f), 50);
    EXPECT_EQ(shop.GetBattleshipWeaponPrice(0.0f), 25);
    EXPECT_EQ(shop.GetAuxiliarySystemPrice(2), 200);

    // The "improved" tag adds 15 to the 210 of a plain tier 3 squadron.
    EXPECT_EQ(shop.GetSquadronPrice(*MakeDefinition<Fight::SquadronDefinition>("s", {"tier=3", "improved"})),
              225);
    // A weapon definition of tier 0 costs as much as tier 1, although the bare tier 0 above gives
    // 25.
    EXPECT_EQ(
        shop.GetBattleshipWeaponPrice(*MakeDefinition<Fight::BattleshipWeaponDefinition>("w", {"tier=0"})),
        50);
    EXPECT_EQ(shop.GetAuxiliarySystemPrice(*MakeDefinition<AuxiliarySystemDefinition>("a", {"tier=2"})), 200);
    EXPECT_EQ(shop.GetOfficerPrice(*MakeDefinition<Fight::OfficerDefinition>("o", {"tier=2"})), 150);

    // This officer is read from JSON because it needs a field besides the id and tags that
    // MakeDefinition is given here.
    auto goldenBoy = std::make_shared<Fight::OfficerDefinition>();
    std::vector<std::string> errors;
    ASSERT_TRUE(Engine::JsonRecord::FromJson(
        *Engine::ParseJson(R"({"id": "g", "tags": ["tier=2"], "officerAbillity": 8})", "inline", nullptr),
        *goldenBoy, &errors))
        << ::testing::PrintToString(errors);
    // Four times the 150 of the other tier 2 officer; apart from the id, officerAbillity is the
    // only value given here that the other lacks.
    EXPECT_EQ(shop.GetOfficerPrice(*goldenBoy), 600);

    // A missing tier is reported: a squadron reads tier 0, a weapon is priced as tier 1.
    LogCapture log;
    log.Expect("Squadron doesn't have a tier tag Id:untiered");
    log.Expect("Weapon doesn't have a tier tag Id:untiered");
    // The price is not held at zero: tier 0 comes out negative.
    EXPECT_EQ(shop.GetSquadronPrice(*MakeDefinition<Fight::SquadronDefinition>("untiered")), -30);
    EXPECT_EQ(shop.GetBattleshipWeaponPrice(*MakeDefinition<Fight::BattleshipWeaponDefinition>("untiered")),
              50);
    // One assert for each untiered definition, and none from the calls before them, which ran
    // without this capture.
    EXPECT_EQ(log.asserts.size(), 2u);
}

TEST(ShopConfiguration, ReadsItsTariffsFromContent) {
    const auto shop = TestSupport::RecordFromJson<ShopConfiguration>(
        R"({"fuelCost": 20, "squadronRepairCostPerTier": 12, "forgeStocks": [1, 2], "resaleFactor": 0.4})");
    EXPECT_EQ(shop.FuelCost(), 20);
    EXPECT_EQ(shop.SquadronRepairCostTier(), 12);
    EXPECT_EQ(shop.ForgeStocks(), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(shop.ResaleFactor(), 0.4f);
    // The JSON has no commando cost, so this one keeps its default while the others are replaced.
    EXPECT_EQ(shop.CommandoCost(), 14);
}

}  // namespace
}  // namespace Velmora::Exploration
