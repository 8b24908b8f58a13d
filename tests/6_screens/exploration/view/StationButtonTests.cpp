#include "1_foundation/engine/EngineFixture.h"
#include "2_rules/exploration/ExplorationTestSupport.h"

#include "2_rules/exploration/ShopItem.h"
#include "6_screens/exploration/view/ExplorationPOIStationButton.h"

#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/engine/Button.h"
#include "1_foundation/engine/GameObject.h"
#include "1_foundation/engine/Guid.h"
#include "1_foundation/engine/RectTransform.h"
#include "1_foundation/engine/SceneManager.h"
#include "1_foundation/engine/UIText.h"
#include "2_rules/playerstatus/BattleshipLife.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/DockType.h"
#include "2_rules/playerstatus/OfficerState.h"
#include "2_rules/playerstatus/SquadronState.h"
#include "4_game/fight/flow/FightSideFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmora::Exploration {
namespace {

// A station's services screen of the test: a buy button and a resale button, each with its label,
// info and sub texts and its scrap mark, over a run of the shipped content with 1000 scrap.
class StationButtonTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Fight::FightSideFactory::Register();
        // Wrecking and hurting look for the fight scene's configuration, which this screen has not.
        logCapture.Allow("Unable to find ConfigurationHolder");
        run = std::make_unique<TestSupport::ShippedRun>();
        if (run->Battleship().Officers().empty()) {
            const auto* officer =
                GameConfig::GetDefinition<Fight::OfficerDefinition>(DatabaseType::Officers, "mara-voss");
            ASSERT_NE(officer, nullptr);
            run->Battleship().AddOfficerState(*officer, false, -1, Fight::DockType::officer);
        }
        Engine::Scene& scene = Engine::SceneManager::CreateScene("StationFixture");
        screen = &scene.CreateGameObject("StationServices");
        screen->UseTransform<Engine::RectTransform>();
    }
    void TearDown() override {
        run.reset();
        EngineFixture::TearDown();
    }

    template <class B>
    B& MakeButton(const std::string& _name) {
        Engine::GameObject& root = screen->CreateChild(_name);
        root.UseTransform<Engine::RectTransform>();
        root.AddComponent<Engine::Button>();
        auto& button = root.AddComponent<B>();
        auto text = [&root](const char* _part) {
            Engine::GameObject& object = root.CreateChild(_part);
            object.UseTransform<Engine::RectTransform>();
            return Engine::ObjectHandle<Engine::UIText>(object.AddComponent<Engine::UIText>());
        };
        button.labelText = text("Label");
        button.infoText = text("Info");
        button.subText = text("Sub");
        Engine::GameObject& marker = root.CreateChild("Scrap");
        marker.UseTransform<Engine::RectTransform>();
        button.scrap = Engine::ObjectHandle<Engine::GameObject>(marker);
        StepFrames(1);
        return button;
    }
    static std::shared_ptr<ShopItem> Service(ShopItemType _type, int _stock) {
        return std::make_shared<ShopItem>(_type, _stock, std::string());
    }
    // A repair or heal entry is one of the player's units (priced from it); others stand alone.
    std::shared_ptr<ShopItem> UnitService(ShopItemType _type, int _stock) const {
        std::shared_ptr<IBattleshipProp> unit;
        if (_type == ShopItemType::SquadronRepair) unit = run->Battleship().Squadrons().front();
        if (_type == ShopItemType::OfficerHeal) unit = run->Battleship().Officers().front();
        return unit != nullptr ? std::make_shared<ShopItem>(unit, _type, _stock) : Service(_type, _stock);
    }
    static bool Interactable(UI::ListItemButtonUI& _button) {
        return _button.gameObject().GetComponent<Engine::Button>()->interactable;
    }

    std::unique_ptr<TestSupport::ShippedRun> run;
    Engine::GameObject* screen = nullptr;
};

