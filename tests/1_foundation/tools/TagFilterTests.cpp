/*
 * Evaluates parsed filters over four tagged items and checks the normalized weights, the picks and
 * the reports. Filtering gives each item a share, and picking takes one random draw and walks the
 * running sum of those shares. Leaves with "@" are resolved through a lookup that the fixture
 * installs for each test and removes afterwards, so filters can refer to entries of its map. Other
 * tests cover weight tags, filters that refer to themselves, averages over outcomes and the reuse
 * of pooled lists.
 */
#include "1_foundation/tools/TagFilter.h"

#include "1_foundation/tools/PoolList.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "1_foundation/tools/TagFilterLeaf.h"
#include "1_foundation/tools/TagFilterOperator.h"
#include "1_foundation/tools/TagFilterParser.h"
#include "TaggedItem.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

using TestSupport::TaggedItem;

// The four items of the worked examples, and named filters for "@" leaves.
class TagFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lookup runs when a filter is evaluated, so a test can add entries to the map after
        // this point, even ones that refer to each other. The map keeps ownership, and an unknown
        // id gives null.
        TagFilterLeaf::SetNamedFilterLookup([this](std::string_view _id) -> TagFilter* {
            const auto it = named.find(std::string(_id));
            return it == named.end() ? nullptr : it->second.get();
        });
    }
    // The lookup is shared by all leaves and captures this fixture. Left in place, it would point
    // to a destroyed object once the test is over.
    void TearDown() override { TagFilterLeaf::Reset(); }

    std::vector<float> Weights(std::string_view _filter) {
        std::vector<float> weights;
        TagFilterParser::Parse(_filter)->Filter(items, &weights);
        return weights;
    }

    // B is the one item with a weight tag, so uneven shares between matching items come from its
    // 3. Picks are compared by address, so the items must stay where they are.
    const std::vector<TaggedItem> items{
        TaggedItem("A", {"faction=phalanx", "tier=1"}),
        TaggedItem("B", {"faction=phalanx", "tier=2", "weight=3"}),
        TaggedItem("C", {"faction=pragmah", "tier=1"}),
        TaggedItem("D", {"faction=phalanx", "tier=3"}),
    };
    std::map<std::string, std::unique_ptr<TagFilter>> named;
    Velmora::TestSupport::LogCapture capture;
};

