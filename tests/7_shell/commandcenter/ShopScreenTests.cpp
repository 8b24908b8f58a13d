#include "2_rules/exploration/ExplorationTestSupport.h"
#include "7_shell/commandcenter/HubTestSupport.h"

#include "1_foundation/definitions/AuxiliarySystemDefinition.h"
#include "1_foundation/definitions/AuxiliarySystemType.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/LayoutRebuilder.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/RenderComponents.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/UIComponents.h"
#include "1_foundation/engine/UIImage.h"
#include "1_foundation/engine/UIText.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/i18n.h"
#include "1_foundation/ui/GaugeFeedback.h"
#include "1_foundation/ui/UIGroupManager.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"
#include "2_rules/navigation/NavigationSystem.h"
#include "2_rules/navigation/POI.h"
#include "2_rules/player/PlayerState.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "4_game/fight/flow/FightSideFactory.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/exploration/view/ItemSelectionPanel.h"
#include "6_screens/exploration/view/ShopItemUI.h"
#include "6_screens/exploration/view/ShopUI.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterController.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Exploration::ShopItemUI;
using Exploration::ShopUI;
using PlayerStatus::AuxiliarySystemType;

// The hub's shop screen, drop panel and action card as the hub builds them, over a new run of the
// shipped content, with shops made in the test.
class ShopScreenTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The officers' buttons stand their figures as portraits.
        Engine::AnimationComponents::Register();
        Dialogs::EventsViewComponents::Register();
        BridgeCrew::Register();
        const HubScreens screens = StartRunWithHubView(true);
        view = screens.view;
        systemView = screens.systemView;
        shop = view->ShopScreens().shop.Get();
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        EndRun();
        Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
        EngineFixture::TearDown();
    }

    PlayerStatus::PlayerState& Player() { return *GameState::PlayerState(); }
    PlayerStatus::BattleshipState& Ship() { return *Player().Battleship(); }

    static std::shared_ptr<Shop> MakeShop(const std::string& _kind) {
        auto made = TestSupport::LoadedDefinitionFromJson<Shop>(R"({"id": "test-shop", "tags": ["type=)" +
                                                                _kind + R"("], "shopItems": []})");
        return Shop::Copy(*made);
    }
    static std::shared_ptr<ShopItem> Add(Shop& _shop, ShopItemType _type, int _stock,
                                         const GenericDefinitionWithIcon* _definition = nullptr) {
        auto item = std::make_shared<ShopItem>(_type, _stock, std::string());
        item->SetDefinition(_definition);
        _shop.AddItem(item);
        return item;
    }
    template <class T>
    static const T* Definition(DatabaseType _database, std::string_view _id) {
        const T* definition = GameConfig::GetDefinition<T>(_database, _id);
        EXPECT_NE(definition, nullptr) << _id;
        return definition;
    }
    static const Fight::SquadronDefinition* Squadron(std::string_view _id) {
        return Definition<Fight::SquadronDefinition>(DatabaseType::Squadrons, _id);
    }
    void Open(const std::shared_ptr<Shop>& _shop, bool _forceSell = false) {
        shop->Init(_shop, systemView, _forceSell);
        shop->Toggle([this] { ++closedCallbacks; });
        StepFrames(30);
    }
    // The button of an entry under the screen's holders, or none.
    ShopItemUI* ButtonOf(const ShopItem& _item) const {
        for (const auto* holder :
             {&shop->ressourcesItemHolder, &shop->squadronItemHolder, &shop->weaponsItemHolder,
              &shop->officerItemHolder, &shop->auxSystemsItemHolder, &shop->repairItemHolderList,
              &shop->healItemHolder, &shop->hullItemHolder, &shop->squadronSellItemHolder,
              &shop->officerSellItemHolder, &shop->weaponsSellItemHolder, &shop->auxSystemsSellItemHolder}) {
            for (ShopItemUI* button : ShopUI::ButtonsUnder(holder->Get()))
                if (button->Item() == &_item) return button;
        }
        return nullptr;
    }
    static float Width(const Engine::ObjectHandle<Engine::GameObject>& _object) {
        return dynamic_cast<Engine::RectTransform&>(_object.Get()->transform()).SizeDelta().x;
    }
    static bool Shown(const Engine::ObjectHandle<Engine::GameObject>& _object) {
        return _object.Get() != nullptr && _object.Get()->ActiveSelf();
    }
    Navigation::POI* PointWith(bool _shop) const {
        Navigation::NavigationSystem* system = GameState::CurrentRunState()->CurrentSystem();
        for (const auto& poi : system->PointsOfInterest())
            if (poi->HasShopFlag() == _shop) return poi.get();
        return nullptr;
    }
    void AddSquadrons(int _count, bool _wrecked) {
        for (int i = 0; i < _count; ++i)
            Ship().AddSquadronState(*Squadron("fighter-mk1"), _wrecked, -1, Engine::Guid::NewGuid());
    }

    Exploration::SystemViewController* systemView = nullptr;
    CommandCenterView* view = nullptr;
    ShopUI* shop = nullptr;
    int closedCallbacks = 0;
};

