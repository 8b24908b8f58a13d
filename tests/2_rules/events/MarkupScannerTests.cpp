#include "2_rules/events/DialogTestSupport.h"

#include "1_foundation/definitions/DialogEntry.h"
#include "1_foundation/definitions/MarkupScanner.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

namespace Velmora::Dialogs {
namespace {

using namespace TestSupport;

// Every span of a text as (position, length, name, text).
using Spans = std::vector<std::tuple<std::size_t, std::size_t, std::string, std::string>>;

Spans Scan(const std::string& _text) {
    Spans spans;
    std::size_t cursor = 0;
    MarkupScanner scanner(_text);
    for (auto span = scanner.Next(cursor); span; span = scanner.Next(cursor)) {
        spans.emplace_back(span->position, span->length, std::string(span->name), std::string(span->text));
        cursor = span->position + span->length;
    }
    return spans;
}

// The markup as authors know it, as a pattern: fine for short texts, recursive in the standard
// library and so unsafe for long ones.
Spans ScanWithPattern(const std::string& _text) {
    static const std::regex pattern(R"(<([^>]+)>(.+?)<\/\1>)");
    Spans spans;
    for (auto match = std::sregex_iterator(_text.begin(), _text.end(), pattern);
         match != std::sregex_iterator(); ++match) {
        spans.emplace_back(static_cast<std::size_t>(match->position(0)),
                           static_cast<std::size_t>(match->length(0)), (*match)[1].str(), (*match)[2].str());
    }
    return spans;
}

TEST(MarkupScanner, FindsWhatThePatternFinds) {
    const std::vector<std::string> texts = {"",
                                            "plain",
                                            "Take <hl>the fuel</hl> and run",
                                            "<hl>A</hl><nhl>B</nhl>",
                                            "<hl>x</nhl>",
                                            "<hl></hl>",
                                            "<hl>a</hl></hl>",
                                            "<<hl>x</hl>",
                                            "<hl>a<hl>b</hl>c</hl>",
                                            "<hl>line\nbreak</hl> <hl>ok</hl>",
                                            "<hl>cr\rx</hl>",
                                            "<>x</>",
                                            "<a b>x</a b>",
                                            "<hl>x</hl",
                                            "a > b < c",
                                            "<hl\n>x</hl\n>",
                                            "<hl>>x</hl>",
                                            "<hl>x</hl><nhl>never closed",
                                            "<nhl>é</nhl>ç"};
    for (const std::string& text : texts) EXPECT_EQ(Scan(text), ScanWithPattern(text)) << text;
    // A look without a scanner finds the same first span.
    for (const std::string& text : texts) {
        const auto first = MarkupScanner::FindNext(text);
        const Spans spans = Scan(text);
        ASSERT_EQ(first.has_value(), !spans.empty()) << text;
        if (first) {
            EXPECT_EQ(first->position, std::get<0>(spans.front())) << text;
        }
    }

    // Random short texts over the characters that matter.
    std::mt19937 random(7);
    const std::string alphabet = "<>/hlx\n";
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 16);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        ASSERT_EQ(Scan(text), ScanWithPattern(text)) << text;
    }
}

TEST(MarkupScanner, ALongMarkedSpanSplitsLikeAShortOne) {
    DialogGame game;
    const std::string marked(50'000, 'a');
    DialogEntry entry;
    entry.SetSubEntries({DialogSubEntry("Look: <hl>" + marked + "</hl>!", &entry)}, {});
    entry.PrepareForRuntime();
    ASSERT_EQ(entry.SubEntryCount(), 3);
    EXPECT_EQ(entry.SubEntries()[0].RawText(), "Look: ");
    EXPECT_EQ(entry.SubEntries()[1].RawText(), marked);
    EXPECT_TRUE(entry.SubEntries()[1].Colorized());
    EXPECT_EQ(entry.SubEntries()[2].RawText(), "!");

    // A long text of openings that start nothing holds no span.
    std::string unmatched;
    for (int i = 0; i < 20'000; ++i) unmatched += "<hl>x";
    EXPECT_FALSE(MarkupScanner::FindNext(unmatched).has_value());

    // Thousands of names that never close, each its own, before and between spans that do: the
    // spans are found where they are (names that share a length or a prefix with another, and
    // closings of names never opened, are no match).
    std::string mixed;
    for (int i = 0; i < 20'000; ++i) mixed += "<a" + std::to_string(i) + ">x";
    mixed += "<c1>a</c12> </c1x> <c7>b</c7> ";
    for (int i = 0; i < 20'000; ++i) mixed += "<b" + std::to_string(i) + ">x";
    mixed += "<hl>c</hl>";
    const Spans spans = Scan(mixed);
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(std::get<0>(spans[0]), mixed.find("<c7>b"));
    EXPECT_EQ(std::get<1>(spans[0]), 10u);
    EXPECT_EQ(std::get<2>(spans[0]), "c7");
    EXPECT_EQ(std::get<0>(spans[1]), mixed.rfind("<hl>"));
    EXPECT_EQ(std::get<3>(spans[1]), "c");
}

}  // namespace
}  // namespace Velmora::Dialogs
