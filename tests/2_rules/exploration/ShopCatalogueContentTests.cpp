/*
 * Compares what each kind of shop lists with what the shipped shops sell, and pins the lists
 * themselves. The first test walks the shop database through the same KindListsItemType query that
 * the second checks against a written table. A new shop kind or item type therefore has to agree
 * with both the content and the table.
 */
#include "2_rules/exploration/ExplorationTestSupport.h"

#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora {
namespace {

// Every shipped shop is of a kind the shop screen knows, and sells only what that kind's screen
// lists: an entry of another type would be charged for and never shown.
TEST(ShopCatalogueContent, EveryShippedEntryIsListedByItsShopsKind) {
    TestSupport::ShippedRun run;
    const auto* shops = GameConfig::GetDatabase<Events::ShopDatabase>(DatabaseType::Shops);
    ASSERT_NE(shops, nullptr);
    // An empty catalogue would skip the loop and pass without checking anything.
    ASSERT_GT(shops->Count(), 0);
    std::vector<std::string> hidden;
    for (const std::shared_ptr<Shop>& shop : *shops) {
        ASSERT_NE(shop, nullptr);
        const std::string kind = shop->Type();
        // Fuel serves as the probe for a known kind: each known kind lists it, while an unknown
        // one lists nothing.
        EXPECT_TRUE(Shop::KindListsItemType(kind, ShopItemType::Fuel))
            << shop->Id() << " is of an unknown kind " << kind;
        for (const std::shared_ptr<ShopItem>& item : shop->ShopItems()) {
            if (!Shop::KindListsItemType(kind, item->Type()))
                hidden.push_back(shop->Id() + ": " + ShopItemTypes::Name(item->Type()) + " \"" +
                                 item->EditorName() + "\"");
        }
    }
    EXPECT_TRUE(hidden.empty()) << ::testing::PrintToString(hidden);
}

// The lists each kind's screen shows.
TEST(ShopCatalogueContent, EachKindListsItsOwnTypes) {
    using T = ShopItemType;
    struct KindCase {
        const char* kind;
        std::vector<T> listed;
    };
    // "Bazaar" stands for an unknown kind and must list nothing.
    const KindCase cases[] = {
        {"ArmyDepot", {T::Fuel, T::Commandos, T::Squadron, T::BattleshipWeapon}},
        {"SlavePost", {T::Fuel, T::Commandos, T::OfficerHeal, T::Officer, T::BattleshipWeapon}},
        {"Mecano",
         {T::Fuel, T::Commandos, T::BattleshipRepair, T::SquadronRepair, T::Squadron, T::AuxiliarySystem}},
        {"SectorEntranceShop",
         {T::Fuel, T::Commandos, T::BattleshipRepair, T::SquadronRepair, T::OfficerHeal}},
        {"Bazaar", {}},
    };
    for (const KindCase& c : cases) {
        // Walks every item type, so a type listed by mistake fails just as a missing one does.
        for (int i = 0; i < ShopItemTypes::kCount; ++i) {
            const auto type = static_cast<T>(i);
            const bool expected = std::find(c.listed.begin(), c.listed.end(), type) != c.listed.end();
            EXPECT_EQ(Shop::KindListsItemType(c.kind, type), expected)
                << c.kind << " " << ShopItemTypes::Name(type);
        }
    }
}

}  // namespace
}  // namespace Velmora