// The panel is 532 wide for an army depot buying and 790 selling, after the 0.15 s fade out and
// the 0.15 s resize; every other kind stays at 790, an unknown one with the assertion. Each kind
// shows the holders of the types its catalogue may list.
TEST_F(ShopScreenTest, TheWidthFollowsTheKindAndTabAndEachKindShowsItsLists) {
    struct WidthCase {
        const char* kind;
        float buying;
        float selling;
    };
    for (const WidthCase& c :
         {WidthCase{"ArmyDepot", 532, 790}, WidthCase{"Mecano", 790, 790}, WidthCase{"SlavePost", 790, 790},
          WidthCase{"SectorEntranceShop", 790, 790}, WidthCase{"Bazaar", 790, 790}}) {
        SCOPED_TRACE(c.kind);
        if (std::string(c.kind) == "Bazaar") logCapture.Expect("Don't know this shop Bazaar", 5);
        shop->Init(MakeShop(c.kind), systemView, false);
        StepFrames(2);
        EXPECT_FLOAT_EQ(Width(shop->shopContainer), c.buying);
        shop->OpenSellingPanel(true);
        StepFrames(6);  // 0.1 s: still the buying width
        EXPECT_FLOAT_EQ(Width(shop->shopContainer), c.buying);
        StepFrames(18);
        EXPECT_FLOAT_EQ(Width(shop->shopContainer), c.selling);
        shop->OpenBuyingPanel(true);
        StepFrames(24);
        EXPECT_FLOAT_EQ(Width(shop->shopContainer), c.buying);
    }

    const std::pair<ShopItemType, const Engine::ObjectHandle<Engine::GameObject>*> holders[] = {
        {ShopItemType::BattleshipRepair, &shop->hullItemHolder},
        {ShopItemType::SquadronRepair, &shop->repairItemHolder},
        {ShopItemType::OfficerHeal, &shop->healItemHolder},
        {ShopItemType::Officer, &shop->officerItemHolder},
        {ShopItemType::Squadron, &shop->squadronItemHolder},
        {ShopItemType::BattleshipWeapon, &shop->weaponsItemHolder},
        {ShopItemType::AuxiliarySystem, &shop->auxSystemsItemHolder}};
    for (const char* kind : {"ArmyDepot", "Mecano", "SlavePost", "SectorEntranceShop"}) {
        shop->Init(MakeShop(kind), systemView, false);
        for (const auto& [type, holder] : holders) {
            SCOPED_TRACE(std::string(kind) + " " + ShopItemTypes::Name(type));
            EXPECT_EQ(Shown(*holder) &&
                          (type == ShopItemType::SquadronRepair || type == ShopItemType::OfficerHeal ||
                           type == ShopItemType::BattleshipRepair || Shown(shop->buyableHolder)),
                      Shop::KindListsItemType(kind, type));
        }
    }
}

