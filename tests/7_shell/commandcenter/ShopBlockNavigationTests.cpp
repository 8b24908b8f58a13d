/*
 * Checks how the shop screen links its blocks for each kind of shop, and how the directional input
 * handlers move the selection along those links on desktop and on consoles. The fixture takes the
 * shop screen from the hub's view; a test makes a shop with KindShop, fills it with AddEntry and
 * shows it with Open. Blocks are named by pointers to ShopUI's fields, so that tables of expected
 * links can be written once and resolved by Block. Console behaviour depends on a platform
 * override, which has to be set before the shop opens.
 */
#include "2_rules/exploration/ExplorationTestSupport.h"
#include "7_shell/commandcenter/HubTestSupport.h"

#include "1_foundation/definitions/BattleshipWeaponDefinition.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/EventSystem.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Scene.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/Selectable.h"
#include "1_foundation/tools/CardinalDirection.h"
#include "1_foundation/tools/CardinalDirectionExtensions.h"
#include "1_foundation/tools/PlatformOverride.h"
#include "1_foundation/ui/EventSystemTools.h"
#include "1_foundation/ui/UINavExtensions.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"
#include "6_screens/exploration/view/ShopItemUI.h"
#include "6_screens/exploration/view/ShopUI.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmora::CommandCenter {
namespace {

using Exploration::ShopItemUI;
using Exploration::ShopUI;
using Tools::CardinalDirection;
using BlockField = Engine::ObjectHandle<Engine::Selectable> ShopUI::*;

// The hub's shop screen over a new run of the shipped content, for its moves between blocks.
class ShopBlockNavigationTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const HubScreens screens = StartRunWithHubView(true);
        systemView = screens.systemView;
        shop = screens.view->ShopScreens().shop.Get();
        // A failure here ends SetUp before the event system is made; the tests use `shop` without
        // checking it again.
        ASSERT_NE(shop, nullptr);
        Engine::SceneManager::CreateScene("Root")
            .CreateGameObject("EventSystem")
            .AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        UI::EventSystemTools::Reset();
        EndRun();
        // The override outlives a test. The desktop test sets none of its own, so the console
        // tests must not leave theirs behind.
        Tools::PlatformOverride::ApplyOverrideText("pg:desktop");
        EngineFixture::TearDown();
    }

    // The kind travels as a tag: "ArmyDepot" becomes "type=ArmyDepot". It is pasted into the JSON
    // as it is, so it must not contain quotes. The shop starts without items, and the caller gets
    // a copy, so AddEntry does not alter the loaded definition.
    static std::shared_ptr<Shop> KindShop(const std::string& _kind) {
        auto made = TestSupport::LoadedDefinitionFromJson<Shop>(R"({"id": "blocks-shop", "tags": ["type=)" +
                                                                _kind + R"("], "shopItems": []})");
        return Shop::Copy(*made);
    }
    // The definition may be left out, as it is for fuel; squadrons and weapons pass the one found
    // in the game's configuration.
    static void AddEntry(Shop& _shop, ShopItemType _type,
                         const GenericDefinitionWithIcon* _definition = nullptr) {
        auto item = std::make_shared<ShopItem>(_type, 2, std::string());
        item->SetDefinition(_definition);
        _shop.AddItem(item);
    }
    // Toggle closes a shop that is open, so this must be called on a closed one. Tests that open
    // several shops in a row toggle the last one shut and step 30 frames before they come back
    // here.
    void Open(const std::shared_ptr<Shop>& _shop) {
        shop->Init(_shop, systemView, false);
        shop->Toggle([] {});
        StepFrames(30);
    }
    // Applies the pointer to member to the fixture's shop. The links test dereferences the result
    // unchecked, so each block it names has to be set in the view.
    Engine::Selectable* Block(BlockField _field) const { return (shop->*_field).Get(); }
    // Reads the link straight from the block's navigation without moving any selection; null means
    // that nothing lies in that direction.
    static Engine::Selectable* Neighbour(const Engine::Selectable& _block, CardinalDirection _direction) {
        return UI::UINavExtensions::EGet(_block.GetNavigation(), _direction);
    }
    // The input reaction of a direction.
    void MoveFromInput(CardinalDirection _direction) const {
        // Calls the handlers directly, so no key or button binding takes part. None moves nothing.
        switch (_direction) {
            case CardinalDirection::Up:
                shop->OnBlockUpFromInput();
                break;
            case CardinalDirection::Down:
                shop->OnBlockDownFromInput();
                break;
            case CardinalDirection::Right:
                shop->OnBlockRightFromInput();
                break;
            case CardinalDirection::Left:
                shop->OnBlockLeftFromInput();
                break;
            case CardinalDirection::None:
                break;
        }
    }
    // The block holding the shop's selection, or none.
    Engine::Selectable* BlockOfSelection() const { return shop->CurrentBlock(); }

    // Passed to the shop's Init by Open.
    Exploration::SystemViewController* systemView = nullptr;
    ShopUI* shop = nullptr;
};

