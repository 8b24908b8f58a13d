/*
 * Lays out battlegrounds written as JSON on a real battlefield that already holds two battleships,
 * then checks which items stand where and how many random draws that took. The fixture's NewField
 * builds the battlefield and records created items by name and cell in placed, while Generate
 * seeds the randomizers, runs the generator and returns the draw count. Generate empties only the
 * record, not the grid, so NewField has to come between two layouts. Draw counts are checked
 * because one draw more or less would shift everything drawn after it. The last tests place
 * squadron slots on such a field and play a battery capture through.
 */
#include "2_rules/playerstatus/BattleshipTestSupport.h"

#include "2_rules/fight/model/BattlegroundGenerator.h"
#include "2_rules/fight/model/FightDefinitionAuthoring.h"
#include "2_rules/fight/model/HcoAbstractBattlefieldCapturable.h"
#include "2_rules/fight/model/HcoAsteroidBig.h"
#include "2_rules/fight/model/HcoAsteroidField.h"
#include "2_rules/fight/model/HcoBattleshipPart.h"
#include "2_rules/fight/model/HcoEmpTower.h"
#include "2_rules/fight/model/HcoSquadronFactory.h"
#include "2_rules/fight/model/HcoTurret.h"
#include "2_rules/fight/model/HexCell.h"
#include "2_rules/fight/model/HexGrid.h"
#include "4_game/fight/flow/Battlefield.h"
#include "4_game/fight/flow/BattleshipStateForFight.h"
#include "4_game/fight/flow/FightSideFactory.h"

#include "1_foundation/definitions/BattlegroundDefinition.h"
#include "1_foundation/definitions/BattleshipDefinition.h"
#include "1_foundation/definitions/Configuration.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/definitions/OfficerDefinition.h"
#include "1_foundation/definitions/SquadronDatabase.h"
#include "1_foundation/definitions/SquadronDefinition.h"
#include "1_foundation/engine/Time.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "2_rules/playerstatus/BattleshipState.h"
#include "2_rules/playerstatus/TeamExtensions.h"
#include "4_game/gamestate/GameState.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;

// A linear count curve from min to max.
constexpr const char* LINEAR = R"({"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                            {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]})";

// Gives one bare JSON object without a separator, so callers put the commas between items
// themselves. A negative range or a type of 0 is passed on as it is, which the rule cases use.
std::string RandomItem(int _type, int _min, int _max) {
    return R"({"name": "", "min": )" + std::to_string(_min) + R"(, "max": )" + std::to_string(_max) +
           R"(, "distributionCurve": )" + LINEAR + R"(, "itemType": )" + std::to_string(_type) + "}";
}

// Every kind of item: a pattern of big asteroids in the middle, an EMP tower and a heal battery,
// then random fields, asteroids, a turret, EMP towers and batteries over the whole grid.
std::string BattlegroundJson() {
    // The centre and six offsets around it. An offset is not simply added to the cell's
    // coordinates: around [7, 5] the fixed-seed test gets an asteroid on [8, 6], though no offset
    // here is (1, 1).
    const std::string ring = R"([{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": -1, "y": 0}, {"x": 0, "y": 1},
                                 {"x": 0, "y": -1}, {"x": 1, "y": -1}, {"x": -1, "y": 1}])";
    // additionalItemCount comes on top of the first copy: 2 gives three asteroids, 0 gives one
    // tower. The last pattern item has an empty shape and one extra copy, so both copies aim at
    // the same cell.
    return R"({"id": "test-battleground", "tags": [], "pattern": [
        {"editorName": "", "coords": {"x": 7, "y": 5}, "dispersionGabarit": )" +
           ring +
           R"(, "itemType": 1, "additionalItemCount": 2, "presence": 1},
        {"editorName": "", "coords": {"x": 6, "y": 4}, "dispersionGabarit": )" +
           ring +
           R"(, "itemType": 4, "additionalItemCount": 0, "presence": 1},
        {"editorName": "", "coords": {"x": 4, "y": 3}, "dispersionGabarit": [], "itemType": 7,
         "additionalItemCount": 1, "presence": 1}],
        "additionalRandomItems": [)" +
           RandomItem(2, 2, 4) + "," + RandomItem(1, 1, 3) + "," + RandomItem(3, 0, 1) + "," +
           RandomItem(4, 1, 2) + "," + RandomItem(5, 0, 1) + "," + RandomItem(6, 0, 1) + "]}";
}