// Opening runs the closing callback once when the player closes with Toggle; the system view's
// Hide drops it.
TEST_F(ShopScreenTest, ToggleRunsTheOpeningCallbackOnceAndHideNever) {
    auto made = MakeShop("Mecano");
    Add(*made, ShopItemType::Fuel, 3);
    Open(made);
    EXPECT_TRUE(shop->IsShown());
    shop->Toggle();
    StepFrames(30);
    EXPECT_FALSE(shop->IsShown());
    EXPECT_EQ(closedCallbacks, 1);
    shop->Toggle();
    StepFrames(30);
    EXPECT_TRUE(shop->IsShown());
    EXPECT_EQ(closedCallbacks, 1);
    shop->Toggle();
    StepFrames(30);

    Open(made);
    shop->Hide();
    StepFrames(30);
    EXPECT_FALSE(shop->IsShown());
    EXPECT_EQ(closedCallbacks, 1);
}

// With three wrecked squadrons and a repair stock of 2, each repair removes its button and the
// others follow the shop's stock; the third stays, inactive at stock 0.
TEST_F(ShopScreenTest, RepairButtonsShareTheShopsRepairStock) {
    for (const auto& squadron : Ship().Squadrons()) squadron->UnWreck();
    AddSquadrons(3, true);
    Player().SetScrap(2000);
    auto made = MakeShop("Mecano");
    auto repair = Add(*made, ShopItemType::SquadronRepair, 2);
    Open(made);
    std::vector<ShopItemUI*> buttons = ShopUI::ButtonsUnder(shop->repairItemHolderList.Get());
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(shop->repairCount.Get()->Text(), "x2");

    shop->OnItemRepairValidated(*buttons[0]);
    StepFrames(40);
    buttons = ShopUI::ButtonsUnder(shop->repairItemHolderList.Get());
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(repair->Stock(), 1);
    EXPECT_EQ(shop->repairCount.Get()->Text(), "x1");
    for (ShopItemUI* button : buttons) EXPECT_EQ(button->Item()->Stock(), 1);

    shop->OnItemRepairValidated(*buttons[0]);
    StepFrames(40);
    buttons = ShopUI::ButtonsUnder(shop->repairItemHolderList.Get());
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(repair->Stock(), 0);
    EXPECT_EQ(buttons[0]->Item()->Stock(), 0);
    EXPECT_FALSE(buttons[0]->IsActive());
    EXPECT_FALSE(Shown(shop->repairItemHolderEmpty));
    int wrecked = 0;
    for (const auto& squadron : Ship().Squadrons()) wrecked += squadron->Wrecked() ? 1 : 0;
    EXPECT_EQ(wrecked, 1);
}

// With the scrapper aboard a wreckable squadron for sale looks wrecked (it would arrive so) while
// the same squadron for resale does not unless it is wrecked, and no repair goes through.
TEST_F(ShopScreenTest, TheScrapperWrecksWhatIsBoughtAndRefusesRepairs) {
    // The mutator's definition has no tier: pricing it for resale reports that.
    logCapture.Allow("Auxiliary System doesn't have a tier tag");
    ASSERT_NE(Ship().AddAuxiliarySystem(AuxiliarySystemType::MutatorScrapper), nullptr);
    for (const auto& squadron : Ship().Squadrons()) squadron->UnWreck();
    AddSquadrons(1, true);
    Player().SetScrap(2000);
    auto made = MakeShop("Mecano");
    auto forSale = Add(*made, ShopItemType::Squadron, 1, Squadron("fighter-mk2"));
    auto repair = Add(*made, ShopItemType::SquadronRepair, 2);
    Open(made);
    ShopItemUI* saleButton = ButtonOf(*forSale);
    ASSERT_NE(saleButton, nullptr);
    EXPECT_EQ(Squadron("fighter-mk2")->IsWreckable(), saleButton->IsWreckedOrDamaged());
    EXPECT_TRUE(Shown(shop->repairItemHolderNotAlowed));

    std::vector<ShopItemUI*> repairs = ShopUI::ButtonsUnder(shop->repairItemHolderList.Get());
    ASSERT_EQ(repairs.size(), 1u);
    const int scrap = Player().Scrap();
    shop->OnItemRepairValidated(*repairs[0]);
    EXPECT_EQ(repair->Stock(), 2);
    EXPECT_EQ(Player().Scrap(), scrap);

    shop->OpenSellingPanel(true);
    StepFrames(30);
    for (const auto& resale : made->ResalableShopItems()) {
        if (resale->Type() != ShopItemType::Squadron) continue;
        ShopItemUI* button = ButtonOf(*resale);
        ASSERT_NE(button, nullptr);
        const auto* unit = dynamic_cast<const PlayerStatus::SquadronState*>(resale->Item());
        EXPECT_EQ(button->IsWreckedOrDamaged(), unit->Wrecked() && unit->GetDefinition()->IsWreckable());
    }
}

