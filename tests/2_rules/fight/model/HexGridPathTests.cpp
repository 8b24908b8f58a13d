/*
 * Checks how a hex grid finds paths: plain shortest paths, searches that weigh risk and blockers,
 * a cached safest path, and ordered moves that must stop on a cell with room. A test builds a
 * grid, places units and risks, runs a search and compares the returned cost and the cells written
 * to the path. The broadest test demands identical bits and cells from a separate reference
 * search. Path variables are reused, so an expectation on one must sit between the search that
 * filled it and the next.
 */
#include "2_rules/fight/model/HexGrid.h"

#include "FakeUnit.h"
#include "FieldBuilder.h"

#include "2_rules/playerstatus/ProxyITeamed.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <vector>

namespace Velmora::Fight {
namespace {

using PlayerStatus::ProxyITeamed;
using PlayerStatus::Team;
using Testing::FakeUnit;
using Testing::FieldBuilder;
using Path = HexGrid::Path;

std::vector<Coords> CoordsOf(const Path& _path) {
    std::vector<Coords> coords;
    for (const HexCell* cell : _path) coords.push_back(cell->Coords());
    return coords;
}

TEST(HexGridPath, ShortestPathsCountStepsAndKeepTheFirstRouteOnTies) {
    HexGrid grid(14, 10, 1.0f);
    const ProxyITeamed player(Team::player);
    Path path;

    // With origin and destination the same, the path is that one cell rather than empty, and the
    // cost is exactly 0.
    EXPECT_EQ(grid.FillWithPathBetween(grid.GetCellAt(4, 4), grid.GetCellAt(4, 4), &path, 1.0f, &player),
              0.0f);
    EXPECT_EQ(CoordsOf(path), std::vector<Coords>{Coords(4, 4)});

    // From (2, 0) two routes of two steps reach (2, 2); bottom right comes before bottom left in the
    // neighbour order, so the route through (2, 1) is found first and kept.
    EXPECT_FLOAT_EQ(
        grid.FillWithShortestPathBetween(grid.GetCellAt(2, 0), grid.GetCellAt(2, 2), path, &player), 0.2f);
    EXPECT_EQ(CoordsOf(path), (std::vector<Coords>{{2, 0}, {2, 1}, {2, 2}}));

    // Nine diagonal steps take (0, 0) down to (4, 9), because a step down and to the right adds a
    // column on every second row. Nine steps along the row then reach (13, 9): 18 steps, and 19
    // cells with the origin.
    const float cost =
        grid.FillWithShortestPathBetween(grid.GetCellAt(0, 0), grid.GetCellAt(13, 9), path, &player);
    EXPECT_EQ(path.size(), 19u);
    // 0.1f is not exact in binary, so 18 rounded additions can differ in the last bits from 18 *
    // 0.1f. The exact comparison needs the same additions the search makes.
    float steps = 0.0f;
    for (int i = 0; i < 18; ++i) steps += 0.1f;  // the same single-precision sum, step by step
    EXPECT_EQ(cost, steps);
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_EQ(HexGrid::Distance(path[i - 1], path[i]), 1);
}

TEST(HexGridPath, RiskAndBlockersSteerThePathButNeverCloseIt) {
    HexGrid grid(14, 10, 1.0f);
    FieldBuilder field(grid);
    const ProxyITeamed player(Team::player);
    Path path;
    // Going round this cell takes five steps instead of the straight four, so the detour costs one
    // extra step of 0.1 against a risk of 3.
    field.Risk(Coords(5, 4), 3.0f);
    // With a risk factor the path goes round the threatened cell; without one it goes through.
    grid.FillWithPathBetween(grid.GetCellAt(3, 4), grid.GetCellAt(7, 4), &path, 1.0f, &player);
    EXPECT_EQ(std::count(path.begin(), path.end(), grid.GetCellAt(5, 4)), 0);
    EXPECT_FLOAT_EQ(
        grid.FillWithPathBetween(grid.GetCellAt(3, 4), grid.GetCellAt(7, 4), &path, 0.0f, &player), 0.4f);
    EXPECT_EQ(std::count(path.begin(), path.end(), grid.GetCellAt(5, 4)), 1);

    // A full wall of enemies: the path still exists and pays for the wall.
    for (int x = 0; x < 14; ++x) field.Blocker(Coords(x, 5));
    const float cost =
        grid.FillWithPathBetween(grid.GetCellAt(3, 2), grid.GetCellAt(3, 8), &path, 0.0f, &player);
    // The bounds leave room for one wall charge near 99999 and not for two, so the route enters
    // the blocked row once. The steps themselves add less than 1.
    EXPECT_GT(cost, 99999.0f);
    EXPECT_LT(cost, 2.0f * 99999.0f);
    EXPECT_EQ(path.back(), grid.GetCellAt(3, 8));
    // The enemies' own side walks past its units.
    const ProxyITeamed enemy(Team::enemy);
    // Six rows down at one step each cost about 0.6, so a limit of 1 shows that no wall charge was
    // added for this side.
    EXPECT_LT(grid.FillWithPathBetween(grid.GetCellAt(3, 2), grid.GetCellAt(3, 8), &path, 0.0f, &enemy),
              1.0f);
}

TEST(HexGridPath, SearchesGiveExactlyThePlainSearchPathsAndCosts) {
    struct Case {
        int columns, rows;
        bool serpentine;
        float factor;
    };
    int compared = 0;
    for (const Case& c : {Case{14, 10, false, 1.0f}, Case{14, 10, false, 0.0f}, Case{14, 10, true, 1.0f},
                          Case{30, 20, false, 2.5f}, Case{30, 20, true, 1.0f}, Case{23, 9, false, 0.7f}}) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            HexGrid grid(c.columns, c.rows, 1.0f);
            FieldBuilder field(grid);
            if (c.serpentine) field.Serpentine();
            field.Typical(seed, c.columns * c.rows / 25, c.columns * c.rows / 6);
            HexCell::AdditionalWeights weights;
            weights[grid.GetCellAt(c.columns / 2, c.rows / 2)] = 0.35f;
            weights[grid.GetCellAt(1, c.rows / 2)] = 1.5f;
            // Odd seeds move an enemy and even seeds a player unit, while the second owner is a
            // bare player side. The searches therefore run for both sides and for an owner that is
            // not a unit.
            const auto mover = std::make_shared<FakeUnit>(seed % 2 == 0 ? Team::player : Team::enemy);
            const ProxyITeamed side(Team::player);
            const PlayerStatus::ITeamed* owners[] = {mover.get(), &side};
            // Several searches on one grid: each must start from a fresh table.
            const Coords ends[][2] = {{{0, 0}, {c.columns - 1, c.rows - 1}},
                                      {{c.columns - 1, 0}, {0, c.rows - 1}},
                                      {{c.columns / 2, 0}, {c.columns / 3, c.rows - 1}},
                                      {{2, 2}, {3, 2}}};
            for (const auto& end : ends) {
                for (const PlayerStatus::ITeamed* owner : owners) {
                    const HexCell::AdditionalWeights* weightings[] = {nullptr, &weights};
                    for (const HexCell::AdditionalWeights* w : weightings) {
                        Path expected;
                        Path actual;
                        const float reference =
                            Testing::ReferencePath(grid, *grid.GetCellAt(end[0]), *grid.GetCellAt(end[1]),
                                                   expected, c.factor, owner, w);
                        const float cost = grid.FillWithPathBetween(
                            grid.GetCellAt(end[0]), grid.GetCellAt(end[1]), &actual, c.factor, owner, w);
                        // Comparing bits is stricter than comparing floats: 0.0 and -0.0 differ
                        // here. An ASSERT ends the test at the first mismatch, so one error does
                        // not repeat through hundreds of combinations.
                        ASSERT_EQ(std::bit_cast<std::uint32_t>(cost), std::bit_cast<std::uint32_t>(reference))
                            << c.columns << "x" << c.rows << " seed " << seed << " " << cost << " vs "
                            << reference;
                        // Two routes can cost the same, so the cells are compared too; this pins
                        // down which route wins a tie.
                        ASSERT_EQ(CoordsOf(actual), CoordsOf(expected))
                            << c.columns << "x" << c.rows << " seed " << seed;
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 6 * 4 * 4 * 2 * 2);
}

TEST(HexGridPath, TheSafestPathCacheIsSharedBySideAndEmptiedByAnyChange) {
    HexGrid grid(14, 10, 1.0f);
    FieldBuilder field(grid);
    field.Typical(3, 6, 30);
    const auto first = std::make_shared<FakeUnit>(Team::player);
    const auto second = std::make_shared<FakeUnit>(Team::player);
    const auto enemy = std::make_shared<FakeUnit>(Team::enemy);
    HexCell* from = grid.GetCellAt(0, 8);
    HexCell* to = grid.GetCellAt(12, 1);
    Path fresh;
    Path cached;

    const float cost = grid.FillWithSafestPathBetween(&fresh, from, to, first.get(), 2.0f);
    EXPECT_EQ(grid.SafestPaths().Count(), 1);
    // A hit answers what the search answered, at its own factor and without the origin's cost.
    EXPECT_EQ(grid.FillWithSafestPathBetween(&cached, from, to, second.get(), 2.0f), cost);
    EXPECT_EQ(cached, fresh);
    EXPECT_EQ(grid.SafestPaths().Count(), 1);
    // Another side and another factor each need an entry of their own: 1 + 1 + 1 = 3. The second
    // player unit above added none.
    grid.FillWithSafestPathBetween(&cached, from, to, enemy.get(), 2.0f);
    grid.FillWithSafestPathBetween(&cached, from, to, first.get(), 1.0f);
    EXPECT_EQ(grid.SafestPaths().Count(), 3);
    HexCell::AdditionalWeights weights{{grid.GetCellAt(5, 5), 1.0f}};
    grid.FillWithSafestPathBetween(&cached, from, to, first.get(), 2.0f, &weights);
    EXPECT_EQ(grid.SafestPaths().Count(), 3);  // weighted searches are not kept

    // Puts an entry back before each change. Without it the cache would already be empty after the
    // first change, and a count of 0 would prove nothing about the later ones.
    const auto refill = [&] { grid.FillWithSafestPathBetween(&cached, from, to, first.get(), 2.0f); };
    const auto quiet = std::make_shared<ProxyITeamed>(Team::player);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes run in list order on one grid, so the enemy must enter (6, 6) before it can
    // leave. Clearing a source at (3, 3), where it has no risk, still empties the cache. The
    // removed cell (13, 0) is neither end of the path, so `from` and `to` stay usable.
    for (const Change& change : {
             Change{"an enemy enters a cell", [&] { enemy->StandOn(*grid.GetCellAt(6, 6)); }},
             Change{"it leaves it", [&] { grid.GetCellAt(6, 6)->RemoveOccupant(enemy); }},
             Change{"a risk is added",
                    [&] { grid.GetCellAt(2, 2)->AddRisk(quiet, CellRiskType::Skirmish, 1.0f); }},
             Change{"a source without risk is cleared",
                    [&] { grid.GetCellAt(3, 3)->RemoveRisksFrom(quiet.get()); }},
             Change{"a cell is removed", [&] { grid.RemoveCellAt(Coords(13, 0)); }},
         }) {
        refill();
        ASSERT_GT(grid.SafestPaths().Count(), 0) << change.what;
        change.apply();
        EXPECT_EQ(grid.SafestPaths().Count(), 0) << change.what;
    }
}

TEST(HexGridPath, MissingArgumentsAreReported) {
    // Collects the assert messages raised below. Taking them also empties the collection, which is
    // why the second check sees a single message.
    Velmora::TestSupport::LogCapture log;
    HexGrid grid(5, 5, 1.0f);
    Path path{grid.GetCellAt(1, 1)};
    EXPECT_EQ(grid.FillWithPathBetween(grid.GetCellAt(0, 0), grid.GetCellAt(1, 1), nullptr, 1.0f, nullptr),
              0.0f);
    EXPECT_EQ(grid.FillWithPathBetween(grid.GetCellAt(0, 0), nullptr, &path, 1.0f, nullptr), 0.0f);
    EXPECT_TRUE(path.empty());
    // Without an origin the cost is still 0, but the path is left holding the destination alone.
    EXPECT_EQ(grid.FillWithPathBetween(nullptr, grid.GetCellAt(2, 2), &path, 1.0f, nullptr), 0.0f);
    EXPECT_EQ(path, Path{grid.GetCellAt(2, 2)});
    EXPECT_EQ(log.TakeAsserts(),
              (std::vector<std::string>{"if you want to fill a _pathToFill it better be not null",
                                        "_dest in FillWithPathBetween should not be null",
                                        "origin in FillWithPathBetween should not be null"}));
    // A null path measures as the largest float, while an empty one measures 0, so the two can be
    // told apart.
    EXPECT_EQ(HexGrid::PathUnitDistance(grid.GetCellAt(0, 0), nullptr), std::numeric_limits<float>::max());
    EXPECT_EQ(log.TakeAsserts(), std::vector<std::string>{"Path is null"});
}

TEST(HexGridPath, PathLengthInWorldUnitsAndRisk) {
    HexGrid grid(14, 10, 1.0f);
    FieldBuilder field(grid);
    field.Risk(Coords(2, 0), 0.5f);
    // The start cell is passed separately and is not part of the path. Three hops are measured:
    // from (0, 0) to (1, 0), on to (2, 0), then down to (2, 1).
    const Path path{grid.GetCellAt(1, 0), grid.GetCellAt(2, 0), grid.GetCellAt(2, 1)};
    // One column is √3 wide; a diagonal step is also √3 long.
    EXPECT_NEAR(HexGrid::PathUnitDistance(grid.GetCellAt(0, 0), &path), 3.0f * 1.7320508f, 1e-5f);
    const Path none;
    EXPECT_FLOAT_EQ(HexGrid::PathUnitDistance(grid.GetCellAt(0, 0), &none), 0.0f);
    EXPECT_FLOAT_EQ(grid.GetMoveRisk(path, 1.0f, Team::player), 0.5f);
    EXPECT_FLOAT_EQ(grid.GetMoveRisk(path, 1.0f, Team::enemy), 0.0f);
}

TEST(HexGridPath, OrderedMovesStopOnFreeCellsWithinRange) {
    HexGrid grid(14, 10, 1.0f);
    FieldBuilder field(grid);
    const auto target = field.Blocker(Coords(8, 4));
    const auto ranged = std::make_shared<FakeUnit>(Team::player);
    ranged->rangedRange = 3;
    ranged->StandOn(*grid.GetCellAt(1, 4));
    field.Risk(Coords(5, 4), 2.0f);
    Path path;

    grid.FillWithPathWithSpaceAtDest(*ranged, grid.GetCellAt(1, 4), grid.GetCellAt(8, 4), path, 1.0f,
                                     Team::player, true);
    ASSERT_FALSE(path.empty());
    const int reach = HexGrid::Distance(path.back(), grid.GetCellAt(8, 4));
    EXPECT_GE(reach, 2);
    EXPECT_LE(reach, 3);
    // It is the cheapest of the candidate cells.
    float cheapest = HexGrid::UNREACHED_COST;
    // Searches to each cell two or three steps from the target that has space for the unit, which
    // yields the lowest cost without relying on the method under test. Returning true keeps the
    // walk going.
    grid.DoOnNeighbors(
        grid.GetCellAt(8, 4),
        [&](HexCell& _c) {
            Path probe;
            if (_c.HasSpaceFor(ranged.get()))
                cheapest = std::min(cheapest, grid.FillWithPathBetween(grid.GetCellAt(1, 4), &_c, &probe,
                                                                       1.0f, ranged.get()));
            return true;
        },
        2, 3);
    Path again;
    EXPECT_EQ(grid.FillWithPathBetween(grid.GetCellAt(1, 4), path.back(), &again, 1.0f, ranged.get()),
              cheapest);

    // Without a ranged weapon an attacker stops next to its target.
    const auto melee = std::make_shared<FakeUnit>(Team::player);
    melee->StandOn(*grid.GetCellAt(1, 6));
    // The last argument makes the order an attack; rangedRange is left alone, so the unit has to
    // come within one step.
    grid.FillWithPathWithSpaceAtDest(*melee, grid.GetCellAt(1, 6), grid.GetCellAt(8, 4), path, 1.0f,
                                     Team::player, true);
    EXPECT_EQ(HexGrid::Distance(path.back(), grid.GetCellAt(8, 4)), 1);

    // Ordered onto a taken cell, a unit goes to the nearest free one.
    grid.FillWithPathWithSpaceAtDest(*melee, grid.GetCellAt(1, 6), grid.GetCellAt(8, 4), path, 1.0f,
                                     Team::player, false);
    EXPECT_NE(path.back(), grid.GetCellAt(8, 4));
    EXPECT_EQ(HexGrid::Distance(path.back(), grid.GetCellAt(8, 4)), 1);

    // A mago jumps: origin and target only, for nothing.
    const auto mago = std::make_shared<FakeUnit>(Team::player);
    mago->abilities.insert(HcoAbilityName::Mago);
    mago->StandOn(*grid.GetCellAt(0, 0));
    // The two cells are not adjacent, so code reading such a path cannot assume that neighbouring
    // entries are one step apart.
    EXPECT_EQ(grid.FillWithPathWithSpaceAtDest(*mago, grid.GetCellAt(0, 0), grid.GetCellAt(6, 6), path, 1.0f,
                                               Team::player, false),
              0.0f);
    EXPECT_EQ(path, (Path{grid.GetCellAt(0, 0), grid.GetCellAt(6, 6)}));
    (void)target;
}

}  // namespace
}  // namespace Velmora::Fight
