/*
 * Pins down the geometry and bookkeeping of the hex grid: cell sizes and positions, conversion
 * between coordinates, indices and positions, step distances, neighbour links, and adding,
 * removing or resizing cells. Rows run downwards from row 0 at the top, and odd rows are shifted
 * right by half a cell, which is why many expectations come in pairs for an even and an odd row.
 * Coordinates are column first, and cells are stored row by row.
 */
#include "2_rules/fight/model/HexGrid.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace Velmora::Fight {
namespace {

using Velmora::TestSupport::LogCapture;

TEST(HexGridGeometry, FourteenByTenGridWithUnitHalfHeight) {
    const HexGrid grid(14, 10, 1.0f);
    // With a half height of 1 the width is the square root of 3, the height 2 and the row spacing
    // 1.5, because neighbouring rows overlap by a quarter of the height.
    EXPECT_FLOAT_EQ(grid.CellWidth(), 1.7320508f);
    EXPECT_FLOAT_EQ(grid.CellHSpacing(), 1.7320508f);
    EXPECT_FLOAT_EQ(grid.CellVSpacing(), 1.5f);
    EXPECT_FLOAT_EQ(grid.CellHeight(), 2.0f);
    EXPECT_FLOAT_EQ(grid.GridHalfX(), 11.691342f);
    EXPECT_FLOAT_EQ(grid.GridHalfY(), 6.375f);

    // The grid is centred on the origin, so the first cell sits at minus half the width and plus
    // half the height. The next row is 0.8660254 further right, half a cell, and 1.5 lower.
    const Engine::Vector3 first = grid.GetCellAt(0, 0)->Position();
    EXPECT_FLOAT_EQ(first.x, -11.691342f);
    EXPECT_FLOAT_EQ(first.y, 6.375f);
    EXPECT_FLOAT_EQ(first.z, 0.0f);
    const Engine::Vector3 oddRow = grid.GetCellAt(0, 1)->Position();
    EXPECT_FLOAT_EQ(oddRow.x, -10.825317f);
    EXPECT_FLOAT_EQ(oddRow.y, 4.875f);
    // The drawing scale puts cell (0, 0) at the origin and shifts odd rows by half a cell.
    const Engine::Vector2 drawn = HexGrid::CoordsToPosition(Coords(1, 1), 2.0f);
    EXPECT_FLOAT_EQ(drawn.x, 1.7320508f * 1.5f);
    EXPECT_FLOAT_EQ(drawn.y, -1.5f);
}

TEST(HexGridGeometry, EveryCellCentreMapsBackToItsCoordinatesAndIndex) {
    struct Size {
        int columns, rows;
        float halfCellSize;
    };
    // Odd dimensions, a fractional cell size and a larger grid are included because rounding a
    // position to the wrong cell may show at some sizes and not at others.
    for (const Size& size : {Size{14, 10, 1.0f}, Size{7, 5, 0.35f}, Size{64, 64, 1.0f}}) {
        const auto grid = std::make_unique<HexGrid>(size.columns, size.rows, size.halfCellSize);
        for (int y = 0; y < grid->NbCellY(); ++y) {
            for (int x = 0; x < grid->NbCellX(); ++x) {
                EXPECT_EQ(grid->PositionToCoords(grid->ComputeCellPosAt(x, y)), Coords(x, y));
                const int index = grid->IndicesToSingleIndex(x, y);
                EXPECT_EQ(HexGrid::IndexToCoords(index, grid->NbCellX()), Coords(x, y));
                EXPECT_EQ(grid->GetCellAt(index)->Coords(), Coords(x, y));
            }
        }
    }
}

TEST(HexGridGeometry, IndicesAndBounds) {
    const HexGrid grid(14, 10, 1.0f);
    // A negative row gives -1 instead of the raw -1 * 14 + 5 = -9.
    EXPECT_EQ(Coords(5, -1).toSingleIndex(14), -1);
    EXPECT_EQ(Coords(20, 0).toSingleIndex(14), 20);  // no upper check
    // The grid's own conversion does check the width. Without that, column 20 of row 0 would
    // silently name cell (6, 1).
    EXPECT_EQ(grid.IndicesToSingleIndex(20, 0), -1);
    // Two full rows of 14 plus column 3 make 31. The last valid index is 139.
    EXPECT_EQ(grid.IndicesToSingleIndex(3, 2), 31);
    EXPECT_TRUE(grid.Contains(139));
    EXPECT_TRUE(grid.IsOutOfBounds(140));
    EXPECT_TRUE(grid.IsOutOfBounds(-1, 0));
    // Column 14 is rejected, not wrapped round to the start of row 1.
    EXPECT_EQ(grid.GetCellAt(14, 0), nullptr);
    EXPECT_EQ(grid.TopRightCoords(), Coords(13, 0));
    EXPECT_EQ(grid.BottomLeftCoords(), Coords(0, 9));
    EXPECT_EQ(Coords(3, 7).ToString(), "[3, 7]");
    EXPECT_EQ(Coords(3, 7) - Coords(1, 9), Coords(2, -2));
}

TEST(HexGridGeometry, DistancesInHexSteps) {
    struct Case {
        Coords from, to;
        int steps;
    };
    // From (0, 0) to (13, 9) the half-row shifts cover 4 columns on the way down, leaving 9 steps
    // sideways after 9 steps down, 18 in all. Stepping up-left changes the column from an even row
    // but not from an odd one, so (3, 2) to (2, 1) is 1 step while (3, 3) to (2, 2) is 2.
    for (const Case& c : {Case{{0, 0}, {13, 9}, 18}, Case{{3, 2}, {2, 1}, 1}, Case{{3, 3}, {2, 2}, 2},
                          Case{{3, 3}, {3, 2}, 1}, Case{{0, 0}, {0, 2}, 2}, Case{{5, 4}, {5, 4}, 0},
                          Case{{0, 1}, {0, -1}, 2}}) {
        EXPECT_EQ(HexGrid::Distance(c.from, c.to), c.steps) << c.from.ToString() << " " << c.to.ToString();
        EXPECT_EQ(HexGrid::Distance(c.to, c.from), c.steps);
    }
    EXPECT_EQ(HexGrid::DistanceAxial(Coords::zero(), Coords(2, -1)), 2);

    LogCapture log;
    const HexGrid grid(3, 3, 1.0f);
    // A missing cell counts as the greatest possible distance and is reported, the two messages
    // arriving in call order.
    EXPECT_EQ(HexGrid::Distance(nullptr, grid.GetCellAt(0)), std::numeric_limits<int>::max());
    EXPECT_EQ(HexGrid::Distance(grid.GetCellAt(0), nullptr), std::numeric_limits<int>::max());
    EXPECT_EQ(log.TakeAsserts(), (std::vector<std::string>{"'from' cell is null", "'to' cell is null"}));
}

TEST(HexGridGeometry, AxialOffsetsShiftHalfRowsByRowParity) {
    struct Case {
        Coords center, offset, expected;
    };
    // Column = axial column + row / 2, rounded down. For (4, 5) with offset (0, 3), the axial
    // column is 4 - 2 = 2, the new row is 8, and the column becomes 2 + 4 = 6. From row 4 the same
    // offset moves the column by 1 instead of 2.
    for (const Case& c : {
             Case{{3, 2}, {0, -1}, {2, 1}},  // top left from an even row
             Case{{3, 2}, {1, -1}, {3, 1}},  // top right from an even row
             Case{{3, 3}, {0, -1}, {3, 2}},  // top left from an odd row
             Case{{3, 3}, {1, -1}, {4, 2}},  // top right from an odd row
             Case{{3, 2}, {0, 1}, {3, 3}},   // bottom right, even row
             Case{{3, 3}, {0, 1}, {4, 4}},   // bottom right, odd row
             Case{{3, 2}, {-1, 1}, {2, 3}},
             Case{{3, 3}, {-1, 1}, {3, 4}},
             Case{{4, 4}, {1, -2}, {4, 2}},
             Case{{4, 5}, {1, -2}, {4, 3}},
             Case{{4, 4}, {0, 3}, {5, 7}},
             Case{{4, 5}, {0, 3}, {6, 8}},
             Case{{4, 4}, {0, -3}, {2, 1}},
             Case{{4, 5}, {0, -3}, {3, 2}},
         }) {
        EXPECT_EQ(HexGrid::ApplyAxialOffset(c.center, c.offset), c.expected)
            << c.offset.ToString() << " on " << c.center.ToString();
        // Every placed offset lies at its axial length from the centre.
        EXPECT_EQ(HexGrid::Distance(c.center, c.expected), HexGrid::DistanceAxial(Coords::zero(), c.offset));
    }
}

TEST(HexGridGeometry, NeighbourLinksFollowTheFixedOrderAndMissingCells) {
    HexGrid grid(14, 10, 1.0f);
    HexCell& even = *grid.GetCellAt(3, 2);
    // Listed in the order of the direction values, clockwise from the left, because the loop uses
    // the direction as index. Reordering the enum breaks this.
    const std::vector<Coords> expected = {{2, 2}, {2, 1}, {3, 1}, {4, 2}, {3, 3}, {2, 3}};
    for (int d = HexCell::Left; d <= HexCell::BottomLeft; ++d) {
        HexCell* neighbour = even.Neighbour(static_cast<HexCell::Direction>(d));
        ASSERT_NE(neighbour, nullptr);
        EXPECT_EQ(neighbour->Coords(), expected[static_cast<std::size_t>(d)]) << d;
    }
    EXPECT_EQ(grid.GetCellAt(0, 4)->NeighbourLeft(), nullptr);
    // From an even row the upper left neighbour is one column back, which is off the grid at
    // column 0.
    EXPECT_EQ(grid.GetCellAt(0, 4)->NeighbourTopLeft(), nullptr);
    EXPECT_NE(grid.GetCellAt(0, 5)->NeighbourTopLeft(), nullptr);  // odd rows reach column 0 above

    // Removal must also clear the links that pointed at the cell, or its neighbours would still
    // lead to it.
    grid.RemoveCellAt(Coords(4, 2));
    EXPECT_EQ(even.NeighbourRight(), nullptr);
    EXPECT_EQ(grid.GetCellAt(3, 3)->NeighbourTopRight(), nullptr);
    EXPECT_EQ(grid.GetCellAt(3, 1)->NeighbourBottomRight(), nullptr);
    EXPECT_NE(even.NeighbourLeft(), nullptr);
}

TEST(HexGridGeometry, RemovingTheEdgeRowsMovesTheCornersAndCountsEmptiedSlots) {
    HexGrid grid(14, 10, 1.0f);
    std::vector<std::pair<int, bool>> raised;
    const Engine::Subscription added = grid.OnCellAddedOrRemoved.Subscribe(
        [&raised](int _index, HexCell* _cell) { raised.emplace_back(_index, _cell != nullptr); });
    // Copies the shared pointer so that the first cell outlives its removal from the grid.
    const std::shared_ptr<HexCell> kept = grid.Cells()[0];

    grid.ResetNullCellNb();
    for (int x = 0; x < 14; ++x) {
        grid.RemoveCellAt(Coords(x, 0));
        grid.RemoveCellAt(Coords(x, 9));
    }
    grid.RemoveCellAt(Coords(0, 0));  // already empty: nothing
    grid.RemoveCellAt(500);           // outside: nothing
    // Two rows of 14 cells. The repeated and the outside removal change neither this count nor the
    // number of events.
    EXPECT_EQ(grid.NbNullCell(), 28);
    EXPECT_EQ(raised.size(), 28u);
    EXPECT_EQ(raised.front(), std::make_pair(0, false));
    EXPECT_EQ(grid.TopLeft()->Coords(), Coords(0, 1));
    EXPECT_EQ(grid.BottomRight()->Coords(), Coords(13, 8));
    EXPECT_EQ(grid.GetCellAt(5, 0), nullptr);
    // Removal empties slots but does not shrink the list, so the indices of the remaining cells
    // stay valid.
    EXPECT_EQ(grid.Cells().size(), 140u);
    // Whoever held a removed cell still has a valid cell, no longer on the grid.
    EXPECT_EQ(kept->Coords(), Coords(0, 0));
    EXPECT_EQ(kept->Grid(), nullptr);

    // Fills the empty slot again, raises the event with a cell this time and links the new cell to
    // its neighbours.
    EXPECT_EQ(grid.EnsureCellAt(Coords(5, 0))->Coords(), Coords(5, 0));
    EXPECT_EQ(raised.back(), std::make_pair(5, true));
    EXPECT_EQ(grid.GetCellAt(5, 1)->NeighbourTopLeft(), grid.GetCellAt(5, 0));
}

TEST(HexGridGeometry, CreatingACellOutsideTheGridIsReported) {
    LogCapture log;
    HexGrid grid(4, 3, 1.0f);
    EXPECT_EQ(grid.NewCellAt(4, 0), nullptr);
    EXPECT_EQ(
        log.TakeAsserts(),
        std::vector<std::string>{
            "Trying to create a cell out of grid bounds ! grid is 4x3 and new cell indices are (4, 0)"});
    // The refusal is reported as one assert and nothing else is logged.
    EXPECT_TRUE(log.others.empty());
}

TEST(HexGridGeometry, ResizeRebuildsEveryCellWithTheNewGeometry) {
    // A default grid holds no cells until it is resized.
    HexGrid grid;
    EXPECT_EQ(grid.Cells().size(), 0u);
    grid.Resize(6, 4, 2.0f);
    EXPECT_EQ(grid.Cells().size(), 24u);
    // Half size 2 gives a row spacing of 1.5 * 2 = 3, so positions must come from the new size.
    EXPECT_FLOAT_EQ(grid.CellVSpacing(), 3.0f);
    const Engine::Vector2 expected = grid.ComputeCellPosAt(5, 3);
    EXPECT_FLOAT_EQ(grid.GetCellAt(5, 3)->Position().x, expected.x);
    EXPECT_FLOAT_EQ(grid.GetCellAt(5, 3)->Position().y, expected.y);
    EXPECT_EQ(grid.GetCellAt(grid.ComputeCellPosAt(2, 1)), grid.GetCellAt(2, 1));
}

}  // namespace
}  // namespace Velmora::Fight
