/*
 * Asks a hex grid about its cells instead of its paths: which ones ring a given cell, lie under a
 * shape or are nearest to a point, and which units stand there. A cell list passed in for the
 * result is replaced, not extended, so one list serves several calls in a row. Order matters in
 * many expectations, because the search for a free cell settles ties by the neighbour order. The
 * last test turns to a group of cells that keeps no duplicates.
 */
#include "2_rules/fight/model/HexGrid.h"

#include "FakeUnit.h"
#include "FieldBuilder.h"

#include "1_foundation/definitions/HexGabarit.h"
#include "2_rules/fight/model/HexCellGroup.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::Team;
using Testing::FakeUnit;
using Testing::FieldBuilder;
using Path = HexGrid::Path;

std::vector<Coords> QueryCoordsOf(const Path& _path) {
    std::vector<Coords> coords;
    for (const HexCell* cell : _path) coords.push_back(cell->Coords());
    return coords;
}

// Drops the height, because the nearest-cell searches take a point in the plane.
Engine::Vector2 Planar(const HexCell* _cell) {
    return Engine::Vector2(_cell->Position().x, _cell->Position().y);
}

TEST(HexGridQueries, RingsComeInNeighbourOrderAtOneAndHexagonOrderBeyond) {
    HexGrid grid(14, 10, 1.0f);
    HexCell* centre = grid.GetCellAt(4, 4);
    Path out;
    grid.FillWithNeighbors(centre, out, 0, 1);
    // Up to distance 1 the centre comes last, after its neighbours clockwise from the left. With a
    // range up to 2 it comes first, so callers cannot rely on one place for it.
    EXPECT_EQ(QueryCoordsOf(out),
              (std::vector<Coords>{{3, 4}, {3, 3}, {4, 3}, {5, 4}, {4, 5}, {3, 5}, {4, 4}}));
    grid.FillWithNeighbors(centre, out, 0, 2);
    ASSERT_EQ(out.size(), 19u);
    // Centre first, then the ring in the hexagon's order: left, bottom left, top left, bottom right,
    // top right, right.
    EXPECT_EQ(QueryCoordsOf(Path(out.begin(), out.begin() + 7)),
              (std::vector<Coords>{{4, 4}, {3, 4}, {3, 5}, {3, 3}, {4, 5}, {4, 3}, {5, 4}}));
    grid.FillWithNeighbors(centre, out, 2, 2);
    EXPECT_EQ(out.size(), 12u);
    for (const HexCell* cell : out) EXPECT_EQ(HexGrid::Distance(centre, cell), 2);
    grid.FillWithNeighbors(centre, out, 3, 5);
    for (const HexCell* cell : out) EXPECT_GE(HexGrid::Distance(centre, cell), 3);

    grid.RemoveCellAt(Coords(1, 0));
    grid.FillWithNeighbors(grid.GetCellAt(0, 0), out, 1, 1);
    EXPECT_EQ(QueryCoordsOf(out), (std::vector<Coords>{{0, 1}}));  // the corner, without the removed cell
    // A removed cell is left out of the list, not returned as a null pointer, so callers may
    // dereference what they get.
    grid.FillWithNeighbors(grid.GetCellAt(0, 0), out, 0, 3);
    EXPECT_EQ(std::count(out.begin(), out.end(), nullptr), 0);
    EXPECT_EQ(
        std::count_if(out.begin(), out.end(), [](const HexCell* _c) { return _c->Coords() == Coords(1, 0); }),
        0);
}

TEST(HexGridQueries, BadRingArgumentsAreReportedAndGiveNothing) {
    TestSupport::LogCapture log;
    HexGrid grid(14, 10, 1.0f);
    // Begins with a cell in it, so an empty list afterwards shows that a refused call still clears
    // its output.
    Path out{grid.GetCellAt(0, 0)};
    grid.FillWithNeighbors(nullptr, out, 0, 2);
    EXPECT_TRUE(out.empty());
    grid.FillWithNeighbors(grid.GetCellAt(3, 3), out, 2, 1);
    EXPECT_TRUE(out.empty());
    grid.FillWithNeighbors(std::span<HexCell* const>(), out, 0, 1);
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{"Cannot find neighbour of a null cell minDist= 0 maxDist=2",
                                        "Min should be greater than max minDist= 2 maxDist=1",
                                        "Cannot find neighbours of an empty cell lists"}));
}