// The first matching cast decides, so a type derived from one listed here would have to be tested
// before its base. A type missing from the list shows up as "other" in the comparisons.
std::string ItemName(const HexCellObject& _unit) {
    if (dynamic_cast<const HcoAsteroidBig*>(&_unit)) return "asteroid";
    if (dynamic_cast<const HcoAsteroidField*>(&_unit)) return "field";
    if (dynamic_cast<const HcoEmpTower*>(&_unit)) return "emp";
    if (dynamic_cast<const HcoTurret*>(&_unit)) return "turret";
    if (dynamic_cast<const HcoAntiBattleshipBatteryCapturable*>(&_unit)) return "anti-battleship";
    if (dynamic_cast<const HcoAntiSquadronBatteryCapturable*>(&_unit)) return "anti-squadron";
    if (dynamic_cast<const HcoSquadronHealCapturable*>(&_unit)) return "heal";
    return "other";
}

// The shipped content on a 14 x 10 battlefield with two real battleships standing in their
// corners on an L of four parts each, as a fight set-up leaves them before the battleground.
class BattlegroundGenerationTest : public PlayerStatus::TestSupport::BattleshipTest {
protected:
    void SetUp() override {
        BattleshipTest::SetUp();
        // The factories and squadron definitions are registered before NewField, which already
        // creates battleships.
        FightSideFactory::Register();
        // The structures are built from the shipped squadron definitions, found as a fight finds them.
        HcoSquadronFactory::SetDefinitions(
            *GameConfig::GetDatabase<SquadronDatabase>(DatabaseType::Squadrons));
        log.Allow("Wwise/WwiseEventLinks");
        Battlefield::ResetSpeed();
        HexCellObject::ResetCounter();
        GameState::SetCurrentScene(SceneName::Fight, false);
        NewField();
        battleground = Velmora::TestSupport::DefinitionFromJson<BattlegroundDefinition>(BattlegroundJson());
    }

    void TearDown() override {
        // The query is static, so it is removed here, where it goes even if the battery test stops
        // early. The subscription is dropped before the battlefield it listens to, and the
        // squadron definitions are reset after the units are gone.
        HcoAbstractBattlefieldCapturable::SetViewReadinessQuery(nullptr);
        created.Reset();
        Battlefield::Clear();
        Battlefield::ResetSpeed();
        HcoSquadronFactory::Reset();
        GameState::SetCurrentScene(SceneName::none, false);
        BattleshipTest::TearDown();
    }

    // A new battlefield with both battleships on it and nothing else.
    void NewField() {
        // The old subscription goes before its battlefield does. Cell and unit pointers taken from
        // the previous battlefield are not valid after this.
        created.Reset();
        Battlefield::Clear();
        battlefield = &Battlefield::CreateInstance();
        battlefield->SetGrid(FightDefinition::GRID_WIDTH, FightDefinition::GRID_HEIGHT, 0.5f);
        AddBattleship(Team::player);
        AddBattleship(Team::enemy);
        // Subscribed once both battleships are in place, so only what comes later is recorded.
        created = battlefield->OnHcoCreated.Subscribe([this](const std::shared_ptr<HexCellObject>& _unit) {
            // Hull parts are left out, and the cell is checked because the next line reads its
            // coordinates. The name is stored at creation and stays in the record even if the unit
            // is removed later.
            if (_unit->Kind() != HexCellObjectKind::BattleshipPart && _unit->MainCell() != nullptr)
                placed.push_back(ItemName(*_unit) + _unit->MainCell()->Coords().ToString());
        });
    }

