/*
 * Checks that a curve's value is scaled between two bounds, for a given time and for random draws.
 */
#include "1_foundation/tools/RandomValueGenerator.h"

#include <gtest/gtest.h>

namespace Velmora::Tools {
namespace {

TEST(RandomValueGenerator, ScalesTheCurveBetweenTheBounds) {
    // The curve is a straight line from 0 to 1, so time 0.25 gives 10 + 0.25 * 10 = 12.5.
    RandomValueGenerator generator{
        "burst", 10.0f, 20.0f, Engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}})};
    EXPECT_FLOAT_EQ(generator.GetValueAt(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(generator.GetValueAt(0.25f), 12.5f);
    EXPECT_FLOAT_EQ(generator.GetValueAt(1.0f), 20.0f);
    for (int i = 0; i < 100; ++i) {
        const float value = generator.GetValue();
        EXPECT_GE(value, 10.0f);
        EXPECT_LE(value, 20.0f);
    }
}

}  // namespace
}  // namespace Velmora::Tools