// A second system of a type that does not stack cannot be bought once one is aboard: the buy
// refreshes every button, and the affordable one shows the "only one" tooltip.
TEST_F(ShopScreenTest, ANonStackingSystemCannotBeBoughtTwice) {
    Player().SetScrap(5000);
    const auto* drones =
        Definition<AuxiliarySystemDefinition>(DatabaseType::AuxiliarySystems, "RepairDrones");
    ASSERT_FALSE(PlayerStatus::AuxiliarySystemTypeExtension::CanStack(drones->Type()));
    auto made = MakeShop("Mecano");
    auto first = Add(*made, ShopItemType::AuxiliarySystem, 1, drones);
    auto second = Add(*made, ShopItemType::AuxiliarySystem, 1, drones);
    Open(made);
    ShopItemUI* secondButton = ButtonOf(*second);
    ASSERT_NE(secondButton, nullptr);
    EXPECT_TRUE(secondButton->IsActive());
    shop->OnItemBuyValidated(*ButtonOf(*first));
    EXPECT_FALSE(secondButton->IsActive());
    EXPECT_TRUE(secondButton->TooltipEnabled());
    EXPECT_EQ(secondButton->tooltipText.Get()->Text(),
              Tools::Internationalization::i18n::t("velx.auxiliary.system.tooltip.shop.only.one"));
}

