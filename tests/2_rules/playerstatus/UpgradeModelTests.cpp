/*
 * Exercises the upgrade levels of a battleship: their caps, the events and reports of raising
 * them, saving and loading, average prices and the texts shown for a level. A cap comes from the
 * number of prices in the tuning, narrowed by the ship's own definition and in one case widened by
 * faction and difficulty. UpgradeModel holds one item per type and passes level changes on to its
 * subscribers; a refused level is logged and raises no event. The tests rely on a configured game
 * and on English texts, both set up by the fixture.
 */
#include "2_rules/playerstatus/UpgradeModel.h"

#include "1_foundation/definitions/UpgradeTypeExtensions.h"

#include "2_rules/playerstatus/PlayerBattleship.h"
#include "PlayerRunTestSupport.h"

#include "1_foundation/definitions/DefinitionsTestSupport.h"
#include "1_foundation/definitions/TuningTestSupport.h"

#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/engine/ContentPaths.h"
#include "1_foundation/tools/i18n.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmora::PlayerStatus {
namespace {

using Fight::BattleshipDefinition;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Tools::Internationalization::i18n;
using Velmora::TestSupport::LogCapture;
using Velmora::TestSupport::RecordFromJson;

// Tuning: 3 hull levels, 2 hull bars, nothing for the scanner; the rest as the tests need.
constexpr std::string_view kConfiguration = R"({
  "upgradeConfiguration": {
    "costsForHull": [40, 60, 80], "lifeAddedByLifeUpgrade": 20, "costsForHullBar": [90, 140],
    "costsForHeatCapacitor": [50, 80], "maxHeatForHeatCapacitor": [100, 130, 160],
    "costsForSquadronDock": [60, 100], "costsForWeaponDock": [70, 120, 150, 200],
    "costsForSquadronsSupportDock": [50], "costsForWeaponsSupportDock": [50], "costsForHullSupportDock": [50],
    "costsForRefuel": [40, 70],
    "additionalRefuelPercentsByLevel": [
      {"zeroFuelPercent": 1, "oneFuelPercent": 0, "twoFuelPercent": 0, "threeFuelPercent": 0},
      {"zeroFuelPercent": 0.5, "oneFuelPercent": 0.4, "twoFuelPercent": 0.1, "threeFuelPercent": 0}],
    "costsForScanner": [], "costsForExpeditionRetreat": [40, 60, 80],
    "costsForSquadronsLockReduction": [45, 75], "squadronLockTimePerUpgradeLevel": [12, 9.5, 6]
  },
  "expeditionConfiguration": {"skillBuyingCostByLevel": [30, 25, 20], "defaultExpieditionRetreatLossPercent": 0.5},
  "auxiliarySystemsConfig": {"zavozadShieldLifeFactor": 0.5, "mutatorPhalanxLockTimeFactor": 1.5}
})";

// The short circuit keeps an unparsed document from being dereferenced, and the collected errors
// are printed on failure. The check is non-fatal: the configuration is returned either way.
std::shared_ptr<Configuration> TestConfiguration() {
    auto configuration = std::make_shared<Configuration>();
    const auto json = Engine::ParseJson(kConfiguration, "inline");
    std::vector<std::string> errors;
    EXPECT_TRUE(json && Engine::JsonRecord::FromJson(*json, *configuration, &errors))
        << ::testing::PrintToString(errors);
    return configuration;
}

// The game with the test tuning is a member, so it is in place before SetUp and stays until after
// TearDown. Prices, caps and level numbers are read from it, also by the static functions.
class UpgradeModelTest : public ::testing::Test {
protected:
    UpgradeModelTest() : game(TestConfiguration()) {}
    void SetUp() override {
        // The root is set before the language is chosen, so the texts come from the test data.
        Engine::ContentPaths::SetRoot(VELMORA_TEST_DATA_DIR);
        i18n::Reset();
        i18n::SetLang("EN");
    }
    // Content root and language are global, so both are given back for the tests that follow.
    void TearDown() override {
        i18n::Reset();
        Engine::ContentPaths::Reset();
    }