// Each kind and the sell tab link the blocks as laid out: a mirrored link also leads back, the
// others lead one way only, and a block is linked to nothing else.
TEST_F(ShopBlockNavigationTest, EachKindAndTheSellTabLinkTheirBlocks) {
    // Set for the selection check below: on consoles opening the shop selects something, while on
    // the desktop it starts with no selection.
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    struct Link {
        BlockField from;
        CardinalDirection direction;
        BlockField to;
        // True if the opposite direction leads back. {resources, right, weapons, true} also
        // demands weapons, left, resources and counts as two links; a false entry counts as one.
        bool mirrored;
    };
    const BlockField resources = &ShopUI::selectableBlockResources,
                     squadrons = &ShopUI::selectableBlockSquadrons, weapons = &ShopUI::selectableBlockWeapons,
                     aux = &ShopUI::selectableBlockAuxSys, officers = &ShopUI::selectableBlockOfficers,
                     repair = &ShopUI::selectableBlockRepair, heal = &ShopUI::selectableBlockHeal;
    const CardinalDirection up = CardinalDirection::Up, down = CardinalDirection::Down,
                            right = CardinalDirection::Right, left = CardinalDirection::Left;
    // The rows share one ShopUI and run in order, so links left over from one kind would show up
    // in the next. One-way links exist where the way back is already taken: in the ArmyDepot, up
    // from the resources reaches the squadrons, but down from the squadrons goes to the weapons.
    // The second Mecano row opens the sell tab, where the links between the buying blocks have to
    // be gone as well.
    const struct {
        const char* kind;
        bool selling;
        std::vector<Link> links;
        BlockField selected;
    } rows[] = {
        {"ArmyDepot",
         false,
         {{resources, right, weapons, true},
          {resources, up, squadrons, false},
          {squadrons, left, resources, false},
          {weapons, up, squadrons, true}},
         resources},
        {"Mecano",
         false,
         {{resources, right, squadrons, true},
          {resources, up, aux, false},
          {aux, left, resources, false},
          {squadrons, up, aux, true},
          {aux, right, repair, true},
          {squadrons, right, repair, false}},
         resources},
        {"SlavePost",
         false,
         {{resources, right, weapons, true},
          {resources, up, officers, false},
          {officers, left, resources, false},
          {weapons, up, officers, true},
          {officers, right, heal, true},
          {weapons, right, heal, false}},
         resources},
        {"SectorEntranceShop",
         false,
         {{resources, right, repair, true}, {resources, up, repair, false}, {repair, right, heal, true}},
         resources},
        {"Mecano",
         true,
         {{&ShopUI::selectableBlockSellSquadrons, down, &ShopUI::selectableBlockSellWeapons, true},
          {&ShopUI::selectableBlockSellOfficers, down, &ShopUI::selectableBlockSellAuxSys, true},
          {&ShopUI::selectableBlockSellSquadrons, right, &ShopUI::selectableBlockSellOfficers, true},
          {&ShopUI::selectableBlockSellWeapons, right, &ShopUI::selectableBlockSellAuxSys, true}},
         &ShopUI::selectableBlockSellSquadrons},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.kind) + (row.selling ? " selling" : " buying"));
        Open(KindShop(row.kind));
        // The sell tab is opened from the shop already on screen, so it gets its own 30 frames to
        // settle.
        if (row.selling) {
            shop->OpenSellingPanel(true);
            StepFrames(30);
        }
        // The block takes the UI selection, or its first button when it has one (the sell tab's).
        EXPECT_EQ(BlockOfSelection(), Block(row.selected));
        int expectedLinks = 0;
        for (const Link& link : row.links) {
            EXPECT_EQ(Neighbour(*Block(link.from), link.direction), Block(link.to));
            if (link.mirrored) {
                // For a link to the right this looks left from the target.
                EXPECT_EQ(Neighbour(*Block(link.to),
                                    Tools::CardinalDirectionExtensions::EGetInverse(link.direction)),
                          Block(link.from));
            }
            expectedLinks += link.mirrored ? 2 : 1;
        }
        // Counts what is really linked over 11 blocks and 4 directions, 44 lookups in all. The
        // checks above find missing links; this total finds extra ones without having to name
        // them. The ArmyDepot has two mirrored and two one-way links, so 2 * 2 + 2 = 6 are
        // expected, and the sell tab's four mirrored links make 8.
        int links = 0;
        for (BlockField field : {resources, squadrons, weapons, aux, officers, repair, heal,
                                 &ShopUI::selectableBlockSellOfficers, &ShopUI::selectableBlockSellSquadrons,
                                 &ShopUI::selectableBlockSellWeapons, &ShopUI::selectableBlockSellAuxSys})
            for (CardinalDirection direction : {up, down, right, left})
                links += Neighbour(*Block(field), direction) != nullptr;
        EXPECT_EQ(links, expectedLinks) << "what an earlier shop linked is gone";
        // Closes the shop, so that Open's toggle opens it for the next row.
        shop->Toggle();
        StepFrames(30);
    }
}