    void AddBattleship(Team _team) {
        auto definition = Velmora::TestSupport::DefinitionFromJson<BattleshipDefinition>(
            R"({"id": "test-ship", "tags": ["enemy", "faction=scrapper"], "structuresLife": 100, "maxSquadronHangarCapacity": 2,
            "gridPositions": [{"x": 0, "y": 0}, {"x": 1, "y": 0}, {"x": 2, "y": 0}, {"x": 0, "y": -1}]})");
        // The state is created from a raw pointer to the definition, so the fixture keeps the
        // definition alive.
        definitions.push_back(definition);
        // Fixed and separate from the battlefield's randomizers: every new field gets the same
        // ships, and building them does not touch the draws counted by Generate.
        Tools::SeededRandomizer randomizer(7);
        auto state = PlayerStatus::BattleshipState::CreateFromDefinition(definition.get(), _team, randomizer,
                                                                         true, Difficulty::Normal);
        battlefield->BattleshipCreated(BattleshipStateForFight::Create(state));
    }

    // Lays the battleground out from the fight seed; the draws it took.
    int Generate(int _seed) {
        // The new randomizers start counting at zero, so the result covers this layout alone. The
        // second one is seeded with the next number, and its draws are not part of the result.
        placed.clear();
        battlefield->SetRandomizers(Tools::SeededRandomizer(_seed), Tools::SeededRandomizer(_seed + 1));
        BattlegroundGenerator::Setup(*battleground, *battlefield);
        return battlefield->Randomizer().GenerationCount();
    }

    // Both calls append to the same list: four parts for each ship, eight cells in all.
    std::vector<Coords> BattleshipCells() const {
        std::vector<Coords> cells;
        battlefield->FillWithPossibleBattleshipPartsCoords(Team::player, cells);
        battlefield->FillWithPossibleBattleshipPartsCoords(Team::enemy, cells);
        return cells;
    }

    // Every battleground unit standing on the grid.
    std::vector<HexCellObject*> Items() const {
        // The pointers are borrowed from the grid and hold only until the next NewField.
        std::vector<HexCellObject*> items;
        for (const std::shared_ptr<HexCell>& cell : battlefield->Grid().Cells()) {
            // The cell list can hold empty entries.
            if (!cell) continue;
            for (const HexCell::Occupant& occupant : cell->Occupants()) {
                // Occupants are not all sure to be HexCellObjects, so one that fails the cast is
                // skipped.
                auto* unit = dynamic_cast<HexCellObject*>(occupant.get());
                if (unit != nullptr && unit->Kind() != HexCellObjectKind::BattleshipPart)
                    items.push_back(unit);
            }
        }
        return items;
    }

    Velmora::TestSupport::LogCapture log;
    Battlefield* battlefield = nullptr;
    std::shared_ptr<BattlegroundDefinition> battleground;
    std::vector<std::shared_ptr<BattleshipDefinition>> definitions;
    std::vector<std::string> placed;
    Engine::Subscription created;
};

TEST_F(BattlegroundGenerationTest, AFixedFightSeedGivesTheSameItemsOnTheSameCellsWithTheSameDraws) {
    // The pattern first (its second heal battery finds its cell taken), then the random items
    // around the grid's centre; the anti-squadron battery rolled no copy.
    const std::vector<std::string> golden = {
        "asteroid[7, 5]", "asteroid[8, 4]", "asteroid[8, 6]", "emp[6, 4]",
        "heal[4, 3]",     "field[13, 4]",   "field[3, 0]",    "asteroid[11, 7]",
        "asteroid[8, 1]", "turret[7, 6]",   "emp[6, 5]",      "anti-battleship[13, 8]",
    };
    // Generate fills placed, so it has to run before the comparison. The list is compared in
    // order: five items from the pattern (three asteroids, a tower, a battery), then seven random
    // ones.
    EXPECT_EQ(Generate(2024), 19);
    EXPECT_EQ(placed, golden);
}

TEST_F(BattlegroundGenerationTest, OverManySeedsTowersKeepTheirDistanceAndAsteroidsStayOffTheHulls) {
    // Read once for all seeds: each new field builds the ships from the same definition and seed,
    // so their cells do not move.
    const std::vector<Coords> hulls = BattleshipCells();
    // With no hull cells the distance loops below would check nothing and pass.
    ASSERT_EQ(hulls.size(), 8u);
    int towers = 0;
    int asteroids = 0;
    for (int seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Generate(seed);
        for (HexCellObject* item : Items()) {
            const Coords at = item->MainCell()->Coords();
            if (dynamic_cast<HcoEmpTower*>(item) != nullptr) {
                ++towers;
                // Towers keep at least 6 cells from every hull part, while big asteroids need only
                // 2, which means not directly beside one.
                for (Coords hull : hulls) EXPECT_GE(HexGrid::Distance(hull, at), 6) << at.ToString();
            }
            if (dynamic_cast<HcoAsteroidBig*>(item) != nullptr) {
                ++asteroids;
                for (Coords hull : hulls) EXPECT_GE(HexGrid::Distance(hull, at), 2) << at.ToString();
            }
        }
        NewField();
    }
    // Makes sure the rules were really exercised: on average more than one tower and more than
    // three asteroids per seed.
    EXPECT_GT(towers, 200);
    EXPECT_GT(asteroids, 600);
}

