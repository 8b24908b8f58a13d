/*
 * Pins the shop tariffs: prices by tier and by definition, prices of entries inside a shop, resale
 * values, forge costs and the reading of tariffs from JSON. A default-constructed
 * ShopConfiguration supplies the expected defaults, and entries are priced through the shop they
 * were added to, because that shop can alter the result. Captured logs show which unusual requests
 * are reported as well as answered.
 */
#include "1_foundation/definitions/ShopConfiguration.h"

#include "1_foundation/definitions/DefinitionsTestSupport.h"
#include "1_foundation/definitions/TuningTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"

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
    // The raw overload accepts tier 0 and gives 25. The definition overload below prices a
    // "tier=0" weapon at 50, the same as tier 1.
    EXPECT_EQ(shop.GetBattleshipWeaponPrice(0.0f), 25);
    EXPECT_EQ(shop.GetAuxiliarySystemPrice(2), 200);

    // The "improved" tag adds 15 to the plain tier-3 price of 210.
    EXPECT_EQ(shop.GetSquadronPrice(*MakeDefinition<Fight::SquadronDefinition>("s", {"tier=3", "improved"})),
              225);
    EXPECT_EQ(
        shop.GetBattleshipWeaponPrice(*MakeDefinition<Fight::BattleshipWeaponDefinition>("w", {"tier=0"})),
        50);
    EXPECT_EQ(shop.GetAuxiliarySystemPrice(*MakeDefinition<AuxiliarySystemDefinition>("a", {"tier=2"})), 200);
    EXPECT_EQ(shop.GetOfficerPrice(*MakeDefinition<Fight::OfficerDefinition>("o", {"tier=2"})), 150);

    // Read from JSON because the ability has to be set along with the tags. It raises the tier-2
    // officer price from 150 to 600, four times as much.
    auto goldenBoy = std::make_shared<Fight::OfficerDefinition>();
    std::vector<std::string> errors;
    ASSERT_TRUE(Engine::JsonRecord::FromJson(
        *Engine::ParseJson(R"({"id": "g", "tags": ["tier=2"], "officerAbillity": 8})", "inline", nullptr),
        *goldenBoy, &errors))
        << ::testing::PrintToString(errors);
    EXPECT_EQ(shop.GetOfficerPrice(*goldenBoy), 600);

    // A missing tier is reported: a squadron reads tier 0, a weapon is priced as tier 1.
    LogCapture log;
    // The expected messages are announced before the calls that raise them; they are still counted
    // in log.asserts afterwards.
    log.Expect("Squadron doesn't have a tier tag Id:untiered");
    log.Expect("Weapon doesn't have a tier tag Id:untiered");
    EXPECT_EQ(shop.GetSquadronPrice(*MakeDefinition<Fight::SquadronDefinition>("untiered")), -30);
    EXPECT_EQ(shop.GetBattleshipWeaponPrice(*MakeDefinition<Fight::BattleshipWeaponDefinition>("untiered")),
              50);
    EXPECT_EQ(log.asserts.size(), 2u);
}

