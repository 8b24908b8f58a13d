/*
 * Checks the plane geometry helpers against points worked out by hand, then the ellipse that is
 * built with a seeded randomizer. The line and circle cases pass the same two output vectors from
 * call to call, so a value left over from the call before would show. The ellipse cases rely on
 * equal seeds giving equal draws, and count asserts through the static platform log.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/PlatformLog.h"
#include "1_foundation/tools/Ellipsis.h"
#include "1_foundation/tools/Geometry.h"
#include "1_foundation/tools/SeededRandomizer.h"

#include <cmath>

namespace Velmora::Tools {
namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(Geometry, SegmentIntersection) {
    const struct {
        Vector2 p1, p2, p3, p4;
        bool meet;
    } cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},    // a cross
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, true},    // a shared end point
        {{0, 0}, {1, 0}, {1, 0}, {1, 5}, true},    // one ends on the other's start
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},   // collinear and overlapping
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},   // parallel
        {{0, 0}, {1, 1}, {2, 0}, {3, -5}, false},  // lines cross outside the segments
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Geometry::FasterLineSegmentIntersection(c.p1, c.p2, c.p3, c.p4), c.meet)
            << c.p1.x << "," << c.p1.y << " " << c.p2.x << "," << c.p2.y;
        // Swapping the two segments must give the same answer, so the order of the pairs carries
        // no meaning.
        EXPECT_EQ(Geometry::FasterLineSegmentIntersection(c.p3, c.p4, c.p1, c.p2), c.meet);
    }
}

TEST(Geometry, LineCircleIntersections) {
    Vector2 first;
    Vector2 second;
    // Through the centre: two points at the radius.
    ASSERT_EQ(Geometry::FindLineCircleIntersections({1, 1}, 2, {-5, 1}, {5, 1}, first, second), 2);
    // The line runs along y = 1 through a circle of radius 2 centred at x = 1, so it meets it at 1
    // + 2 = 3 and 1 - 2 = -1. The point further along the direction of travel comes first.
    EXPECT_FLOAT_EQ(first.x, 3.0f);
    EXPECT_FLOAT_EQ(second.x, -1.0f);
    EXPECT_FLOAT_EQ(first.y, 1.0f);

    // Tangent: one point and NaN.
    ASSERT_EQ(Geometry::FindLineCircleIntersections({0, 0}, 1, {-2, 1}, {2, 1}, first, second), 1);
    EXPECT_FLOAT_EQ(first.x, 0.0f);
    EXPECT_FLOAT_EQ(first.y, 1.0f);
    EXPECT_TRUE(std::isnan(second.x) && std::isnan(second.y));

    // Missing the circle, and coinciding points: none.
    EXPECT_EQ(Geometry::FindLineCircleIntersections({0, 0}, 1, {-2, 3}, {2, 3}, first, second), 0);
    // The tangent case left 0 in first.x, so NaN here shows that a miss overwrites the outputs.
    EXPECT_TRUE(std::isnan(first.x) && std::isnan(second.y));
    // Both points lie inside the circle, so the count of 0 comes from the line having no direction
    // and not from its distance.
    EXPECT_EQ(Geometry::FindLineCircleIntersections({0, 0}, 1, {0.5f, 0}, {0.5f, 0}, first, second), 0);
}

TEST(Geometry, PointBetween) {
    EXPECT_TRUE(Geometry::IsPointBetween({1, 1}, {0, 0}, {3, 3}));
    EXPECT_TRUE(Geometry::IsPointBetween({0, 0}, {0, 0}, {3, 3}));
    EXPECT_FALSE(Geometry::IsPointBetween({4, 4}, {0, 0}, {3, 3}));
    // An offset of 0.01 from the line is already too much.
    EXPECT_FALSE(Geometry::IsPointBetween({1, 1.01f}, {0, 0}, {3, 3}));
}

TEST(Ellipsis, ClosedLoopFromTheTopClockwiseAndASpeedOfOneOrTwo) {
    SeededRandomizer randomizer(3);
    const Ellipsis orbit(4, 2, 1, randomizer);
    // Construction takes exactly one draw, the one that picks the speed.
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    EXPECT_TRUE(orbit.speed == 1.0f || orbit.speed == 2.0f);
    EXPECT_EQ(orbit.Width(), 2.0f);
    EXPECT_EQ(orbit.Height(), 1.0f);

    // Four segments give five points, because the last repeats the first to close the loop.
    const Vector3 expected[] = {{0, 1, 0}, {2, 0, 0}, {0, -1, 0}, {-2, 0, 0}, {0, 1, 0}};
    ASSERT_EQ(orbit.Points().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(orbit.Points()[i].x, expected[i].x, 1e-5f) << i;
        EXPECT_NEAR(orbit.Points()[i].y, expected[i].y, 1e-5f) << i;
        EXPECT_EQ(orbit.Points()[i].z, 0.0f);
    }

    // Twice as fast goes twice as far round; spherical holds the percent in [0, 1].
    const Vector3 slow = orbit.ComputeVecFromPercent(0.125f, false, 2);
    EXPECT_NEAR(slow.x, 2.0f, 1e-5f);  // a quarter turn
    const Vector3 held = orbit.ComputeVecFromPercent(1.25f, true, 1);
    // Held at 1, the orbit ends back at the top. Wrapping 1.25 to 0.25 would give x = 2 instead,
    // which is the free result below.
    EXPECT_NEAR(held.x, 0.0f, 1e-5f);
    EXPECT_NEAR(held.y, 1.0f, 1e-5f);
    const Vector3 free = orbit.ComputeVecFromPercent(1.25f, false, 1);
    EXPECT_NEAR(free.x, 2.0f, 1e-5f);
}

TEST(Ellipsis, SpeedFollowsTheSeedAndNoSegmentsLeavesNoPoint) {
    SeededRandomizer a(11);
    SeededRandomizer b(11);
    const Ellipsis first(8, 1, 1, a);
    // Range leaves out its upper bound, so Range(1, 3) yields 1 or 2.
    EXPECT_EQ(first.speed, static_cast<float>(b.Range(1, 3)));
    const Vector3 atTime = first.GetPositionForTime(0.25f);
    const Vector3 direct = first.ComputeVecFromPercent(0.25f, false, first.speed);
    EXPECT_EQ(atTime, direct);

    Engine::PlatformLog::SetEcho(false);
    int asserts = 0;
    // Declared after the counter it captures by reference, so it is destroyed first.
    auto subscription = Engine::PlatformLog::OnMessage().Subscribe(
        [&](const Engine::LogMessage& m) { asserts += m.type == Engine::LogType::Assert ? 1 : 0; });
    const Ellipsis none(0, 1, 1, a);
    Engine::PlatformLog::SetEcho(true);
    EXPECT_TRUE(none.Points().empty());
    EXPECT_EQ(asserts, 1);
}

}  // namespace
}  // namespace Velmora::Tools