    // A battleship of that faction with these upgrade entries (type, level, max).
    static std::shared_ptr<BattleshipDefinition> Ship(std::string_view _faction,
                                                      std::string_view _items = "") {
        // `_items` is pasted in as the inside of a JSON array; left empty it gives a ship without
        // caps of its own, for which the tuning alone decides.
        auto ship = std::make_shared<BattleshipDefinition>(RecordFromJson<BattleshipDefinition>(
            std::string(R"({"id": "test-ship", "tags": ["faction=)") + std::string(_faction) +
            R"("], "structuresLife": 100, "upgrades": {"items": [)" + std::string(_items) + "]}}"));
        return ship;
    }
    // Follows the model's own iteration, so it shows the order of the upgrade screen, not that of
    // the enum values.
    static std::vector<std::string> Order(const UpgradeModel& _model) {
        std::vector<std::string> names;
        for (const auto& item : _model) names.emplace_back(UpgradeTypeExtensions::Name(item->Type()));
        return names;
    }

    Velmora::TestSupport::ConfiguredGame game;
};

TEST_F(UpgradeModelTest, NewModelIsAtZeroInScreenOrderWithCapsFromTuningAndDefinition) {
    // Three kinds of cap: key 4 (WeaponDock) has its own limit of 3, key 1 (Hull) has -1 for no
    // limit of its own, and key 2 (SquadronDock) has 0, which forbids the upgrade.
    const auto ship = Ship("church", R"({"upgradeKey": 4, "upgradeLevel": 2, "maxUpgradeLevel": 3},
                                        {"upgradeKey": 1, "upgradeLevel": 0, "maxUpgradeLevel": -1},
                                        {"upgradeKey": 2, "upgradeLevel": 0, "maxUpgradeLevel": 0})");
    LogCapture log;
    UpgradeModel model(ship.get(), Difficulty::Normal);
    EXPECT_THAT(Order(model),
                ElementsAre("HullBar", "Hull", "HullSupportDock", "HeatCapacitor", "SquadronDock",
                            "SquadronsSupportDock", "SquadronLockReduction", "WeaponDock",
                            "WeaponsSupportDock", "Refuel", "LongRangeScanner", "ExpeditionImprovedRetreat"));
    // The entry for key 4 says level 2, yet the model starts at 0: the constructor takes the caps
    // from the definition, not the levels.
    for (const auto& item : model) EXPECT_EQ(item->CurrentLevel(), 0);
    // The tuning lists four prices for weapon docks, which would allow four levels; the smaller of
    // 3 and 4 wins.
    EXPECT_EQ(model.GetUpgradeItem(UpgradeType::WeaponDock)->MaxLevel(), 3);  // own cap below the tuning's 4
    EXPECT_EQ(model.GetUpgradeItem(UpgradeType::Hull)->MaxLevel(), 3);        // -1: the tuning's
    EXPECT_TRUE(model.GetUpgradeItem(UpgradeType::SquadronDock)->IsAtMaxLevel());      // capped at 0
    EXPECT_TRUE(model.GetUpgradeItem(UpgradeType::LongRangeScanner)->IsAtMaxLevel());  // no prices
    EXPECT_THAT(log.asserts, IsEmpty());
}

TEST_F(UpgradeModelTest, DefinitionCapAboveTheTuningIsCutAndReported) {
    const auto ship = Ship("church", R"({"upgradeKey": 8, "upgradeLevel": 0, "maxUpgradeLevel": 5})");
    LogCapture log;
    // The tuning has two prices for hull bars, so the wish for 5 ends at 2. A cap below the
    // tuning's is accepted silently, one above it is reported.
    EXPECT_EQ(UpgradeModel::GetMaxLevelForUpgrade(UpgradeType::HullBar, ship.get()), 2);
    EXPECT_THAT(log.TakeAsserts(),
                ElementsAre("test-ship : specific max level (5) for upgrade HullBar is greater than "
                            "global max level for this type (2)"));
}

