/*
 * Checks how battleground items turn their settings into counts and labels, and how a fight
 * definition tells whether coordinates are taken. The random item is rolled many times with a
 * seeded randomizer and a curve built from JSON, and its extremes are compared. The remaining
 * tests set fields or pass lists and compare the result directly, catching reports with a
 * LogCapture.
 */
#include "1_foundation/definitions/BattlegroundItemTypeExtension.h"
#include "1_foundation/definitions/BattlegroundPatternItem.h"
#include "1_foundation/definitions/BattlegroundRandomItem.h"
#include "1_foundation/definitions/FightDefinition.h"
#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmora {
namespace {

using Fight::BattlegroundItemType;

// Builds a straight line from _start at time 0 to _end at time 1. The keys lie one unit apart, so
// the slope is just the difference, and using it for all tangents keeps the curve from bending:
// Curve(0, 1) has slope 1, Curve(1, 1) has slope 0.
DistributionCurve Curve(float _start, float _end) {
    DistributionCurve curve;
    std::string error;
    const float slope = _end - _start;
    const auto json = Engine::ParseJson(
        R"({"keys": [{"time": 0, "value": )" + std::to_string(_start) + R"(, "inTangent": )" +
            std::to_string(slope) + R"(, "outTangent": )" + std::to_string(slope) +
            R"(}, {"time": 1, "value": )" + std::to_string(_end) + R"(, "inTangent": )" +
            std::to_string(slope) + R"(, "outTangent": )" + std::to_string(slope) + "}]}",
        "curve");
    EXPECT_TRUE(json && DistributionCurve::FromJsonValue(*json, curve, error)) << error;
    return curve;
}

TEST(BattlegroundRandomItem, ACountIsOneDrawThroughTheCurveBetweenMinAndMax) {
    struct Case {
        const char* name;
        float start, end;
        int min, max;
        int lowest, highest;
    };
    // The expected values fit min + floor(curve * (max + 1 - min)). For 1 to 3 that spreads three
    // equal steps over the curve, and a curve value of exactly 1 lands on 0 + 3 = 3, one above
    // max. With -3 to -1, rounding toward zero would let the highest count reach 0.
    const Case cases[] = {
        {"linear curve over 1 to 3", 0.0f, 1.0f, 1, 3, 1, 3},
        {"a flat curve at 1 gives max + 1", 1.0f, 1.0f, 0, 2, 3, 3},
        {"a flat curve at 0 gives min", 0.0f, 0.0f, 2, 5, 2, 2},
        {"negative bounds stay below 1", 0.0f, 1.0f, -3, -1, -3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattlegroundRandomItem item;
        item.min = c.min;
        item.max = c.max;
        item.distributionCurve = Curve(c.start, c.end);
        Tools::SeededRandomizer randomizer(11);
        // Both start values lie outside the range of every case, so the first roll replaces them.
        int lowest = 1000;
        int highest = -1000;
        for (int i = 0; i < 300; ++i) {
            const int count = item.Roll(randomizer);
            lowest = std::min(lowest, count);
            highest = std::max(highest, count);
        }
        // One draw per roll keeps the seeded sequence in step for whatever draws next from the
        // same randomizer.
        EXPECT_EQ(randomizer.GenerationCount(), 300);
        EXPECT_EQ(lowest, c.lowest);
        EXPECT_EQ(highest, c.highest);
    }
}

TEST(BattlegroundItems, LabelsNameTheKindThePlaceTheCopiesAndThePresence) {
    BattlegroundPatternItem item;
    item.itemType = BattlegroundItemType::EmpTower;
    item.coords = Fight::Coords(3, 4);
    EXPECT_TRUE(item.UpdateEditorName());
    EXPECT_EQ(item.editorName, "EmpTower @[3, 4]");
    // The return value tells whether the label changed, so a second call with the same fields
    // gives false.
    EXPECT_FALSE(item.UpdateEditorName());
    item.presence = 0.3f;
    item.additionalItemCount = 2;
    item.dispersionGabarit = Fight::HexGabarit({Fight::HexGabaritItem(0, 0), Fight::HexGabaritItem(1, 0)});
    EXPECT_TRUE(item.UpdateEditorName());
    // 0.3 becomes 30%, and the item itself plus 2 additional ones make 3x. The ~2 matches the two
    // cells of the dispersion gabarit.
    EXPECT_EQ(item.editorName, "(30%) 3x EmpTower @[3, 4] ~2");

    BattlegroundRandomItem random;
    random.itemType = BattlegroundItemType::AsteroidField;
    random.min = 1;
    random.max = 4;
    EXPECT_EQ(random.Name(), "AsteroidField [1-4]");
}

TEST(BattlegroundItems, OnlyTheEmpTowerKeepsExtraDistanceAndUnknownKindsAreReported) {
    EXPECT_EQ(
        Fight::BattlegroundItemTypeExtension::GetMinDistFromBattleshipPart(BattlegroundItemType::EmpTower),
        4);
    EXPECT_EQ(
        Fight::BattlegroundItemTypeExtension::GetMinDistFromBattleshipPart(BattlegroundItemType::Turret), 0);
    TestSupport::LogCapture log;
    // Nothing has no name either, but that is no error. The message is expected only after this
    // call, for the value 12 below.
    EXPECT_EQ(Fight::BattlegroundItemTypeExtension::GetBattlegroundItemName(BattlegroundItemType::Nothing),
              std::nullopt);
    log.Expect("Unable to get BattlegroundItem name for type 12");
    EXPECT_EQ(
        Fight::BattlegroundItemTypeExtension::GetBattlegroundItemName(static_cast<BattlegroundItemType>(12)),
        std::nullopt);
}

TEST(FightDefinition, ASlotListBlocksTheCoordinatesItUses) {
    const std::vector<Fight::SquadronConfiguration> slots = {
        Fight::SquadronConfiguration(Fight::Coords(2, 3), "a", false)};
    const std::vector<Fight::SquadronConfiguration> empty;
    // The slot sits at (2, 3), so (3, 2) is free: the order of the two numbers counts.
    EXPECT_FALSE(Fight::FightDefinition::CheckCoordsAvailabilityInList(Fight::Coords(2, 3), &slots));
    EXPECT_TRUE(Fight::FightDefinition::CheckCoordsAvailabilityInList(Fight::Coords(3, 2), &slots));
    EXPECT_TRUE(Fight::FightDefinition::CheckCoordsAvailabilityInList(Fight::Coords(2, 3), &empty));
    // A null list blocks nothing, just like an empty one.
    EXPECT_TRUE(Fight::FightDefinition::CheckCoordsAvailabilityInList(Fight::Coords(2, 3), nullptr));
}

}  // namespace
}  // namespace Velmora
