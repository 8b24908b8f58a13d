/*
 * Trades single shop entries in a running game and checks the effect on scrap, stock and the units
 * aboard. The fixture copies a shipped shop, adds entries with a chosen stock and unit, and
 * records the context of the resource outcomes the run reports. Tests note the scrap first, call
 * TryBuy or TrySell and compare afterwards, so a refused trade shows as unchanged scrap. These
 * calls are given no player, yet they act on the run held by the fixture, which must exist before
 * a trade. Auxiliary systems are installed midway to change what can be bought and its price.
 */
#include "2_rules/exploration/ExplorationTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/OutcomeResult.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopDatabase.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora {
namespace {

using Outcomes::OutcomeContext;
using PlayerStatus::AuxiliarySystemType;

// Trades at a copy of a shipped shop, in a run of the shipped content.
class ShopTradeTest : public ::testing::Test {
protected:
    ShopTradeTest() {
        const Shop* definition = GameConfig::GetDefinition<Shop>(DatabaseType::Shops, "shop-general");
        EXPECT_NE(definition, nullptr);
        shop = Shop::Copy(*definition);
        // Records outcome contexts so a test can tell a purchase from a sale. The handler captures
        // this, so the subscription is kept in a member and lives no longer than the fixture.
        resources = run.Run().OnResourcesGenerated.Subscribe([this](const Outcomes::OutcomeResult& _outcome) {
            contexts.push_back(_outcome.OutcomeResultContext());
        });
    }

    // Adds an entry with its unit already set, so it can be traded without generating content. It
    // joins the shop because it needs an owning shop; the returned reference is good while the
    // shop holds the entry.
    ShopItem& Add(ShopItemType _type, int _stock, const GenericDefinitionWithIcon* _definition = nullptr) {
        auto item = std::make_shared<ShopItem>(_type, _stock, std::string());
        item->SetDefinition(_definition);
        shop->AddItem(item);
        return *item;
    }
    static const AuxiliarySystemDefinition* System(std::string_view _id) {
        return GameConfig::GetDefinition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, _id);
    }
    // A null result means the system was not added, which would make the checks that follow
    // meaningless.
    void Install(AuxiliarySystemType _type) {
        ASSERT_NE(run.Battleship().AuxiliarySystems().AddAuxiliarySystem(run.Battleship(), _type), nullptr);
    }

    TestSupport::ShippedRun run;
    std::shared_ptr<Shop> shop;
    std::vector<OutcomeContext> contexts;
    // Declared last and so destroyed first, before the contexts its handler writes to and the run
    // it listens to.
    Engine::Subscription resources;
};

TEST_F(ShopTradeTest, BuyingTheLastUnitEmptiesTheEntry) {
    ShopItem& fuel = Add(ShopItemType::Fuel, 1);
    std::vector<int> stocks;
    // Declared after stocks, which its handler fills by reference, so it goes away first.
    auto subscription = fuel.OnStockChanged().Subscribe([&](int _stock) { stocks.push_back(_stock); });
    const int scrap = run.Player().Scrap();
    const int fuelBefore = run.Player().Fuel();
    ASSERT_TRUE(fuel.CanBeBought());

    EXPECT_TRUE(fuel.TryBuy());
    EXPECT_EQ(fuel.Stock(), 0);
    EXPECT_TRUE(fuel.IsDepleted());
    // One notification, carrying the new stock and not the amount sold.
    EXPECT_EQ(stocks, std::vector<int>{0});
    EXPECT_FALSE(fuel.CanBeBought());
    EXPECT_FALSE(fuel.TryBuy());
    // Read after the refused second attempt, so one price of 17 and one fuel prove that the second
    // call neither charged nor delivered. The size of stocks shows that it sent no notification
    // either.
    EXPECT_EQ(run.Player().Scrap(), scrap - 17);
    EXPECT_EQ(run.Player().Fuel(), fuelBefore + 1);
    EXPECT_EQ(stocks.size(), 1u);
}

