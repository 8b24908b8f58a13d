/*
 * Pins the number sequences of a seeded generator and the rule that its state is fully described
 * by a seed and a count of draws. Many tests run two generators from the same seed in step, one
 * through the method under test and one as a reference, so an extra or missing draw shows up as
 * diverging values. Saving, copying, resetting and deriving children all lean on that count.
 * Misuse is reported through captured assertion messages while the call still returns a value.
 */
#include "1_foundation/tools/SeededRandomizer.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/SerializableSeededRandomizer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Velmora::Tools {
namespace {

// A new generator is made on each call, so equal seeds must give equal vectors.
std::vector<int> FiveRanges(int _seed) {
    SeededRandomizer randomizer(_seed);
    std::vector<int> values;
    for (int i = 0; i < 5; ++i) values.push_back(randomizer.Range(0, 100));
    return values;
}

TEST(SeededRandomizer, KnownSequencesForSeedsZeroAndOne) {
    // Literal values guard the algorithm itself: comparing two generators would not notice a
    // change that affects both alike.
    EXPECT_EQ(FiveRanges(0), (std::vector<int>{72, 81, 76, 55, 20}));
    EXPECT_EQ(FiveRanges(1), (std::vector<int>{24, 11, 46, 77, 65}));
}

TEST(SeededRandomizer, SeedSignAndExtremesGiveTheSameSequence) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    // It has no positive counterpart, so it shares the sequence of the largest int.
    EXPECT_EQ(FiveRanges(-2147483647 - 1), FiveRanges(2147483647));
    EXPECT_EQ(FiveRanges(12345), FiveRanges(-12345));
    EXPECT_NE(FiveRanges(12345), FiveRanges(12346));
    // Seeds large enough to overflow while seeding still give values in range.
    for (int v : FiveRanges(2000000000)) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 100);
    }
}

TEST(SeededRandomizer, EveryCountedOperationTakesOneDraw) {
    SeededRandomizer randomizer(7);
    randomizer.Value();
    randomizer.DoubleValue();
    randomizer.IntValue();
    randomizer.BoolValue();
    randomizer.Range(0.0f, 3.0f);
    randomizer.TestPercent(0.5f);
    randomizer.GenerateNextValue();
    // Even a range with a single possible result takes a draw. The seven calls above plus this one
    // make 8, which ToString shows after the seed.
    EXPECT_EQ(randomizer.Range(5, 5), 5);
    EXPECT_EQ(randomizer.GenerationCount(), 8);
    EXPECT_EQ(randomizer.ToString(), "7(8)");
}

TEST(SeededRandomizer, ReplayAndSavedFormContinueWhereTheOriginalStands) {
    SeededRandomizer original(99);
    original.Value();
    original.Range(-3, 17);
    original.Range(-2000000000, 2000000000);  // wide: two samples, counted as two draws
    original.IntValue();
    original.FastForward(4);
    // Value, the narrow Range and IntValue count one each, the wide Range two and FastForward
    // four: 3 + 2 + 4 = 9.
    EXPECT_EQ(original.GenerationCount(), 9);

    const Engine::Json saved = original.ToSerializableData();
    // The exact text is pinned because saved data depends on these key names.
    EXPECT_EQ(saved.dump(), R"({"generationCount":9,"seed":99})");
    // Restoring from seed and count must land at the same point in the stream as a direct copy,
    // which the next 20 draws compare.
    SeededRandomizer restored = saved.get<SerializableSeededRandomizer>().ToSeededRandomizer();
    SeededRandomizer copy(original);
    for (int i = 0; i < 20; ++i) {
        const int expected = original.Range(0, 1000000);
        EXPECT_EQ(restored.Range(0, 1000000), expected);
        EXPECT_EQ(copy.Range(0, 1000000), expected);
    }
    // Passing true saves the seed with a count of 0, so a generator restored from it starts over.
    EXPECT_EQ(original.ToSerializableData(true).generationCount, 0);
    EXPECT_EQ(original.ToSerializableData(true).seed, 99);

    SeededRandomizer fresh = original.GetReseted();
    EXPECT_EQ(fresh.GenerationCount(), 0);
    EXPECT_EQ(fresh.Range(0, 100), SeededRandomizer(99).Range(0, 100));
    // 9 draws before plus 20 in the loop; saving, copying and resetting took none from the
    // original.
    EXPECT_EQ(original.GenerationCount(), 29);
}

