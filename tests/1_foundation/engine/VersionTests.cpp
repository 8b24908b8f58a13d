/*
 * Checks that dotted version numbers are parsed strictly and compared number by number, with an
 * absent component ranking below a zero.
 */
#include <gtest/gtest.h>

#include "1_foundation/engine/Version.h"

#include <string_view>

namespace Velmora::Engine {
namespace {

// A text that does not parse fails the test but does not stop it; the default version is returned
// so the comparison can go on.
Version V(std::string_view text) {
    const std::optional<Version> v = Version::Parse(text);
    EXPECT_TRUE(v) << text;
    return v.value_or(Version());
}

TEST(Version, OrdersComponentByComponentWithMissingOnesLowest) {
    // Each entry is lower than the next.
    const std::string_view ascending[] = {"0.0",   "0.9",   "1.0",    "1.0.0", "1.0.0.0", "1.0.0.1",
                                          "1.0.5", "1.0.6", "1.0.10", "1.1",   "2.0.0",   "3.0.0",
                                          "3.0.1", "3.1",   "3.1.0",  "10.0"};
    // Neighbours are compared in both directions. 1.0.6 before 1.0.10 rules out comparing as text,
    // and 1.0 before 1.0.0 follows from an absent component reading as -1.
    for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
        EXPECT_LT(V(ascending[i]), V(ascending[i + 1])) << ascending[i] << " < " << ascending[i + 1];
        EXPECT_GT(V(ascending[i + 1]), V(ascending[i]));
    }
    EXPECT_EQ(V("3.0.1"), V("3.0.1"));
    EXPECT_EQ(V("03.00.01"), V("3.0.1"));
    EXPECT_NE(V("1.0"), V("1.0.0"));
}

TEST(Version, ReadsTwoToFourNumericComponentsOnly) {
    EXPECT_EQ(V("3.0.1").ToString(), "3.0.1");
    EXPECT_EQ(V("01.2").ToString(), "1.2");
    EXPECT_EQ(V("1.2.3.4").Revision(), 4);
    EXPECT_EQ(V("1.2").Build(), -1);
    EXPECT_EQ(V("2147483647.0").Major(), 2147483647);
    // 2147483648 is one more than a 32-bit int holds and has to be refused, not wrapped.
    for (const std::string_view bad : {"", "3", "3.", ".3", "3..0", "3.0.0.0.0", "3.0.a", "v3.0", "3.0-beta",
                                       " 3.0", "3.0 ", "-1.0", "+1.0", "2147483648.0", "1,0"}) {
        EXPECT_FALSE(Version::Parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace Velmora::Engine
