/*
 * Checks the colour helpers channel by channel, including the optional alpha argument, which
 * replaces the input's alpha when given.
 */
#include <gtest/gtest.h>

#include "1_foundation/tools/ColorExtensions.h"

namespace Velmora::Tools {
namespace {

using Engine::Color;

// The comparison allows a few float steps, since results such as 51 / 255 need not be exact.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ColorExtensions, DarkenLightenAndAlpha) {
    ExpectColor(ColorExtensions::EDarken({1, 0.5f, 0, 0.8f}, 0.5f), {0.5f, 0.25f, 0, 0.8f});
    ExpectColor(ColorExtensions::EDarken({1, 0.5f, 0, 0.8f}, 0.5f, 1), {0.5f, 0.25f, 0, 1});
    // Each channel closes half of its gap to 1: 0.5 + 0.5 * 0.5 = 0.75, while 1 stays 1.
    ExpectColor(ColorExtensions::ELighten({0, 0.5f, 1, 1}, 0.5f), {0.5f, 0.75f, 1, 1});
    ExpectColor(ColorExtensions::ELighten({0, 0.5f, 1, 1}, 0.5f, 0), {0.5f, 0.75f, 1, 0});
    ExpectColor(ColorExtensions::EWithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.4f), {0.1f, 0.2f, 0.3f, 0.4f});
    ExpectColor(ColorExtensions::EWithAlphaInt({0.1f, 0.2f, 0.3f, 1}, 51), {0.1f, 0.2f, 0.3f, 0.2f});
}

TEST(ColorExtensions, GrayscaleAndUnclampedAmounts) {
    // Pure green exposes its own weight, 0.59; white staying 1 shows that the weights add up to 1.
    ExpectColor(ColorExtensions::EGrayscale({0, 1, 0, 1}), {0.59f, 0.59f, 0.59f, 1});
    ExpectColor(ColorExtensions::EGrayscale({1, 1, 1, 0.5f}), {1, 1, 1, 0.5f});
    // Amounts outside [0, 1] leave the unit range.
    ExpectColor(ColorExtensions::EDarken({0.5f, 0.5f, 0.5f, 1}, 2), {-0.5f, -0.5f, -0.5f, 1});
    ExpectColor(ColorExtensions::ELighten({0.5f, 0.5f, 0.5f, 1}, 2), {1.5f, 1.5f, 1.5f, 1});
}

}  // namespace
}  // namespace Velmora::Tools
