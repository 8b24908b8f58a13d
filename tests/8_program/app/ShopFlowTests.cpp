#include "8_program/app/ExecutableRun.h"
#include "8_program/app/ScriptedPlay.h"

#include "1_foundation/engine/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Velmora::App::Testing {
namespace {

using ::testing::IsEmpty;

// The shops of the system view, played in the executable from "AtAShop": a run waiting at the
// launch point, its event done, where a shipyard ("shop-general") sells fuel, commandos, a hull
// repair, two squadron repairs, two squadrons and a repair-drone system; the player has 400 scrap
// and a wrecked fighter. The run continues at frame 200 and waits at the point from about 700,
// with the shop's card at the bottom right. Other kinds of shop and holds are written into the
// copied run document before the run. Positions are the layout's (from the screen's centre, y up).
class ShopFlowTest : public ScriptedPlayTest {
protected:
    ShopFlowTest() : ScriptedPlayTest("velmora-shops-") {}

    static constexpr float kTradeX = 537, kTradeY = -266;
    static constexpr float kCloseX = 363, kCloseY = 211;
    static constexpr float kSellTabX = 282, kSellTabY = 211;
    static constexpr float kFirstColumnX = -257, kSecondColumnX = -1, kThirdColumnX = 255;
    static constexpr float kFirstSaleX = -257, kFirstSaleY = 113;

    void SetUp() override {
        ScriptedPlayTest::SetUp();
        CopyFixture("AtAShop");
    }
    // Rewrites the copied run document.
    void PatchRun(const std::function<void(Engine::Json&)>& _patch) const {
        Engine::Json run = ReadJson(RunFile());
        _patch(run);
        std::ofstream(RunFile(), std::ios::trunc) << run.dump(1);
    }
    static Engine::Json& Shop(Engine::Json& _run) {
        return _run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"];
    }
    static Engine::Json Entry(int _type, int _stock, const char* _definition = nullptr) {
        Engine::Json entry = {{"filterId", ""}, {"proceduralSeed", 0}, {"stock", _stock}, {"type", _type}};
        if (_definition != nullptr) entry["definitionId"] = _definition;
        return entry;
    }
    static Engine::Json Officer(const char* _key, bool _injured) {
        return {{"officerKey", _key},        {"isInjured", _injured}, {"seed", 0},
                {"dockIndex", -1},           {"dockType", 0},         {"growingLevel", 0},
                {"abilityOverrideIndex", -1}};
    }
    static Engine::Json SquadronRecord(const char* _key, int _index) {
        char guid[40];
        std::snprintf(guid, sizeof guid, "00000000-0000-4000-8000-%012d", _index);
        return {{"squadronKey", _key},
                {"isWrecked", false},
                {"dockIndex", -1},
                {"seed", 0},
                {"guid", guid},
                {"ability1OverrideIndex", -1},
                {"ability2OverrideIndex", -1}};
    }
    static int CountOf(const Engine::Json& _list, const char* _field, const char* _key) {
        return static_cast<int>(std::count_if(_list.begin(), _list.end(), [&](const Engine::Json& _e) {
            return _e.value(_field, "") == _key;
        }));
    }