// An officer button is 64 high; every label stands at 48, 128 wide, from the badge to the price;
// a squadron, weapon, system or officer hides its stock and centres its price, a resource shows
// its stock over a lowered price; on handhelds every other button is 58 high.
TEST_F(ShopScreenTest, ButtonsTakeTheSizeOfTheirEntry) {
    struct SizeCase {
        const char* platform;
        ShopItemType type;
        float height;
        bool stockShown;
    };
    const Fight::OfficerDefinition* officer =
        Definition<Fight::OfficerDefinition>(DatabaseType::Officers, "mara-voss");
    for (const SizeCase& c : {SizeCase{"pg:desktop", ShopItemType::Officer, 64, false},
                              SizeCase{"pg:desktop", ShopItemType::Squadron, 44, false},
                              SizeCase{"pg:desktop", ShopItemType::Fuel, 44, true},
                              SizeCase{"pg:mobile", ShopItemType::Squadron, 58, false},
                              SizeCase{"pg:mobile", ShopItemType::Fuel, 58, true},
                              SizeCase{"pg:mobile", ShopItemType::Officer, 64, false}}) {
        SCOPED_TRACE(std::string(c.platform) + " " + ShopItemTypes::Name(c.type));
        Tools::PlatformOverride::ApplyOverrideText(c.platform);
        auto made = MakeShop(c.type == ShopItemType::Officer ? "SlavePost" : "ArmyDepot");
        const GenericDefinitionWithIcon* definition =
            c.type == ShopItemType::Officer ? static_cast<const GenericDefinitionWithIcon*>(officer)
            : c.type == ShopItemType::Squadron
                ? static_cast<const GenericDefinitionWithIcon*>(Squadron("fighter-mk2"))
                : nullptr;
        auto item = Add(*made, c.type, 1, definition);
        shop->Init(made, systemView, false);
        shop->Toggle();
        StepFrames(2);
        ShopItemUI* button = ButtonOf(*item);
        ASSERT_NE(button, nullptr);
        EXPECT_FLOAT_EQ(button->Height(), c.height);
        const auto* label =
            dynamic_cast<Engine::RectTransform*>(&button->labelText.Get()->gameObject().transform());
        EXPECT_FLOAT_EQ(label->AnchoredPosition().x, ShopItemUI::LABEL_INSET);
        EXPECT_FLOAT_EQ(label->SizeDelta().x, ShopItemUI::LABEL_WIDTH);
        EXPECT_EQ(button->subText.Get()->gameObject().ActiveSelf(), c.stockShown);
        const auto* price =
            dynamic_cast<Engine::RectTransform*>(&button->infoText.Get()->gameObject().transform());
        // Level with the name's middle, or under it below the stock.
        if (c.stockShown)
            EXPECT_LT(price->AnchoredPosition().y, label->AnchoredPosition().y);
        else
            EXPECT_FLOAT_EQ(price->AnchoredPosition().y, label->AnchoredPosition().y);
        // The price hangs from the row's right edge by its own right edge.
        const auto* row = dynamic_cast<Engine::RectTransform*>(&button->gameObject().transform());
        EXPECT_LE(label->AnchoredPosition().x + label->SizeDelta().x,
                  row->SizeDelta().x + price->AnchoredPosition().x - price->SizeDelta().x)
            << "the name stops short of the price";
        if (c.type == ShopItemType::Officer) {
            EXPECT_TRUE(button->specialOfficerImage.Get()->ActiveSelf());
        }
        shop->Hide();
        StepFrames(30);
    }
}

// Buying the last unit of a squadron removes its button 0.75 s later; fuel stays listed at stock
// 0; a purchase into a full hangar shows the warning and buys nothing. Each attempt schedules a save.
// The mouse: resting on an item shows what it is, a click chooses it and spends nothing, and only
// the action button trades the item chosen (not the one the pointer passed on its way there).
TEST_F(ShopScreenTest, AClickChoosesAnItemAndOnlyTheActionButtonBuysIt) {
    Player().SetScrap(5000);
    auto made = MakeShop("ArmyDepot");
    auto fuel = Add(*made, ShopItemType::Fuel, 2);
    auto squadron = Add(*made, ShopItemType::Squadron, 1, Squadron("fighter-mk2"));
    Open(made);
    ShopItemUI* fuelButton = ButtonOf(*fuel);
    ShopItemUI* squadronButton = ButtonOf(*squadron);
    ASSERT_NE(fuelButton, nullptr);
    ASSERT_NE(squadronButton, nullptr);
    Engine::Button* fuelClick = fuelButton->gameObject().GetComponent<Engine::Button>();
    Engine::Button* action = shop->buyItemButton.Get();
    ASSERT_NE(fuelClick, nullptr);
    ASSERT_NE(action, nullptr);
    const int scrap = Player().Scrap();
    const int fuelBefore = Player().Fuel();

    fuelButton->OnPointerEntered.Raise(*fuelButton);
    EXPECT_NE(shop->SelectedItem(), fuelButton) << "resting on it does not choose it";
    fuelClick->onClick.Raise();
    StepFrames(2);
    EXPECT_EQ(shop->SelectedItem(), fuelButton);
    EXPECT_EQ(Player().Scrap(), scrap) << "a click spends nothing";
    EXPECT_EQ(Player().Fuel(), fuelBefore);
    EXPECT_TRUE(action->interactable);

    squadronButton->OnPointerEntered.Raise(*squadronButton);
    action->onClick.Raise();
    StepFrames(2);
    EXPECT_EQ(Player().Fuel(), fuelBefore + 1) << "the item chosen is the one bought";
    EXPECT_LT(Player().Scrap(), scrap);
    EXPECT_EQ(squadron->Stock(), 1);
}