TEST(SeededRandomizer, ValueRoundsToOneAtTheTopOfTheRange) {
    // The largest sample gives a real of about 1 - 4.7e-10, which single precision rounds to 1.
    const double top = 2147483646 * 4.656612875245797e-10;
    EXPECT_EQ(static_cast<float>(top), 1.0f);
    // Floats just below 1 are 2^-24 apart, so 1 - 2^-25 lies halfway and the tie goes to the even
    // neighbour, 1. The next line's value is representable and stays below.
    EXPECT_EQ(static_cast<float>(1.0 - std::ldexp(1.0, -25)), 1.0f);
    EXPECT_LT(static_cast<float>(1.0 - std::ldexp(1.0, -24)), 1.0f);
}

TEST(SeededRandomizer, IntValueIsTheRealScaledAndRounded) {
    SeededRandomizer a(3);
    SeededRandomizer b(3);
    for (int i = 0; i < 50; ++i) {
        // Both generators start from seed 3 and take one draw per pass, so b supplies the very
        // real that a scales.
        const double real = b.GenerateNextValue();
        EXPECT_EQ(a.IntValue(), static_cast<int>(std::nearbyint(real * 2147483647.0)));
    }
    EXPECT_EQ(std::nearbyint(2.5), 2.0);  // the rounding mode the game relies on: halves to even
    EXPECT_EQ(std::nearbyint(3.5), 4.0);
}

TEST(SeededRandomizer, CreateChildDrawsOneSeedAndChecksTheExpectedCount) {
    Velmora::TestSupport::LogCapture capture;
    capture.Expect("SeededRandomizer Child must be the 3th but it was the 1th");
    SeededRandomizer a(5);
    SeededRandomizer b(5);
    // The expected count of 0 matches and stays silent; giving no count skips the check. Both
    // forms derive the same child.
    SeededRandomizer childA = a.CreateChild(0);
    SeededRandomizer childB = b.CreateChild();
    EXPECT_EQ(childA.Seed(), childB.Seed());
    EXPECT_EQ(childA.GenerationCount(), 0);
    // Seed 0's first sample is 1559595546 (the 72 of a hundred above); Range(0, 2147483647) scales it
    // by the modulus and back, so the child's seed is that sample itself, and the child is seeded
    // with it afresh rather than carrying on its parent's stream.
    SeededRandomizer zero(0);
    const SeededRandomizer zeroChild = zero.CreateChild();
    EXPECT_EQ(zeroChild.Seed(), 1559595546);
    EXPECT_EQ(zeroChild.ToString(), "1559595546(0)");
    EXPECT_EQ(a.GenerationCount(), 1);
    EXPECT_TRUE(capture.asserts.empty());

    // The count is compared before the draw, so the message says 1. The child is still drawn,
    // which brings the count to 2.
    a.CreateChild(3);
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_EQ(capture.asserts[0], "SeededRandomizer Child must be the 3th but it was the 1th");
    EXPECT_EQ(a.GenerationCount(), 2);
}

TEST(SeededRandomizer, RangeWithMinAboveMaxReportsAndKeepsReplayInStep) {
    Velmora::TestSupport::LogCapture capture;
    capture.Expect("SeededRandomizer Range: _includedMin 10 is greater than");
    SeededRandomizer randomizer(11);
    // The minimum is returned when the bounds are reversed, after one report.
    EXPECT_EQ(randomizer.Range(10, 2), 10);
    EXPECT_EQ(capture.asserts.size(), 1u);
    // A generator built from the seed and the current count must continue alike, so the failed
    // call may not move the stream without counting it.
    SeededRandomizer restored(11, randomizer.GenerationCount());
    EXPECT_EQ(restored.Range(0, 1000), randomizer.Range(0, 1000));
}