TEST(HexGridQueries, NeighboursOfSeveralCellsSkipTheCellsAndRepeatsUnlessTheyAreIncluded) {
    HexGrid grid(14, 10, 1.0f);
    HexCell* pair[] = {grid.GetCellAt(4, 4), grid.GetCellAt(5, 4)};
    Path out;
    // Each cell has six neighbours, 12 together. Taking away the pair itself leaves 10, and the
    // two neighbours they share count once: 8.
    grid.FillWithNeighbors(pair, out, 1, 1);
    EXPECT_EQ(out.size(), 8u);  // the ring around two adjacent cells
    // Starting at distance 0 gives 7 + 7 = 14 entries but 10 different cells, since the pair and
    // its two shared neighbours appear twice.
    grid.FillWithNeighbors(pair, out, 0, 1);
    EXPECT_EQ(out.size(), 14u);  // both full hexagons, shared cells twice
}

TEST(HexGridQueries, WalksOverCellsAndUnitsAround) {
    HexGrid grid(14, 10, 1.0f);
    HexCell* centre = grid.GetCellAt(6, 6);
    int seen = 0;
    // The walk returns true when a callback stopped it, and a callback stops it by returning
    // false.
    EXPECT_FALSE(grid.DoOnNeighbors(
        centre, [&seen](HexCell&) { return ++seen, true; }, 0, 1));
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(grid.DoOnNeighbors(
        centre, [](HexCell&) { return false; }, 0, 1));
    HexGrid single(1, 1, 1.0f);  // no cell around: nothing stops the walk
    EXPECT_FALSE(single.DoOnNeighbors(
        single.GetCellAt(0, 0), [](HexCell&) { return false; }, 1, 1));

    // Refuses every unit it is shown. The first answer is therefore true merely because no unit is
    // near, and the second is false for the same reason.
    const auto always = [](IHexCellObject&) { return false; };
    EXPECT_TRUE(grid.EveryHcoNeighbors(centre, always, 0, 2));  // nobody around
    EXPECT_FALSE(grid.AtLeastOneHcoNeighbour(centre, always, 0, 2));

    const auto wide = std::make_shared<FakeUnit>(Team::enemy);
    grid.GetCellAt(6, 5)->AddOccupant(wide);
    grid.GetCellAt(5, 5)->AddOccupant(wide);
    int tested = 0;
    EXPECT_TRUE(grid.EveryHcoNeighbors(
        centre, [&tested](IHexCellObject&) { return ++tested, true; }, 1, 1));
    EXPECT_EQ(tested, 2);  // a unit on two neighbouring cells is met twice
    EXPECT_TRUE(grid.AtLeastOneHcoNeighbour(
        centre, [](IHexCellObject& _u) { return _u.Team() == Team::enemy; }, 1, 1));
    std::vector<HexCell::Occupant> units;
    EXPECT_EQ(centre->FillWithHcoNeighbors(units, 1, 1).size(), 2u);
    EXPECT_TRUE(centre->IsNeighbor(grid.GetCellAt(6, 5), 1));
    // The distance is not an upper limit here: a cell lies at distance 0 from itself, so it fails
    // at 1 and passes at 0.
    EXPECT_FALSE(centre->IsNeighbor(centre, 1));
    EXPECT_TRUE(centre->IsNeighbor(centre, 0));
}

