/*
 * Checks a distributor that splits an amount over a fixed number of rolls, each kept between a
 * minimum and a maximum. A distribution runs from Request (count, amount, minimum, maximum, seed)
 * through the Generate calls to EnsureDistributionEnded and Release, which gives the instance back
 * for reuse. Complaints arrive as logged asserts: about impossible bounds at Request, about a bad
 * or surplus roll at the roll, about an unfinished distribution at EnsureDistributionEnded. The
 * tests read them from the log capture.
 */
#include "1_foundation/tools/RandomDistributor.h"

#include "support/LogCapture.h"

#include "1_foundation/engine/UnseededRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

class RandomDistributorTest : public ::testing::Test {
protected:
    // Released distributors are kept in static state, which would otherwise carry over into the
    // next test.
    void TearDown() override { RandomDistributor::Reset(); }
    Velmora::TestSupport::LogCapture capture;
};

// For the sum to come out, each roll has to leave enough for those after it. If the first roll is
// 5, three rolls share the other 5, so the second can be 3 at most, leaving 1 and 1.
TEST_F(RandomDistributorTest, WholeRollsStayInBoundsAndSumToTheAmount) {
    for (int seed = 0; seed < 200; ++seed) {
        RandomDistributor* distributor = RandomDistributor::Request(4, 10.0, 1.0, 5.0, seed);
        int sum = 0;
        for (int i = 0; i < 4; ++i) {
            const int roll = distributor->GenerateInt();
            EXPECT_GE(roll, 1);
            EXPECT_LE(roll, 5);
            sum += roll;
        }
        EXPECT_EQ(sum, 10);
        EXPECT_TRUE(distributor->EnsureDistributionEnded());
        EXPECT_EQ(distributor->IterationsDone(), 4);
        // Release comes last, because the next Request may hand out the same instance.
        distributor->Release();
    }
    EXPECT_TRUE(capture.asserts.empty());
}

TEST_F(RandomDistributorTest, RollingPastTheCountIsReported) {
    capture.Expect("Trying to roll one more time than number of expected");
    RandomDistributor* distributor = RandomDistributor::Request(4, 10.0, 1.0, 5.0, 3);
    // Uses up all four rolls, so the next one is the surplus roll that gets reported.
    for (int i = 0; i < 4; ++i) distributor->GenerateInt();
    distributor->DisableConstraintThrow();
    distributor->GenerateInt();
    // Stops the test on an empty list, since the first entry is read next. Only that entry is
    // compared, so further messages from the same roll do no harm.
    ASSERT_FALSE(capture.asserts.empty());
    EXPECT_EQ(capture.asserts[0], "Trying to roll one more time than number of expected iteration");
    distributor->Release();
}

// A true takes 1 from the amount and a false takes 0. Once three trues are out the rest must be
// false; after four falses the last three must be true.
TEST_F(RandomDistributorTest, BoolRollsGiveExactlyTheAmountOfTrues) {
    for (int seed = 0; seed < 50; ++seed) {
        RandomDistributor* distributor = RandomDistributor::Request(7, 3.0, 0.0, 1.0, seed);
        int trues = 0;
        for (int i = 0; i < 7; ++i) trues += distributor->GenerateBool() ? 1 : 0;
        EXPECT_EQ(trues, 3);
        EXPECT_TRUE(distributor->EnsureDistributionEnded());
        distributor->Release();
    }
    EXPECT_TRUE(capture.asserts.empty());
}

TEST_F(RandomDistributorTest, RealRollsAreReproducibleFromTheSeed) {
    RandomDistributor* a = RandomDistributor::Request(3, 1.5, 0.0, 1.0, 42);
    const float a1 = a->Generate();
    const float a2 = a->Generate();
    // Given back with one of its three rolls undone, so the full count of 3 seen below shows that
    // the reuse starts over.
    a->Release();
    RandomDistributor* b = RandomDistributor::Request(3, 1.5, 0.0, 1.0, 42);
    EXPECT_EQ(b, a);  // the given-back instance is reused, every field reset
    EXPECT_EQ(b->IterationsLeft(), 3);
    EXPECT_EQ(b->Generate(), a1);
    EXPECT_EQ(b->Generate(), a2);
    // The last roll takes what the first two left of 1.5; the tolerance below allows for rounding.
    b->Generate();
    EXPECT_NEAR(b->AmountLeft(), 0.0, 1e-12);
    b->Release();
    // Both a and b were the same instance, so one is pooled and not two.
    EXPECT_EQ(RandomDistributor::PooledCount(), 1);
}

