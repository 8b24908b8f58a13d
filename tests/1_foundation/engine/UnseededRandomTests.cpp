#include <gtest/gtest.h>

#include "1_foundation/engine/UnseededRandom.h"

#include <set>
#include <thread>

namespace Velmora::Engine {
namespace {

TEST(UnseededRandom, StaysInsideItsRanges) {
    std::set<int> ints;
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int n = UnseededRandom::Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        ints.insert(n);
        const float v = UnseededRandom::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float f = UnseededRandom::Range(0.1f, 0.3f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.3f);
        const float reversed = UnseededRandom::Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
        sawLow = sawLow || v < 0.5f;
        sawHigh = sawHigh || v >= 0.5f;
    }
    EXPECT_EQ(ints.size(), 5u);  // every value of the range comes up
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(UnseededRandom::Range(7, 7), 7);
    EXPECT_EQ(UnseededRandom::Range(7, 2), 7);
    EXPECT_EQ(UnseededRandom::Range(2.5f, 2.5f), 2.5f);
    UnseededRandom::Reset();
}

// A seeded game draws the same sequence whatever another thread draws meanwhile (the save writer
// reads back what it wrote, and that read draws a fallback seed).
TEST(UnseededRandom, AnotherThreadsDrawsLeaveTheSeededSequenceAlone) {
    UnseededRandom::Seed(7);
    const int first = UnseededRandom::Range(0, 1000000);
    const float second = UnseededRandom::Value();
    UnseededRandom::Seed(7);
    EXPECT_EQ(UnseededRandom::Range(0, 1000000), first);
    std::thread other([] {
        for (int i = 0; i < 100; ++i) UnseededRandom::Range(0, 10);
    });
    other.join();
    EXPECT_EQ(UnseededRandom::Value(), second);
    UnseededRandom::Reset();
}

}  // namespace
}  // namespace Velmora::Engine
