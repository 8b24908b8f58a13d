/*
 * Checks that replacing or shifting one axis of a vector leaves the other axes as they were, and
 * that the epsilon comparison excludes the bound itself.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/VectorExtensions.h"

namespace Velmora::Tools {
namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(VectorExtensions, ReplaceAndShiftOneComponent) {
    EXPECT_EQ(VectorExtensions::EWithX(Vector2(1, 2), 5), Vector2(5, 2));
    EXPECT_EQ(VectorExtensions::EWithY(Vector2(1, 2), 5), Vector2(1, 5));
    EXPECT_EQ(VectorExtensions::EAddX(Vector2(1, 2), 5), Vector2(6, 2));
    EXPECT_EQ(VectorExtensions::EAddY(Vector2(1, 2), -5), Vector2(1, -3));
    EXPECT_EQ(VectorExtensions::EWithX(Vector3(1, 2, 3), 7), Vector3(7, 2, 3));
    EXPECT_EQ(VectorExtensions::EWithY(Vector3(1, 2, 3), 7), Vector3(1, 7, 3));
    EXPECT_EQ(VectorExtensions::EWithZ(Vector3(1, 2, 3), 7), Vector3(1, 2, 7));
}

TEST(VectorExtensions, EqualsWithEpsilonIsStrictOnEveryAxis) {
    // Each axis differs by 0.25, under the bound of 0.5, and the negative Y shows that the sign of
    // a difference does not matter. Both numbers are exact in binary floating point, so rounding
    // cannot blur the boundary.
    EXPECT_TRUE(VectorExtensions::EEqualsWithEpsilon(Vector3(0, 0, 0), Vector3(0.25f, -0.25f, 0.25f), 0.5f));
    // A difference of exactly epsilon on one axis is not equal.
    EXPECT_FALSE(VectorExtensions::EEqualsWithEpsilon(Vector3(0, 0, 0), Vector3(0, 0, 0.5f), 0.5f));
    EXPECT_FALSE(VectorExtensions::EEqualsWithEpsilon(Vector3(0, 0, 0), Vector3(-0.5f, 0, 0), 0.5f));
}

}  // namespace
}  // namespace Velmora::Tools