// On the desktop the keys move the shop's own selection: from nothing to the resources, then to
// the neighbour's first button; a move without a neighbour keeps the selection.
TEST_F(ShopBlockNavigationTest, OnTheDesktopTheBlocksMoveTheShopsSelection) {
    // Each of the three blocks linked in an ArmyDepot gets one entry of its own type, so the type
    // of the selected item tells which block was reached.
    auto depot = KindShop("ArmyDepot");
    AddEntry(*depot, ShopItemType::Fuel);
    AddEntry(*depot, ShopItemType::Squadron,
             GameConfig::GetDefinition<Fight::SquadronDefinition>(DatabaseType::Squadrons, "drone-mk2"));
    AddEntry(*depot, ShopItemType::BattleshipWeapon,
             GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons,
                                                                          "laser-mk1"));
    Open(depot);
    // The first step relies on this: with nothing selected, a move to the right lands on the
    // resources instead of following a link.
    ASSERT_EQ(shop->SelectedItem(), nullptr);
    // One continuous walk, in which each step starts where the last one ended: resources, weapons,
    // squadrons, squadrons again since no link leads up from there, weapons, resources, squadrons.
    // Changing or moving a step changes what the later ones should expect.
    const struct {
        const char* name;
        CardinalDirection move;
        BlockField expected;
        ShopItemType type;
    } steps[] = {
        {"right from nothing", CardinalDirection::Right, &ShopUI::selectableBlockResources,
         ShopItemType::Fuel},
        {"right to the weapons", CardinalDirection::Right, &ShopUI::selectableBlockWeapons,
         ShopItemType::BattleshipWeapon},
        {"up to the squadrons", CardinalDirection::Up, &ShopUI::selectableBlockSquadrons,
         ShopItemType::Squadron},
        {"no block above", CardinalDirection::Up, &ShopUI::selectableBlockSquadrons, ShopItemType::Squadron},
        {"down to the weapons", CardinalDirection::Down, &ShopUI::selectableBlockWeapons,
         ShopItemType::BattleshipWeapon},
        {"left to the resources", CardinalDirection::Left, &ShopUI::selectableBlockResources,
         ShopItemType::Fuel},
        {"up from the resources", CardinalDirection::Up, &ShopUI::selectableBlockSquadrons,
         ShopItemType::Squadron},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        MoveFromInput(step.move);
        // Asserted because the next line dereferences it; the walk cannot go on without a
        // selection.
        ASSERT_NE(shop->SelectedItem(), nullptr);
        EXPECT_EQ(shop->SelectedItem()->Item()->Type(), step.type);
        EXPECT_EQ(BlockOfSelection(), Block(step.expected));
    }
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), nullptr)
        << "the desktop leaves the UI selection alone";
}

