/*
 * Checks the portraits that the hub's shop screen puts on its officer buttons. The fixture starts
 * a run with the hub view and keeps the shop screen and system view for the test. The test puts
 * one officer up for sale and another aboard the ship, opens the buying side and then the selling
 * side, and gathers a button from each. Both go through the same checks of parent, scale, stopped
 * animation and vertical offset.
 */
#include "2_rules/exploration/ExplorationTestSupport.h"
#include "7_shell/commandcenter/HubTestSupport.h"

#include "1_foundation/definitions/CharacterBehaviour.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/AnimationComponents.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SkeletalAnimation.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/exploration/Shop.h"
#include "2_rules/exploration/ShopItem.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "6_screens/events/view/EventsViewComponents.h"
#include "6_screens/exploration/view/ShopItemUI.h"
#include "6_screens/exploration/view/ShopUI.h"
#include "7_shell/commandcenter/BridgeCrew.h"
#include "7_shell/commandcenter/CommandCenterView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::CommandCenter {
namespace {

using Exploration::ShopItemUI;
using Exploration::ShopUI;

// The hub's shop screen at a mercenary post, with the officers' figure templates of the content.
class ShopOfficerPortraitTest : public Testing::HubRunFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AnimationComponents::Register();
        Dialogs::EventsViewComponents::Register();
        BridgeCrew::Register();
        const HubScreens screens = StartRunWithHubView(true);
        systemView = screens.systemView;
        shop = screens.view->ShopScreens().shop.Get();
        // A fatal failure here makes GoogleTest skip the test body, so the test can use the
        // pointer unchecked.
        ASSERT_NE(shop, nullptr);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the run ends while the engine fixture is still up.
        EndRun();
        EngineFixture::TearDown();
    }

    Exploration::SystemViewController* systemView = nullptr;
    ShopUI* shop = nullptr;
};

// A story officer for sale and a generated one in the sell list each show their figure in the
// holder as a still at half size; a squadron's button has none.
TEST_F(ShopOfficerPortraitTest, OfficerButtonsShowAFrozenHalfSizePortrait) {
    const auto* story =
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "sable-orin");
    const auto* generated =
        GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "officer-procedural-1");
    ASSERT_NE(story, nullptr);
    ASSERT_NE(generated, nullptr);
    // The fixed seed gives the generated officer the same random rolls on each run.
    Tools::SeededRandomizer randomizer(9, 0);
    GameState::PlayerState()->Battleship()->AddOfficerFromDefKey(generated->Id(), randomizer);
    // The officer is added to a copy, so the loaded definition keeps its empty item list.
    auto made = Shop::Copy(*TestSupport::LoadedDefinitionFromJson<Shop>(
        R"({"id": "portrait-shop", "tags": ["type=SlavePost"], "shopItems": []})"));
    auto officer = std::make_shared<ShopItem>(ShopItemType::Officer, 1, std::string());
    officer->SetDefinition(story);
    made->AddItem(officer);
    shop->Init(made, systemView, false);
    shop->Toggle();
    StepFrames(2);
    // These pointers are used again after the switch to the selling side, so the buying buttons
    // must outlive that switch.
    std::vector<ShopItemUI*> buttons = ShopUI::ButtonsUnder(shop->officerItemHolder.Get());
    shop->OpenSellingPanel(true);
    StepFrames(30);
    const std::vector<ShopItemUI*> sold = ShopUI::ButtonsUnder(shop->officerSellItemHolder.Get());
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_FALSE(sold.empty());
    // Sell rows follow the order of the ship's officers, so the last row is the generated officer
    // added above.
    buttons.push_back(sold.back());
    for (ShopItemUI* button : buttons) {
        SCOPED_TRACE(button->Name());
        Engine::GameObject* portrait = button->Portrait();
        ASSERT_NE(portrait, nullptr);
        EXPECT_EQ(portrait->Parent(), button->officerHolder.Get());
        EXPECT_FLOAT_EQ(portrait->transform().LocalScale().x, ShopItemUI::PORTRAIT_SCALE);
        const auto* figure = portrait->GetComponent<CharacterBehaviour>();
        ASSERT_NE(figure, nullptr);
        std::vector<Engine::SkeletalAnimation*> animations;
        portrait->GetComponentsInChildren<Engine::SkeletalAnimation>(animations, true);
        ASSERT_FALSE(animations.empty());
        for (const Engine::SkeletalAnimation* animation : animations) EXPECT_EQ(animation->TimeScale(), 0.0f);
        const Engine::GameObject* first = portrait->ChildCount() > 0 ? portrait->GetChild(0) : nullptr;
        ASSERT_NE(first, nullptr);
        // The reference cast throws if the transform is not a RectTransform, so a wrong type fails
        // the test.
        const float height = dynamic_cast<const Engine::RectTransform&>(first->transform()).GetRect().height;
        // The offset is half of the halved height: a first child 200 high shows at 100, so the
        // expected y is -50.
        EXPECT_FLOAT_EQ(
            dynamic_cast<const Engine::RectTransform&>(portrait->transform()).AnchoredPosition().y,
            -height / 4);
    }
    // Squadron rows use the same button class, so a null portrait shows that figures are kept to
    // officers.
    for (ShopItemUI* button : ShopUI::ButtonsUnder(shop->squadronSellItemHolder.Get()))
        EXPECT_EQ(button->Portrait(), nullptr);
}

}  // namespace
}  // namespace Velmora::CommandCenter