TEST(ShopConfiguration, ShopEntryPricesWithTheDefaults) {
    ConfiguredGame game;
    auto squadronT1 = MakeDefinition<Fight::SquadronDefinition>("s1", {"tier=1"});
    auto squadronT2 = MakeDefinition<Fight::SquadronDefinition>("s2", {"tier=2"});
    auto squadronT3 = MakeDefinition<Fight::SquadronDefinition>("s3", {"tier=3"});
    auto improvedT3 = MakeDefinition<Fight::SquadronDefinition>("s3i", {"tier=3", "improved"});
    auto system = MakeDefinition<AuxiliarySystemDefinition>("a2", {"tier=2"});
    auto officer = MakeDefinition<Fight::OfficerDefinition>("o2", {"tier=2"});
    auto definition = std::make_shared<Shop>();
    definition->Init("shop", Tools::TagsList({"type=Mecano"}));
    // Two separate copies of one shop, so marking one as suspicious leaves the other at normal
    // prices.
    const auto plain = Shop::Copy(*definition);
    const auto suspicious = Shop::Copy(*definition);
    suspicious->SetInSuspiciousSystem();

    struct Case {
        const char* name;
        std::shared_ptr<Shop> shop;
        ShopItemType type;
        // A plain pointer: the shared pointers above own the definitions and outlive the loop.
        // Entries without a definition, such as fuel, use null.
        const GenericDefinitionWithIcon* definition;
        int price;
        int resale;
    };
    // Normal resale is half the price with the fraction dropped: 225 gives 112.5, so 112. In the
    // suspicious shop the rate is lower, as 75 gives 18 and not 37. Repairs, heals and resources
    // resell for 0.
    const Case cases[] = {
        {"suspicious tier-1 squadron", suspicious, ShopItemType::Squadron, squadronT1.get(), 75, 18},
        {"tier-3 squadron", plain, ShopItemType::Squadron, squadronT3.get(), 210, 105},
        {"improved tier-3 squadron", plain, ShopItemType::Squadron, improvedT3.get(), 225, 112},
        {"tier-2 officer", plain, ShopItemType::Officer, officer.get(), 150, 75},
        {"tier-2 auxiliary system", plain, ShopItemType::AuxiliarySystem, system.get(), 200, 100},
        {"tier-2 squadron repair", plain, ShopItemType::SquadronRepair, squadronT2.get(), 30, 0},
        {"suspicious fuel", suspicious, ShopItemType::Fuel, nullptr, 25, 0},
        {"commandos", plain, ShopItemType::Commandos, nullptr, 14, 0},
        {"officer heal", plain, ShopItemType::OfficerHeal, nullptr, 100, 0},
    };
    for (const Case& c : cases) {
        auto item = std::make_shared<ShopItem>(c.type, 1, std::string());
        item->SetDefinition(c.definition);
        // The item has to be in its shop before its price is read, since the shop's suspicious
        // state changes that price.
        c.shop->AddItem(item);
        // A new capture for each case, so the warning count starts from zero.
        LogCapture log;
        EXPECT_EQ(item->Price(), c.price) << c.name;
        EXPECT_EQ(item->ResalePrice(), c.resale) << c.name;
        // Resources and actions are not bought back: that is said once, as a warning.
        EXPECT_EQ(log.others.size(), ShopItemTypes::IsUnitType(c.type) ? 0u : 1u) << c.name;
    }
    EXPECT_EQ(ShopConfiguration().GetBuyableStock(ShopItemType::Commandos), 10);
}

TEST(ShopConfiguration, ForgeCostsOutsideTheListReadItsEnds) {
    // Costs are listed from tier 1 upwards, so tier 2 reads the second value, 3.
    const auto shop = TestSupport::RecordFromJson<ShopConfiguration>(R"({"forgeFuelCost": [2, 3, 5]})");
    LogCapture log;
    EXPECT_EQ(shop.GetForgeCostForTier(2), 3);
    EXPECT_TRUE(log.asserts.empty());
    // Out-of-range tiers are clamped and reported: tier 0 reads the first cost, 2, and tier 4 the
    // last, 5.
    EXPECT_EQ(shop.GetForgeCostForTier(0), 2);
    EXPECT_EQ(shop.GetForgeCostForTier(4), 5);
    // Taking the asserts also empties the log, so the later check sees only the message raised
    // after this point.
    EXPECT_EQ(log.TakeAsserts(), (std::vector<std::string>{"Unable to get Forge Cost for tier: 0",
                                                           "Unable to get Forge Cost for tier: 4"}));
    // A squadron has no buyable stock figure: the answer is 0 together with an assert.
    EXPECT_EQ(shop.GetBuyableStock(ShopItemType::Squadron), 0);
    EXPECT_EQ(log.TakeAsserts(), std::vector<std::string>{"BuyableType stock not implemented for Squadron"});
}

TEST(ShopConfiguration, ReadsItsTariffsFromContent) {
    const auto shop = TestSupport::RecordFromJson<ShopConfiguration>(
        R"({"fuelCost": 20, "squadronRepairCostPerTier": 12, "forgeStocks": [1, 2], "resaleFactor": 0.4})");
    EXPECT_EQ(shop.FuelCost(), 20);
    EXPECT_EQ(shop.SquadronRepairCostTier(), 12);
    EXPECT_EQ(shop.ForgeStocks(), (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(shop.ResaleFactor(), 0.4f);
    // The JSON does not mention the commando cost, so it keeps its default of 14; a partial tariff
    // overrides only the keys it names.
    EXPECT_EQ(shop.CommandoCost(), 14);
}

}  // namespace
}  // namespace Velmora::Exploration