TEST_F(TagFilterTest, WorkedExamples) {
    struct Case {
        const char* filter;
        std::vector<float> weights;
    };
    // For faction=phalanx the factors 1, 3 and 1 add up to 5, giving 0.2, 0.6 and 0.2. With && the
    // factor counts in both leaves, so A and B stand at 1 * 1 to 3 * 3, or 0.1 and 0.9. With [1]
    // and [3] the tiers get 1/4 and 3/4, and A and C split the first into 0.125 each. When nothing
    // matches, the weights stay 0 and are not normalized.
    const Case cases[] = {
        {"faction=phalanx", {0.2f, 0.6f, 0.0f, 0.2f}},
        {"faction=phalanx && !tier=3", {0.1f, 0.9f, 0.0f, 0.0f}},
        {"tier=1 || tier=2", {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f, 0.0f}},
        {"[1]tier=1 || [3]tier=3", {0.125f, 0.0f, 0.125f, 0.75f}},
        {"#C || #D", {0.0f, 0.0f, 0.5f, 0.5f}},
        {"(tier=1 || tier=2) && faction=phalanx", {0.25f, 0.75f, 0.0f, 0.0f}},
        {"", {0.25f, 0.25f, 0.25f, 0.25f}},
        {"faction=empire", {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const std::vector<float> weights = Weights(c.filter);
        ASSERT_EQ(weights.size(), 4u) << c.filter;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(weights[i], c.weights[i]) << c.filter << " item " << i;
    }
    EXPECT_TRUE(capture.asserts.empty());
}

TEST_F(TagFilterTest, PickTakesOneDrawAndFollowsTheWeights) {
    capture.Expect("No item pickable for filter faction=empire");
    // The shares are 0.125, 0, 0.125 and 0.75, so the running sum is 0.125, 0.125, 0.25 and 1. D
    // is picked by a draw of at least 0.25, and C by one from 0.125 up to just below 0.25.
    const auto filter = TagFilterParser::Parse("[1]tier=1 || [3]tier=3");
    SeededRandomizer zero(0);
    SeededRandomizer one(1);
    EXPECT_EQ(filter->Pick(items, zero), &items[3]);
    EXPECT_EQ(filter->Pick(items, one), &items[2]);
    EXPECT_EQ(zero.GenerationCount(), 1);
    EXPECT_EQ(one.GenerationCount(), 1);

    // Items given by pointer pick the same.
    const std::vector<const TaggedItem*> pointers{&items[0], &items[1], &items[2], &items[3]};
    SeededRandomizer again(0);
    EXPECT_EQ(filter->Pick(pointers, again), &items[3]);

    // Nothing pickable: still one draw, null, and EnsurePick reports.
    const auto none = TagFilterParser::Parse("faction=empire");
    SeededRandomizer randomizer(5);
    EXPECT_EQ(none->Pick(items, randomizer), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    EXPECT_EQ(none->EnsurePick(items, randomizer), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 2);
    // One report after two failed picks: Pick itself stays silent when nothing can be picked.
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_EQ(capture.asserts[0],
              "No item pickable for filter faction=empire\n items were [\r\nA,\r\nB,\r\nC,\r\nD]");
}

TEST_F(TagFilterTest, PickFromNeedsTheDrawStrictlyBelowTheRunningSum) {
    // A zero first weight is never picked, even with a Value of 0 (unlike WeightedChoice).
    const std::vector<float> weights{0.0f, 1.0f, 0.0f, 0.0f};
    for (int seed = 0; seed < 50; ++seed) {
        SeededRandomizer randomizer(seed);
        EXPECT_EQ(TagFilter::PickFrom(items, randomizer, weights), &items[1]);
    }
    // With all weights at 0 the sum never rises above the draw, so the result is null, but the
    // draw is still used up.
    const std::vector<float> zeros(4, 0.0f);
    SeededRandomizer randomizer(3);
    EXPECT_EQ(TagFilter::PickFrom(items, randomizer, zeros), nullptr);
    EXPECT_EQ(randomizer.GenerationCount(), 1);
}

TEST_F(TagFilterTest, MatchingAndFilling) {
    const auto either = TagFilterParser::Parse("tier=1 || tier=2");
    // Starts with D in the list to show that filling appends and does not clear: D stays in front
    // of A, B and C.
    std::vector<const TaggedItem*> filled{&items[3]};
    either->FilterAndFill(items, filled);
    EXPECT_EQ(filled, (std::vector<const TaggedItem*>{&items[3], &items[0], &items[1], &items[2]}));

    EXPECT_TRUE(either->IsMatching(items[0]));
    EXPECT_FALSE(either->IsMatching(items[3]));
    // A null item is refused without a report.
    EXPECT_FALSE(either->IsMatching(nullptr));
    const auto empty = TagFilterParser::Parse("");
    for (const auto& item : items) EXPECT_TRUE(empty->IsMatching(item));

    // An accepted item whose weight factor is 0 does not match.
    const TaggedItem weightless("W", {"tier=1", "weight=0"});
    EXPECT_FALSE(TagFilterParser::Parse("tier=1")->IsMatching(weightless));

    std::vector<float> weights;
    // The starting weights are the items' factors 1, 3, 1 and 1, with a sum of 6. The filter
    // accepts A, B and C, which hold 5 of it.
    TagFilter::InitWeights(TaggableItems(items), weights);
    EXPECT_FLOAT_EQ(TagFilter::GetNormalizedPercent(*either, weights, items), 5.0f / 6.0f);
}

TEST_F(TagFilterTest, WeightFactorReadsTheFinalWeightTag) {
    struct Case {
        std::initializer_list<std::string_view> tags;
        float factor;
    };
    // The last weight tag counts, in any case, and a tag without a value weighs 1. Numbers may
    // have blanks, thousands separators, an exponent, and a minus written as parentheses or at the
    // end. Text that is no number gives 0, which makes the item impossible to pick.
    const Case cases[] = {
        {{"tier=1"}, 1.0f},
        {{"weight"}, 1.0f},
        {{"weight=2", "Weight=5"}, 5.0f},
        {{"weight=0.25"}, 0.25f},
        {{"weight= 1,000.5 "}, 1000.5f},
        {{"weight=(2)"}, -2.0f},
        {{"weight=3-"}, -3.0f},
        {{"weight=1e2"}, 100.0f},
        {{"weight=lots"}, 0.0f},
        {{"weight=1.2.3"}, 0.0f},
    };
    for (const Case& c : cases) {
        const TaggedItem item("x", c.tags);
        EXPECT_FLOAT_EQ(TagFilter::GetItemWeightFactor(&item), c.factor) << item.TagsArray().back().Value();
    }
    EXPECT_EQ(TagFilter::GetItemWeightFactor(nullptr), 0.0f);
}

TEST_F(TagFilterTest, NamedFiltersEvaluateInPlaceAndCleanUp) {
    named["phalanx"] = TagFilterParser::Parse("faction=phalanx");
    const auto filter = TagFilterParser::Parse("@phalanx && !tier=3");
    std::vector<float> weights;
    filter->Filter(items, &weights);
    // The same shares as for "faction=phalanx && !tier=3" written out in full.
    const std::vector<float> expected{0.1f, 0.9f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(weights[i], expected[i]);

    const auto bare = TagFilterParser::Parse("@phalanx");
    std::vector<float> bareWeights;
    bare->Filter(items, &bareWeights);
    EXPECT_FLOAT_EQ(bareWeights[1], 0.6f);

    const auto& leaf = dynamic_cast<const TagFilterOperator&>(*filter).Leaves();
    ASSERT_EQ(leaf.size(), 2u);
    // The leaf links to the filter in the map itself and not to a copy.
    EXPECT_EQ(leaf[0].filter->FilterLinked(), named["phalanx"].get());
    // The working weights are let go after an evaluation, in the named filter as well, so none of
    // the three filters still points to a list.
    EXPECT_EQ(filter->ItemsWeight(), nullptr);
    EXPECT_EQ(leaf[0].filter->ItemsWeight(), nullptr);
    EXPECT_EQ(named["phalanx"]->ItemsWeight(), nullptr);
    EXPECT_TRUE(capture.asserts.empty());
}

// Inside an And, the other side's exclusion reaches the named filter's own children: C is cut from
// tier=1 before the Or merges, so A keeps half of the Or as B does. Cutting C from the merged result
// instead would leave A a third and give 1/7 and 6/7.
TEST_F(TagFilterTest, ExclusionInsideAnAndReachesTheNamedFiltersChildren) {
    named["tiers"] = TagFilterParser::Parse("[1]tier=1 || [1]tier=2");
    const std::vector<float> weights = Weights("@tiers && faction=phalanx");
    // After the cut A and B have 0.5 each in the Or, and the faction leaf weighs them 1 to 3,
    // which leaves 0.25 and 0.75.
    const std::vector<float> expected{0.25f, 0.75f, 0.0f, 0.0f};
    ASSERT_EQ(weights.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(weights[i], expected[i]) << "item " << i;
}

TEST_F(TagFilterTest, MissingAndSelfReferringNamedFiltersWeighNothing) {
    capture.Expect("No tag filter definition found for filter id \"nowhere\"");
    capture.Expect("Tag filter \"loop\" refers to itself");
    capture.Expect("Tag filter \"ping\" refers to itself");
    capture.Expect("Tag filter \"pong\" refers to itself");
    // An id without a filter is reported and weighs nothing, so no item gets a share.
    EXPECT_EQ(Weights("@nowhere"), std::vector<float>(4, 0.0f));
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_EQ(capture.asserts[0], "No tag filter definition found for filter id \"nowhere\"");

    capture.asserts.clear();
    named["loop"] = TagFilterParser::Parse("@loop || tier=1");
    named["ping"] = TagFilterParser::Parse("@pong && faction=phalanx");
    named["pong"] = TagFilterParser::Parse("@ping");
    std::vector<float> weights;
    named["loop"]->Filter(items, &weights);
    // The reference of the loop to itself adds nothing, and tier=1 remains: A and C share it with
    // 0.5 each.
    EXPECT_FLOAT_EQ(weights[0], 0.5f);
    EXPECT_EQ(weights[1], 0.0f);
    // The circle runs from ping to pong and back to ping, where it is cut. An And with a side that
    // weighs nothing gives 0 for all items.
    EXPECT_EQ(Weights("@ping"), std::vector<float>(4, 0.0f));
    // One report for each of the two evaluations, so a circle does not repeat its message.
    EXPECT_EQ(capture.asserts.size(), 2u);
    EXPECT_EQ(capture.asserts[0], "Tag filter \"loop\" refers to itself");
    SeededRandomizer randomizer(1);
    EXPECT_EQ(named["pong"]->Pick(items, randomizer), nullptr);
}

TEST_F(TagFilterTest, FilterIdLeafTestedDirectlyIsReported) {
    capture.Expect("Should not call IsMatching method for this");
    capture.Expect("Error: Filter called with null _itemsWeightToFill for");
    const auto leaf = TagFilterLeaf::FromString("!@x");
    // Such a leaf stands for a whole filter and cannot judge one item by itself. The call is
    // reported, and for this excluded leaf the answer is true.
    EXPECT_TRUE(leaf->IsMatching(&items[0]));
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_EQ(capture.asserts[0],
              "Should not call IsMatching method for this TagFilterLeafType \"FilterId\"");

    TagFilter* root = leaf.get();
    // A null list to fill is reported with the text of the filter and is not written to.
    root->Filter(items, nullptr);
    EXPECT_EQ(capture.asserts.back(), "Error: Filter called with null _itemsWeightToFill for filter !@x");
}

TEST_F(TagFilterTest, SelectRandomFilterFromWeightDrawsOnceGroupsFirst) {
    capture.Expect("A filter should always be selected");
    // Groups come before leaves in the draw. The group holds the whole weight of 1, so any draw
    // lands on it, and the leaf with weight 0 is never selected.
    const auto filter = TagFilterParser::Parse("[0]a || [1](b && c)");
    const auto& root = dynamic_cast<const TagFilterOperator&>(*filter);
    for (int seed = 0; seed < 30; ++seed) {
        SeededRandomizer randomizer(seed);
        EXPECT_EQ(root.SelectRandomFilterFromWeight(randomizer), root.Groups()[0].filter.get());
        EXPECT_EQ(randomizer.GenerationCount(), 1);
    }
    // An operator without children has nothing to select, so it reports and gives null.
    TagFilterOperator empty;
    SeededRandomizer randomizer(0);
    EXPECT_EQ(empty.SelectRandomFilterFromWeight(randomizer), nullptr);
    EXPECT_EQ(capture.asserts.back(), "A filter should always be selected");
}

TEST_F(TagFilterTest, ScrapAverageWeighsEachSelectedOutcome) {
    struct Outcome : TaggedItem {
        Outcome(std::string _id, std::initializer_list<std::string_view> _tags, float _scrap)
            : TaggedItem(std::move(_id), _tags), scrap(_scrap) {}
        // Gives -1 for any sector but 1, so a call with another sector would spoil the average.
        float GetAverageEquivalentScrapValue(int _sector) const { return _sector == 1 ? scrap : -1.0f; }
        float scrap;
    };
    const std::vector<Outcome> outcomes{Outcome("o1", {"good"}, 10.0f),
                                        Outcome("o2", {"good", "weight=3"}, 20.0f),
                                        Outcome("o3", {"bad"}, 1000.0f)};
    // The two good outcomes weigh 1 to 3, which gives 2.5 + 15 = 17.5. The 1000 of the bad one
    // would show at once if it were counted.
    EXPECT_FLOAT_EQ(TagFilterParser::Parse("good")->GetScrapEquivalentAverage(outcomes),
                    0.25f * 10.0f + 0.75f * 20.0f);
}

TEST_F(TagFilterTest, RepeatedPicksReuseTheirLists) {
    const auto filter = TagFilterParser::Parse("(tier=1 || tier=2) && faction=phalanx && !#B");
    SeededRandomizer randomizer(1);
    // The first pick lets the pool allocate the lists this filter needs, before the count is
    // taken.
    filter->Pick(items, randomizer);
    const auto pool = PoolList<float>::Instance();
    // The pool is shared, so the total is compared with its own earlier value and not with a fixed
    // number.
    const int created = pool->TotalAllocatedCount();
    for (int i = 0; i < 20; ++i) filter->Pick(items, randomizer);
    EXPECT_EQ(pool->TotalAllocatedCount(), created);
    // Each pick must give its lists back. A list that was kept would show here, and would force
    // new ones to be allocated over time.
    EXPECT_EQ(pool->ReservedCount(), 0);
}

}  // namespace
}  // namespace Velmora::Tools
