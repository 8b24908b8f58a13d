/*
 * Checks the grid that spreads camera anchors around a sun at the origin: its derived figures, its
 * seeded placement and its tuning report. Recompute fills a list with the sun anchor at index 0,
 * then the randomly chosen anchors in rising yaw, then the rest of the grid. The tests rely on
 * that order when they index the list. They also count the random draws, since one draw more or
 * less would shift everything taken later from the same stream.
 */
#include "6_screens/space/StellarAnchorGrid.h"

#include "1_foundation/tools/RandomDistributor.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Velmora::Space {
namespace {

// Small round tuning with known figures: 180 / 30 gives 6 columns, and with 3 rows that is 18 grid
// anchors, 19 with the sun's.
StellarAnchorGrid TableGrid() {
    StellarAnchorGrid grid;
    grid.anchorAngleDistance = 30.0f;
    grid.maxAngle = 180.0f;
    grid.verticalIndexDispersion = 1;
    grid.horizontalMinIndexDistance = 1;
    grid.numberOfAnchorToRandomize = 4;
    grid.minPoiSunDistance = 1000.0f;
    grid.maxPoiSunDistance = 2000.0f;
    return grid;
}

// The yaw of an anchor looking at the sun, in degrees [0, 360).
float YawOf(const POIAnchor& _anchor) {
    // atan2 gives -180 to 180, so -90 becomes 270. Without the shift, yaws past 180 would turn
    // negative and the rising order checked below would break.
    float yaw = std::atan2(_anchor.position.x, _anchor.position.z) * 180.0f / 3.14159265f;
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

TEST(StellarAnchorGridTests, FiguresOfThreeRowsEveryThirtyDegreesOverHalfATurn) {
    const StellarAnchorGrid grid = TableGrid();
    EXPECT_EQ(grid.ColumnHeight(), 3);
    EXPECT_EQ(grid.LineWidth(), 6);
    EXPECT_EQ(grid.AnchorCount(), 19);
    // 180 * 6 / 19 is about 56.84, which leaves 123.16 degrees for the first column.
    EXPECT_NEAR(grid.StartingAnchorAngle(), 180.0f - 180.0f * 6.0f / 19.0f, 1e-4f);
    EXPECT_NEAR(grid.StartingAnchorAngle(), 123.16f, 0.01f);
}

TEST(StellarAnchorGridTests, SameSeedSameAnchorsAndTheDrawsAreCounted) {
    const StellarAnchorGrid grid = TableGrid();
    const POIAnchor sun{{0.0f, 60.0f, -1100.0f}, Engine::Quaternion::Identity()};
    Tools::SeededRandomizer first(4242);
    Tools::SeededRandomizer second(4242);
    std::vector<POIAnchor> a, b;
    grid.Recompute(first, sun, a);
    grid.Recompute(second, sun, b);
    ASSERT_EQ(a.size(), 19u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position) << i;
        EXPECT_FLOAT_EQ(Engine::Quaternion::Dot(a[i].orientation, b[i].orientation), 1.0f) << i;
    }
    // One float per grid anchor, one seed, one row per chosen anchor.
    EXPECT_EQ(first.GenerationCount(), 18 + 1 + grid.numberOfAnchorToRandomize);
    // The sun anchor comes first.
    EXPECT_EQ(a[0].position, sun.position);
    // Every grid anchor is still there once.
    std::set<std::tuple<float, float, float>> distinct;
    // Positions go into a set, so two anchors at one place would make it smaller than the list.
    for (const POIAnchor& anchor : a)
        distinct.insert({anchor.position.x, anchor.position.y, anchor.position.z});
    EXPECT_EQ(distinct.size(), a.size());
}

TEST(StellarAnchorGridTests, ChosenAnchorsStayApartAndTheLastOneIsInTheLastColumn) {
    StellarAnchorGrid grid = TableGrid();
    grid.anchorAngleDistance = 20.0f;
    grid.maxAngle = 200.0f;
    grid.numberOfAnchorToRandomize = 4;
    grid.horizontalMinIndexDistance = 2;
    // Columns count from 0, so the last of the 10 (200 / 20) lies 9 steps, or 180 degrees, past
    // the first.
    const float lastYaw =
        grid.StartingAnchorAngle() + grid.anchorAngleDistance * static_cast<float>(grid.LineWidth() - 1);
    for (int seed : {1, 77, 2024, 99999}) {
        Tools::SeededRandomizer randomizer(seed);
        std::vector<POIAnchor> anchors;
        grid.Recompute(randomizer, {}, anchors);
        ASSERT_EQ(static_cast<int>(anchors.size()), grid.AnchorCount());
        // Low enough for the first chosen anchor to pass the gap check, which asks for 2 columns
        // of 20 degrees, so 40.
        float previous = -1000.0f;
        // Starts at 1 because index 0 holds the sun anchor.
        for (int i = 1; i <= grid.numberOfAnchorToRandomize; ++i) {
            const float yaw = YawOf(anchors[static_cast<std::size_t>(i)]);
            EXPECT_GE(yaw - previous, grid.anchorAngleDistance * grid.horizontalMinIndexDistance - 0.01f)
                << seed;
            previous = yaw;
            // Each anchor looks at the sun, turned 20 degrees to its right.
            const POIAnchor& anchor = anchors[static_cast<std::size_t>(i)];
            // Turning back by 20 degrees must leave the view pointing straight at the origin, so
            // its dot product with the unit vector towards the sun is 1.
            const Engine::Vector3 view = anchor.orientation * Engine::Quaternion::Euler(0.0f, -20.0f, 0.0f) *
                                         Engine::Vector3::Forward();
            const float r = anchor.position.Magnitude();
            EXPECT_NEAR(Engine::Vector3::Dot(view, anchor.position * (-1.0f / r)), 1.0f, 1e-4f);
            EXPECT_GE(r, grid.minPoiSunDistance * 0.999f);
            EXPECT_LT(r, grid.maxPoiSunDistance * 1.001f);
        }
        EXPECT_NEAR(YawOf(anchors[static_cast<std::size_t>(grid.numberOfAnchorToRandomize)]), lastYaw, 0.01f)
            << seed;
    }
}

TEST(StellarAnchorGridTests, TuningThatCannotHoldIsReported) {
    StellarAnchorGrid grid = TableGrid();
    EXPECT_TRUE(grid.TuningProblems(3.0f).empty());
    grid.numberOfAnchorToRandomize = 4;
    grid.horizontalMinIndexDistance = 2;  // 8 columns wanted, 6 there
    EXPECT_EQ(grid.TuningProblems(3.0f).size(), 1u);
    // The value 0.5 adds a second problem to the column one.
    EXPECT_EQ(grid.TuningProblems(0.5f).size(), 2u);
    // On tuning that otherwise fits, 21 is refused while 20 still passes.
    EXPECT_EQ(TableGrid().TuningProblems(21.0f).size(), 1u);
    EXPECT_TRUE(TableGrid().TuningProblems(20.0f).empty());
}

}  // namespace
}  // namespace Velmora::Space
