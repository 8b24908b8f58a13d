#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

// The shop of a sector's entrance (fuel, commandos, a hull repair and squadron repairs), played
// in the executable from "AtAShop" with the point's shop made that one: a run waiting at the
// launch point with 400 scrap, 23 fuel and a wrecked fighter.
class SectorEntranceShopFlowTest : public ScriptedPlayTest {
protected:
    SectorEntranceShopFlowTest() : ScriptedPlayTest("velmora-entrance-shop-") {}

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        CopyFixture("AtAShop");
        Engine::Json run = ReadJson(RunFile());
        Engine::Json items = Engine::Json::array();
        for (const auto& [type, stock] : {std::pair{0, 5}, std::pair{1, 5}, std::pair{2, 1}, std::pair{3, 2}})
            items.push_back({{"filterId", ""}, {"proceduralSeed", 0}, {"stock", stock}, {"type", type}});
        run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"] = {
            {"definitionId", "SectorEntranceShop"},
            {"name", "SectorEntranceShop"},
            {"isContentGenerated", true},
            {"shopItems", items}};
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
};

// The keyboard: F opens the shop, Down picks its first button (fuel) and Return buys a unit; Up
// wraps to the last one (the wrecked fighter's repair) and Return repairs it; Escape closes. The
// saved run has the fuel, the repaired fighter, the shop's stocks and the scrap paid.
TEST_F(SectorEntranceShopFlowTest, TheKeyboardBuysFuelAndARepair) {
    ScriptWriter script;
    script.Key(200, "Return")
        .Key(750, "F")  // the shop opens with its focus on the fuel
        .Key(830, "Return")
        .Key(880, "UpArrow")
        .Key(910, "Return");
    script.Key(1000, "Escape");
    const RunResult run = Play(1100, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(UnexplainedFaults(run), ::testing::IsEmpty()) << run.err;
    const Engine::Json saved = ReadJson(RunFile());
    EXPECT_EQ(saved["fuelAmount"].get<int>(), 24);
    for (const Engine::Json& squadron : saved["squadrons"])
        EXPECT_FALSE(squadron["isWrecked"].get<bool>()) << squadron.dump();
    const Engine::Json& shop =
        saved["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"];
    EXPECT_EQ(shop["definitionId"].get<std::string>(), "SectorEntranceShop");
    EXPECT_EQ(shop["shopItems"][0]["stock"].get<int>(), 4);
    EXPECT_EQ(shop["shopItems"][3]["stock"].get<int>(), 1);
    EXPECT_LT(saved["scrapAmount"].get<int>(), 400);
    EXPECT_EQ(ScreenReached::From(run).main, "Exploration");
}

}  // namespace
}  // namespace Velmora::App::Testing