TEST(HexGridQueries, ShapesPlacedOnTheGrid) {
    HexGrid grid(14, 10, 1.0f);
    const HexGabarit& hexagon = HexGabarit::GetNeighbourGabaritForRange(1);
    Path out;
    grid.FillWithCellsUnderGabarit(hexagon, Coords(0, 0), out);
    EXPECT_EQ(QueryCoordsOf(out), (std::vector<Coords>{{0, 0}, {0, 1}, {1, 0}}));  // off-grid items skipped
    const HexGabarit centreOnly({{0, 0}});
    // The optional second shape is taken away from the first: 7 - 1 = 6 cells.
    grid.FillWithCellsUnderGabarit(hexagon, Coords(4, 4), out, &centreOnly);
    EXPECT_EQ(out.size(), 6u);
    grid.FillWithCellsNotUnderGabarit(hexagon, Coords(4, 4), out);
    EXPECT_EQ(out.size(), 140u - 7u);
    EXPECT_EQ(out.front(), grid.GetCellAt(0));

    const auto unit = std::make_shared<FakeUnit>(Team::enemy);
    unit->StandOn(*grid.GetCellAt(5, 4));
    std::vector<HexCell::Occupant> units;
    grid.FillWithOccupantsUnderGabarit(hexagon, *grid.GetCellAt(4, 4), units);
    EXPECT_EQ(units, std::vector<HexCell::Occupant>{unit});
}

TEST(HexGridQueries, NearestCellToAPoint) {
    HexGrid grid(14, 10, 1.0f);
    const Engine::Vector2 centre = Planar(grid.GetCellAt(4, 4));
    EXPECT_EQ(grid.GetNearest(centre), grid.GetCellAt(4, 4));
    // Neighbouring centres are about 1.73 apart, so the border lies near 0.87: an offset of 0.8
    // stays in the cell and 1.0 crosses into the next.
    EXPECT_EQ(grid.GetNearest(centre + Engine::Vector2(0.8f, 0.0f)), grid.GetCellAt(4, 4));
    EXPECT_EQ(grid.GetNearest(centre + Engine::Vector2(1.0f, 0.0f)), grid.GetCellAt(5, 4));
    // A point far outside gives null, not the closest edge cell.
    EXPECT_EQ(grid.GetNearest(Engine::Vector2(100.0f, 0.0f)), nullptr);
}

TEST(HexGridQueries, NearestFreeCellPrefersCellsFewerAlliesHeadTo) {
    HexGrid grid(14, 10, 1.0f);
    FieldBuilder field(grid);
    HexCell* target = grid.GetCellAt(6, 4);
    field.Blocker(target->Coords());
    const auto unit = std::make_shared<FakeUnit>(Team::player);
    EXPECT_EQ(grid.GetNearestWithSpaceFor(Planar(target), unit.get())->Coords(),
              Coords(5, 4));  // left comes first

    // One ally already heading for (5, 4) makes it lose to the next free neighbour in order, (5,
    // 3).
    grid.GetCellAt(5, 4)->destinationCountForPlayer = 1;
    EXPECT_EQ(grid.GetNearestWithSpaceFor(Planar(target), unit.get())->Coords(), Coords(5, 3));
    // Its own destination does not count against it.
    unit->destination = grid.GetCellAt(5, 4);
    // The count of 1 is this unit's own, leaving 0 others, so the first neighbour in order wins
    // again.
    EXPECT_EQ(grid.GetNearestWithSpaceFor(Planar(target), unit.get())->Coords(), Coords(5, 4));
    // A check narrows the candidates.
    const HexCell::CellCheck onlyRight = [](const HexCell* _c) { return _c->Coords().x > 6; };
    EXPECT_EQ(grid.GetNearestWithSpaceFor(Planar(target), unit.get(), &onlyRight)->Coords(), Coords(7, 4));
    EXPECT_EQ(grid.GetNearestWithSpace(grid.GetCellAt(2, 2)), grid.GetCellAt(2, 2));
}

