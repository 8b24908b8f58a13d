/*
 * Covers a squadron slot, which holds weighted candidate entries, a cell with an optional
 * dispersion shape around it, and destinations, and then the point layouts of ship formations.
 * Rolling picks an entry, finding picks a cell, and freezing does both and narrows the slot to the
 * outcome. The tests count draws as well as results, because one seeded randomizer is passed
 * through these steps and an extra or missing draw would shift what follows it. Fake grids and
 * captured logs stand in for the surroundings.
 */
#include "1_foundation/definitions/SquadronConfiguration.h"

#include "1_foundation/definitions/FakeHexGrid.h"
#include "DefinitionsTestSupport.h"

#include "1_foundation/definitions/IHexGrid.h"
#include "1_foundation/definitions/SquadronFormationTypeExtensions.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Velmora::Fight {
namespace {

using ::testing::ElementsAre;
using Testing::FakeHexGrid;
using TestSupport::LogCapture;

// Puts the slot on (4, 4) of the grid; tests that need another cell overwrite squadronCoords
// afterwards. Without a shape argument the slot has no dispersion.
SquadronConfiguration Slot(std::vector<SquadronConfigurationData> _datas, HexGabarit _gabarit = {}) {
    return SquadronConfiguration(std::move(_datas), Coords(4, 4), std::move(_gabarit));
}

TEST(SquadronConfiguration, RollWithOneEntryDrawsNothingEvenWhenRejected) {
    const SquadronConfiguration slot = Slot({{"a", 1.0f, false}});
    Tools::SeededRandomizer randomizer(9);
    // A lone entry is returned without asking the randomizer, and a filter that rejects it does
    // not change that.
    const auto* rolled =
        slot.RollSquadron(randomizer, [](const SquadronConfigurationData&) { return false; });
    // The result points into the slot's own list, so it is valid only as long as the slot and that
    // list are left alone.
    EXPECT_EQ(rolled, &slot.squadronDatas[0]);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
}

TEST(SquadronConfiguration, RollSkipsRejectedEntriesAndReturnsTheAuthoredEntry) {
    const SquadronConfiguration slot = Slot({{"a", 2.0f, false}, {"b", 3.0f, true}});
    for (int seed = 1; seed <= 30; ++seed) {
        Tools::SeededRandomizer randomizer(seed);
        const auto* rolled = slot.RollSquadron(
            randomizer, [](const SquadronConfigurationData& _data) { return _data.squadronKey != "b"; });
        // Only one entry is left after the filter, yet the roll still costs a draw. Only a slot
        // authored with one entry is free, so the cost does not drop when a filter narrows the
        // choice.
        EXPECT_EQ(rolled, &slot.squadronDatas[0]);
        EXPECT_EQ(rolled->weight, 2.0f);
        EXPECT_EQ(randomizer.GenerationCount(), 1);
    }
}

TEST(SquadronConfiguration, RollWithoutWeightsFallsBackToAUniformDraw) {
    const std::string keys[] = {"a", "b"};
    const SquadronConfiguration slot(Coords(1, 1), keys);
    std::set<std::string> seen;
    for (int seed = 1; seed <= 20; ++seed) {
        LogCapture log;
        Tools::SeededRandomizer randomizer(seed);
        // A twin with the same seed predicts the pick. Its first draw matches the fallback, so the
        // failed weighted attempt must not have moved the stream. The upper bound of Range is
        // exclusive: Range(0, 2) gives index 0 or 1.
        Tools::SeededRandomizer expected(seed);
        const auto* rolled = slot.RollSquadron(randomizer);
        ASSERT_NE(rolled, nullptr);
        EXPECT_EQ(rolled->squadronKey, keys[expected.Range(0, 2)]);
        EXPECT_THAT(log.TakeAsserts(), ElementsAre("index should not be equal to -1"));
        seen.insert(rolled->squadronKey);
    }
    // Both keys must turn up over the seeds, which rules out a fallback stuck on one entry.
    EXPECT_EQ(seen.size(), 2u);
}

TEST(SquadronConfiguration, RollOfAnEmptySlotIsReportedAndGivesNothing) {
    LogCapture log;
    log.Expect("A squadron slot needs at least one squadron to roll");
    const SquadronConfiguration slot;
    Tools::SeededRandomizer randomizer(1);
    EXPECT_EQ(slot.RollSquadron(randomizer), nullptr);
    EXPECT_EQ(log.asserts.size(), 1u);
    // The empty slot is refused before any draw, so the randomizer stays where it was.
    EXPECT_EQ(randomizer.GenerationCount(), 0);
}

TEST(SquadronConfiguration, NamesListEntriesCellsAndDestinations) {
    SquadronConfigurationData wrecked("drone-mk1", 2.0f, true);
    // The mark in front comes from the flag, and the weight follows in brackets without needless
    // decimals; a weight of 0 is left out.
    EXPECT_EQ(wrecked.ToString(), "#drone-mk1[2]");
    SquadronConfigurationData plain("drone-mk1", 0.0f, false);
    EXPECT_EQ(plain.ToString(), "drone-mk1");
    SquadronConfigurationData half("f", 2.5f, false);
    EXPECT_EQ(half.ToString(), "f[2.5]");

    SquadronConfiguration slot = Slot({wrecked, plain});
    // Entries are joined by a slash and followed by the cell; destinations come after an arrow,
    // separated by commas.
    EXPECT_EQ(slot.Name(), "#drone-mk1[2]/drone-mk1[4, 4]");
    slot.squadronDestinations = {Coords(1, 2), Coords(3, 4)};
    EXPECT_EQ(slot.Name(), "#drone-mk1[2]/drone-mk1[4, 4] --> [1, 2],[3, 4]");

    SquadronConfiguration dispersed = Slot({plain}, HexGabarit({{0, 0}, {0, 1}}));
    // With a shape, the name lists each cell it covers. From (2, 3) the offset {0, 1} lands on (3,
    // 4), not (2, 4), so an offset is a step on the hex lattice and not a plain addition to the
    // coordinates.
    dispersed.squadronCoords = Coords(2, 3);
    EXPECT_EQ(dispersed.Name(), "drone-mk1[2, 3][3, 4]");
}

TEST(SquadronConfigurationData, EqualityAndHashIgnoreTheName) {
    SquadronConfigurationData a("k", 1.0f, false);
    SquadronConfigurationData b("k", 1.0f, false);
    // Only one of the two gets its name refreshed, so a comparison or hash that took the name in
    // could tell them apart.
    b.UpdateName();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    // The flag and the weight do count: entries with the same key but another flag or weight are
    // different.
    EXPECT_FALSE(a == SquadronConfigurationData("k", 1.0f, true));
    EXPECT_FALSE(a == SquadronConfigurationData("k", 2.0f, false));
}

TEST(SquadronConfiguration, FindCellWithoutDispersionIsTheSlotCell) {
    FakeHexGrid grid;
    Tools::SeededRandomizer randomizer(1);
    const SquadronConfiguration slot = Slot({{"a", 1.0f, false}});
    EXPECT_EQ(slot.FindCell(grid, randomizer), grid.Cell(Coords(4, 4)));
    SquadronConfiguration offGrid = slot;
    offGrid.squadronCoords = Coords(30, 2);
    // A slot cell outside the grid gives null, and neither this call nor the one above costs a
    // draw.
    EXPECT_EQ(offGrid.FindCell(grid, randomizer), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 0);
}

TEST(SquadronConfiguration, FindCellPrefersFreeThenSpacedThenAnyCell) {
    FakeHexGrid grid;
    // The shape covers (4, 4) and (5, 4). Excluding the first leaves exactly one cell at the best
    // level, which makes the result certain for any seed.
    const SquadronConfiguration slot = Slot({{"a", 1.0f, false}}, HexGabarit({{0, 0}, {1, 0}}));
    const std::vector<Coords> excluded = {Coords(4, 4)};

    Tools::SeededRandomizer randomizer(5);
    EXPECT_EQ(slot.FindCell(grid, randomizer, &excluded), grid.Cell(Coords(5, 4)));
    // Choosing from a shape costs a draw even with one candidate left, unlike a slot without
    // dispersion.
    EXPECT_EQ(randomizer.GenerationCount(), 1);

    grid.Cell(Coords(5, 4))->hasSpace = false;  // only the excluded cell has space
    // The exclusion gives way before the need for space does: an excluded cell with space is
    // preferred to a free one without.
    EXPECT_EQ(slot.FindCell(grid, randomizer, &excluded), grid.Cell(Coords(4, 4)));

    grid.Cell(Coords(4, 4))->hasSpace = false;  // nothing has space: any cell of the shape
    const IHexCell* any = slot.FindCell(grid, randomizer, &excluded);
    EXPECT_TRUE(any == grid.Cell(Coords(4, 4)) || any == grid.Cell(Coords(5, 4)));

    SquadronConfiguration outside = slot;
    outside.squadronCoords = Coords(40, 40);
    // The last resort still needs a cell that exists, so a shape wholly outside the grid gives
    // null.
    EXPECT_EQ(outside.FindCell(grid, randomizer, &excluded), nullptr);
}

TEST(SquadronConfiguration, FreezeContentDrawsTheCellThenTheEntry) {
    FakeHexGrid grid;
    SquadronConfiguration slot = Slot({{"a", 1.0f, false}, {"b", 1.0f, false}, {"c", 1.0f, true}},
                                      HexGabarit({{0, 0}, {1, 0}, {-1, 0}}));
    // FreezeContent rewrites the slot, so the replay below needs a copy with all the entries and
    // the full shape.
    const SquadronConfiguration original = slot;

    Tools::SeededRandomizer randomizer(17);
    const IHexCell* cell = slot.FreezeContent(grid, randomizer, nullptr);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 2);