// A distribution asked without a seed takes one from the unseeded source, which a replay seeds:
// once seeded, the rolls are those of the seed that source draws, play after play.
TEST_F(RandomDistributorTest, RollsWithoutASeedComeFromTheUnseededSource) {
    auto rolls = [](int _seed) {
        RandomDistributor* distributor = RandomDistributor::Request(4, 2.0, 0.0, 1.0, _seed);
        std::vector<float> values;
        for (int i = 0; i < 4; ++i) values.push_back(distributor->Generate());
        distributor->Release();
        return values;
    };
    Engine::UnseededRandom::Seed(7);
    const int drawn = Engine::UnseededRandom::Range(0, std::numeric_limits<int>::max());
    // Seeding again rewinds the source, so the request with -1 draws the same number as the line
    // above. The test holds only while the distributor draws its seed first and from this same
    // range.
    Engine::UnseededRandom::Seed(7);
    const std::vector<float> unseeded = rolls(-1);
    Engine::UnseededRandom::Reset();
    EXPECT_EQ(unseeded, rolls(drawn));
}

TEST_F(RandomDistributorTest, SharesFillingTheMaximumExactlyAreNotReportedForRounding) {
    // Five shares of 0.2 out of 1.0 leave 0.20000000000000007 for the last roll.
    for (int seed = 0; seed < 20; ++seed) {
        RandomDistributor* distributor = RandomDistributor::Request(5, 1.0, 0.07, 0.2, seed);
        // Five rolls of at most 0.2 must make 1.0, so each is forced to 0.2 whatever the seed.
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(distributor->Generate(), 0.2f, 1e-6f);
        distributor->Release();
    }
    EXPECT_TRUE(capture.asserts.empty());
    // A real excess (constraints that cannot hold) is still reported at the roll.
    RandomDistributor* distributor = RandomDistributor::Request(2, 1.0, 0.0, 0.3, 4);
    // Two rolls of at most 0.3 reach only 0.6 of 1.0. Request has already complained about the
    // maximum, so the message from this roll is the second one.
    distributor->Generate();
    const std::vector<std::string> asserts = capture.TakeAsserts();
    ASSERT_EQ(asserts.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(asserts[1].rfind("rolledValue: ", 0), 0u) << asserts[1];
    distributor->Release();
}

TEST_F(RandomDistributorTest, ImpossibleConstraintsAndUnfinishedDistributionsAreReported) {
    capture.Expect("Min value \"1\" too high for the constraint to be respected,");
    capture.Expect("Max value \"5\" too low for the constraint to be respected,");
    capture.Expect("Distribution did not end but should have ! 4.000 amount and");
    // Two rolls of at least 1 need 2 but have 1 to share: the minimum may be 1 / 2 = 0.5 at most.
    // The next request fails the other way, since 20 / 2 = 10 is above its maximum of 5. Both
    // still return a distributor, which has to be released.
    RandomDistributor* distributor = RandomDistributor::Request(2, 1.0, 1.0, 5.0, 1);
    RandomDistributor* other = RandomDistributor::Request(2, 20.0, 0.0, 5.0, 1);
    ASSERT_EQ(capture.asserts.size(), 2u);
    EXPECT_EQ(capture.asserts[0],
              "Min value \"1\" too high for the constraint to be respected, min should be lower than 0.5");
    EXPECT_EQ(capture.asserts[1],
              "Max value \"5\" too low for the constraint to be respected, max should be greater than 10");
    capture.asserts.clear();

    // With this seed the first roll is expected to be 2, which leaves 6 - 2 = 4 for the two rolls
    // to come. A change to the random source would alter the 4.000 expected above.
    RandomDistributor* unfinished = RandomDistributor::Request(3, 6.0, 1.0, 3.0, 9);
    unfinished->GenerateInt();
    EXPECT_FALSE(unfinished->EnsureDistributionEnded());
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_NE(capture.asserts[0].find(" amount and 2 left to distribute"), std::string::npos)
        << capture.asserts[0];
    EXPECT_EQ(capture.asserts[0].rfind("Distribution did not end but should have ! ", 0), 0u);
    distributor->Release();
    other->Release();
    unfinished->Release();
}

}  // namespace
}  // namespace Velmora::Tools
