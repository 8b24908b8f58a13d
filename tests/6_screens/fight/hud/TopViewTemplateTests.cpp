/*
 * Walks through every battleship definition and each look it may wear, loads the look's top-view
 * template and inspects the rig on it. Loading is asynchronous: the callback hands over the
 * template, and one stepped frame is the time allowed for it. Only the template is examined; no
 * battleship is put on screen.
 */
#include "1_foundation/engine/EngineFixture.h"
#include "4_game/gamestate/RunTestSupport.h"
#include "6_screens/battleship/BattleshipTopVizRig.h"

#include "1_foundation/definitions/BattleshipCosmeticDatabase.h"
#include "1_foundation/definitions/BattleshipCosmeticsDefinition.h"
#include "1_foundation/definitions/BattleshipDatabase.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/DatabaseType.h"
#include "1_foundation/definitions/Definitions.h"
#include "1_foundation/definitions/GameConfig.h"
#include "1_foundation/engine/Assets.h"
#include "1_foundation/engine/GameObject.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora::Fight {
namespace {

// The shipped content: every look a battleship may wear has a top-view template that loads, built
// by the rig, with a weapon door for each weapon dock the battleship can ever have.
class TopViewTemplateTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Templates read by an earlier test without the rig registered must not be reused.
        Engine::Assets::Reset();
        BattleshipTopVizRig::Register();
    }
    Velmora::TestSupport::RunGame game;
};

TEST_F(TopViewTemplateTest, EveryBattleshipLookHasATopViewTemplateWithADoorForEachWeaponDock) {
    const Definitions* definitions = GameConfig::Definitions();
    ASSERT_NE(definitions, nullptr);
    ASSERT_NE(definitions->Battleships(), nullptr);
    // Counts the looks that passed all the fatal checks; without it, empty databases would let the
    // test pass with nothing tested.
    int checked = 0;
    for (const auto& ship : definitions->Battleships()->Entries()) {
        for (const std::string& lookId : ship->BattleshipCosmeticsCandidateIds()) {
            SCOPED_TRACE(ship->Id() + " / " + lookId);
            const auto* look = GameConfig::GetDefinition<BattleshipCosmeticsDefinition>(
                DatabaseType::BattleshipCosmetics, lookId);
            ASSERT_NE(look, nullptr);
            ASSERT_NE(look->ShipPrefabDefinition(), nullptr) << look->ShipPrefabId();
            // Kept apart from the pointer to tell a callback that did not come from one that came
            // with a null template.
            bool called = false;
            Engine::GameObject* loaded = nullptr;
            look->LoadBattleshipTopVizAsync([&](Engine::GameObject* _template) {
                called = true;
                loaded = _template;
            });
            StepFrames(1);
            ASSERT_TRUE(called);
            ASSERT_NE(loaded, nullptr) << "the template of " << look->ShipPrefabId() << " loads";
            const auto* rig = loaded->GetComponent<BattleshipTopVizRig>();
            ASSERT_NE(rig, nullptr) << "the template carries the rig";
            // A layout may have more doors than docks but not fewer: a battleship with up to 4
            // weapon docks passes with 4 or 5 doors and fails with 3.
            EXPECT_GE(static_cast<int>(rig->GetLayout().doorsOnModule.size()), ship->MaxWeaponDockCount());
            EXPECT_GE(rig->GetLayout().modules, 1);
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace Velmora::Fight
