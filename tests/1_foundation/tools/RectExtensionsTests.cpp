/*
 * Checks the helpers for float and integer rectangles, given as x, y, width and height: random
 * points, conversion to integers, corners, and the tests for containment and intersection. Most of
 * the cases sit on an edge, where the helpers differ from each other.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/RectExtensions.h"
#include "1_foundation/tools/RectIntExtensions.h"

#include <limits>

namespace Velmora::Tools {
namespace {

using Engine::Rect;
using Engine::RectInt;
using Engine::Vector2Int;

TEST(RectExtensions, RandomPositionStaysInside) {
    // Spans x from -2 to -2 + 4 = 2 and y from 3 to 3 + 0.5 = 3.5; both ends are allowed.
    const Rect rect{-2, 3, 4, 0.5f};
    for (int i = 0; i < 50; ++i) {
        const Engine::Vector2 p = RectExtensions::ERandomPosition(rect);
        EXPECT_GE(p.x, -2.0f);
        EXPECT_LE(p.x, 2.0f);
        EXPECT_GE(p.y, 3.0f);
        EXPECT_LE(p.y, 3.5f);
    }
}

TEST(RectExtensions, ToRectIntTruncatesTowardZero) {
    // Rounding down would give -2 for the first value; truncating gives -1.
    EXPECT_EQ(RectExtensions::EToRectInt({-1.5f, 2.7f, 3.9f, 0.5f}), (RectInt{-1, 2, 3, 0}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A plain cast of NaN or of a value beyond int is undefined in C++, so NaN has to become 0 and
    // the large values have to stop at the int limits.
    EXPECT_EQ(RectExtensions::EToRectInt({nan, 1e20f, -1e20f, 0}),
              (RectInt{0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0}));
    EXPECT_EQ(RectIntExtensions::ToVector2Int({-2.9f, 2.9f}), Vector2Int(-2, 2));
}

TEST(RectExtensions, ContainmentAndIntersection) {
    // The inner bottom, 1 + 3 = 4, lies on the outer edge and still counts as inside. In the next
    // case the right edge, 1 + 4 = 5, sticks out.
    EXPECT_TRUE(RectExtensions::EOverlapsCompletely({0, 0, 4, 4}, {0, 1, 4, 3}));
    EXPECT_FALSE(RectExtensions::EOverlapsCompletely({0, 0, 4, 4}, {1, 1, 4, 1}));

    // Starts with odd values to show that a failed call overwrites the result with zeros.
    Rect out{9, 9, 9, 9};
    EXPECT_TRUE(RectExtensions::ExTryComputeIntersection({0, 0, 2, 2}, {1, 1, 2, 2}, out));
    EXPECT_EQ(out, (Rect{1, 1, 1, 1}));
    // Rectangles that only share the edge x = 2 have no common area, so this counts as no
    // intersection.
    EXPECT_FALSE(RectExtensions::ExTryComputeIntersection({0, 0, 2, 2}, {2, 0, 2, 2}, out));
    EXPECT_EQ(out, (Rect{0, 0, 0, 0}));
    out = {9, 9, 9, 9};
    EXPECT_FALSE(RectExtensions::ExTryComputeIntersection({0, 0, 2, 2}, {5, 5, 1, 1}, out));
    EXPECT_EQ(out, (Rect{0, 0, 0, 0}));
}

TEST(RectIntExtensions, CornersAndSurface) {
    // Right is 1 + 3 = 4 and bottom is 2 + 4 = 6: the top is the smaller y, and the far corners
    // lie one past the last cell.
    const RectInt rect{1, 2, 3, 4};
    EXPECT_EQ(RectIntExtensions::TopLeft(rect), Vector2Int(1, 2));
    EXPECT_EQ(RectIntExtensions::TopRight(rect), Vector2Int(4, 2));
    EXPECT_EQ(RectIntExtensions::BottomRight(rect), Vector2Int(4, 6));
    EXPECT_EQ(RectIntExtensions::BottomLeft(rect), Vector2Int(1, 6));
    EXPECT_EQ(RectIntExtensions::Surface(rect), 12);
}

// Intersects needs a common area. Overlaps also accepts b starting exactly at a's right or bottom
// edge, but not the reverse, so swapping its arguments can change the answer.
TEST(RectIntExtensions, TouchingEdgesDifferBetweenIntersectsAndOverlaps) {
    const struct {
        RectInt a;
        RectInt b;
        bool intersects;
        bool overlaps;
        bool contains;
    } cases[] = {
        {{0, 0, 2, 2}, {2, 0, 2, 2}, false, true, false},   // a's right edge touches b
        {{2, 0, 2, 2}, {0, 0, 2, 2}, false, false, false},  // a's left edge touches b
        {{0, 0, 2, 2}, {0, 2, 2, 2}, false, true, false},   // a's bottom edge touches b
        {{0, 2, 2, 2}, {0, 0, 2, 2}, false, false, false},  // a's top edge touches b
        {{0, 0, 4, 4}, {1, 1, 2, 2}, true, true, true},    {{0, 0, 4, 4}, {0, 0, 4, 4}, true, true, true},
        {{0, 0, 2, 2}, {5, 5, 1, 1}, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectIntExtensions::Intersects(c.a, c.b), c.intersects) << c.a.x << "," << c.a.y;
        EXPECT_EQ(RectIntExtensions::Overlaps(c.a, c.b), c.overlaps) << c.a.x << "," << c.a.y;
        EXPECT_EQ(RectIntExtensions::Contains(c.a, c.b), c.contains) << c.a.x << "," << c.a.y;
    }
}

}  // namespace
}  // namespace Velmora::Tools