TEST_F(ShopScreenTest, PurchasesRemoveSoldOutUnitsAndAFullHangarWarns) {
    Player().SetScrap(5000);
    auto made = MakeShop("ArmyDepot");
    auto fuel = Add(*made, ShopItemType::Fuel, 1);
    auto squadron = Add(*made, ShopItemType::Squadron, 1, Squadron("fighter-mk2"));
    Open(made);
    const int fuelBefore = Player().Fuel();
    shop->OnItemBuyValidated(*ButtonOf(*fuel));
    StepFrames(60);
    EXPECT_EQ(Player().Fuel(), fuelBefore + 1);
    ASSERT_NE(ButtonOf(*fuel), nullptr);
    EXPECT_FALSE(ButtonOf(*fuel)->IsActive());

    ShopItemUI* button = ButtonOf(*squadron);
    ASSERT_NE(button, nullptr);
    const std::size_t squadrons = Ship().Squadrons().size();
    if (Ship().PropWillOverFLow(PlayerStatus::BufferedListType::Squadrons))
        GTEST_SKIP() << "hangar already full";
    shop->OnItemBuyValidated(*button);
    EXPECT_EQ(Ship().Squadrons().size(), squadrons + 1);
    StepFrames(42);  // 0.7 s: still there
    EXPECT_NE(ButtonOf(*squadron), nullptr);
    StepFrames(6);
    EXPECT_EQ(ButtonOf(*squadron), nullptr);

    AddSquadrons(Ship().MaxSquadronsHangarCapacity() - static_cast<int>(Ship().Squadrons().size()), false);
    auto another = Add(*made, ShopItemType::Squadron, 1, Squadron("drone-mk2"));
    shop->Init(made, systemView, false);
    const int scrap = Player().Scrap();
    shop->OnItemBuyValidated(*ButtonOf(*another));
    StepFrames(20);
    EXPECT_EQ(Player().Scrap(), scrap);
    EXPECT_EQ(another->Stock(), 1);
    EXPECT_FALSE(shop->warningMessage.Get()->IsHiddenOrHidding());
    const std::string text = shop->warningMessageText.Get()->Text();
    EXPECT_EQ(text.rfind("Squadron", 0), 0u) << text;
}

// A forced sale opens on the sell tab with the first overflowing kind in the warning colour and
// the close button off; selling until it fits turns every title neutral and frees the close button.
TEST_F(ShopScreenTest, AForcedSaleKeepsTheShopOpenUntilTheHoldFits) {
    const int extra = Ship().MaxSquadronsHangarCapacity() - static_cast<int>(Ship().Squadrons().size()) + 1;
    AddSquadrons(extra, false);
    ASSERT_TRUE(Ship().HasOverflowingProp());
    auto made = MakeShop("Mecano");
    Open(made, true);
    EXPECT_TRUE(shop->IsInSellingState());
    EXPECT_TRUE(Shown(shop->forceSellPanel));
    EXPECT_FALSE(shop->closeShopButton.Get()->interactable);
    const Engine::UIImage* title = shop->squadronSellItemHolderTitleBackground.Get();
    EXPECT_FLOAT_EQ(title->color.a, 0.3f);  // the warning tint, light enough for the title to read
    EXPECT_TRUE(title->gameObject().GetChild(0)->ActiveSelf());
    EXPECT_NE(shop->forceSellPanelText.Get()->Text().find(
                  Tools::Internationalization::i18n::t("velx.exploration.selectablesPanel.Squadrons")),
              std::string::npos);

    std::vector<ShopItemUI*> resale = ShopUI::ButtonsUnder(shop->squadronSellItemHolder.Get());
    ASSERT_FALSE(resale.empty());
    const int scrap = Player().Scrap();
    shop->OnItemSellValidated(*resale.front());
    StepFrames(40);
    EXPECT_GT(Player().Scrap(), scrap);
    EXPECT_FALSE(Ship().HasOverflowingProp());
    EXPECT_FALSE(Shown(shop->forceSellPanel));
    EXPECT_TRUE(shop->closeShopButton.Get()->interactable);
    EXPECT_FALSE(title->gameObject().GetChild(0)->ActiveSelf());
}