TEST_F(BattlegroundGenerationTest, ItemsThatBreakARuleAreDroppedKeepingTheDrawsTheyTook) {
    // Pattern and random are the contents of the two JSON arrays, placed is the expected record in
    // creation order, and draws is what the layout may take from the fight randomizer.
    struct Case {
        const char* name;
        std::string pattern;
        std::string random;
        std::vector<std::string> placed;
        int draws;
    };
    // The shape is always empty, so an item can only go to its own cell and choosing it costs no
    // draw. As the case names tell, type 1 is a big asteroid, 2 a field and 4 an EMP tower. A
    // presence of 0 does not keep an item away.
    const auto item = [](int _type, int _x, int _y, int _copies) {
        return R"({"editorName": "", "coords": {"x": )" + std::to_string(_x) + R"(, "y": )" +
               std::to_string(_y) + R"(}, "dispersionGabarit": [], "itemType": )" + std::to_string(_type) +
               R"(, "additionalItemCount": )" + std::to_string(_copies) + R"(, "presence": 0})";
    };
    // A tower takes one draw whether it stands or is dropped for being near a hull. A random item
    // takes one for its count, even when that is below 1 or the item is nothing. The two field
    // cases differ in what already holds the cell: a big asteroid refuses the field, a tower lets
    // it in.
    const Case cases[] = {
        {"off the grid, nothing and no draw", item(1, 20, 3, 0), "", {}, 0},
        {"three copies on one cell, one stands", item(1, 7, 5, 2), "", {"asteroid[7, 5]"}, 0},
        {"a big asteroid beside a hull part", item(1, 3, 9, 0), "", {}, 0},
        {"an EMP tower near a hull keeps its own draw", item(4, 5, 6, 0), "", {}, 1},
        {"a field on a big asteroid", item(1, 7, 5, 0) + "," + item(2, 7, 5, 0), "", {"asteroid[7, 5]"}, 0},
        {"a field under a tower",
         item(4, 7, 5, 0) + "," + item(2, 7, 5, 0),
         "",
         {"emp[7, 5]", "field[7, 5]"},
         1},
        {"a random count below 1", "", RandomItem(1, -3, -1), {}, 1},
        {"a random item of nothing", "", RandomItem(0, 1, 3), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Generate reads the battleground member, so each case replaces it first.
        battleground = Velmora::TestSupport::DefinitionFromJson<BattlegroundDefinition>(
            R"({"id": "case", "pattern": [)" + c.pattern + R"(], "additionalRandomItems": [)" + c.random +
            "]}");
        EXPECT_EQ(Generate(5), c.draws);
        EXPECT_EQ(placed, c.placed);
        NewField();
    }
}

TEST_F(BattlegroundGenerationTest, TheAsteroidThatWouldCloseTheLastPassageIsTakenOffAgain) {
    std::string wall;
    // Row 5 is filled from column 0 to 13 in placing order, so only the last asteroid can complete
    // the wall.
    for (int x = 0; x < FightDefinition::GRID_WIDTH; ++x) {
        // The separator is made a std::string because two character literals cannot be joined with
        // +.
        wall +=
            std::string(x > 0 ? "," : "") + R"({"editorName": "", "coords": {"x": )" + std::to_string(x) +
            R"(, "y": 5}, "dispersionGabarit": [], "itemType": 1, "additionalItemCount": 0, "presence": 1})";
    }
    battleground = Velmora::TestSupport::DefinitionFromJson<BattlegroundDefinition>(
        R"({"id": "wall", "pattern": [)" + wall + R"(], "additionalRandomItems": []})");
    Generate(3);
    // Thirteen of the fourteen are recorded. Entries are not erased during a layout, so the
    // asteroid taken off again was never announced as created.
    ASSERT_EQ(placed.size(), 13u);
    EXPECT_EQ(placed.back(), "asteroid[12, 5]");
    EXPECT_TRUE(battlefield->Grid().GetCellAt(Coords(13, 5))->Occupants().empty());
    EXPECT_TRUE(BattlegroundGenerator::HasSafePathBetweenBattleships(*battlefield));
}

TEST_F(BattlegroundGenerationTest, ASquadronSlotMayGoWhereNoHullPartAndNoOtherSlotStands) {
    // Holds the only taken slot, at (5, 5), while the other list stays empty.
    std::vector<SquadronConfiguration> enemy = {SquadronConfiguration(Coords(5, 5), "fighter-mk1", false)};
    std::vector<SquadronConfiguration> none;
    std::vector<Coords> hull;
    battlefield->FillWithPossibleBattleshipPartsCoords(Team::player, hull);
    // A list may be null and then blocks nothing.
    EXPECT_TRUE(FightDefinitionAuthoring::CheckCoordsAvailabilibity(Coords(6, 5), &enemy, &none, nullptr));
    // The taken slot is found although it comes in the last list, after an empty one and a null.
    EXPECT_FALSE(FightDefinitionAuthoring::CheckCoordsAvailabilibity(Coords(5, 5), &none, nullptr, &enemy));
    // With no lists at all the cell is still refused: hull parts are checked on their own.
    EXPECT_FALSE(
        FightDefinitionAuthoring::CheckCoordsAvailabilibity(hull.front(), nullptr, nullptr, nullptr));
}

TEST_F(BattlegroundGenerationTest,
       ASquadronSlotWithADispersionShapeFindsAndFreezesAFreeCellOfTheBattlefield) {
    // The asteroids take two of the three cells of the slot's shape, (7, 5) and (6, 5), so (8, 5)
    // is the only one left.
    battleground = Velmora::TestSupport::DefinitionFromJson<BattlegroundDefinition>(
        R"({"id": "crowd", "pattern": [{"editorName": "", "coords": {"x": 7, "y": 5}, "dispersionGabarit": [],
            "itemType": 1, "additionalItemCount": 0, "presence": 1},
            {"editorName": "", "coords": {"x": 6, "y": 5}, "dispersionGabarit": [],
            "itemType": 1, "additionalItemCount": 0, "presence": 1}], "additionalRandomItems": []})");
    Generate(1);
    // If an asteroid were missing, the shape would have more than one free cell and the result
    // would depend on the draw.
    ASSERT_EQ(placed.size(), 2u);
    SquadronConfiguration slot(
        {SquadronConfigurationData("fighter-mk1", 1.0f, false),
         SquadronConfigurationData("drone-mk1", 1.0f, false)},
        Coords(7, 5), HexGabarit({HexGabaritItem(0, 0), HexGabaritItem(-1, 0), HexGabaritItem(1, 0)}));
    Tools::SeededRandomizer& randomizer = battlefield->Randomizer();
    // Generate has used this randomizer already, so draws are counted from here.
    const int before = randomizer.GenerationCount();
    EXPECT_EQ(slot.FindCell(battlefield->Grid(), randomizer), battlefield->Grid().GetCellAt(Coords(8, 5)));
    // Choosing a cell costs a draw even when only one is free.
    EXPECT_EQ(randomizer.GenerationCount(), before + 1);
    // Freezing draws the cell, then the entry, and leaves one entry on one cell.
    const IHexCell* frozen = slot.FreezeContent(battlefield->Grid(), randomizer, nullptr);
    EXPECT_EQ(frozen, battlefield->Grid().GetCellAt(Coords(8, 5)));
    // One draw from FindCell and two from freezing make 3.
    EXPECT_EQ(randomizer.GenerationCount(), before + 3);
    EXPECT_EQ(slot.squadronCoords, Coords(8, 5));
    // Of the two squadrons offered one remains, and the shape shrinks to a single cell, so the
    // slot has nothing left to choose.
    EXPECT_EQ(slot.squadronDatas.size(), 1u);
    EXPECT_EQ(slot.dispersionGabarit.CellCount(), 1);
}