    // Each shop kind on its buy tab, as it opens, in one language.
    void ExpectKindOnScreen(const char* _reference) {
        const RunResult run = Play(800, Continue().Key(750, "F"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        ExpectLooksLike(LastFrame(), _reference);
    }
};

// Mouse at the shipyard: the card's button opens the shop; a click chooses the wrecked fighter's
// repair, a fuel unit and the drone squadron in turn, and the action button trades each; then a
// frigate is sold on the sell tab the same way and the close button shuts the shop. The saved run
// has the trades, the shop's stocks and the point's shop.
TEST_F(ShopFlowTest, AtTheShipyardTheMouseRepairsBuysAndSells) {
    ScriptWriter script = Continue();
    script.Click(760, kTradeX, kTradeY)
        .Click(820, kThirdColumnX, 79)  // the wrecked fighter's repair
        .Add(845, {{"click", "Action"}})
        .Click(880, kFirstColumnX, 105)  // fuel
        .Add(905, {{"click", "Action"}})
        .Click(940, kSecondColumnX, 25)  // the drones
        .Add(965, {{"click", "Action"}})
        .Click(1040, kSellTabX, kSellTabY)
        .Click(1120, kFirstSaleX, kFirstSaleY)
        .Add(1145, {{"click", "Action"}})
        .Click(1200, kCloseX, kCloseY);
    const RunResult run = Play(1300, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const Engine::Json saved = ReadJson(RunFile());
    EXPECT_EQ(saved["fuelAmount"].get<int>(), 24);
    const Engine::Json& squadrons = saved["squadrons"];
    EXPECT_EQ(CountOf(squadrons, "squadronKey", "drone-mk2"), 1);
    for (const Engine::Json& squadron : squadrons)
        EXPECT_FALSE(squadron["isWrecked"].get<bool>()) << squadron.dump();
    // Sold: the first unit of the squadron list, the repaired fighter.
    EXPECT_EQ(CountOf(squadrons, "squadronKey", "fighter-mk1"), 0);
    EXPECT_EQ(squadrons.size(), 2u);
    const Engine::Json& items =
        saved["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"]["shopItems"];
    EXPECT_EQ(items[0]["stock"].get<int>(), 4);  // fuel
    EXPECT_EQ(items[3]["stock"].get<int>(), 1);  // squadron repairs
    EXPECT_EQ(items[4]["stock"].get<int>(), 0);  // the drones
    const int spent = 400 - saved["scrapAmount"].get<int>();
    EXPECT_GT(spent, 0);
    EXPECT_LT(spent, 400);
}

// Keyboard at a mercenary post: F opens it, Up picks the last button (the injured officer's heal)
// and Return heals; Down wraps to the first (commandos) and Return buys one; Escape closes.
// A stray click on an item spends nothing: it only chooses the item, whose trade waits for the
// action button.
TEST_F(ShopFlowTest, AClickOnAnItemAloneBuysNothing) {
    ScriptWriter script = Continue();
    script.Click(760, kTradeX, kTradeY).Click(880, kFirstColumnX, 105).Click(940, kSecondColumnX, 25);
    const RunResult run = Play(1000, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const Engine::Json saved = ReadJson(RunFile());
    EXPECT_EQ(saved["scrapAmount"].get<int>(), 400);
    EXPECT_EQ(saved["fuelAmount"].get<int>(), 23);
    EXPECT_EQ(CountOf(saved["squadrons"], "squadronKey", "drone-mk2"), 0);
}

TEST_F(ShopFlowTest, AtAMercenaryPostTheKeyboardHealsAnOfficer) {
    PatchRun([](Engine::Json& _run) {
        Shop(_run) = {{"definitionId", "shop-slave-post"},
                      {"name", "shop-slave-post"},
                      {"isContentGenerated", true},
                      {"shopItems", {Entry(1, 10), Entry(0, 3), Entry(4, 2), Entry(5, 1, "sable-orin")}}};
        _run["officers"] = {Officer("mara-voss", false), Officer("ilan-dresk", true)};
    });
    ScriptWriter script = Continue();
    script.Key(750, "F")
        .Key(800, "UpArrow")
        .Key(830, "Return")
        .Key(880, "DownArrow")
        .Key(910, "Return")
        .Key(980, "Escape");
    const RunResult run = Play(1100, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const Engine::Json saved = ReadJson(RunFile());
    for (const Engine::Json& officer : saved["officers"])
        EXPECT_FALSE(officer["isInjured"].get<bool>()) << officer.dump();
    EXPECT_EQ(saved["commandoAmount"].get<int>(), 11);
    const Engine::Json& items =
        saved["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"]["shopItems"];
    EXPECT_EQ(items[0]["stock"].get<int>(), 9);
    EXPECT_EQ(items[2]["stock"].get<int>(), 1);
    EXPECT_LT(saved["scrapAmount"].get<int>(), 400);
}

// Pad at an army depot: X opens it, the pad's down picks fuel and A buys it, up wraps to the last
// button (the weapon) and A buys it, B closes.
TEST_F(ShopFlowTest, AtAnArmyDepotThePadBuysFuelAndAWeapon) {
    PatchRun([](Engine::Json& _run) {
        Shop(_run) = {{"definitionId", "shop-weapons"},
                      {"name", "shop-weapons"},
                      {"isContentGenerated", true},
                      {"shopItems", {Entry(0, 3), Entry(6, 1, "drone-mk2"), Entry(7, 1, "laser-mk2")}}};
    });
    ScriptWriter script = Continue();
    // The depot opens with its focus on the fuel; up from the first row wraps to the laser.
    script.Pad(750, "X").Pad(830, "A").Pad(880, "DPadUp").Pad(910, "A").Pad(1000, "B");
    const RunResult run = Play(1100, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const Engine::Json saved = ReadJson(RunFile());
    EXPECT_EQ(saved["fuelAmount"].get<int>(), 24);
    EXPECT_EQ(CountOf(saved["weapons"], "weaponKey", "laser-mk2"), 1);
    const Engine::Json& items =
        saved["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0]["shop"]["shopItems"];
    EXPECT_EQ(items[2]["stock"].get<int>(), 0);
}

// Switching tabs keeps a focus for the keys and the pad: at the shipyard the sell tab's first row
// (the fighter, first of the squadron list) takes it and the confirm sells it; back on the buy tab
// its first row (the fuel) takes it and the confirm buys a unit. A tab chosen by the pointer
// chooses nothing, so a confirm after it trades nothing.
TEST_F(ShopFlowTest, SwitchingTabsKeepsTheFocusOnTheNewTabsFirstRowForTheKeysAndThePad) {
    struct Row {
        const char* device;
        std::function<void(ScriptWriter&)> play;
        std::size_t squadronsLeft;
        int fuel;
    };
    const Row rows[] = {
        {"keys",
         [](ScriptWriter& _s) {
             _s.Key(750, "F")
                 .Key(820, "E")
                 .Key(870, "Return")
                 .Key(930, "Q")
                 .Key(980, "Return")
                 .Key(1040, "Escape");
         },
         1, 24},
        {"pad",
         [](ScriptWriter& _s) {
             _s.Pad(750, "X").Pad(820, "RightShoulder").Pad(870, "A").Pad(930, "LeftShoulder").Pad(980, "A");
             _s.Pad(1040, "B");
         },
         1, 24},
        {"pointer",
         [](ScriptWriter& _s) {
             _s.Click(750, kTradeX, kTradeY).Click(820, kSellTabX, kSellTabY).Key(870, "Return");
         },
         2, 23},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.device);
        CopyFixture("AtAShop");
        ScriptWriter script = Continue();
        row.play(script);
        const RunResult run = Play(1150, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ExpectAClearLog(run);
        const Engine::Json saved = ReadJson(RunFile());
        EXPECT_EQ(saved["squadrons"].size(), row.squadronsLeft);
        EXPECT_EQ(CountOf(saved["squadrons"], "squadronKey", "fighter-mk1"), row.squadronsLeft == 1 ? 0 : 1);
        EXPECT_EQ(saved["fuelAmount"].get<int>(), row.fuel);
    }
}

// Thirteen squadrons for twelve places at the shipyard: the shop opens by itself on the sell tab
// with the forced-sale notice and its close button off; selling one (chosen by a click, sold by the
// action button) lets the player close it.
TEST_F(ShopFlowTest, AnOverfullHoldAtAShopForcesASale) {
    PatchRun([](Engine::Json& _run) {
        for (int i = 0; i < 11; ++i) _run["squadrons"].push_back(SquadronRecord("frigate-mk1", i));
    });
    ScriptWriter script = Continue();
    script
        .Key(900, "Escape")  // refused while the hold overflows
        .Click(1000, kFirstSaleX, kFirstSaleY)
        .Add(1030, {{"click", "Action"}})
        .Click(1100, kCloseX, kCloseY);
    RunResult run = Play(880, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "ShopForcedSale.png");
    CopyFixture("AtAShop");
    PatchRun([](Engine::Json& _run) {
        for (int i = 0; i < 11; ++i) _run["squadrons"].push_back(SquadronRecord("frigate-mk1", i));
    });
    run = Play(1200, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const Engine::Json saved = ReadJson(RunFile());
    EXPECT_EQ(saved["squadrons"].size(), 12u);
    EXPECT_GT(saved["scrapAmount"].get<int>(), 400);
    EXPECT_EQ(ScreenReached::From(run).main, "Exploration");
}

// The thirteen squadrons of an overfull hold fill more than the sell list's rows: the keys walk
// down from the first (the focus as the forced sale opens) to the last one, and the list scrolls it
// into view, the first rows gone above.
TEST_F(ShopFlowTest, TheKeysScrollTheSellListToItsLastSquadron) {
    PatchRun([](Engine::Json& _run) {
        for (int i = 0; i < 11; ++i) _run["squadrons"].push_back(SquadronRecord("frigate-mk1", i));
    });
    ScriptWriter script = Continue();
    for (int i = 0; i < 12; ++i) script.Key(900 + 20 * i, "DownArrow");
    const RunResult run = Play(1200, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "ShopForcedSaleScrolled.png");
}

// Seven officers for five places at a point without a shop: the drop panel opens for officers;
// Down and Return drop one, the panel comes back, and a second drop leaves five. Nothing is paid.
TEST_F(ShopFlowTest, AnOverfullHoldWithoutAShopDropsTwoOfficers) {
    PatchRun([](Engine::Json& _run) {
        Engine::Json& poi = _run["sectorNavigationModel"]["graph"]["systems"][0]["pointsOfInterest"][0];
        poi["hasShop"] = false;
        poi["shop"] = nullptr;
        _run["officers"] = Engine::Json::array();
        for (const char* key : {"mara-voss", "ilan-dresk", "sable-orin", "pirate-smuggler",
                                "church-evangelist", "mara-voss", "ilan-dresk"})
            _run["officers"].push_back(Officer(key, false));
    });
    ScriptWriter script = Continue();
    script.Key(800, "DownArrow").Key(830, "Return").Key(900, "DownArrow").Key(930, "Return");
    RunResult run = Play(780, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "DropPanel.png");
    run = Play(1050, script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    const Engine::Json saved = ReadJson(RunFile());
    EXPECT_EQ(saved["officers"].size(), 5u);
    EXPECT_EQ(saved["scrapAmount"].get<int>(), 400);
}

// Pointing at an army depot's squadron opens its card beside the depot's panel, whole and on the
// screen, its top level with the row: the frame drawn shows it and its layout is clean.
TEST_F(ShopFlowTest, PointingAtAnItemOpensItsCardBesideTheShop) {
    PatchRun([](Engine::Json& _run) {
        Shop(_run) = {{"definitionId", "shop-weapons"},
                      {"name", "shop-weapons"},
                      {"isContentGenerated", true},
                      {"shopItems", {Entry(0, 3), Entry(7, 1, "laser-mk2"), Entry(6, 1, "drone-mk2")}}};
    });
    const RunResult run = Play(900, Continue().Key(750, "F").Hover(820, 128, 104));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "ShopItemCard.png");
}

// With the shipyard open on the drones' card, the pointer on the third officer of the bridge shows
// that officer's card in the shop's card place and takes the action button away; the pointer gone
// from the crew, the card goes and the action button comes back for the drones.
TEST_F(ShopFlowTest, PointingAtAnOfficerWithTheShopOpenShowsTheOfficersCard) {
    PatchRun([](Engine::Json& _run) {
        _run["officers"] = {Officer("mara-voss", false), Officer("ilan-dresk", false),
                            Officer("sable-orin", false)};
    });
    ScriptWriter script = Continue();
    script.Key(750, "F")
        .Click(820, kSecondColumnX, 25)  // the drones
        .Hover(900, -113, -292)          // the third figure, under the shop's panel
        .Hover(902, -112, -292)
        .Hover(904, -111, -292)
        .Step(930, "the officer's card in the shop", {{"text", "Sable Orin"}})
        .Hover(945, 60, 290);
    const std::vector<ScriptShot> shots{{935, "ShopOfficerCard.png"}, {990, "ShopOfficerCardGone.png"}};
    const RunResult run = PlayTakingShots(1000, script, shots);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectEveryStepMatched(run);
    ExpectShotsLookAsDesigned(shots);
}

// The four kinds on their buy tab, the sell tab (with two officers) and the hangar-full warning,
// in English, French, German, Japanese, Russian, Spanish and Chinese.
TEST_F(ShopFlowTest, EachKindOfShopOnScreen) {
    ExpectKindOnScreen("ShopMecano.png");
    CopyFixture("AtAShop");
    UseFrench();
    ExpectKindOnScreen("ShopMecanoFR.png");
    CopyFixture("AtAShop");
    UseLanguage("DE");
    ExpectKindOnScreen("ShopMecanoDE.png");
    CopyFixture("AtAShop");
    UseLanguage("JA");
    ExpectKindOnScreen("ShopMecanoJA.png");
    CopyFixture("AtAShop");
    UseLanguage("RU");
    ExpectKindOnScreen("ShopMecanoRU.png");
    CopyFixture("AtAShop");
    UseLanguage("ES");
    ExpectKindOnScreen("ShopMecanoES.png");
    CopyFixture("AtAShop");
    UseLanguage("ZH");
    ExpectKindOnScreen("ShopMecanoZH.png");
    struct KindCase {
        const char* id;
        const char* reference;
        Engine::Json items;
    };
    const KindCase kinds[] = {
        {"shop-weapons",
         "ShopArmyDepot.png",
         {Entry(0, 3), Entry(7, 1, "laser-mk2"), Entry(7, 1, "missile-mk2"), Entry(6, 1, "drone-mk2"),
          Entry(6, 1, "cruiser-mk2")}},
        {"shop-slave-post",
         "ShopSlavePost.png",
         {Entry(1, 10), Entry(0, 3), Entry(4, 2), Entry(5, 1, "sable-orin"), Entry(5, 1, "pirate-smuggler")}},
        {"SectorEntranceShop",
         "ShopSectorEntrance.png",
         {Entry(0, 5), Entry(1, 5), Entry(2, 1), Entry(3, 2)}},
    };
    for (const KindCase& kind : kinds) {
        SCOPED_TRACE(kind.reference);
        CopyFixture("AtAShop");
        PatchRun([&kind](Engine::Json& _run) {
            Shop(_run) = {{"definitionId", kind.id},
                          {"name", kind.id},
                          {"isContentGenerated", true},
                          {"shopItems", kind.items}};
        });
        ExpectKindOnScreen(kind.reference);
    }
    // The sell tab with two officers aboard, each named in its own row, then a full weapon
    // hangar's warning.
    CopyFixture("AtAShop");
    PatchRun([](Engine::Json& _run) {
        _run["officers"] = {Officer("mara-voss", false), Officer("ilan-dresk", false)};
    });
    RunResult run = Play(900, Continue().Key(750, "F").Key(800, "E"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "ShopSellTab.png");
    CopyFixture("AtAShop");
    PatchRun([](Engine::Json& _run) {
        Shop(_run) = {{"definitionId", "shop-weapons"},
                      {"name", "shop-weapons"},
                      {"isContentGenerated", true},
                      {"shopItems", {Entry(0, 3), Entry(7, 1, "laser-mk2")}}};
        for (int i = 0; i < 10; ++i)
            _run["weapons"].push_back({{"weaponKey", "laser-mk1"}, {"dockIndex", -1}});
    });
    run = Play(900, Continue().Key(750, "F").Key(800, "UpArrow").Key(830, "Return"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ExpectAClearLog(run);
    ExpectLooksLike(LastFrame(), "ShopHangarFull.png");
    EXPECT_EQ(ReadJson(RunFile())["weapons"].size(), 12u);
}

}  // namespace
}  // namespace Velmora::App::Testing