TEST_F(UpgradeModelTest, PragmahOnEasyTakesOneMoreHullBarThanItsCapSays) {
    const auto pragmah = Ship("pragmah");
    UpgradeModel easy(pragmah.get(), Difficulty::Easy);
    UpgradeModel normal(pragmah.get(), Difficulty::Normal);
    UpgradeModel otherFaction(Ship("pirate").get(), Difficulty::Easy);
    // Two priced levels plus one for this faction on this difficulty. The two checks below change
    // one condition at a time, and the extra level is gone.
    EXPECT_EQ(easy.GetUpgradeItem(UpgradeType::HullBar)->MaxLevel(), 3);
    EXPECT_EQ(normal.GetUpgradeItem(UpgradeType::HullBar)->MaxLevel(), 2);
    EXPECT_EQ(otherFaction.GetUpgradeItem(UpgradeType::HullBar)->MaxLevel(), 2);
    // The room reported to outcomes recomputes the cap without the bonus.
    EXPECT_EQ(easy.GetNumberOfUpgradesToReachMax(UpgradeType::HullBar), 2);
    // All three are accepted, although the room reported above was 2: applying follows the item's
    // cap, bonus included.
    easy.ApplyMultipleUpgradesOfType(UpgradeType::HullBar, 3);
    EXPECT_EQ(easy.GetUpgradeCurrentLevel(UpgradeType::HullBar), 3);
}

TEST_F(UpgradeModelTest, UpgradesPastTheMaximumAreReportedAndRaiseNothing) {
    UpgradeModel model(Ship("church").get(), Difficulty::Normal);
    std::vector<int> upgraded, changed;
    // The model's event covers upgrades of any item; the one below belongs to a single item. Both
    // have to fire for the same steps.
    auto a = model.OnLevelUpgraded().Subscribe(
        [&](UpgradeItem& _item) { upgraded.push_back(_item.CurrentLevel()); });
    auto b = model.GetUpgradeItem(UpgradeType::HullBar)->OnLevelChanged().Subscribe([&](UpgradeItem& _item) {
        changed.push_back(_item.CurrentLevel());
    });
    LogCapture log;
    // Levels 1 and 2 go through. The other three tries each aim at level 3 again, since the level
    // stays at 2, and each writes its own report.
    model.ApplyMultipleUpgradesOfType(UpgradeType::HullBar, 5);
    EXPECT_THAT(upgraded, ElementsAre(1, 2));
    EXPECT_THAT(changed, ElementsAre(1, 2));
    EXPECT_THAT(log.asserts, ElementsAre("Could not Upgrade HullBar to level 3, max was 2",
                                         "Could not Upgrade HullBar to level 3, max was 2",
                                         "Could not Upgrade HullBar to level 3, max was 2"));

    log.asserts.clear();
    // The value 3 belongs to no upgrade type, so it is reported and ignored.
    model.ApplyOneUpgrade(static_cast<UpgradeType>(3));
    // A count of zero or less does nothing and is not worth a report, so the single message below
    // comes from the unknown type.
    model.ApplyMultipleUpgradesOfType(UpgradeType::Hull, 0);
    model.ApplyMultipleUpgradesOfType(UpgradeType::Hull, -2);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Trying to load upgradeType 3 is not defined"));
    EXPECT_EQ(model.GetUpgradeCurrentLevel(UpgradeType::Hull), 0);
}

TEST_F(UpgradeModelTest, LoadingReplaysEveryLevelAndRoundTrips) {
    const auto ship = Ship("church");
    UpgradeModel model(ship.get(), Difficulty::Normal);
    std::vector<std::string> upgraded;
    auto sub = model.OnLevelUpgraded().Subscribe([&](UpgradeItem& _item) {
        upgraded.push_back(std::string(UpgradeTypeExtensions::Name(_item.Type())) + " " +
                           std::to_string(_item.CurrentLevel()));
    });
    LogCapture log;
    // Each record holds type, level and maximum. The saved maximum has no say: 99 does not raise
    // the cap of Hull, and 0 does not block Refuel.
    model.LoadFromData(
        {{UpgradeType::Hull, 3, 99}, {UpgradeType::HullBar, 3, 2}, {UpgradeType::Refuel, 1, 0}});
    // The load raises one event per level, in the order of the records, so subscribers see the
    // same steps as during play.
    EXPECT_THAT(upgraded, ElementsAre("Hull 1", "Hull 2", "Hull 3", "HullBar 1", "HullBar 2", "Refuel 1"));
    // A saved level above today's maximum is cut, with one report for the record.
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Could not Upgrade HullBar to level 3, max was 2"));

    const auto records = model.ToSerializableData();
    // One record per type, including those still at level 0.
    ASSERT_EQ(records.size(), 12u);
    // Records follow the screen order, where Hull comes second.
    EXPECT_EQ(records[1].upgradeKey, UpgradeType::Hull);
    EXPECT_EQ(records[1].upgradeLevel, 3);
    // The cap now in force is written, not the 99 that was loaded.
    EXPECT_EQ(records[1].maxUpgradeLevel, 3);

    // A second model fed with the saved records must reach the same level for each type.
    UpgradeModel reloaded(ship.get(), Difficulty::Normal);
    reloaded.LoadFromData(records);
    for (const auto& item : reloaded) {
        EXPECT_EQ(item->CurrentLevel(), model.GetUpgradeCurrentLevel(item->Type()))
            << UpgradeTypeExtensions::Name(item->Type());
    }
}

