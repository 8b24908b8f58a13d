/*
 * Checks how a draw already scaled to the total weight becomes a fuel amount from 0 to 3, and how
 * rolls and averages follow from the same four weights. Direct calls pin the bounds of the shares,
 * and a seeded randomizer pins what a roll costs in draws.
 */
#include "1_foundation/definitions/RefuelPercents.h"
#include "1_foundation/definitions/RefuelPercentsRoll.h"

#include "1_foundation/tools/SeededRandomizer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Exploration {
namespace {

// The bounds of each share belong to it: a value on a bound gives the lower amount, and a draw of
// exactly 0 gives 0 even when 0 weighs nothing.
TEST(RefuelPercentsTest, RollingIncludesEachBound) {
    struct RollCase {
        RefuelPercents weights;
        float scaled;
        int fuel;
    };
    const RefuelPercents onlyThree{0, 0, 0, 1};
    const RefuelPercents even{1, 1, 1, 1};
    // With four weights of 1 the shares end at 1, 2, 3 and 4, so 1.0 still gives 0 while 1.0001
    // gives 1.
    const RollCase cases[] = {
        {onlyThree, 0.0f, 0}, {onlyThree, 0.0001f, 3}, {onlyThree, 0.5f, 3}, {onlyThree, 1.0f, 3},
        {even, 0.0f, 0},      {even, 1.0f, 0},         {even, 1.0001f, 1},   {even, 2.0f, 1},
        {even, 3.0f, 2},      {even, 3.5f, 3},         {even, 4.0f, 3},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.scaled);
        EXPECT_EQ(RefuelFuelForScaledDraw(c.weights, c.scaled), c.fuel);
    }
    EXPECT_EQ(onlyThree.MaxPossible(), 3);
    EXPECT_EQ(RefuelTotalWeight(even), 4.0f);
}

TEST(RefuelPercentsTest, ARollPastTheTotalAssertsAndGivesNothing) {
    Velmora::TestSupport::LogCapture log;
    log.Expect("RefuelPercents roll should be returned before");
    EXPECT_EQ(RefuelFuelForScaledDraw(RefuelPercents{1, 1, 1, 1}, 4.5f), 0);
}

TEST(RefuelPercentsTest, RollsOfOneTableFollowTheDraws) {
    const RefuelPercents onlyThree{0, 0, 0, 1};
    Tools::SeededRandomizer randomizer(7);
    // A roll costs one draw even when a single amount has weight, so later draws from the same
    // randomizer keep their place.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(onlyThree.RollFuel(randomizer), 3);
    EXPECT_EQ(randomizer.GenerationCount(), 50);
}

TEST(RefuelPercentsTest, TheAverageCountsZeroAsOneOnlyWhenAsked) {
    // Half the weight is on 0 and half on 1, so the average is 0.5, or 1 when a zero counts as
    // one.
    const RefuelPercents half{50, 50, 0, 0};
    EXPECT_FLOAT_EQ(half.ComputeAverageRefuel(true), 1.0f);
    EXPECT_FLOAT_EQ(half.ComputeAverageRefuel(false), 0.5f);
}

}  // namespace
}  // namespace Velmora::Exploration