// A battery laid out by the battleground, in a fight that runs: the player's squadron beside it
// captures it, and once it is the player's it fires its long shot at a part of the enemy.
TEST_F(BattlegroundGenerationTest, ASquadronBesideTheAntiBattleshipBatteryCapturesItAndItFiresAtTheEnemy) {
    battleground = Velmora::TestSupport::DefinitionFromJson<BattlegroundDefinition>(
        R"({"id": "test-battery", "tags": [], "pattern": [{"editorName": "", "coords": {"x": 7, "y": 5},
            "dispersionGabarit": [], "itemType": 5, "additionalItemCount": 0, "presence": 1}],
            "additionalRandomItems": []})");
    Generate(11);
    ASSERT_EQ(placed, std::vector<std::string>{"anti-battleship[7, 5]"});
    HcoAntiBattleshipBatteryCapturable* battery = nullptr;  // the battlefield's own
    for (HexCellObject* item : Items()) {
        if (auto* found = dynamic_cast<HcoAntiBattleshipBatteryCapturable*>(item)) battery = found;
    }
    ASSERT_NE(battery, nullptr);
    std::vector<Team> captures;
    // The side is read inside the event: it must already be the new owner when the capture is
    // announced.
    auto captured = battery->OnCaptured.Subscribe(
        [&](HcoAbstractBattlefieldCapturable& _battery) { captures.push_back(_battery.Team()); });
    std::vector<std::string> shotsAt;
    auto shots = battery->OnAbilityActed.Subscribe([&](HexCellObject& _unit, HcoAbilityName _ability) {
        // Other abilities of the battery are ignored, so the loop below does not stop on them.
        if (_ability != HcoAbilityName::AntiBattleshipBattery) return;
        // The target is read at the moment of the shot, as it may have changed by the time the
        // loop ends.
        const HexCellObject* target = _unit.LongRangedTarget();
        shotsAt.push_back(target != nullptr
                              ? std::string(PlayerStatus::TeamExtensions::Name(target->Team())) + " " +
                                    (target->Kind() == HexCellObjectKind::BattleshipPart ? "part" : "unit")
                              : "none");
    });
    // Created on (8, 5), right beside the battery on (7, 5). The definition is wrapped in a shared
    // pointer with an empty owner, so releasing it does not delete the shipped definition it
    // points to.
    const auto squadron = HcoSquadronFactory::CreateFromDefinition(
        Team::player, *battlefield->Grid().GetCellAt(8, 5),
        std::shared_ptr<const SquadronDefinition>(std::shared_ptr<const void>(),
                                                  ShippedSquadron("fighter-mk1")),
        {}, false, -1.0f);
    ASSERT_NE(squadron, nullptr);
    // The battery's turret, as its view turns it, is always ready.
    HcoAbstractBattlefieldCapturable::SetViewReadinessQuery([](const HexCellObject&) { return true; });
    // Both are needed: the state lets units be stepped, and normal speed keeps time running.
    Battlefield::ChangeState(Battlefield::FightState::InProgress);
    Battlefield::SetNormalSpeed();
    const float captureTime = HcoAntiBattleshipBatteryCapturable::CaptureTimeInConfig();
    float clock = 0.0f;
    // Ends at the first shot, 60 s after the capture time at the latest, or as soon as this
    // battlefield is no longer the current one, since stepping it then would use a dead pointer.
    for (; clock < captureTime + 60.0f && shotsAt.empty() && Battlefield::Instance() == battlefield;
         clock += 0.1f) {
        // The engine clock is advanced first, because the step takes its length from it.
        Engine::Time::BeginFrame(0.1f, 0.1f);
        battlefield->Update(Engine::Time::DeltaTime());
    }
    EXPECT_EQ(captures, std::vector<Team>{Team::player});
    EXPECT_EQ(battery->Team(), Team::player);
    // The clock shows when the loop ended, normally the first shot, which comes no earlier than
    // the capture. The 0.2 s of slack is two steps.
    EXPECT_GE(clock, captureTime - 0.2f) << "captured only after its capture time";
    // A single entry, because the loop stops after the step with the first shot.
    EXPECT_EQ(shotsAt, std::vector<std::string>{"enemy part"});
}

}  // namespace
}  // namespace Velmora::Fight