    Tools::SeededRandomizer replay(17);
    // The replay must make its calls in this order, cell first and entry second. Swapping them
    // would feed each choice the other's draw and change what a seed produces.
    const IHexCell* expectedCell = original.FindCell(grid, replay);
    const SquadronConfigurationData expectedEntry = *original.RollSquadron(replay);
    EXPECT_EQ(cell, expectedCell);
    EXPECT_THAT(slot.squadronDatas, ElementsAre(expectedEntry));
    EXPECT_EQ(slot.squadronCoords, cell->Coords());
    // The shape shrinks to the single offset {0, 0} around the chosen cell. With one entry and one
    // cell left, the slot now describes a settled result.
    EXPECT_THAT(slot.dispersionGabarit.Positions(), ElementsAre(HexGabaritItem{0, 0}));
}

TEST(SquadronConfiguration, FreezeContentWithoutACellIsReportedAndKeepsTheSlot) {
    LogCapture log;
    log.Expect("Unable to find a cell for the squadron slot a[1]/b[1][-3,");
    FakeHexGrid grid;
    SquadronConfiguration slot = Slot({{"a", 1.0f, false}, {"b", 1.0f, false}});
    slot.squadronCoords = Coords(-3, 50);
    Tools::SeededRandomizer randomizer(2);
    EXPECT_EQ(slot.FreezeContent(grid, randomizer, nullptr), nullptr);
    EXPECT_EQ(log.asserts.size(), 1u);
    // Failure leaves the slot as it was, with its cell and both entries, so no half-frozen state
    // results.
    EXPECT_EQ(slot.squadronCoords, Coords(-3, 50));
    EXPECT_EQ(slot.squadronDatas.size(), 2u);
}

