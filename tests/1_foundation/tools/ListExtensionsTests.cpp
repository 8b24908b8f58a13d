/*
 * Checks the list, array and dictionary helpers: random picks, text output, sums, sizing, set
 * operations and the comparisons used for sorting. Random results are not written down as fixed
 * values; a second randomizer with the same seed replays the draws and the expected result is
 * built from them. The number of draws is checked as well, since an extra draw would shift the
 * results that follow for the same seed. Helpers that report a failed precondition are watched
 * through a log capture.
 */
#include "1_foundation/tools/ListExtensions.h"

#include "1_foundation/tools/ArrayExtensions.h"
#include "1_foundation/tools/DictionaryExtensions.h"
#include "1_foundation/tools/IListExtensions.h"
#include "1_foundation/tools/SeededRandomizer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Velmora::Tools {
namespace {

TEST(ListExtensions, ShuffleTakesOneDrawPerItem) {
    std::vector<int> list{1, 2, 3};
    SeededRandomizer randomizer(6);
    ListExtensions::EShuffle(list, randomizer);
    EXPECT_EQ(randomizer.GenerationCount(), 3);
    EXPECT_TRUE(IListExtensions::EIsEquivalentTo(list, std::vector<int>{1, 2, 3}));

    // Same as swapping by hand with the same draws.
    std::vector<int> expected{1, 2, 3};
    // Position i swaps with itself or a later position, so the draws are Range(0, 3), Range(0, 2)
    // and Range(0, 1). The last can only yield 0 but still counts, which is why three items take
    // three draws.
    SeededRandomizer reference(6);
    for (int i = 0; i < 3; ++i)
        std::swap(expected[static_cast<std::size_t>(i)],
                  expected[static_cast<std::size_t>(i + reference.Range(0, 3 - i))]);
    EXPECT_EQ(list, expected);

    // An empty list takes no draw, so the count stays at 3.
    std::vector<int> empty;
    ListExtensions::EShuffle(empty, randomizer);
    EXPECT_EQ(randomizer.GenerationCount(), 3);
}

TEST(ListExtensions, TryPickOneWithConditionDraws) {
    SeededRandomizer randomizer(2);
    int result = -1;
    const std::vector<int> empty;
    EXPECT_FALSE(
        ListExtensions::ETryPickOneWithCondition(empty, randomizer, result, [](int) { return true; }));
    const std::vector<int> one{4};
    EXPECT_TRUE(
        ListExtensions::ETryPickOneWithCondition(one, randomizer, result, [](int _v) { return _v == 4; }));
    EXPECT_EQ(result, 4);
    // Neither the empty list nor the single item needs a random start, so the count is still 0.
    EXPECT_EQ(randomizer.GenerationCount(), 0);

    const std::vector<int> several{1, 2, 3, 4, 5};
    EXPECT_FALSE(
        ListExtensions::ETryPickOneWithCondition(several, randomizer, result, [](int _v) { return _v > 9; }));
    // A failed pick resets the output to the default value: the 4 from the pick before becomes 0.
    // The one draw counted next is for the start of the scan.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(randomizer.GenerationCount(), 1);

    // The scan runs cyclically from the drawn start; the hit is tested again unless it is the final
    // index of the scan, which is tested once.
    for (int seed = 0; seed < 20; ++seed) {
        SeededRandomizer r(seed);
        std::vector<int> tested;
        EXPECT_TRUE(ListExtensions::ETryPickOneWithCondition(several, r, result, [&](int _v) {
            tested.push_back(_v);
            return _v == 2;
        }));
        EXPECT_EQ(result, 2);
        // Rebuilds the expected order of tests from the same first draw. With start 3 the scan
        // ends at index 2, so the values tested are 4, 5, 1, 2 and then 2 again. With start 2 it
        // ends at index 1, where the 2 sits, so they are 3, 4, 5, 1 and a single 2.
        SeededRandomizer reference(seed);
        const int start = reference.Range(0, 5);
        const int end = (start + 4) % 5;
        std::vector<int> expected;
        for (int i = start; i != end && several[static_cast<std::size_t>(i)] != 2; i = (i + 1) % 5) {
            expected.push_back(several[static_cast<std::size_t>(i)]);
        }
        // Index 1 holds the value 2. When the scan ends there, the hit is tested once and this
        // extra entry must be left out.
        if (end != 1) expected.push_back(2);
        expected.push_back(2);
        EXPECT_EQ(tested, expected) << "seed " << seed;
    }
}

TEST(ListExtensions, WeightedChoiceFallsBackToUniformWhenAllWeightsAreZero) {
    Velmora::TestSupport::LogCapture capture;
    capture.Expect("index should not be equal to -1", 2);
    const std::vector<std::string> items{"a", "b", "c"};
    SeededRandomizer randomizer(9);
    const std::string picked =
        ListExtensions::EWeightedChoice(items, randomizer, [](const std::string&) { return 0.0f; });
    // With no weight to draw against, the one draw taken is the uniform pick, which the reference
    // repeats below with Range(0, 3).
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_EQ(capture.asserts[0], "index should not be equal to -1");
    SeededRandomizer reference(9);
    EXPECT_EQ(picked, items[static_cast<std::size_t>(reference.Range(0, 3))]);

    // Only "c" has any weight, so it must win whatever the draw is.
    EXPECT_EQ(ListExtensions::EWeightedChoice(items, randomizer,
                                              [](const std::string& _s) { return _s == "c" ? 1.0f : 0.0f; }),
              "c");
    const std::vector<std::string> none;
    // With nothing to choose from, the result is a default-constructed item, here the empty
    // string.
    EXPECT_EQ(ListExtensions::EWeightedChoice(none, randomizer, [](const std::string&) { return 1.0f; }), "");
}

TEST(ListExtensions, ReadableTexts) {
    const std::vector<int> numbers{1, 2};
    EXPECT_EQ(ListExtensions::EToReadableString(numbers), "[1, 2]");
    // The flag puts a line break before each item, after the separator. An empty list stays "[]"
    // even with the flag set, as the next line shows.
    EXPECT_EQ(ListExtensions::EToReadableString(numbers, true, ";"), "[\r\n1;\r\n2]");
    EXPECT_EQ(ListTools::ToString(std::vector<int>{}, true), "[]");
    EXPECT_EQ(ListTools::ToString(std::vector<std::string>{"a", "b", "c"}), "[a, b, c]");
    EXPECT_EQ(ListTools::ToString(numbers, false, ",", [](int _v) { return std::to_string(_v * 10); }),
              "[10, 20]");
    const std::string word = "w";
    // Pointers print what they point to. A null prints as nothing but keeps its place, so the
    // separator stays.
    EXPECT_EQ(ListTools::ToString(std::vector<const std::string*>{&word, nullptr}), "[w, ]");
    EXPECT_EQ(ListExtensions::EJoin(std::vector<std::string>{}), "");
    EXPECT_EQ(ListExtensions::EJoin(std::vector<float>{0.5f, 2.0f}, "|"), "0.5|2");
    // The separator and line break also follow the last entry. A std::map keeps its keys sorted,
    // so the text does not depend on the order of insertion.
    EXPECT_EQ(DictionaryExtensions::EToReadableString(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
              "[a]: 1, \n[b]: 2, \n");
    EXPECT_EQ(DictionaryExtensions::EToReadableString(std::map<int, int>{}), "");
}

TEST(ListExtensions, SumsAndNormalising) {
    EXPECT_EQ(ListExtensions::ESum(std::vector<int>{1, 2, 3}), 6.0f);
    std::vector<float> weights{1.0f, 3.0f};
    // The second argument is the number of leading items to add, not a start index: 1 out of {1,
    // 3} gives 1.
    EXPECT_EQ(ListExtensions::ESum(weights, 1), 1.0f);
    ListExtensions::ENormalize(weights);
    // The total is 4, so the shares are 1/4 and 3/4. Both are exact in binary, which allows an
    // exact comparison.
    EXPECT_EQ(weights, (std::vector<float>{0.25f, 0.75f}));
    std::vector<float> zeros{0.0f, 0.0f};
    ListExtensions::ENormalize(zeros);
    // A total of zero leaves the items as they were instead of dividing into NaN.
    EXPECT_EQ(zeros, (std::vector<float>{0.0f, 0.0f}));
    std::array<float, 3> array{2.0f, 2.0f, 4.0f};
    EXPECT_EQ(ArrayExtensions::ESum(array, 2), 4.0f);
    ArrayExtensions::ENormalize(array);
    EXPECT_EQ(array[2], 0.5f);
}

TEST(ListExtensions, SizingAndAccess) {
    Velmora::TestSupport::LogCapture capture;
    capture.Expect("ELastElement called on an empty list");
    capture.Expect("EBeforeLastElement called on a list of fewer than 2 items");
    capture.Expect("Given enumerable should not be empty");
    std::vector<int> list{9, 9, 9, 9};
    // Items that would still fit are replaced too: four nines resized to 2 become two sevens.
    EXPECT_EQ(ListExtensions::ESize(list, 2, 7), (std::vector<int>{7, 7}));
    // Takes nothing but the length from the other list, so the item types may differ. The items
    // end up default-valued.
    ListExtensions::EMirrorSize(list, std::vector<char>{'a', 'b', 'c'});
    EXPECT_EQ(list, (std::vector<int>{0, 0, 0}));
    list = {1, 2, 3};
    EXPECT_EQ(ListExtensions::ELastElement(list), 3);
    EXPECT_EQ(ListExtensions::EBeforeLastElement(list), 2);
    // Calls with enough items must stay silent, so the three asserts counted further down all come
    // from the short lists.
    EXPECT_TRUE(capture.asserts.empty());

    const std::vector<int> empty;
    const std::vector<int> single{5};
    SeededRandomizer randomizer(1);
    EXPECT_EQ(ListExtensions::ELastElement(empty), 0);
    EXPECT_EQ(ListExtensions::EBeforeLastElement(single), 0);
    EXPECT_EQ(ListExtensions::EPickOne(empty, randomizer), 0);
    // The pick from an empty list still uses up a draw.
    EXPECT_EQ(randomizer.GenerationCount(), 1);
    EXPECT_EQ(capture.asserts.size(), 3u);
    EXPECT_EQ(ListExtensions::ELastElementSafely(empty), 0);
    EXPECT_EQ(ListExtensions::EPickOne(single, randomizer), 5);
}

TEST(ListExtensions, MembershipAndSets) {
    std::vector<std::string> list{"a", "b", "a"};
    EXPECT_TRUE(ListExtensions::ERemoveDuplicates(list));
    // The last of the equal items survives, so {a, b, a} becomes {b, a}. The return value tells
    // whether anything was removed, hence false on the second call.
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(ListExtensions::ERemoveDuplicates(list));
    EXPECT_FALSE(ListExtensions::EAddUnique(list, std::string("a")));
    EXPECT_TRUE(ListExtensions::EAddUnique(list, std::string("c")));
    EXPECT_TRUE(ListExtensions::EContains(list, std::string("c")));

    std::vector<int> numbers{1, 2, 3, 4, 5, 6};
    ListExtensions::EFilter(numbers, [](int _v) { return _v % 2 == 0; });
    EXPECT_EQ(numbers, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(ListExtensions::ECount(numbers), 3);
    EXPECT_EQ(ListExtensions::ECount(numbers, [](int _v) { return _v > 2; }), 2);

    int first = 0;
    EXPECT_TRUE(IListExtensions::ETryPickFirstWithCondition(numbers, first, [](int _v) { return _v > 3; }));
    EXPECT_EQ(first, 4);
    EXPECT_FALSE(IListExtensions::ETryPickFirstWithCondition(numbers, first, [](int _v) { return _v > 9; }));
    // As with the random pick, a miss resets the output to the default value instead of leaving
    // the 4 there.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(IListExtensions::EReverse(numbers), (std::vector<int>{6, 4, 2}));

    const std::vector<std::string> c_a_b_a{"c", "a", "b", "a"};
    const std::vector<std::string> a_c{"a", "c"};
    std::vector<std::string> filled{"old"};
    // The old content is dropped, the order comes from the first list, and a repeated item enters
    // once: c, a, b, a against a, c gives c, a.
    ListTools::FillWithIntersection<std::string>(filled, {c_a_b_a, a_c});
    EXPECT_EQ(filled, (std::vector<std::string>{"c", "a"}));
    EXPECT_TRUE(ListTools::Intersect<std::string>(c_a_b_a, a_c));
    EXPECT_FALSE(ListTools::Intersect<std::string>(a_c, std::vector<std::string>{"b"}));

    // Length and membership decide here, not how often an item occurs: both lists hold three items
    // drawn from x and y.
    EXPECT_TRUE(
        IListExtensions::EIsEquivalentTo(std::vector<char>{'x', 'x', 'y'}, std::vector<char>{'x', 'y', 'y'}));
    EXPECT_FALSE(IListExtensions::EIsEquivalentTo(std::vector<char>{'x'}, std::vector<char>{'x', 'x'}));

    EXPECT_TRUE(ArrayExtensions::EHasSameContent<int>({}, {}));
    EXPECT_TRUE(ArrayExtensions::EHasSameContent<int>(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
    // Unlike the equivalence check above, this comparison depends on order.
    EXPECT_FALSE(ArrayExtensions::EHasSameContent<int>(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
    EXPECT_FALSE(ArrayExtensions::EHasSameContent<int>(std::vector<int>{1}, {}));
}

// Deployable doubles with the fields the hangar lists sort by.
enum class Kind { unknown, cruiser, fighter };
// The sort functions accept these local types, so they are templates bound only to the accessor
// names. Renaming an accessor in the real types means renaming it here too.
struct SquadronDouble {
    std::string name;
    Kind type;
    int tier;
    const std::string& DebugName() const { return name; }
    Kind Type() const { return type; }
    int Tier() const { return tier; }
};
struct WeaponDefinitionDouble {
    int tier;
    int Tier() const { return tier; }
};
struct WeaponDouble {
    std::string name;
    WeaponDefinitionDouble definition;
    const std::string& DebugName() const { return name; }
    const WeaponDefinitionDouble& GetDefinition() const { return definition; }
};

TEST(ListTools, SortComparisons) {
    const SquadronDouble fighterA{"squad-fighter-aaa", Kind::fighter, 2};
    const SquadronDouble fighterB{"other-bbb", Kind::fighter, 1};
    const SquadronDouble cruiser{"x-zzz", Kind::cruiser, 3};
    // Type weighs 1000, name 100 and tier 10, and the signed parts are added. The types are equal
    // here, "aaa" precedes "bbb" for -100, and the higher tier gives +10. Only the last three
    // characters of the name count, since comparing "squad" with "other" would turn the sign
    // round.
    EXPECT_EQ(ListTools::SortSquadrons(fighterA, fighterB), -100 + 10);
    // Cruiser is declared before fighter, which gives -1000; "zzz" after "aaa" gives +100, and
    // tier 3 above tier 2 gives +10.
    EXPECT_EQ(ListTools::SortSquadrons(cruiser, fighterA), -1000 + 100 + 10);
    EXPECT_EQ(ListTools::SortSquadrons(fighterA, fighterA), 0);
    // Names shorter than three characters compare whole.
    EXPECT_EQ(ListTools::SortSquadrons(SquadronDouble{"b", Kind::fighter, 1},
                                       SquadronDouble{"a", Kind::fighter, 1}),
              100);
    EXPECT_EQ(ListTools::SortSquadrons(SquadronDouble{"", Kind::fighter, 1},
                                       SquadronDouble{"xy", Kind::fighter, 1}),
              -100);

    // Weapons weigh the name at 1000 and multiply the tier difference by 100. Lower case sorts
    // before upper case, giving -1000, and tiers 1 and 3 give -200.
    EXPECT_EQ(ListTools::SortWeapons(WeaponDouble{"laser", {1}}, WeaponDouble{"Laser", {3}}), -1000 - 200);
    EXPECT_EQ(ListTools::SortWeapons(WeaponDouble{"cannon", {2}}, WeaponDouble{"cannon", {1}}), 100);
}

TEST(ListTools, CultureComparisonAndAlphabeticalSort) {
    struct Case {
        const char* a;
        const char* b;
        int result;
    };
    // Letters decide first; accents and case only break ties. The accented word is "ete" with two
    // acute accents in UTF-8, so it follows plain "ete" yet still precedes "etf".
    const Case cases[] = {
        {"apple", "Banana", -1},         {"banana", "Apple", 1},           {"a", "A", -1}, {"abc", "abc", 0},
        {"\xC3\xA9t\xC3\xA9", "ete", 1}, {"\xC3\xA9t\xC3\xA9", "etf", -1}, {"", "a", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListTools::CompareCulture(c.a, c.b), c.result) << c.a << " / " << c.b;

    std::vector<std::string> names{"  Zeta", "alpha ", "Beta", "beta"};
    ListTools::SortAlphabetically(names);
    // Leading blanks do not pull "  Zeta" to the front, and the texts keep their blanks. "Beta"
    // and "beta" stay in input order, although CompareCulture puts lower case first.
    EXPECT_EQ(names, (std::vector<std::string>{"alpha ", "Beta", "beta", "  Zeta"}));
}

}  // namespace
}  // namespace Velmora::Tools
