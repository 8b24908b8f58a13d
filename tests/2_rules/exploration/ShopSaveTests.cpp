/*
 * Checks that a shop survives being saved and loaded. Hand-made records go through
 * Shop::CreateFromData and the resulting entries are inspected; drawn shops are turned into a
 * record, then into JSON, and back, and compared with the original. The tests use the shipped
 * content, so the shop and unit ids they name must exist there. They also cover records that do
 * not fit: unknown entry types, negative stock, a wrong generated flag, no entries and an unknown
 * shop id.
 */
#include "2_rules/exploration/ExplorationTestSupport.h"

#include "1_foundation/engine/JsonRecord.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Exploration::SerializableShop;
using Exploration::SerializableShopItem;

class ShopSaveTest : public ::testing::Test {
protected:
    // Takes the type as a plain number so a record can hold one that ShopItemType lacks, such as
    // 42. Without a definition the entry is a resource or has no unit; a seed of 0 means no
    // procedural roll.
    static SerializableShopItem Saved(int _type, int _stock,
                                      std::optional<std::string> _definition = std::nullopt, int _seed = 0) {
        SerializableShopItem item;
        item.type = _type;
        item.stock = _stock;
        item.definitionId = std::move(_definition);
        item.proceduralSeed = _seed;
        return item;
    }

    TestSupport::ShippedRun run;
};

TEST_F(ShopSaveTest, ALoadedShopKeepsItsNameAndEntries) {
    SerializableShop record;
    record.definitionId = "shop-slave-post";
    record.name = "Vane's post";
    // Written as not generated although every unit entry holds its unit: it loads as generated.
    record.isContentGenerated = false;
    // In order: commandos, an officer rolled from a template with seed 1234, a sold-out squadron,
    // an unknown type and fuel with a negative stock. Dropping the fourth moves fuel from index 4
    // to index 3.
    record.shopItems = {Saved(1, 4), Saved(5, 1, "officer-procedural-1", 1234), Saved(6, 0, "fighter-mk2"),
                        Saved(42, 1), Saved(0, -3)};

    std::shared_ptr<Shop> shop;
    {
        // The capture lives just as long as the load, so the expected error has to come from
        // CreateFromData.
        TestSupport::LogCapture log;
        // The entry of an unknown kind is dropped with an error.
        log.Expect("unknown type 42");
        shop = Shop::CreateFromData(record, false);
    }
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->ShopName(), "Vane's post");
    EXPECT_EQ(shop->Id(), "shop-slave-post");
    ASSERT_EQ(shop->GetItemCount(), 4);
    EXPECT_EQ(shop->GetItem(0)->Type(), ShopItemType::Commandos);
    EXPECT_EQ(shop->GetItem(0)->Stock(), 4);
    EXPECT_EQ(shop->GetItem(2)->Definition()->Id(), "fighter-mk2");
    // A sold-out entry is kept with its unit rather than dropped; otherwise the later indices
    // would shift.
    EXPECT_TRUE(shop->GetItem(2)->IsDepleted());
    EXPECT_EQ(shop->GetItem(3)->Type(), ShopItemType::Fuel);
    // The saved -3 is read as 0.
    EXPECT_EQ(shop->GetItem(3)->Stock(), 0);
    EXPECT_TRUE(shop->IsContentGenerated());
    for (const auto& item : shop->ShopItems()) EXPECT_EQ(item->OwningShop(), shop.get());

    // The generated officer is rebuilt from its template and seed.
    const auto* officer = dynamic_cast<const Fight::OfficerDefinition*>(shop->GetItem(1)->Definition());
    ASSERT_NE(officer, nullptr);
    const auto* template_ =
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "officer-procedural-1");
    // The roll depends on the template and the seed alone, so saving these two is enough. The
    // result is a separate object, hence the comparison by seed, name and skills instead of by
    // pointer.
    const auto expected = template_->CreateRandomOfficerDefinition(1234);
    EXPECT_EQ(officer->GenericSeed(), 1234);
    EXPECT_EQ(officer->I18nName(), expected->I18nName());
    EXPECT_TRUE(std::ranges::equal(officer->Skills(), expected->Skills()));

    // Saving it again gives back what was read (less the dropped entry, with the stock read as 0).
    SerializableShop again = shop->ToSerializableData();
    EXPECT_EQ(again.name, "Vane's post");
    EXPECT_TRUE(again.isContentGenerated);
    ASSERT_EQ(again.shopItems.size(), 4u);
    // The rebuilt officer must be written back under its template's id with its seed, or the next
    // load could not roll it again.
    EXPECT_EQ(again.shopItems[1], record.shopItems[1]);
    EXPECT_EQ(again.shopItems[3].stock, 0);
}

TEST_F(ShopSaveTest, AGeneratedShopComesBackTheSameThroughItsSavedForm) {
    for (const char* id : {"shop-slave-post", "shop-weapons", "shop-general"}) {
        const Shop* definition = GameConfig::GetDefinition<Shop>(DatabaseType::Shops, id);
        ASSERT_NE(definition, nullptr) << id;
        auto shop = Shop::Copy(*definition);
        Tools::SeededRandomizer randomizer(21);
        shop->GenerateContent(randomizer, 0);
        ASSERT_TRUE(shop->ContentIsFullyGenerated()) << id;
        // Buying one unit makes the stock differ from the catalogue's, so a load that took stock
        // from the catalogue would be caught.
        ASSERT_TRUE(shop->GetItem(0)->TryBuy()) << id;

        const SerializableShop saved = shop->ToSerializableData();
        // Going through JSON also tests how the fields are written and read, which handing the
        // record over directly would skip.
        const Engine::Json json = Engine::JsonRecord::ToJson(saved);
        SerializableShop read;
        std::vector<std::string> errors;
        ASSERT_TRUE(Engine::JsonRecord::FromJson(json, read, &errors)) << ::testing::PrintToString(errors);
        const auto loaded = Shop::CreateFromData(read, run.Battleship().HasVanguard());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->ToSerializableData(), saved) << id;
        ASSERT_EQ(loaded->GetItemCount(), shop->GetItemCount());
        // Equal records do not show that the loaded entries present and charge the same, so labels
        // and prices are compared on the live entries.
        for (int i = 0; i < shop->GetItemCount(); ++i) {
            EXPECT_EQ(loaded->GetItem(i)->Label(), shop->GetItem(i)->Label()) << id << " " << i;
            EXPECT_EQ(loaded->GetItem(i)->Price(), shop->GetItem(i)->Price()) << id << " " << i;
        }
    }
}

TEST_F(ShopSaveTest, ARecordWithoutEntriesKeepsTheCatalogueToDrawAgain) {
    SerializableShop record;
    record.definitionId = "shop-general";
    record.name = "shop-general";
    // The flag claims generated content but there are no entries to back it. The load takes the
    // catalogue's entries instead and reports the shop as not generated, so that it can be drawn.
    record.isContentGenerated = true;
    const auto shop = Shop::CreateFromData(record, false);
    ASSERT_NE(shop, nullptr);
    EXPECT_GT(shop->GetItemCount(), 0);
    EXPECT_FALSE(shop->IsContentGenerated());
    EXPECT_FALSE(shop->ContentIsFullyGenerated());
    Tools::SeededRandomizer randomizer(4);
    shop->GenerateContent(randomizer, 0);
    EXPECT_TRUE(shop->ContentIsFullyGenerated());

    // An unknown shop id gives null, not an empty shop, so callers have to check the result.
    record.definitionId = "no-such-shop";
    EXPECT_EQ(Shop::CreateFromData(record, false), nullptr);
}

}  // namespace
}  // namespace Velmora