TEST(HexGridQueries, NearestFreeCellForAMoveWeighsDestinationOriginAndRisk) {
    HexGrid grid(14, 10, 1.0f);
    FieldBuilder field(grid);
    HexCell* target = grid.GetCellAt(6, 4);
    field.Blocker(target->Coords());
    const auto unit = std::make_shared<FakeUnit>(Team::player);
    unit->position = grid.GetCellAt(10, 4)->Position();
    // All six neighbours are as near the destination; the one nearest the origin wins.
    EXPECT_EQ(grid.GetNearestWithSpace(target, grid.GetCellAt(10, 4), unit.get(), false),
              grid.GetCellAt(7, 4));
    // The unit's position is still that of (10, 4), so it is the origin argument that decides
    // between equally near cells.
    EXPECT_EQ(grid.GetNearestWithSpace(target, grid.GetCellAt(2, 4), unit.get(), false),
              grid.GetCellAt(5, 4));
    // An asteroid field threatens every side: without risk the cell is skipped.
    field.Risk(Coords(7, 4), 1.0f, Team::ensuredEnemyToAll);
    EXPECT_EQ(grid.GetNearestWithSpace(target, grid.GetCellAt(10, 4), unit.get(), false),
              grid.GetCellAt(7, 4));
    // The last argument makes risk count. The threatened cell is skipped, yet the result is still
    // one step from the target.
    const HexCell* safe = grid.GetNearestWithSpace(target, grid.GetCellAt(10, 4), unit.get(), true);
    ASSERT_NE(safe, nullptr);
    EXPECT_NE(safe, grid.GetCellAt(7, 4));
    EXPECT_EQ(HexGrid::Distance(safe, target), 1);
    // A free destination wins at once.
    EXPECT_EQ(grid.GetNearestWithSpace(grid.GetCellAt(2, 2), grid.GetCellAt(10, 4), unit.get(), false),
              grid.GetCellAt(2, 2));
}

TEST(HexGridQueries, NearestCellSearchesGiveUpBeyondTenRings) {
    HexGrid grid(30, 30, 1.0f);
    FieldBuilder field(grid);
    HexCell* centre = grid.GetCellAt(15, 15);
    Path near;
    // Ten full rings fit around (15, 15) on this grid: 1 + 6 * (1 + ... + 10) = 331 cells. All of
    // them get a blocker, so the free cells begin at ring 11, beyond the search.
    grid.FillWithNeighbors(centre, near, 0, 10);
    // Blockers are placed in list order, so the last unit in the field stands on the last cell of
    // the list; the removal below depends on that pairing.
    for (HexCell* cell : near) field.Blocker(cell->Coords());
    const auto unit = std::make_shared<FakeUnit>(Team::player);
    EXPECT_EQ(grid.GetNearestWithSpaceFor(Planar(centre), unit.get()), nullptr);
    EXPECT_EQ(grid.GetNearestWithSpace(centre, centre, unit.get(), false), nullptr);
    // One free cell at ring 10 is still found.
    near.back()->RemoveOccupant(field.units.back());
    EXPECT_EQ(grid.GetNearestWithSpaceFor(Planar(centre), unit.get()), near.back());
    EXPECT_EQ(grid.GetNearestWithSpace(centre, centre, unit.get(), false), near.back());
}

TEST(HexCellGroup, KeepsDistinctCellsAndFindsTheNearest) {
    HexGrid grid(14, 10, 1.0f);
    HexCellGroup group;
    HexCell* cells[] = {grid.GetCellAt(9, 9), grid.GetCellAt(1, 1), nullptr, grid.GetCellAt(1, 1),
                        grid.GetCellAt(3, 1)};
    group.AddUnique(cells);
    // Five entries shrink to three: the null and the second (1, 1) are dropped.
    EXPECT_EQ(group.Count(), 3);
    EXPECT_EQ(group.ToString(), "HexCell_9_9,HexCell_1_1,HexCell_3_1");
    EXPECT_EQ(group.GetNearestCell(grid.GetCellAt(2, 1)),
              grid.GetCellAt(1, 1));  // first of two at distance 1
    group.SortByDistanceFrom(grid.GetCellAt(9, 8));
    EXPECT_EQ(group[0], grid.GetCellAt(9, 9));
    HexCell* absentThenPresent[] = {grid.GetCellAt(0, 0), grid.GetCellAt(3, 1), grid.GetCellAt(9, 9)};
    // (0, 0) is not in the group and is passed over, (3, 1) is removed, and (9, 9) is never
    // reached.
    EXPECT_TRUE(group.Remove(absentThenPresent));
    EXPECT_EQ(group.Count(), 2);  // stops after the first removal
    EXPECT_TRUE(group.Contains(grid.GetCellAt(9, 9)));

    TestSupport::LogCapture log;
    EXPECT_EQ(group.GetNearestCell(nullptr), nullptr);
    EXPECT_EQ(log.TakeAsserts(),
              std::vector<std::string>{"Should not try to find the nearest cell from a null cell"});
}

}  // namespace
}  // namespace Velmora::Fight
