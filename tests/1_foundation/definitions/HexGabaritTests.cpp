/*
 * Checks hexagon shapes stored as lists of offsets: placing them on a grid, picking a random cell,
 * building rings, cutting, thinning and reading from JSON. Rows of the grid are staggered, so the
 * same offset lands differently on even and odd base rows, and most placement checks rest on that
 * rule. The order of the offsets is part of the contract, because random picks are indexes into it
 * and thinning keeps the first one. Random steps are checked by draw count or by replaying the
 * same seed.
 */
#include "1_foundation/definitions/HexGabarit.h"

#include "FakeHexGrid.h"

#include "1_foundation/tools/SeededRandomizer.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace Velmora::Fight {
namespace {

using ::testing::ElementsAre;
using Testing::FakeHexGrid;

TEST(HexGabaritItem, ToGlobalItemShiftsHalfRowsByTheParityOfTheBaseRow) {
    struct Case {
        HexGabaritItem offset;
        int baseX, baseY;
        HexGabaritItem expected;
    };
    // The row is baseY + y; the column is baseX + x plus half of y, rounded down on an even base
    // row and up on an odd one. For (1, -3) around (2, 6), half is -1.5, rounded to -2, giving
    // column 2 + 1 - 2 = 1 and row 3. Around (2, 7) it rounds to -1, giving column 2. An even y,
    // as in (1, -2), shifts both alike.
    for (const Case& c : {
             Case{{0, 0}, 3, 4, {3, 4}},
             Case{{1, 0}, 3, 4, {4, 4}},
             Case{{0, 1}, 3, 4, {3, 5}},   // even base row: half of 1 rounds down
             Case{{0, 1}, 3, 5, {4, 6}},   // odd base row: rounds up
             Case{{0, -1}, 3, 4, {2, 3}},  // floor(-0.5) = -1
             Case{{0, -1}, 3, 5, {3, 4}},  // ceil(-0.5) = 0
             Case{{1, -3}, 2, 6, {1, 3}},
             Case{{1, -3}, 2, 7, {2, 4}},
             Case{{-1, 1}, 3, 2, {2, 3}},
             Case{{-1, 1}, 3, 3, {3, 4}},
             Case{{1, -2}, 4, 4, {4, 2}},
             Case{{1, -2}, 4, 5, {4, 3}},
         }) {
        EXPECT_EQ(c.offset.ToGlobalItem(c.baseX, c.baseY), c.expected)
            << c.offset.x << "," << c.offset.y << " around " << c.baseX << "," << c.baseY;
    }
}

TEST(HexGabarit, DispersionWithoutOffsetsTestsTheCentreOnlyAndDrawsNothing) {
    FakeHexGrid grid;
    Tools::SeededRandomizer randomizer(7);
    const HexGabarit empty;
    const std::array<HexGabarit::CellTester, 1> hasSpace = {
        [](const IHexCell* _c) { return _c->HasSpace(); }};

    EXPECT_EQ(empty.GetCellWithDispersion(Coords(2, 3), grid, hasSpace, randomizer), grid.Cell(Coords(2, 3)));
    grid.Cell(Coords(2, 3))->hasSpace = false;
    EXPECT_EQ(empty.GetCellWithDispersion(Coords(2, 3), grid, hasSpace, randomizer), nullptr);
    // No tester is passed, so null can only come from there being no cell at these coordinates.
    EXPECT_EQ(empty.GetCellWithDispersion(Coords(20, 3), grid, {}, randomizer), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
}

TEST(HexGabarit, DispersionPicksOnePassingCellWithOneDraw) {
    FakeHexGrid grid;
    const HexGabarit shape({{0, 0}, {1, 0}, {-1, 0}});
    // The null test stands first to shield HasSpace, which would dereference a missing cell. This
    // relies on testers running in order and stopping at the first refusal.
    const std::array<HexGabarit::CellTester, 2> free = {[](const IHexCell* _c) { return _c != nullptr; },
                                                        [](const IHexCell* _c) { return _c->HasSpace(); }};
    grid.Cell(Coords(0, 0))->hasSpace = false;

    // Around (0, 0): (-1, 0) is off the grid and (0, 0) is full, so (1, 0) is the only candidate.
    Tools::SeededRandomizer randomizer(3);
    EXPECT_EQ(shape.GetCellWithDispersion(Coords(0, 0), grid, free, randomizer), grid.Cell(Coords(1, 0)));
    // A single candidate still costs one draw, unlike a generator with a single item.
    EXPECT_EQ(randomizer.GenerationCount(), 1);

    grid.Cell(Coords(1, 0))->hasSpace = false;
    EXPECT_EQ(shape.GetCellWithDispersion(Coords(0, 0), grid, free, randomizer), nullptr);
    // The count stays at 1: with no candidate left, nothing is drawn.
    EXPECT_EQ(randomizer.GenerationCount(), 1);

    // The pick is the candidate at Range(0, count) of the same randomizer.
    Tools::SeededRandomizer a(11);
    Tools::SeededRandomizer b(11);
    // All three cells around (5, 5) pass the testers, so the index among the candidates equals the
    // index in the shape, and a twin randomizer can predict the pick.
    const int index = b.Range(0, 3);
    const IHexCell* picked = shape.GetCellWithDispersion(Coords(5, 5), grid, free, a);
    const HexGabaritItem expected = shape.Item(index).ToGlobalItem(5, 5);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Coords(), Coords(expected.x, expected.y));
}

TEST(HexGabarit, SharedHexagonsListTheCentreThenRingByRing) {
    for (int r = 0; r <= HexGabarit::MAX_NEIGHBOUR_RANGE; ++r) {
        const HexGabarit& hexagon = HexGabarit::GetNeighbourGabaritForRange(r);
        // Ring k holds 6k cells, which with the centre sums to 3r(r + 1) + 1: for r = 2 that is 1
        // + 6 + 12 = 19.
        ASSERT_EQ(hexagon.CellCount(), 3 * r * (r + 1) + 1) << r;
        EXPECT_EQ(hexagon.Range(), r);
        EXPECT_EQ(hexagon.FirstItem(), HexGabaritItem(0, 0));
        for (int i = 1; i < hexagon.CellCount(); ++i)
            EXPECT_LE(hexagon.Item(i - 1).Range(), hexagon.Item(i).Range());
    }
    // Radius 1: centre, left, bottom left, top left, bottom right, top right, right.
    EXPECT_THAT(
        HexGabarit::GetNeighbourGabaritForRange(1).Positions(),
        ElementsAre(HexGabaritItem(0, 0), HexGabaritItem(-1, 0), HexGabaritItem(-1, 1), HexGabaritItem(0, -1),
                    HexGabaritItem(0, 1), HexGabaritItem(1, -1), HexGabaritItem(1, 0)));
    const HexGabarit two = HexGabarit::BuildNeighborGabarit(2);
    ASSERT_EQ(two.CellCount(), 19);
    // Indexes 1 to 6 are the first ring and 7 to 18 the second.
    for (int i = 1; i < 7; ++i) EXPECT_EQ(two.Item(i).Range(), 1);
    for (int i = 7; i < 19; ++i) EXPECT_EQ(two.Item(i).Range(), 2);
}

TEST(HexGabarit, MirroringCuttingAndMembership) {
    const HexGabarit shape({{1, 0}, {0, 1}});
    // Mirroring negates both parts of each offset and keeps the list order.
    EXPECT_THAT(shape.Inverted().Positions(), ElementsAre(HexGabaritItem(-1, 0), HexGabaritItem(0, -1)));

    EXPECT_FALSE(shape.Contains(Coords(5, 5), Coords(5, 5)));
    EXPECT_TRUE(shape.Contains(Coords(6, 5), Coords(5, 5)));
    EXPECT_TRUE(shape.Contains(Coords(6, 6), Coords(5, 5)));  // (0, 1) on an odd row leans right
    const HexGabarit withCentre({{0, 0}, {1, 0}});
    EXPECT_TRUE(withCentre.Contains(Coords(5, 5), Coords(5, 5)));
    // The filter is given the final coordinates when a base is passed, and the raw offset
    // otherwise. So this one refuses the centre placed at (5, 5) but accepts the unplaced offset
    // (0, 0).
    const HexGabarit filtered = withCentre.CloneWithFilter([](Coords _c) { return _c != Coords(5, 5); });
    EXPECT_FALSE(filtered.Contains(Coords(5, 5), Coords(5, 5)));
    EXPECT_TRUE(filtered.Contains(Coords(6, 5), Coords(5, 5)));
    EXPECT_TRUE(filtered.Contains(HexGabaritItem(0, 0)));  // unplaced, the filter sees the offsets
    const HexGabarit noCentre = withCentre.CloneWithFilter([](Coords _c) { return _c != Coords::zero(); });
    EXPECT_FALSE(noCentre.Contains(HexGabaritItem(0, 0)));

    // The outer ring alone remains: 19 - 7 = 12 cells.
    HexGabarit ring =
        HexGabarit::GetNeighbourGabaritForRange(2).Substract(HexGabarit::GetNeighbourGabaritForRange(1));
    EXPECT_EQ(ring.CellCount(), 12);
    EXPECT_EQ(ring.Range(), 2);
    // A cut by a filtered shape keeps what the filter rejects.
    EXPECT_EQ(HexGabarit::GetNeighbourGabaritForRange(1).Substract(noCentre).CellCount(), 6);

    std::vector<Coords> placed;
    // Row 0 is even, so (0, 1) stays in column 0 instead of leaning right as it did around (5, 5).
    shape.FillWithCoordsFrom(Coords(0, 0), placed);
    EXPECT_EQ(placed, (std::vector<Coords>{{1, 0}, {0, 1}}));
    EXPECT_EQ(shape.ToString(), "HexGabarit: HexGabaritItem (1, 0) HexGabaritItem (0, 1)");
}

TEST(HexGabarit, RandomThinningKeepsTheCentreFirst) {
    HexGabarit hexagon = HexGabarit::BuildNeighborGabarit(1);
    Tools::SeededRandomizer randomizer(42);
    // The 3 includes the centre, which is kept without a draw, so only two positions are drawn.
    hexagon.FilterRandomPositions(3, randomizer);
    ASSERT_EQ(hexagon.CellCount(), 3);
    EXPECT_EQ(hexagon.FirstItem(), HexGabaritItem(0, 0));
    EXPECT_EQ(randomizer.GenerationCount(), 2);
    // The draws are the plain picks of the same randomizer over the shrinking list.
    Tools::SeededRandomizer replay(42);
    const HexGabarit full = HexGabarit::BuildNeighborGabarit(1);
    // Leaves out the centre, as it takes no part in the draws.
    std::vector<HexGabaritItem> rest(full.Positions().begin() + 1, full.Positions().end());
    for (int i = 1; i < 3; ++i) {
        const auto drawn = rest.begin() + replay.Range(0, static_cast<int>(rest.size()));
        EXPECT_EQ(hexagon.Item(i), *drawn);
        // Erasing keeps the order of the remaining offsets, so the next index points at the same
        // offset as in the thinning itself.
        rest.erase(drawn);
    }

    HexGabarit none = HexGabarit::BuildNeighborGabarit(1);
    // A count of 0 removes even the centre.
    none.FilterRandomPositions(0, randomizer);
    EXPECT_TRUE(none.Empty());

    TestSupport::LogCapture log;
    HexGabarit empty;
    empty.FilterRandomPositions(2, randomizer);
    EXPECT_EQ(log.TakeAsserts(),
              std::vector<std::string>{" Filtering can only occur on gabarits containing items"});
}

TEST(HexGabarit, ContentListsOffsetsAndMayCarryTheirRange) {
    HexGabarit shape;
    std::string error;
    ASSERT_TRUE(HexGabarit::FromJsonValue(
        Engine::Json::parse(
            R"([{"x": 1, "y": -1}, {"x": 0, "y": 2, "rangeHasBeenComputed": true, "range": 2}])"),
        shape, error))
        << error;
    // The first entry gives no range, so it is worked out from the offset: (1, -1) is a direct
    // neighbour, hence 1. Writing back leaves the range fields out, even for the entry that
    // carried them.
    EXPECT_EQ(shape.Item(0).Range(), 1);
    EXPECT_EQ(shape.Item(1).Range(), 2);
    EXPECT_EQ(shape.ToJsonValue(), Engine::Json::parse(R"([{"x": 1, "y": -1}, {"x": 0, "y": 2}])"));
}

}  // namespace
}  // namespace Velmora::Fight