TEST(SquadronConfiguration, CopiesAreIndependent) {
    SquadronConfiguration slot = Slot({{"a", 1.0f, false}}, HexGabarit({{0, 0}, {1, 1}}));
    slot.squadronDestinations = {Coords(1, 1)};
    // Each container of the copy is emptied or reset in turn; the original keeps its entry, its
    // two cells and its destination only if nothing is shared.
    SquadronConfiguration copy(slot);
    copy.squadronDatas.clear();
    copy.dispersionGabarit.Reset(true);
    copy.squadronDestinations.clear();
    EXPECT_EQ(slot.squadronDatas.size(), 1u);
    EXPECT_EQ(slot.dispersionGabarit.CellCount(), 2);
    EXPECT_EQ(slot.squadronDestinations.size(), 1u);
}

// The tolerance leaves room for expected values written with three or four decimals.
void ExpectNear(const Engine::Vector2& _actual, float _x, float _y) {
    EXPECT_NEAR(_actual.x, _x, 1e-3f);
    EXPECT_NEAR(_actual.y, _y, 1e-3f);
}

TEST(SquadronFormations, ArrowheadRows) {
    const auto three = SquadronFormationTypeExtensions::GetPositions(SquadronFormationType::arrowhead, 3);
    ASSERT_EQ(three.size(), 3u);
    // Points run from the tip backwards, and from left to right within a row. Two rows sit at plus
    // and minus 0.25 x 0.85 = 0.2125; with three, the outer ones are at 1/3 x 0.85 and the middle
    // one at 0.
    ExpectNear(three[0], 0.0f, 0.2125f);
    ExpectNear(three[1], -0.354f, -0.2125f);
    ExpectNear(three[2], 0.354f, -0.2125f);

    // Four ships: rows of 1, 2 and 1 with spacing 0.5.
    const auto four = SquadronFormationTypeExtensions::GetPositions(SquadronFormationType::arrowhead, 4);
    ASSERT_EQ(four.size(), 4u);
    ExpectNear(four[0], 0.0f, (1.0f / 3.0f) * 0.85f);
    ExpectNear(four[1], -0.1875f, 0.0f);
    ExpectNear(four[2], 0.1875f, 0.0f);
    ExpectNear(four[3], 0.0f, -(1.0f / 3.0f) * 0.85f);
    EXPECT_TRUE(SquadronFormationTypeExtensions::Arrowhead(0).empty());
}