// The hull repair is refused while no hull part is broken, even with stock and scrap; it becomes
// usable when the hull breaks, and refused again once the scrap falls below its price. Its scrap
// mark shows.
TEST_F(StationButtonTest, AHullRepairFollowsTheHullAndTheScrap) {
    auto& button = MakeButton<ExplorationPOIStationButton>("HullRepair");
    const auto repair = Service(ShopItemType::BattleshipRepair, 1);
    button.AttachTo(repair);
    ASSERT_GT(repair->Price(), 0);
    EXPECT_FALSE(Interactable(button));
    EXPECT_TRUE(button.scrap.Get()->ActiveSelf());
    run->Battleship().BattleshipLife()->DestroyHullPart();
    EXPECT_TRUE(Interactable(button));
    run->Player().SetScrap(repair->Price() - 1);
    EXPECT_FALSE(Interactable(button));
    run->Player().SetScrap(1000);
    EXPECT_TRUE(Interactable(button));
    // Detached, it follows nothing.
    button.Detach();
    run->Player().SetScrap(0);
    EXPECT_EQ(button.ListItem(), nullptr);
}

// Each service is needed only when the battleship has something to mend; other entries are always
// needed; none is usable without stock.
TEST_F(StationButtonTest, AServiceIsUsableWhenStockedAffordableAndNeeded) {
    struct StationNeedCase {
        const char* name;
        ShopItemType type;
        int stock;
        bool damage;
        bool active;
    };
    const StationNeedCase cases[] = {
        {"squadron repair, none wrecked", ShopItemType::SquadronRepair, 2, false, false},
        {"squadron repair, one wrecked", ShopItemType::SquadronRepair, 2, true, true},
        {"officer heal, none injured", ShopItemType::OfficerHeal, 2, false, false},
        {"officer heal, one injured", ShopItemType::OfficerHeal, 2, true, true},
        {"fuel", ShopItemType::Fuel, 3, false, true},
        {"fuel sold out", ShopItemType::Fuel, 0, false, false},
    };
    for (const StationNeedCase& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.damage && test.type == ShopItemType::SquadronRepair)
            run->Battleship().Squadrons().front()->Wreck();
        if (test.damage && test.type == ShopItemType::OfficerHeal)
            run->Battleship().Officers().front()->Hurt();
        auto& button = MakeButton<ExplorationPOIStationButton>(test.name);
        button.AttachTo(UnitService(test.type, test.stock));
        EXPECT_EQ(Interactable(button), test.active);
        for (const auto& squadron : run->Battleship().Squadrons()) squadron->UnWreck();
        for (const auto& officer : run->Battleship().Officers()) officer->Heal();
    }
}

// The resale button is always usable and empties its sub text; a repair or heal entry keeps its
// own info, a unit's entry shows its resale price.
TEST_F(StationButtonTest, AResaleButtonShowsTheResalePriceExceptForRepairsAndHeals) {
    auto& repair = MakeButton<ExplorationPOIStationResaleButton>("Repair");
    const auto repairItem = UnitService(ShopItemType::SquadronRepair, 0);
    repair.AttachTo(repairItem);
    EXPECT_TRUE(Interactable(repair));
    EXPECT_EQ(repair.infoText.Get()->Text(), repairItem->Info());
    EXPECT_EQ(repair.subText.Get()->Text(), "");

    auto& resale = MakeButton<ExplorationPOIStationResaleButton>("Resale");
    const auto unit = std::make_shared<ShopItem>(
        std::static_pointer_cast<IBattleshipProp>(run->Battleship().Squadrons().front()));
    resale.AttachTo(unit);
    EXPECT_TRUE(Interactable(resale));
    EXPECT_EQ(resale.infoText.Get()->Text(), std::to_string(unit->ResalePrice()));
    EXPECT_EQ(resale.subText.Get()->Text(), "");
}

}  // namespace
}  // namespace Velmora::Exploration