// On consoles the UI selection moves: opening selects the resources' first button, a move hands
// the selection to the neighbour's first button, and a selection outside every block goes nowhere.
TEST_F(ShopBlockNavigationTest, OnConsolesTheUISelectionMovesBetweenBlocks) {
    Tools::PlatformOverride::ApplyOverrideText("pg:consoles");
    auto depot = KindShop("ArmyDepot");
    // Fuel and a weapon only: the squadrons block stays empty on purpose, for the move up further
    // down.
    AddEntry(*depot, ShopItemType::Fuel);
    AddEntry(*depot, ShopItemType::BattleshipWeapon,
             GameConfig::GetDefinition<Fight::BattleshipWeaponDefinition>(DatabaseType::BattleshipWeapons,
                                                                          "laser-mk1"));
    Open(depot);
    // Null both when nothing is selected and when the selected object is not an item's button, as
    // with a block that holds the selection itself.
    auto selectedButton = [] {
        Engine::GameObject* selected = UI::EventSystemTools::GetCurrentSelectedObject();
        return selected != nullptr ? selected->GetComponent<ShopItemUI>() : nullptr;
    };
    ASSERT_NE(selectedButton(), nullptr);
    EXPECT_EQ(selectedButton()->Item()->Type(), ShopItemType::Fuel);
    // Resources to weapons, the ArmyDepot's link to the right.
    shop->OnBlockRightFromInput();
    ASSERT_NE(selectedButton(), nullptr);
    EXPECT_EQ(selectedButton()->Item()->Type(), ShopItemType::BattleshipWeapon);
    // Weapons to squadrons. With no item there to select, the block's own object takes the
    // selection, so it is compared directly and not through selectedButton.
    shop->OnBlockUpFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(),
              &Block(&ShopUI::selectableBlockSquadrons)->gameObject())
        << "an empty block keeps the selection itself";

    // A child of the shop's own object but inside none of its blocks, so there is no block to
    // start a move from and the selection has to stay put.
    Engine::GameObject& elsewhere = shop->gameObject().CreateChild("Elsewhere");
    UI::EventSystemTools::SetCurrentSelectedObject(&elsewhere);
    shop->OnBlockLeftFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(), &elsewhere);

    // An unknown kind asserts, links nothing and keeps the resources block.
    shop->Toggle();
    // The closing gets its frames before Open toggles the shop again.
    StepFrames(30);
    // Has to come before Open, since the message is logged while the shop of unknown kind is being
    // set up.
    logCapture.Allow("Don't know this shop Bazaar");
    Open(KindShop("Bazaar"));
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(),
              &Block(&ShopUI::selectableBlockResources)->gameObject());
    // In the depot shown before, this move led to the weapons. Staying on the resources shows that
    // the depot's links were cleared even though the new kind brings none. This shop has no items,
    // so the block itself holds the selection.
    shop->OnBlockRightFromInput();
    EXPECT_EQ(UI::EventSystemTools::GetCurrentSelectedObject(),
              &Block(&ShopUI::selectableBlockResources)->gameObject());
}

}  // namespace
}  // namespace Velmora::CommandCenter