TEST_F(ShopTradeTest, RepairsAndHealsNeedSomethingToMend) {
    const int scrap = run.Player().Scrap();
    ShopItem& hull = Add(ShopItemType::BattleshipRepair, 1);
    // The run starts with an undamaged hull, so there is nothing to repair.
    EXPECT_FALSE(hull.CanBeBought());
    EXPECT_FALSE(hull.TryBuy());

    const std::shared_ptr<PlayerStatus::SquadronState> squadron = run.Battleship().Squadrons().front();
    squadron->Wreck();
    ASSERT_TRUE(squadron->Wrecked());
    ShopItem& repair = Add(ShopItemType::SquadronRepair, 2, squadron->GetDefinition());
    // A wrecked squadron of this definition makes the entry buyable, but TryBuy still needs to be
    // told which squadron to mend.
    ASSERT_TRUE(repair.CanBeBought());
    // Without the squadron to repair nothing is paid.
    EXPECT_FALSE(repair.TryBuy());
    EXPECT_EQ(run.Player().Scrap(), scrap);
    EXPECT_EQ(repair.Stock(), 2);

    // With this system aboard the repair is refused even when the wrecked squadron is named.
    // Removing it below makes the same entry buyable again, so the refusal came from the system
    // alone.
    Install(AuxiliarySystemType::MutatorScrapper);
    EXPECT_FALSE(repair.CanBeBought());
    EXPECT_FALSE(repair.TryBuy(squadron.get()));
    EXPECT_TRUE(squadron->Wrecked());
    EXPECT_EQ(run.Player().Scrap(), scrap);

    ASSERT_TRUE(
        run.Battleship().AuxiliarySystems().TryRemoveAuxiliarySystem(AuxiliarySystemType::MutatorScrapper));
    EXPECT_TRUE(repair.TryBuy(squadron.get()));
    EXPECT_FALSE(squadron->Wrecked());
    EXPECT_EQ(run.Player().Scrap(), scrap - repair.Price());
    ASSERT_FALSE(contexts.empty());
    EXPECT_EQ(contexts.front(), OutcomeContext::ShopBuy);
}

// The shop's own repair entry names no squadron: bought for a squadron, it charges what that
// squadron's repair costs by its tier, as the entry made for that squadron does, and asserts nothing.
TEST_F(ShopTradeTest, TheShopsOwnRepairEntryChargesTheRepairedSquadronsTieredPrice) {
    // Created before the first price is asked for, so that an assert raised by an entry without a
    // definition would be caught.
    Velmora::TestSupport::LogCapture log;
    const std::shared_ptr<PlayerStatus::SquadronState> squadron = run.Battleship().Squadrons().front();
    squadron->Wreck();
    ShopItem& entry = Add(ShopItemType::SquadronRepair, 2);
    auto forSquadron = std::make_shared<ShopItem>(squadron, ShopItemType::SquadronRepair, 1);
    // This entry is not added to the shop, so its shop links are set by hand. Both entries then
    // belong to the same shop and their prices can be compared.
    forSquadron->SetOwningShop(entry.OwningShop(), entry.OwningShop());
    // Read before the purchase, while the squadron is still wrecked, and used as the expected
    // charge.
    const int tiered = forSquadron->Price();
    EXPECT_EQ(entry.PriceFor(squadron.get()), tiered);

    const int scrap = run.Player().Scrap();
    ASSERT_TRUE(entry.TryBuy(squadron.get()));
    EXPECT_FALSE(squadron->Wrecked());
    EXPECT_EQ(run.Player().Scrap(), scrap - tiered);
    EXPECT_EQ(entry.Stock(), 1);
    EXPECT_TRUE(log.TakeAsserts().empty());
}

TEST_F(ShopTradeTest, AnAuxiliarySystemAlreadyAboardIsBuyableOnlyWhenItsTypeStacks) {
    ShopItem& boomer = Add(ShopItemType::AuxiliarySystem, 1, System("Boomer"));
    ShopItem& igniter = Add(ShopItemType::AuxiliarySystem, 1, System("PreIgniter"));
    EXPECT_TRUE(boomer.CanBeBought());
    // Both systems were buyable until now; once both are aboard, Boomer is refused and PreIgniter,
    // whose type stacks, is not.
    Install(AuxiliarySystemType::Boomer);
    Install(AuxiliarySystemType::PreIgniter);
    // Counted after the two installs, so the one added below is the purchase.
    const int systems = run.Battleship().AuxiliarySystems().Count();
    EXPECT_FALSE(boomer.CanBeBought());
    EXPECT_FALSE(boomer.TryBuy());
    EXPECT_TRUE(igniter.CanBeBought());
    EXPECT_TRUE(igniter.TryBuy());
    EXPECT_EQ(run.Battleship().AuxiliarySystems().Count(), systems + 1);
}

