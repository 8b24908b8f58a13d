/*
 * Checks how a shape's offsets become cells of a hex grid and how one cell among them is picked at
 * random. Offsets first turn into grid coordinates, then the testers narrow the cells down, and
 * the randomizer chooses among those left. The draw count is checked too, since an extra or
 * missing draw would shift later results of the same seed.
 */
#include "definitions/HexGabarit.h"

#include "FakeHexGrid.h"

#include "tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <array>

namespace Velmora::Fight {
namespace {

using Testing::FakeHexGrid;

// The column moves by offset.x plus half of offset.y, rounded down for an even base row and up for
// an odd one. With offset (1, -3), base (2, 6) gives 2 + 1 - 2 = 1, while base (2, 7) gives 2 + 1
// - 1 = 2.
TEST(HexGabaritItem, ToGlobalItemShiftsHalfRowsByTheParityOfTheBaseRow) {
    struct Case {
        HexGabaritItem offset;
        int baseX, baseY;
        HexGabaritItem expected;
    };
    for (const Case& c : {
             Case{{0, 0}, 3, 4, {3, 4}},
             Case{{1, 0}, 3, 4, {4, 4}},
             Case{{0, 1}, 3, 4, {3, 5}},   // even base row: half of 1 rounds down
             Case{{0, 1}, 3, 5, {4, 6}},   // odd base row: rounds up
             Case{{0, -1}, 3, 4, {2, 3}},  // floor(-0.5) = -1
             Case{{0, -1}, 3, 5, {3, 4}},  // ceil(-0.5) = 0
             Case{{1, -3}, 2, 6, {1, 3}},
             Case{{1, -3}, 2, 7, {2, 4}},
         }) {
        EXPECT_EQ(c.offset.ToGlobalItem(c.baseX, c.baseY), c.expected)
            << c.offset.x << "," << c.offset.y << " around " << c.baseX << "," << c.baseY;
    }
}

TEST(HexGabarit, DispersionWithoutOffsetsTestsTheCentreOnlyAndDrawsNothing) {
    FakeHexGrid grid;
    Tools::SeededRandomizer randomizer(7);
    const HexGabarit empty;
    // This tester dereferences its cell, so it is used only around (2, 3), which is on the grid;
    // the off-grid call passes no testers.
    const std::array<HexGabarit::CellTester, 1> hasSpace = {
        [](const IHexCell* _c) { return _c->HasSpace(); }};

    EXPECT_EQ(empty.GetCellWithDispersion(Coords(2, 3), grid, hasSpace, randomizer), grid.Cell(Coords(2, 3)));
    grid.Cell(Coords(2, 3))->hasSpace = false;
    EXPECT_EQ(empty.GetCellWithDispersion(Coords(2, 3), grid, hasSpace, randomizer), nullptr);
    EXPECT_EQ(empty.GetCellWithDispersion(Coords(20, 3), grid, {}, randomizer), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
}

TEST(HexGabarit, DispersionPicksOnePassingCellWithOneDraw) {
    FakeHexGrid grid;
    const HexGabarit shape({{0, 0}, {1, 0}, {-1, 0}});
    // The null test stands before the one that dereferences the cell, because (-1, 0) has no cell.
    const std::array<HexGabarit::CellTester, 2> free = {[](const IHexCell* _c) { return _c != nullptr; },
                                                        [](const IHexCell* _c) { return _c->HasSpace(); }};
    grid.Cell(Coords(0, 0))->hasSpace = false;

    // Around (0, 0): (-1, 0) is off the grid and (0, 0) is full, so (1, 0) is the only candidate.
    Tools::SeededRandomizer randomizer(3);
    EXPECT_EQ(shape.GetCellWithDispersion(Coords(0, 0), grid, free, randomizer), grid.Cell(Coords(1, 0)));
    // A single candidate still costs one draw.
    EXPECT_EQ(randomizer.GenerationCount(), 1);

    grid.Cell(Coords(1, 0))->hasSpace = false;
    EXPECT_EQ(shape.GetCellWithDispersion(Coords(0, 0), grid, free, randomizer), nullptr);
    // With no candidate left the count stays at 1: failing draws nothing.
    EXPECT_EQ(randomizer.GenerationCount(), 1);

    // The pick is the candidate at Range(0, count) of the same randomizer.
    Tools::SeededRandomizer a(11);
    Tools::SeededRandomizer b(11);
    // All three cells around (5, 5) pass, so a candidate's index is also its index in the shape;
    // b, seeded like a, foretells the draw.
    const int index = b.Range(0, 3);
    const IHexCell* picked = shape.GetCellWithDispersion(Coords(5, 5), grid, free, a);
    const HexGabaritItem expected = shape.Item(index).ToGlobalItem(5, 5);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->Coords(), Coords(expected.x, expected.y));
}

}  // namespace
}  // namespace Velmora::Fight