// A hand-edited save may claim any level: it is cut at the maximum with one report, not replayed
// level by level.
TEST_F(UpgradeModelTest, LoadingAHugeSavedLevelCutsItWithOneReport) {
    const auto ship = Ship("church");
    UpgradeModel model(ship.get(), Difficulty::Normal);
    int upgrades = 0;
    auto sub = model.OnLevelUpgraded().Subscribe([&](UpgradeItem&) { ++upgrades; });
    LogCapture log;
    // A record adds to the level already reached. The first aims at 0 + 100000 and stops at 4; its
    // duplicate then aims at 4 + 100000, hence the 100004 in the second report. The third names no
    // type and is skipped.
    model.LoadFromData({{UpgradeType::WeaponDock, 100'000, 4},
                        {UpgradeType::WeaponDock, 100'000, 4},
                        {static_cast<UpgradeType>(3), 100'000, 1}});
    EXPECT_EQ(model.GetUpgradeCurrentLevel(UpgradeType::WeaponDock), 4);
    // Four steps from the first record and none from the duplicate.
    EXPECT_EQ(upgrades, 4);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("Could not Upgrade WeaponDock to level 100000, max was 4",
                                               "Could not Upgrade WeaponDock to level 100004, max was 4",
                                               "Trying to load upgradeType 3 is not defined"));
}

TEST_F(UpgradeModelTest, AverageCostsByTypeAndByNameInAnyCase) {
    LogCapture log;
    // The mean of the listed prices: (40 + 60 + 80) / 3 = 60.
    EXPECT_FLOAT_EQ(UpgradeModel::GetAverageUpgradeCostForType(UpgradeType::Hull), 60.0f);
    // Upper and lower case do not matter in a name: (90 + 140) / 2 = 115.
    EXPECT_FLOAT_EQ(UpgradeModel::GetAverageUpgradeCostForType("hULLbar"), 115.0f);
    EXPECT_FLOAT_EQ(UpgradeModel::GetAverageUpgradeCostForType("HullBar"),
                    UpgradeModel::GetAverageUpgradeCostForType(UpgradeType::HullBar));
    // An unknown name is worth 0 and, unlike an unknown type when upgrading, leaves no report.
    EXPECT_FLOAT_EQ(UpgradeModel::GetAverageUpgradeCostForType("Hover"), 0.0f);
    // No prices: no worth, instead of a division by zero.
    EXPECT_FLOAT_EQ(UpgradeModel::GetAverageUpgradeCostForType(UpgradeType::LongRangeScanner), 0.0f);
    EXPECT_THAT(log.asserts, IsEmpty());
}

TEST_F(UpgradeModelTest, ItemLevelSetterIgnoresOutOfRangeAndSameLevels) {
    // The arguments are type, maximum level and current level.
    UpgradeItem item(UpgradeType::Hull, 2, 0);
    int raised = 0;
    auto sub = item.OnLevelChanged().Subscribe([&](UpgradeItem&) { ++raised; });
    // Below zero, above the maximum and unchanged: the setter drops these three without an event.
    item.SetCurrentLevel(-1);
    item.SetCurrentLevel(3);
    item.SetCurrentLevel(0);
    EXPECT_EQ(raised, 0);
    // A jump from 0 to 2 raises a single event. Going level by level is the work of the model, not
    // of the item.
    item.SetCurrentLevel(2);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(item.IsAtMaxLevel());
    // Lowering a level is allowed as long as it stays within 0 and the maximum.
    EXPECT_TRUE(item.CanChangeToLevel(0));
    EXPECT_FALSE(item.CanChangeToLevel(3));
}

TEST_F(UpgradeModelTest, OrderOfAValueThatIsNoType) {
    LogCapture log;
    // The fallback is 2 to the power of 31, which places an unknown value far behind the real
    // types in an ascending sort, and the call is reported.
    EXPECT_EQ(UpgradeTypeExtensions::GetOrder(static_cast<UpgradeType>(3)), 2147483648.0f);
    EXPECT_THAT(log.TakeAsserts(), ElementsAre("GetOrder do not implement upgradeType 3"));
}

TEST_F(UpgradeModelTest, TitlesAndDescriptions) {
    // Already at its maximum of 2, so asking for the next level finds nothing left to buy.
    UpgradeItem bars(UpgradeType::HullBar, 2, 2);
    EXPECT_EQ(bars.Title(), "Hull bars");
    EXPECT_EQ(bars.Description(), "More hull bars.");
    EXPECT_EQ(bars.NextLevelDescription(FactionName::church), "Fully upgraded");  // -1 at the maximum
    // A level passed in replaces the item's own. Seen from level 1 there is still a step to go, so
    // a level text is returned instead of the full notice.
    EXPECT_EQ(bars.NextLevelDescription(FactionName::church, 1), "2 bars");
    EXPECT_EQ(bars.GetCurrentLevelDescription(FactionName::church), "Extra hull bar");  // no level-2 text
}

TEST_F(UpgradeModelTest, LevelTextsFillTheirNumbers) {
    // The hull number reads the current run's player battleship.
    const auto ship = Ship("church");
    // The hull text finds the player through the run, so the run, a player and a ship are all
    // needed before the first case.
    TestSupport::FakePlayerRun run;
    PlayerState player;
    player.SetPlayerBattleship(std::make_shared<PlayerBattleship>(
        BattleshipState::CreateSavedPlayerBattleship(ship.get(), Difficulty::Normal)));
    run.player = &player;
    // One expected text for a type and level; the faction is part of the case because it can
    // change the wording or the number.
    struct Case {
        UpgradeType type;
        int level;
        FactionName faction;
        std::string text;
    };
    const std::vector<Case> cases = {
        {UpgradeType::Hull, 1, FactionName::church, "Bar life 120"},
        {UpgradeType::Hull, 1, FactionName::pragmah, "Bar life 120\nShield 60"},
        {UpgradeType::Refuel, 2, FactionName::church, "0.4/0.1/0"},
        {UpgradeType::ExpeditionImprovedRetreat, 2, FactionName::church, "2 retreats, 25% lost, skill 20"},
        {UpgradeType::SquadronLockReduction, 1, FactionName::church, "Lock 9.5 s"},
        {UpgradeType::SquadronLockReduction, 1, FactionName::phalanx, "Lock </color><color=#FF3C3CFF>14.2 s"},
        {UpgradeType::HeatCapacitor, 2, FactionName::church, "Heat 160"},
        {UpgradeType::WeaponDock, 3, FactionName::church, "3 weapon docks"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        // Static, so a level can be described without an item, whatever the ship has reached.
        EXPECT_EQ(UpgradeItem::GetLevelDescription(c.type, c.level, c.faction), c.text)
            << UpgradeTypeExtensions::Name(c.type) << " " << c.level;
    }
    // A text or number that could not be found would be expected to leave a report, so silence is
    // part of the result.
    EXPECT_THAT(log.asserts, IsEmpty());

    run.player = nullptr;  // no player state: the hull number is 0
    EXPECT_EQ(UpgradeItem::GetLevelDescription(UpgradeType::Hull, 1, FactionName::church), "Bar life 0");
}

}  // namespace
}  // namespace Velmora::PlayerStatus