TEST_F(ShopTradeTest, ThePirateTransponderFactorReplacesTheFullPrice) {
    const auto* squadron =
        GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "fighter-mk1");
    ASSERT_NE(squadron, nullptr);
    ShopItem& entry = Add(ShopItemType::Squadron, 1, squadron);
    // The full price without the transponder, which the expected discounted price is worked out
    // from.
    EXPECT_EQ(entry.Price(), 50);
    Install(AuxiliarySystemType::PirateTransponder);
    // Despite its name, this setting is used as a multiplier on the full price, not as a
    // percentage to take off.
    const float factor =
        run.Run().PlayerState().Battleship() != nullptr
            ? GameConfig::Configuration()->AuxiliarySystemsConfig().PirateTransponderDiscountPercent()
            : 1.0f;
    EXPECT_FLOAT_EQ(entry.PlayerPriceFactor(), factor);
    // Fractions are rounded down in the player's favour: a factor of 0.75, say, would give 37.5
    // and charge 37.
    EXPECT_EQ(entry.Price(), static_cast<int>(std::floor(factor * 50.0f)));
    // At a changed price the label holds more or other text than the bare number.
    EXPECT_NE(entry.PriceLabel(), std::to_string(entry.Price()));
}

TEST_F(ShopTradeTest, SellingAUnitPaysItsResalePriceOnce) {
    // The resale list is filled on request, so it has to be refreshed before it is read.
    shop->RefreshResellingList();
    const auto& resale = shop->ResalableShopItems();
    // The list holds one entry for each squadron, weapon, officer and auxiliary system aboard.
    const std::size_t aboard = run.Battleship().Squadrons().size() + run.Battleship().Weapons().size() +
                               run.Battleship().Officers().size() +
                               run.Battleship().AuxiliarySystems().Count();
    ASSERT_EQ(resale.size(), aboard);
    // Holds its own share of the entry, because the sale takes it off the list and the test still
    // uses it afterwards.
    std::shared_ptr<ShopItem> entry = resale.front();
    ASSERT_EQ(entry->Type(), ShopItemType::Squadron);
    const int scrap = run.Player().Scrap();
    const int price = entry->ResalePrice();
    EXPECT_GT(price, 0);

    EXPECT_TRUE(entry->TrySell());
    EXPECT_EQ(run.Player().Scrap(), scrap + price);
    // The sale must report exactly one outcome, marked as a sale.
    EXPECT_EQ(contexts, std::vector<OutcomeContext>{OutcomeContext::ShopSell});
    // The list shrinks by itself; no second refresh is called.
    EXPECT_EQ(shop->ResalableShopItems().size(), aboard - 1);
    // The unit is no longer aboard: selling it again changes nothing.
    EXPECT_FALSE(entry->TrySell());
    EXPECT_EQ(run.Player().Scrap(), scrap + price);
}

TEST_F(ShopTradeTest, BoughtUnitsJoinTheBattleship) {
    // Draws from the run's own randomizer rather than a fixed seed, so the checks below do not
    // depend on which unit is drawn.
    shop->GenerateContent(run.Run().CurrentRunRandomizer(), 0);
    ASSERT_TRUE(shop->ContentIsFullyGenerated());
    const std::size_t squadrons = run.Battleship().Squadrons().size();
    ShopItem* squadron = nullptr;
    for (const auto& item : shop->ShopItems())
        if (item->Type() == ShopItemType::Squadron && squadron == nullptr) squadron = item.get();
    ASSERT_NE(squadron, nullptr);
    ASSERT_TRUE(squadron->TryBuy());
    EXPECT_EQ(run.Battleship().Squadrons().size(), squadrons + 1);
    // A bought squadron joins at the end of the list. Ids are compared, as the battleship need not
    // share the shop's definition object.
    EXPECT_EQ(run.Battleship().Squadrons().back()->GetDefinition()->Id(), squadron->Definition()->Id());
}

}  // namespace
}  // namespace Velmora