TEST(SeededRandomizer, WeightedChoiceStopsWhereTheTotalReachesTheThreshold) {
    SeededRandomizer randomizer(1);
    const std::vector<float> zeros{0.0f, 0.0f};
    // With no weight to choose from the result is -1 and no draw is taken, so the reference below
    // can start from the beginning.
    EXPECT_EQ(randomizer.WeightedChoice(zeros), -1);
    EXPECT_EQ(randomizer.GenerationCount(), 0);

    // Against an independent walk with the same seed.
    const std::vector<float> weights{1.0f, 0.0f, 2.5f, 0.5f};
    SeededRandomizer reference(1);
    for (int i = 0; i < 200; ++i) {
        // The weights add up to 4. A Value of 0.5 gives a threshold of 2: the running total is 1,
        // 1, then 3.5, so index 2 is chosen.
        const float threshold = 4.0f * reference.Value();
        int expected = 0;
        float total = 0.0f;
        for (; expected < 4; ++expected) {
            total += weights[static_cast<std::size_t>(expected)];
            if (!(total < threshold)) break;
        }
        const int chosen = randomizer.WeightedChoice(weights);
        EXPECT_EQ(chosen, expected);
        // Index 1 adds nothing to the total, so whenever index 0 falls short index 1 does too.
        EXPECT_NE(chosen, 1);
    }
    EXPECT_EQ(randomizer.GenerationCount(), 200);

    // {0, 0, 3} never gives 0 or 1 for a non-zero Value.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(randomizer.WeightedChoice(std::vector<float>{0.0f, 0.0f, 3.0f}), 2);
}

TEST(SeededRandomizer, WeightedChoiceItemsReadsWeights) {
    struct Item : IWeighted {
        float weight;
        explicit Item(float _weight) : weight(_weight) {}
        float Weight() const override { return weight; }
    };
    const std::vector<Item> items{Item(0.0f), Item(1.0f), Item(0.0f)};
    SeededRandomizer randomizer(4);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(randomizer.WeightedChoiceItems(items), 1);
    // Pointers are accepted as well as objects. These two point at the zero-weight items, so
    // nothing can be chosen.
    std::vector<const IWeighted*> pointers{&items[0], &items[2]};
    EXPECT_EQ(randomizer.WeightedChoiceItems(pointers), -1);
}

TEST(SeededRandomizer, PickFromAnEmptySequenceStillDrawsAndReports) {
    Velmora::TestSupport::LogCapture capture;
    capture.Expect("Given enumerable should not be empty");
    SeededRandomizer randomizer(2);
    const std::vector<int> empty;
    // The empty pick returns 0 for int and still uses one draw, which keeps the stream independent
    // of how many items there were.
    EXPECT_EQ(randomizer.PickFrom(empty), 0);
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_EQ(capture.asserts[0], "Given enumerable should not be empty");

    const std::vector<int> items{10, 20, 30};
    SeededRandomizer reference(2);
    // Skips the draw that the empty pick consumed, so both generators choose the index from the
    // same sample.
    reference.FastForward();
    const int index = reference.Range(0, 3);
    EXPECT_EQ(randomizer.PickFrom(items), items[static_cast<std::size_t>(index)]);
}

TEST(SeededRandomizer, TestPercentBounds) {
    SeededRandomizer randomizer(8);
    // The argument is a fraction: 0 must fail and 1 must pass on every draw, including the ends of
    // the sample range.
    for (int i = 0; i < 100; ++i) {
        EXPECT_FALSE(randomizer.TestPercent(0.0f));
        EXPECT_TRUE(randomizer.TestPercent(1.0f));
    }
}

}  // namespace
}  // namespace Velmora::Tools