// The sell tab at a shipyard with two more officers aboard: each officer row shows its own officer's
// name inside its own row, and so does every other row; selling the first squadron closes its
// column up; the action button left by a hovered buy row is blank and off on the sell tab.
TEST_F(ShopScreenTest, TheSellTabsRowsKeepTheirNamesAndCloseUpAfterASale) {
    Tools::SeededRandomizer randomizer(3, 0);
    for (const char* key : {"mara-voss", "ilan-dresk"}) Ship().AddOfficerFromDefKey(key, randomizer);
    AddSquadrons(3, false);
    auto made = MakeShop("Mecano");
    auto fuel = Add(*made, ShopItemType::Fuel, 3);
    Open(made);
    shop->OnShopButtonSelectedCb(ButtonOf(*fuel));
    ASSERT_FALSE(shop->buyItemButtonText.Get()->Text().empty());
    shop->OpenSellingPanel(true);
    StepFrames(30);
    EXPECT_TRUE(shop->buyItemButtonText.Get()->Text().empty());
    EXPECT_FALSE(shop->buyItemButton.Get()->interactable);

    // Headless, nothing draws the canvas: its grids are laid out here, as a frame would.
    for (const auto* holder : {&shop->squadronSellItemHolder, &shop->officerSellItemHolder})
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            dynamic_cast<Engine::RectTransform&>(holder->Get()->transform()));
    auto verticalSpan = [](const Engine::GameObject& _object) {
        std::array<Engine::Vector3, 4> corners{};
        dynamic_cast<const Engine::RectTransform&>(_object.transform()).GetWorldCorners(corners);
        return std::pair{std::min(corners[0].y, corners[1].y), std::max(corners[0].y, corners[1].y)};
    };
    auto expectLabelsInTheirRows = [&](const std::vector<ShopItemUI*>& _rows) {
        for (ShopItemUI* row : _rows) {
            SCOPED_TRACE(row->labelText.Get()->Text());
            const auto [rowBottom, rowTop] = verticalSpan(row->gameObject());
            const auto [labelBottom, labelTop] = verticalSpan(row->labelText.Get()->gameObject());
            // A row holds two lines; the name's box passes it by 2 px a side, its ink does not.
            EXPECT_FLOAT_EQ(rowTop - rowBottom, 32.0f);
            EXPECT_GE(labelBottom, rowBottom - 2.5f);
            EXPECT_LE(labelTop, rowTop + 2.5f);
        }
    };
    const std::vector<ShopItemUI*> officers = ShopUI::ButtonsUnder(shop->officerSellItemHolder.Get());
    ASSERT_EQ(officers.size(), Ship().Officers().size());
    for (std::size_t i = 0; i < officers.size(); ++i)
        EXPECT_EQ(officers[i]->labelText.Get()->Text(), Ship().Officers()[i]->Name()) << i;
    expectLabelsInTheirRows(officers);

    std::vector<ShopItemUI*> squadrons = ShopUI::ButtonsUnder(shop->squadronSellItemHolder.Get());
    ASSERT_GE(squadrons.size(), 3u);
    expectLabelsInTheirRows(squadrons);
    std::vector<float> tops;
    for (ShopItemUI* row : squadrons) tops.push_back(verticalSpan(row->gameObject()).second);
    const std::string secondName = squadrons[1]->labelText.Get()->Text();
    shop->OnItemSellValidated(*squadrons.front());
    StepFrames(60);
    squadrons = ShopUI::ButtonsUnder(shop->squadronSellItemHolder.Get());
    ASSERT_EQ(squadrons.size() + 1, tops.size());
    EXPECT_EQ(squadrons.front()->labelText.Get()->Text(), secondName);
    for (std::size_t i = 0; i < squadrons.size(); ++i)
        EXPECT_FLOAT_EQ(verticalSpan(squadrons[i]->gameObject()).second, tops[i]) << i;
}

