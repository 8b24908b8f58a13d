/*
 * Parses filter texts and checks the resulting tree, either a leaf or an operator that holds
 * leaves and groups, along with the text it writes back. Parsing normalizes: marks move to the
 * front of a leaf, and groups are written before leaves. Malformed texts still give a filter, and
 * the reports are collected by a LogCapture that is told beforehand which ones to expect. The last
 * test builds an operator by hand through AddFilter.
 */
#include "1_foundation/tools/TagFilterParser.h"

#include "1_foundation/tools/TagFilterLeaf.h"
#include "1_foundation/tools/TagFilterOperator.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Velmora::Tools {
namespace {

// The cast to a reference throws when the filter is of another class, so a wrong tree fails the
// test. The result points into the filter, which the caller must keep alive.
const TagFilterLeaf& AsLeaf(const TagFilter& _filter) {
    return dynamic_cast<const TagFilterLeaf&>(_filter);
}
const TagFilterOperator& AsOperator(const TagFilter& _filter) {
    return dynamic_cast<const TagFilterOperator&>(_filter);
}

TEST(TagFilterParser, EmptyTextGivesAnEmptyAnd) {
    const auto filter = TagFilterParser::Parse("");
    const TagFilterOperator& root = AsOperator(*filter);
    // An And without children accepts every item, so an empty text means no restriction.
    EXPECT_EQ(root.Operator(), TagFilterOperatorType::And);
    EXPECT_TRUE(root.IsEmpty());
    EXPECT_EQ(filter->ToString(), "");
}

TEST(TagFilterParser, LeavesTakeTheirMarks) {
    struct Case {
        const char* text;
        const char* id;
        const char* value;
        TagFilterLeafType type;
        bool excluded;
        const char* written;
    };
    // The last column is the normalized text, with "!" first, then "#" or "@", then the id. Blanks
    // are what make an operator: "a && b" is two leaves, while "a&&b" is a single one.
    const Case cases[] = {
        {"faction=phalanx", "faction", "phalanx", TagFilterLeafType::Tag, false, "faction=phalanx"},
        {"!#someId", "someId", "", TagFilterLeafType::DefinitionId, true, "!#someId"},
        {"@named", "named", "", TagFilterLeafType::FilterId, false, "@named"},
        {"so#me!Id", "someId", "", TagFilterLeafType::DefinitionId, true, "!#someId"},  // marks anywhere
        {"#@x", "x", "", TagFilterLeafType::FilterId, false, "@x"},  // latest of # and @ wins
        {"x(y)", "y", "", TagFilterLeafType::Tag, false, "y"},       // text before "(" is dropped
        {"a&&b", "ab", "", TagFilterLeafType::Tag, false, "ab"},     // & and | do not end a leaf
    };
    for (const Case& c : cases) {
        const auto filter = TagFilterParser::Parse(c.text);
        const TagFilterLeaf& leaf = AsLeaf(*filter);
        EXPECT_EQ(leaf.GetTag().Id(), c.id) << c.text;
        EXPECT_EQ(leaf.GetTag().SpecifiedValue(), c.value) << c.text;
        EXPECT_EQ(leaf.Type(), c.type) << c.text;
        EXPECT_EQ(leaf.IsExcluded(), c.excluded) << c.text;
        EXPECT_EQ(filter->ToString(), c.written) << c.text;
    }
}

TEST(TagFilterParser, GroupsAndUnweightedLevels) {
    const auto filter = TagFilterParser::Parse("(a || b) && c");
    const TagFilterOperator& root = AsOperator(*filter);
    EXPECT_EQ(root.Operator(), TagFilterOperatorType::And);
    // Leaves and groups are kept in separate lists, so c is the first leaf although it comes
    // second in the text.
    ASSERT_EQ(root.Leaves().size(), 1u);
    ASSERT_EQ(root.Groups().size(), 1u);
    EXPECT_EQ(root.Leaves()[0].filter->GetTag().Id(), "c");
    const TagFilterOperator& group = *root.Groups()[0].filter;
    EXPECT_EQ(group.Operator(), TagFilterOperatorType::Or);
    EXPECT_EQ(group.Count(), 2);
    // No child has a weight in brackets, so weights are switched off on both levels.
    EXPECT_TRUE(root.DontUseFilterWeights());
    EXPECT_TRUE(group.DontUseFilterWeights());
    EXPECT_EQ(filter->ToString(), "(a || b) && c");

    // A single group simplifies to itself.
    EXPECT_EQ(TagFilterParser::Parse("(a && b)")->ToString(), "a && b");
}

TEST(TagFilterParser, BracketedWeights) {
    const auto weighted = TagFilterParser::Parse("[1]tier=1 || [3]tier=3");
    const TagFilterOperator& root = AsOperator(*weighted);
    EXPECT_EQ(root.Operator(), TagFilterOperatorType::Or);
    EXPECT_FALSE(root.DontUseFilterWeights());
    ASSERT_EQ(root.Leaves().size(), 2u);
    EXPECT_EQ(root.Leaves()[0].weight, 1.0f);
    EXPECT_EQ(root.Leaves()[1].weight, 3.0f);
    // The total is the sum over the children, 1 + 3.
    EXPECT_EQ(root.TotalWeight(), 4.0f);
    EXPECT_EQ(weighted->ToString(), "[1]tier=1 || [3]tier=3");

    // A weight in front of a group belongs to that group and does not carry over to b. The leaf
    // keeps -1, which stands for no weight, and one such child is enough to switch weights off for
    // the whole operator.
    const auto mixed = TagFilterParser::Parse("[2](a) || b");
    const TagFilterOperator& mixedRoot = AsOperator(*mixed);
    ASSERT_EQ(mixedRoot.Groups().size(), 1u);
    EXPECT_EQ(mixedRoot.Groups()[0].weight, 2.0f);
    EXPECT_EQ(mixedRoot.Leaves()[0].weight, -1.0f);
    EXPECT_TRUE(mixedRoot.DontUseFilterWeights());

    // A weight carries over to the following leaves until replaced.
    const auto carried = TagFilterParser::Parse("[2]a || b");
    // Here the weight stood before a leaf, so b takes over the 2 and it is written out for both.
    EXPECT_EQ(AsOperator(*carried).Leaves()[1].weight, 2.0f);
    EXPECT_EQ(carried->ToString(), "[2]a || [2]b");
    EXPECT_EQ(TagFilterParser::Parse("[0.5]a || [1.25](b && c)")->ToString(), "[1.25](b && c) || [0.5]a");
}

TEST(TagFilterParser, TextFormsRoundTrip) {
    // These texts already have groups in front of leaves and marks in their written order. Others,
    // such as "c && (a || b)", would come back rearranged.
    for (const char* text :
         {"faction=phalanx && !special", "tier=1 && special=with-ability && ability-complexity=simple",
          "[3]#someDefinitionId || [1]#otherDefinitionId", "(a || b) && (c || !d) && e", "@someFilterId",
          "((a && b) || c) && d"}) {
        const auto once = TagFilterParser::Parse(text);
        EXPECT_EQ(once->ToString(), text);
        EXPECT_EQ(TagFilterParser::Parse(once->ToString())->ToString(), text);
    }
}

TEST(TagFilterParser, MalformedTextsAreReportedAndReadAsWellAsPossible) {
    Velmora::TestSupport::LogCapture capture;
    // The second argument is the number of times a report is expected: the stray text below has
    // two closing parentheses too many.
    capture.Expect("Operator must match in a parenthesis: a && b || c");
    capture.Expect("Closing parenthesis without its opening one in filter: a)", 2);
    capture.Expect("Invalid weight \"x\" in filter: [x]a || b");
    const auto mixed = TagFilterParser::Parse("a && b || c");
    // A level has a single operator, and the later "||" replaces the "&&" for all three leaves.
    EXPECT_EQ(mixed->ToString(), "a || b || c");
    ASSERT_EQ(capture.asserts.size(), 1u);
    EXPECT_EQ(capture.asserts[0], "Operator must match in a parenthesis: a && b || c");

    // Cleared between the texts so that each count belongs to one parse.
    capture.asserts.clear();
    const auto stray = TagFilterParser::Parse("a) && b)");
    EXPECT_EQ(stray->ToString(), "a && b");
    EXPECT_EQ(capture.asserts.size(), 2u);

    capture.asserts.clear();
    // A parenthesis left open is closed by the end of the text, without a report.
    const auto unclosed = TagFilterParser::Parse("(a || b");
    EXPECT_EQ(unclosed->ToString(), "a || b");
    EXPECT_TRUE(capture.asserts.empty());

    const auto badWeight = TagFilterParser::Parse("[x]a || b");
    EXPECT_EQ(capture.asserts.size(), 1u);
    // The unreadable weight is dropped, which leaves both leaves without one.
    EXPECT_TRUE(AsOperator(*badWeight).DontUseFilterWeights());
}

TEST(TagFilterOperator, AddFilterSortsChildrenAndRefusesNull) {
    Velmora::TestSupport::LogCapture capture;
    capture.Expect("Trying to add a null Filter");
    capture.Expect("Unknown Filter class ");
    TagFilterOperator root(TagFilterOperatorType::Or);
    root.AddFilter(TagFilterLeaf::FromString("!#x"), 2.0f);
    root.AddFilter(TagFilterParser::Parse("a && b"), 3.0f);
    // One null gives two reports, first for the null and then for the unknown class, and adds no
    // child and no weight.
    root.AddFilter(nullptr);
    EXPECT_EQ(root.Leaves().size(), 1u);
    EXPECT_EQ(root.Groups().size(), 1u);
    EXPECT_EQ(root.TotalWeight(), 5.0f);
    // The group is written first although the leaf was added before it.
    EXPECT_EQ(root.ToString(), "[3](a && b) || [2]!#x");
    ASSERT_EQ(capture.asserts.size(), 2u);
    EXPECT_EQ(capture.asserts[0], "Trying to add a null Filter");
}

}  // namespace
}  // namespace Velmora::Tools