TEST(SquadronFormations, CountsOfEachBuilder) {
    struct Case {
        SquadronFormationType type;
        int ships;
        std::size_t points;
    };
    // The point count is not always the ship count: hexa gives 9 points for 5 ships but 4 for 4.
    // Code that pairs ships with points must not take the sizes to be equal.
    for (const Case& c :
         {Case{SquadronFormationType::hexa, 5, 9}, Case{SquadronFormationType::hexa, 4, 4},
          Case{SquadronFormationType::grid, 5, 5}, Case{SquadronFormationType::line, 3, 3},
          Case{SquadronFormationType::allAtCenter, 4, 4}, Case{SquadronFormationType::centerAndFixed, 2, 2},
          Case{SquadronFormationType::arrowhead, 7, 7}}) {
        LogCapture log;
        EXPECT_EQ(SquadronFormationTypeExtensions::GetPositions(c.type, c.ships).size(), c.points)
            << static_cast<int>(c.type) << " x" << c.ships;
        EXPECT_TRUE(log.asserts.empty());
    }
    const auto single = SquadronFormationTypeExtensions::GetPositions(SquadronFormationType::line, 1);
    ASSERT_EQ(single.size(), 1u);
    // A line of one ship has no extent and puts it on the centre.
    ExpectNear(single[0], 0.0f, 0.0f);
}

TEST(SquadronFormations, LineAndHexaAreNearestFirstAndGridUsesDistinctLatticePoints) {
    for (SquadronFormationType type : {SquadronFormationType::line, SquadronFormationType::hexa}) {
        const auto points = SquadronFormationTypeExtensions::GetPositions(type, 6);
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Each point may be no nearer to the centre than the one before; the small margin
            // absorbs rounding between points at equal distance.
            EXPECT_LE(std::hypot(points[i - 1].x, points[i - 1].y),
                      std::hypot(points[i].x, points[i].y) + 1e-6f);
        }
    }
    // Five ships: s = 3, a 4 x 4 lattice with cells of a quarter.
    const auto grid = SquadronFormationTypeExtensions::GetPositions(SquadronFormationType::grid, 5);
    std::set<std::pair<int, int>> cells;
    for (const Engine::Vector2& p : grid) {
        // Turns a position back into its lattice index: x = -0.375 gives 0 and x = 0.375 gives 3.
        // A point that is not on a cell centre gives a fraction and fails the rounding check.
        const float k = (p.x + 0.5f) * 4.0f - 0.5f;
        const float v = (p.y + 0.5f) * 4.0f - 0.5f;
        EXPECT_NEAR(k, std::round(k), 1e-4f);
        EXPECT_NEAR(v, std::round(v), 1e-4f);
        cells.emplace(static_cast<int>(std::round(k)), static_cast<int>(std::round(v)));
    }
    // The set drops duplicates, so a size of 5 means no two ships share a cell.
    EXPECT_EQ(cells.size(), 5u);
}

}  // namespace
}  // namespace Velmora::Fight