// At a point without a shop, two officers too many: the panel opens for officers, a drop closes
// it and the check reopens it, the second drop leaves it closed; OnClosed was raised twice. A
// refused removal leaves the panel as it was.
TEST_F(ShopScreenTest, TheDropPanelReopensUntilNothingOverflows) {
    Navigation::POI* point = PointWith(false);
    ASSERT_NE(point, nullptr);
    GameState::CurrentRunState()->ChangeCurrentPOI(point);
    std::vector<const Fight::OfficerDefinition*> officers;
    const int missing =
        PlayerStatus::BattleshipState::BASE_MAX_OFFICERS - static_cast<int>(Ship().Officers().size()) + 2;
    for (int i = 0; i < missing; ++i)
        officers.push_back(Definition<Fight::OfficerDefinition>(DatabaseType::Officers,
                                                                i % 2 == 0 ? "mara-voss" : "ilan-dresk"));
    Ship().AddOfficers(officers);
    ASSERT_EQ(Ship().GetFirstOverflowingPropType(), PlayerStatus::BufferedListType::Officers);
    Exploration::ItemSelectionPanel* panel = view->ShopScreens().drop.Get();
    int closings = 0;
    Engine::Subscription closed = panel->OnClosed.Subscribe([&closings] { ++closings; });

    systemView->CheckForOverflowingBattleshipProps();
    StepFrames(20);
    ASSERT_TRUE(panel->IsOpen());
    EXPECT_EQ(panel->Buttons().size(), Ship().Officers().size());
    EXPECT_TRUE(systemView->SelectingDropable());
    const std::size_t aboard = Ship().Officers().size();
    panel->OnDropItem(*panel->Buttons().front());
    StepFrames(20);
    EXPECT_EQ(Ship().Officers().size(), aboard - 1);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(closings, 1);
    panel->OnDropItem(*panel->Buttons().back());
    StepFrames(20);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(Ship().HasOverflowingProp());
    EXPECT_FALSE(systemView->SelectingDropable());
}

// A repair floats a "-1" from the repair counter, in the neutral colour.
TEST_F(ShopScreenTest, ARepairFloatsMinusOneOverItsCounter) {
    Engine::Scene& scene = *Engine::SceneManager::GetSceneByName("CommandCenter");
    Engine::GameObject& feedbackTemplate = scene.CreateGameObject("GaugeFeedback");
    feedbackTemplate.UseTransform<Engine::RectTransform>();
    auto& feedback = feedbackTemplate.AddComponent<UI::GaugeFeedback>();
    feedback.feedbackText = &feedbackTemplate.CreateChild("Text").AddComponent<Engine::UIText>();
    feedbackTemplate.SetActive(false);
    UI::GaugeFeedback::SetTemplates(&feedbackTemplate, nullptr);
    for (const auto& squadron : Ship().Squadrons()) squadron->UnWreck();
    AddSquadrons(1, true);
    Player().SetScrap(2000);
    auto made = MakeShop("Mecano");
    Add(*made, ShopItemType::SquadronRepair, 2);
    Open(made);
    std::vector<ShopItemUI*> buttons = ShopUI::ButtonsUnder(shop->repairItemHolderList.Get());
    ASSERT_EQ(buttons.size(), 1u);
    shop->OnItemRepairValidated(*buttons[0]);
    StepFrames(10);
    std::vector<Engine::GameObject*> roots;
    scene.GetRootGameObjects(roots);
    std::vector<UI::GaugeFeedback*> shown;
    for (Engine::GameObject* root : roots) {
        std::vector<UI::GaugeFeedback*> found;
        root->GetComponentsInChildren(found, true);
        for (UI::GaugeFeedback* each : found)
            if (each != &feedback && each->ShownText() == "-1") shown.push_back(each);
    }
    EXPECT_EQ(shown.size(), 1u);
    UI::GaugeFeedback::Reset();
}

}  // namespace
}  // namespace Velmora::CommandCenter
