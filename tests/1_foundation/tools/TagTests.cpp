/*
 * Checks how a tag's text is split, compared, matched, stored and listed. A tag is built from one
 * string, and cutting it at the first equals sign gives its id and value. Equality compares both
 * with case kept, while Matches treats the tag it is called on as a pattern and ignores case. The
 * last tests take tags through JSON into a TagsList and back, and join a list as text.
 */
#include "1_foundation/tools/Tag.h"

#include "1_foundation/engine/Json.h"
#include "1_foundation/tools/TagsList.h"

#include <gtest/gtest.h>

namespace Velmora::Tools {
namespace {

TEST(Tag, SplitsAtTheFirstEquals) {
    const Tag plain("special");
    EXPECT_EQ(plain.Id(), "special");
    EXPECT_EQ(plain.SpecifiedValue(), "");
    EXPECT_FALSE(plain.HasSpecifiedValue());
    const Tag nested("a=b=c");
    EXPECT_EQ(nested.Id(), "a");
    EXPECT_EQ(nested.SpecifiedValue(), "b=c");
    EXPECT_EQ(nested.ToString(), "a=b=c");
    const Tag trailing("a=");
    EXPECT_EQ(trailing.Id(), "a");
    EXPECT_FALSE(trailing.HasSpecifiedValue());
    // An empty value counts as no value, so the trailing equals sign makes no difference to
    // equality.
    EXPECT_EQ(trailing, Tag("a"));
}

TEST(Tag, EqualityIsExactAndMatchingIgnoresCase) {
    EXPECT_EQ(Tag("tier=2"), Tag("tier=2"));
    // Unequal tags may share a hash: tier=2 and tier=3 do, so a hash container relies on equality
    // to tell them apart.
    EXPECT_EQ(std::hash<Tag>{}(Tag("tier=2")), std::hash<Tag>{}(Tag("tier=3")));
    EXPECT_FALSE(Tag("tier=2") == Tag("Tier=2"));

    struct Case {
        const char* pattern;
        const char* tag;
        bool matches;
    };
    // Matching is one-way. A pattern without a value accepts a tag with one, but "tier=2" refuses
    // a bare "tier", and ids must match whole, so "fact" does not find "faction".
    const Case cases[] = {
        {"faction", "faction", true},
        {"faction", "Faction=phalanx", true},
        {"faction", "faction=pragmah", true},
        {"faction=phalanx", "FACTION=Phalanx", true},
        {"faction=phalanx", "faction=pragmah", false},
        {"faction=phalanx", "faction", false},
        {"Tier", "tier=2", true},
        {"tier=2", "tier", false},
        {"\xC3\x89TAT", "\xC3\xA9tat", true},  // non-ASCII letters fold too
        {"fact", "faction", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tag(c.pattern).Matches(Tag(c.tag)), c.matches) << c.pattern << " / " << c.tag;
}

TEST(Tag, ReadsAndWritesItsStoredText) {
    const auto json = Engine::ParseJson(R"({"tags": [{"value": "tier=1"}, {"value": "special"}]})", "t.json");
    ASSERT_TRUE(json.has_value());
    const TagsList list = json->get<TagsList>();
    ASSERT_EQ(list.Tags().size(), 2u);
    EXPECT_EQ(list.Tags()[0].SpecifiedValue(), "1");
    EXPECT_EQ(Engine::Json(list).dump(), R"({"tags":[{"value":"tier=1"},{"value":"special"}]})");
    // An object without a "tags" key reads as an empty list instead of failing.
    EXPECT_TRUE(Engine::Json::object().get<TagsList>().Tags().empty());
}

TEST(TagsList, JoinAndTextForm) {
    TagsList list{"a", "b"};
    EXPECT_EQ(list.Join(), "a && b");
    EXPECT_EQ(list.Join(","), "a,b");
    // The text form starts with a space, even for an empty list.
    EXPECT_EQ(list.ToString(), " [a, b]");
    list.Add(Tag("c=1"));
    EXPECT_EQ(list.Join(), "a && b && c=1");
    EXPECT_EQ(TagsList().Join(), "");
    EXPECT_EQ(TagsList().ToString(), " []");
}

}  // namespace
}  // namespace Velmora::Tools
